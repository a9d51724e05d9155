#pragma once
// The texts of the gauge setup page: its title and captions, the entries of
// its drop-downs (by the value each stands for) and the question before the
// defaults are restored.

#include "foundation/localized_text.h"

extern const LocalizedText kGaugeSetupTitle;
extern const LocalizedText kThemesPageText;
extern const LocalizedText kMinMaxPageText;
extern const LocalizedText kThresholdsPageText;
extern const LocalizedText kTextPageText;
extern const LocalizedText kGaugeRestoreDefaultsText;
extern const LocalizedText kMinValueText;
extern const LocalizedText kMinAngleText;
extern const LocalizedText kMinorTickText;
extern const LocalizedText kMaxValueText;
extern const LocalizedText kMaxAngleText;
extern const LocalizedText kMajorTickText;
extern const LocalizedText kCautionText;
extern const LocalizedText kDangerText;
extern const LocalizedText kColourSchemeText;
extern const LocalizedText kShowBezelText;
extern const LocalizedText kNeedleStyleText;
extern const LocalizedText kMakeTransparentText;
extern const LocalizedText kSliderBarStyleText;
extern const LocalizedText kNeedleDirectionText;
extern const LocalizedText kFillDirectionText;
extern const LocalizedText kTransparencyText;
extern const LocalizedText kGaugeCaptionText;
extern const LocalizedText kUnitsTextText;
extern const LocalizedText kTextPlacementText;
extern const LocalizedText kGaugePreviewText;
extern const LocalizedText kPreviewFrameText;
extern const LocalizedText kThemesGroupText;
extern const LocalizedText kMinMaxValuesText;
extern const LocalizedText kLowerThresholdsText;
extern const LocalizedText kUpperThresholdsText;
extern const LocalizedText kRangeToText;
extern const LocalizedText kTextGroupText;
extern const LocalizedText kGaugeRestoreDefaultsQuestion;

// By the colour sets 0 and 1.
extern const LocalizedText kGaugeColourSchemeNames[2];
// By a dial's direction 0 and 1.
extern const LocalizedText kNeedleDirectionNames[2];
// By a bar's direction 0..2.
extern const LocalizedText kFillDirectionNames[3];
// By the needle styles 0..4.
extern const LocalizedText kNeedleStyleNames[5];
// By the bar styles 0..2.
extern const LocalizedText kBarStyleNames[3];
// By the caption positions 0..3.
extern const LocalizedText kTextPlacementNames[4];
