#pragma once
// The built-in images: the icons, arrows, check marks, slider thumbs and fill
// patterns of image list 0, and the sonar's fish symbols. Their pixels are
// constant data, drawn as text pictures in builtin_images.cpp.

#include <cstdint>
#include <span>

#include "graphics/bitmap8.h"
#include "graphics/geometry.h"

// Where the built-in images sit in image list 0.
enum BuiltinImageIndex : int32_t {
  kImageFillChecker = 0,  // fill pattern 0
  kImageFillDots = 1,     // fill pattern 1
  kImageArrowUp = 20,
  kImageArrowDown = 21,
  kImageArrowRight = 22,
  kImageArrowLeft = 23,
  kImageArrowRightActive = 24,
  kImageArrowRightInactive = 25,
  kImageRadioOff = 38,
  kImageRadioOn = 39,
  kImageCheckBoxOff = 40,
  kImageCheckBoxOn = 41,
  kImageTreeCollapsed = 46,
  kImageTreeExpanded = 47,
  kImageTreeBoxPartial = 50,
  kImageTreeBoxEmpty = 51,
  kImageTreeBoxChecked = 52,
  kImageMarkerUp = 59,
  kImageMarkerDown = 60,
  kImageSliderThumb = 66,
  kImageSliderThumbEditing = 67,
  kImageSliderTick = 68,
  kImageWarningIcon = 69,
  kImageInformationIcon = 70,
  kImageErrorIcon = 71,
  kImageQuestionIcon = 72,
  kImageScaleTick = 235,
  kImageLampOff = 239,
  kImageLampOn = 240,
  kImageSquareEmpty = 245,
  kImageSquareFilled = 246,
  kImageCrossMark = 251,
  kImageTickMark = 252,
};

// Image list 0 holds this many entries and alias ids; alias 10000 + k names
// image kFirstAliasedImage + k.
constexpr uint32_t kListZeroImages = 261;
constexpr uint32_t kListZeroAliases = 44;
constexpr int32_t kFirstAliasedImage = 76;

enum class ImageEncoding : uint8_t {
  kLogicalColours,  // a byte is a logical colour, 0 transparent; rendered again on a scheme change
  kPaletteIndices,  // a byte is a palette index, 255 transparent; converted once
};

struct BuiltinImage {
  const uint8_t* pixels;
  uint16_t width;
  uint16_t height;
  int32_t list_index;  // place in image list 0; -1 for images of other lists
  ImageEncoding encoding;

  Bitmap8 Bitmap() const { return Bitmap8(PackSize(width, height), pixels); }
  // The hot spot: the image's centre.
  uint32_t Origin() const { return PackSize(width / 2, height / 2); }
};

// The 33 images of image list 0: the logical-colour ones, then the palette ones.
std::span<const BuiltinImage> ListZeroImages();
// The sonar's six fish symbols, smallest (11 x 7) to largest (43 x 25).
std::span<const BuiltinImage> FishImages();

// Fills image list 0: reserves it, sets every image with its origin at its
// centre, and points alias 10000 + k at image 76 + k for k = 0..43.
void RegisterBuiltinImages();
