#pragma once
// The Device Calibration page's texts: its captions, the set-ups and
// instructions of the fluid-level and trim-tab calibrations, the fill levels
// and the boxes' titles and messages (the button's "Calibrate" is the
// Device Configuration page's text).

#include "foundation/localized_text.h"

extern const LocalizedText kDeviceCalibrationTitle;
extern const LocalizedText kFluidLevelText;
extern const LocalizedText kNumPointsText;
extern const LocalizedText kStartCalibrationText;
extern const LocalizedText kTrimCalibrationText;
extern const LocalizedText kInstructionsPlaceholder;
extern const LocalizedText kCalibrationInstructionsText;
extern const LocalizedText kFluidLevelCalibrationText;
extern const LocalizedText kFluidCalibrationSteps;
extern const LocalizedText kTrimCalibrationSteps;
extern const LocalizedText kEmptyLevelText;
extern const LocalizedText kQuarterLevelText;
extern const LocalizedText kHalfLevelText;
extern const LocalizedText kThreeQuarterLevelText;
extern const LocalizedText kFullLevelText;
extern const LocalizedText kCalibrationDoneTitle;
extern const LocalizedText kCalibrationCompletedText;
extern const LocalizedText kCalibrationErrorTitle;
extern const LocalizedText kCalibrationErrorText;
extern const LocalizedText kRaiseTrimTabsText;
extern const LocalizedText kCalibrationStartTitle;
extern const LocalizedText kLowerTrimTabsText;
extern const LocalizedText kCalibratingTitle;
extern const LocalizedText kCalibrationTimedOutText;
