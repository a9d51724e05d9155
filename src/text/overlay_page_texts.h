#pragma once
// The texts of the data overlay pages: the box size and style names that
// the overlay list and a box's information page share, the overlay list's
// title, headers and add row, the information page's captions, and the
// value chooser's title, help, categories and limit notice.

#include "foundation/localized_text.h"

// Size classes 0..4: "Off", "Small", "Medium", "Large", "Enormous".
inline constexpr int kOverlaySizeNameCount = 5;
extern const LocalizedText kOverlaySizeNames[kOverlaySizeNameCount];
// Display kinds 0..2: "Digital", "Analog Gauge", "Analog Slider".
inline constexpr int kOverlayStyleNameCount = 3;
extern const LocalizedText kOverlayStyleNames[kOverlayStyleNameCount];

// "Overlay Data Shown": the title, the list's two column headers and its
// last row.
extern const LocalizedText kOverlayDataShownTitle;
extern const LocalizedText kDataTypeHeader;
extern const LocalizedText kSizeHeader;
extern const LocalizedText kPressEntToAddText;

// "Data Information" and its controls.
extern const LocalizedText kDataInformationTitle;
extern const LocalizedText kGaugeSetupButtonText;
extern const LocalizedText kOverlayStyleText;
extern const LocalizedText kOverlaySizeText;
extern const LocalizedText kMoveText;
extern const LocalizedText kRemoveText;
extern const LocalizedText kOverlaySetupText;
extern const LocalizedText kCaptionText;
extern const LocalizedText kLabelText;
extern const LocalizedText kShowCaptionText;
extern const LocalizedText kDataDescriptionText;
extern const LocalizedText kChangeSizeText;

// "Data Viewer": the title, the picker's help, the six categories in the
// order of their source kinds 0..5, and the notice of a full overlay.
extern const LocalizedText kDataViewerTitle;
extern const LocalizedText kDataViewerHelp;
inline constexpr int kDataViewerCategoryCount = 6;
extern const LocalizedText kDataViewerCategoryNames[kDataViewerCategoryCount];
extern const LocalizedText kOverlayLimitTitle;
extern const LocalizedText kOverlayLimitExceededText;
