#pragma once
// The labels of the lines of a position entry ("Latitude", "Easting" ...)
// in the eleven languages.

#include <cstdint>

#include "foundation/localized_text.h"

enum PositionLabel : uint8_t {
  kLabelLatitude = 0,
  kLabelLongitude,
  kLabelZone,
  kLabelEasting,
  kLabelNorthing,
  kLabelGridSquare,
  kLabelVertical,
  kLabelHorizontal,
  kLabelChain,
  kLabelStation1,
  kLabelStation2,
  kLabelNone,  // the empty text of an unused line
};
constexpr int kPositionLabelCount = kLabelNone + 1;

extern const LocalizedText kPositionLabels[kPositionLabelCount];
