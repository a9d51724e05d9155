#pragma once
// The captions, titles and messages of the sonar's two service pages, Sonar
// Debug and Sonar Test, in the eleven languages (English, French, German,
// Spanish, Italian, Danish, Swedish, Russian, Czech, Dutch, Finnish). The
// Sonar Test page's screen titles are fixed English texts of the page.

#include "foundation/localized_text.h"

// A service abbreviation ("BL", "IntraCorr"): the same in every language.
constexpr LocalizedText ServiceName(const char* name) {
  return {{name, name, name, name, name, name, name, name, name, name, name}};
}

// Sonar Debug.
extern const LocalizedText kSonarDebugTitle;
extern const LocalizedText kDigitalDepthCaption;  // also a Sonar Test field
extern const LocalizedText kFishIdCaption;
extern const LocalizedText kShowParametersCaption;
extern const LocalizedText kDisableDigitalCaption;
extern const LocalizedText kShallowModeCaption;
extern const LocalizedText kOverrideDiscCaption;
extern const LocalizedText kDiscriminationCaption;
extern const LocalizedText kOverridePeriodCaption;
extern const LocalizedText kPingPeriodCaption;
extern const LocalizedText kOverrideCaption;
extern const LocalizedText kSonarVoltageCaption;  // also a Sonar Test field
inline constexpr LocalizedText kPulseLengthCaption = ServiceName("BL");
inline constexpr LocalizedText kIntraCorrCaption = ServiceName("IntraCorr");
inline constexpr LocalizedText kInterCorrCaption = ServiceName("InterCorr");
inline constexpr LocalizedText kMiscBoolCaption = ServiceName("Misc Bool");

// Sonar Test.
extern const LocalizedText kSonarTestTitle;
extern const LocalizedText kDuty200Caption;
extern const LocalizedText kDuty50Caption;
extern const LocalizedText kWaterTemperatureCaption;
extern const LocalizedText kWaterSpeedCaption;
extern const LocalizedText kTemp2Caption;
// The failure line of the digital check's error box.
extern const LocalizedText kTemp12OutOfSpec;
extern const LocalizedText kTemp1OutOfSpec;
extern const LocalizedText kTemp2OutOfSpec;
extern const LocalizedText kSpeedOutOfSpec;
extern const LocalizedText kDepthOutOfSpec;
extern const LocalizedText kVoltageOutOfSpec;
extern const LocalizedText kCalibrateFirstPointFirst;
extern const LocalizedText kAnalogTempCalibrated;
// The labels after the values in the error box, each with its leading blank.
extern const LocalizedText kDepthValueLabel;
extern const LocalizedText kSpeedValueLabel;
extern const LocalizedText kVoltageValueLabel;
extern const LocalizedText kTemp1ValueLabel;
extern const LocalizedText kTemp2ValueLabel;
extern const LocalizedText kTempValueLabel;
