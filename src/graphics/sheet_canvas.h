#pragma once
// What every test sheet starts with: the whole 480 x 480 surface as clip,
// cleared to one grey, and colour slots set to plain greys.

#include <cstdint>

#include "graphics/graphics_port.h"

constexpr int kSheetSize = 480;

// Colour slot `slot` draws grey 0..15.
inline void SetSheetGrey(GraphicsPort& port, int slot, int grey) { port.SetColourIndex(slot, 16 + grey); }

inline void ClearSheet(GraphicsPort& port, int grey) {
  Rect whole{0, 0, kSheetSize - 1, kSheetSize - 1};
  port.SetClipRect(&whole);
  port.context()->FillRect(0, 0, kSheetSize - 1, kSheetSize - 1, static_cast<uint8_t>(grey));
}
