#pragma once
// The names the default layout stores for the Sonar mode and its pages, in
// the eleven languages (English, French, German, Spanish, Italian, Danish,
// Swedish, Russian, Czech, Dutch, Finnish). The Russian ones are on the
// Cyrillic page, "Sonar With Custom Gauges" too (kept in English there as in
// every language).

#include "foundation/localized_text.h"

extern const LocalizedText kSonarModeTitle;
extern const LocalizedText kFullSonarChartTitle;      // page 0
extern const LocalizedText kSplitZoomChartTitle;      // page 1
extern const LocalizedText kSplitFrequencyChartTitle;  // page 2
extern const LocalizedText kDigitalDataTitle;         // page 3
extern const LocalizedText kFlasherTitle;             // page 5
extern const LocalizedText kCustomGaugesTitle;        // page 7
