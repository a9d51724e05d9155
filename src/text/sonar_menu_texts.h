/*
 * Declares the wording of the sonar menu as immutable global objects that pages and popups refer
 * to by name. Each needs exactly one definition in a source file, and extern must stay, since a
 * namespace-scope const is otherwise private to its own file. A LocalizedText, as the neighbouring
 * text sources fill it, takes its strings by position, English first and Russian eighth; dropping
 * the sixth, Danish, would put Swedish in its place and shift the later languages too. Nothing but
 * the name ties a caption to its help text.
 */
#pragma once
// The texts of the sonar menu pages and popups in the eleven languages
// (English, French, German, Spanish, Italian, Danish, Swedish, Russian, Czech,
// Dutch, Finnish): titles, captions, choices, help texts and questions.
// "Off", "Small", "Medium" and "Large" are the one set of size names;
// "Question" is the title of every question box.

#include "foundation/localized_text.h"

// The titles of the sonar menu pages, popups and their boxes.
extern const LocalizedText kSensitivityTitle;
extern const LocalizedText kGraylineTitle;
extern const LocalizedText kDepthRangeTitle;
extern const LocalizedText kChartSpeedTitle;
extern const LocalizedText kPingSpeedTitle;
extern const LocalizedText kSonarFeaturesTitle;
extern const LocalizedText kChartDataShownTitle;
extern const LocalizedText kSonarAlarmsTitle;
extern const LocalizedText kAdjustZoneAlarmTitle;
extern const LocalizedText kUnitsOfMeasureTitle;
extern const LocalizedText kSonarSimulatorTitle;
extern const LocalizedText kSonarChartLimitsTitle;
extern const LocalizedText kTransducerTypeTitle;
extern const LocalizedText kTransducerAutoDetectTitle;

// Captions, choices and the parts of messages.
extern const LocalizedText kChartManualModeText;
extern const LocalizedText kAutoSensitivityText;
// The pane texts' kAutoRangeQuestion asks to turn this mode off before a zoomed view is adjusted
// by hand, so the two wordings should name it alike.
extern const LocalizedText kAutoDepthRangeText;
extern const LocalizedText kAmplitudeScopeText;
extern const LocalizedText kZoomBarText;
// The word drawn down the bar itself is a different text, kAlarmBarText in the pane texts.
extern const LocalizedText kZoneAlarmBarText;
extern const LocalizedText kSurfaceClarityText;
extern const LocalizedText kSurfaceClarityBlankText;
extern const LocalizedText kNoiseRejectionText;
extern const LocalizedText kFishSymbolsText;
extern const LocalizedText kFishDepthsText;
extern const LocalizedText kSonarChartModeText;
// The panes build their frequency labels from a bare number and kKilohertzText, so changing the
// unit's spelling there does not reach these texts.
extern const LocalizedText k200KhzText;
extern const LocalizedText k50KhzText;
extern const LocalizedText k200KhzGroupText;
extern const LocalizedText k50KhzGroupText;
// Separate from kFishIdCaption of the service texts, whose Russian is abbreviated to fit that
// page's box; copying it here would bring the abbreviation along.
extern const LocalizedText kFishIdText;
extern const LocalizedText kTransducerFreqText;
extern const LocalizedText kOffText;
extern const LocalizedText kLowText;
extern const LocalizedText kMediumText;
extern const LocalizedText kHighText;
extern const LocalizedText kSmallText;
extern const LocalizedText kLargeText;
extern const LocalizedText kGrayscaleText;
extern const LocalizedText kReverseGrayscaleText;
extern const LocalizedText kBottomBlackText;
extern const LocalizedText kLumetraceText;
extern const LocalizedText kUserDefinedText;
extern const LocalizedText kUserDefinedRegionsText;
// Not interchangeable with the service texts' kDepthValueLabel, which begins with a space in every
// language.
extern const LocalizedText kDepthText;
extern const LocalizedText kWaterSpeedText;
extern const LocalizedText kWaterDistanceText;
extern const LocalizedText kWaterTemperatureText;
// The temperature graph's legend has its own short forms, kT2Legend and kT3Legend, so an edit here
// leaves the graph unchanged.
extern const LocalizedText kTemperature2Text;
extern const LocalizedText kTemperature3Text;
// Also heads the chart's kAutoRangeQuestion box, so a change here shows outside the menu.
extern const LocalizedText kQuestionTitleText;
extern const LocalizedText kFishAlarmText;
extern const LocalizedText kAdjustZoneText;
extern const LocalizedText kShallowAlarmText;
extern const LocalizedText kDeepAlarmText;
extern const LocalizedText kZoneAlarmText;
// One caption with two explanations, kUpperLimitZoneHelp and kUpperLimitHelp; a new wording has to
// suit both. The lower limit is arranged the same way.
extern const LocalizedText kUpperLimitText;
extern const LocalizedText kLowerLimitText;
extern const LocalizedText kSpeedDistanceText;
extern const LocalizedText kTemperatureText;
extern const LocalizedText kVolumeText;
extern const LocalizedText kPressureText;
extern const LocalizedText kHeadingText;
extern const LocalizedText kStatuteText;
extern const LocalizedText kNauticalText;
extern const LocalizedText kMetricText;
extern const LocalizedText kFeetText;
extern const LocalizedText kFathomsText;
extern const LocalizedText kMetersText;
extern const LocalizedText kFahrenheitText;
extern const LocalizedText kCelsiusText;
extern const LocalizedText kLitersText;
extern const LocalizedText kGallonsText;
extern const LocalizedText kInchesHgText;
extern const LocalizedText kMillibarsText;
extern const LocalizedText kPsiText;
extern const LocalizedText kKilopascalsText;
extern const LocalizedText kKeelOffsetText;
extern const LocalizedText kCalibrateSpeedText;
extern const LocalizedText kSonarSimulatorOnText;
extern const LocalizedText kChartUsedText;
extern const LocalizedText kSimulatePositionText;
extern const LocalizedText kChangeText;
extern const LocalizedText kCancelText;
// From here to kGreaterThanText the limit messages are held in pieces, each translated on its own.
// After changing one piece, read the joined sentence in every language, because word order and
// endings may depend on its neighbours.
extern const LocalizedText kLowerLimitMustBeText;
extern const LocalizedText kAtLeastText;
extern const LocalizedText kBelowUpperLimitText;
extern const LocalizedText kLowerLimitMustNotBeText;
extern const LocalizedText kGreaterThanText;
extern const LocalizedText kDualFrequencyText;
extern const LocalizedText k50KhzOnlyText;
extern const LocalizedText k200KhzOnlyText;
extern const LocalizedText kHighPowerArrayText;
extern const LocalizedText kTransducerConnectedText;
extern const LocalizedText kHighPowerWarningText;
extern const LocalizedText kHighPowerDamageText;
extern const LocalizedText kHighPowerQuestionText;

