#pragma once
// A rendered glyph before it is laid out in a font: one byte per pixel
// (coverage 0..255, or 0 and 255 for one-bit glyphs) with its place relative
// to the pen position on the baseline.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace fontgen {

struct InkBitmap {
  int width = 0;
  int rows = 0;
  int left = 0;     // column of the first pixel, from the pen position
  int top = 0;      // rows of the first pixel above the baseline
  int advance = 0;  // pen advance in whole pixels
  std::vector<uint8_t> pixels;

  uint8_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  bool Ink(int x, int y) const { return At(x, y) >= 128; }
};

// Drops blank rows and columns at the edges, keeping the place of the rest.
void TrimBlankEdges(InkBitmap& ink);

}  // namespace fontgen
