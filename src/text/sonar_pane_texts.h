#pragma once
// The captions and titles the sonar panes draw, in the eleven languages
// (English, French, German, Spanish, Italian, Danish, Swedish, Russian, Czech,
// Dutch, Finnish): the chart's and flasher's, the gauges', the custom gauges'
// and the temperature graph's. The flasher's own name is the layout's page
// title (sonar_layout_texts.h).

#include "foundation/localized_text.h"

// Shown on a pane while the simulator pings.
extern const LocalizedText kSimulatedCaption;
// Shown on a pane while the chart (all ping processing) is stopped.
extern const LocalizedText kChartStoppedCaption;
// The unit after a frequency label ("200", "50").
extern const LocalizedText kKilohertzText;
// The chart's zone alarm bar, one letter per line.
extern const LocalizedText kAlarmBarText;
// After the zoom factor on wide chart frames ("2X Zoom").
extern const LocalizedText kZoomCaption;
// The flasher's title addition while the simulator pings: " - [" + it + "]".
extern const LocalizedText kSimulatorModeText;
// The flasher's title while the chart is stopped.
extern const LocalizedText kFlasherStoppedTitle;

// The gauges, the custom gauges and the temperature graph.
extern const LocalizedText kCustomGaugesPaneTitle;  // "Custom Gauges"
extern const LocalizedText kTempGraphTitle;         // "Temp Graph"
extern const LocalizedText kShallowLabel;           // the depth gauge's alarm boxes
extern const LocalizedText kDeepLabel;
extern const LocalizedText kNoDataText;
extern const LocalizedText kOutOfRangeText;
extern const LocalizedText kWaterLegend;            // the temperature graph's legend rows
extern const LocalizedText kT2Legend;
extern const LocalizedText kT3Legend;
extern const LocalizedText kMinutesText;            // "min", after the time span

// The chart's question before a zoomed view moves while the depth range
// follows the bottom (its title is the sonar menu texts' "Question").
extern const LocalizedText kAutoRangeQuestion;