// The frequency question of the Grayline and Sensitivity popups.
extern const LocalizedText kGraylineFrequencyQuestion;
// Each popup has its own complete question, so a change of phrasing has to be made in both.
extern const LocalizedText kSensitivityFrequencyQuestion;

// Help texts of the controls.
extern const LocalizedText kChartManualModeHelp;
// Not every caption has a help text: kAmplitudeScopeText and kTransducerFreqText, for example,
// have none here.
extern const LocalizedText kAutoSensitivityHelp;
extern const LocalizedText kAutoDepthRangeHelp;
extern const LocalizedText kZoomBarHelp;
extern const LocalizedText kZoneAlarmBarHelp;
extern const LocalizedText kSurfaceClarityHelp;
extern const LocalizedText kNoiseRejectionHelp;
extern const LocalizedText kFishSymbolsHelp;
extern const LocalizedText kFishDepthsHelp;
extern const LocalizedText kSonarChartModeHelp;
extern const LocalizedText k200KhzHelp;
extern const LocalizedText k50KhzHelp;
// There is no kDepthHelp, so replacing "Text" with "Help" in a caption's name does not find every
// entry.
extern const LocalizedText kDepthSizeHelp;
extern const LocalizedText kWaterSpeedHelp;
extern const LocalizedText kWaterDistanceHelp;
extern const LocalizedText kWaterTemperatureHelp;
extern const LocalizedText kTemperature2Help;
extern const LocalizedText kTemperature3Help;
extern const LocalizedText kShallowAlarmHelp;
extern const LocalizedText kDeepAlarmHelp;
extern const LocalizedText kZoneAlarmHelp;
extern const LocalizedText kFishAlarmHelp;
extern const LocalizedText kAdjustZoneHelp;
extern const LocalizedText kUpperLimitZoneHelp;
extern const LocalizedText kLowerLimitZoneHelp;
extern const LocalizedText kKeelOffsetHelp;
extern const LocalizedText kCalibrateSpeedHelp;
extern const LocalizedText kSonarSimulatorOnHelp;
extern const LocalizedText kChartUsedHelp;
extern const LocalizedText kSimulatePositionHelp;
// Has the same type as kUpperLimitZoneHelp, so the compiler cannot notice if one is used for the
// other.
extern const LocalizedText kUpperLimitHelp;
extern const LocalizedText kLowerLimitHelp;
// These last four follow the order of the transducer choices from kDualFrequencyText to
// kHighPowerArrayText; a new choice needs an entry in both groups.
extern const LocalizedText kDualFrequencyHelp;
extern const LocalizedText k50KhzOnlyHelp;
extern const LocalizedText k200KhzOnlyHelp;
extern const LocalizedText kHighPowerArrayHelp;
