#pragma once
// The texts of the Fuel Management page: its captions, the question before
// each action and the warnings of an empty volume.

#include "foundation/localized_text.h"

extern const LocalizedText kFuelManagementTitle;
extern const LocalizedText kFuelAndTankText;
extern const LocalizedText kTankSelectText;
extern const LocalizedText kFuelAddedText;
extern const LocalizedText kTankCapacityText;
extern const LocalizedText kCalibrationConstantText;
extern const LocalizedText kAddFuelText;
extern const LocalizedText kFillTankText;
extern const LocalizedText kResetCalibrationText;
extern const LocalizedText kResetTripText;
extern const LocalizedText kResetSeasonalText;
extern const LocalizedText kNoDevicesText;
// The question before an action: prefix, the action's caption, suffix.
extern const LocalizedText kSureToPrefix;
extern const LocalizedText kSureToSuffix;
extern const LocalizedText kFuelAddedZeroWarning;
extern const LocalizedText kCalibrationZeroWarning;
extern const LocalizedText kRecalibrateQuestion;
