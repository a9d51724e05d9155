#pragma once
// The one-letter direction names of the position texts in each language.

#include <cstdint>

#include "foundation/string.h"

enum Direction : uint8_t {
  kNorth = 0,
  kSouth = 1,
  kEast = 2,
  kWest = 3,
  kUp = 4,
  kDown = 5,
  kLeft = 6,
  kRight = 7,
};

// The letter of `direction` in `language` (0..10; any other number gives
// the English letter). The Russian letters are in font page 1.
FontChar DirectionLetter(uint32_t language, Direction direction);
