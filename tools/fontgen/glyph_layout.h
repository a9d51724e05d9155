#pragma once
// Lays a rendered glyph out as the firmware draws it: a one-bit image,
// most significant bit first, `pitch` bits a row, width + 2 x halo columns
// wide with the glyph `halo` columns in from the left, followed by the halo
// image (the glyph grown by `halo` pixels all round), which has 2 x halo more
// rows and is drawn `halo` rows higher.

#include <cstdint>
#include <vector>

#include "ink_bitmap.h"

namespace fontgen {

struct LaidOutImage {
  int width = 0;   // columns of the image
  int rows = 0;    // rows of the glyph image (the halo image has rows + 2 halo)
  int pitch = 0;   // bits per row, a multiple of 8
  std::vector<uint8_t> bits;  // glyph rows, then halo rows; empty for a blank glyph
};

struct FontGlyph {
  int width = 0;  // advance without the font's spacing
  int top = 0;    // first image row below the cell's top
  LaidOutImage upright;
  bool turned = false;
  int turned_left = 0;  // place of the turned image's top-left corner from the
  int turned_top = 0;   // cell's top-left corner, both turned by 45 degrees
  LaidOutImage diagonal;
};

// An upright glyph whose baseline is `baseline` rows below the cell's top.
// Ink left of the pen position moves right and ink past the advance widens
// the glyph, so that glyph and halo always fit the image.
FontGlyph LayOutUpright(InkBitmap ink, int spacing, int baseline, int halo);

// Adds the glyph turned by 45 degrees (rising to the right).
void AddTurned(FontGlyph& glyph, InkBitmap turned, int baseline, int halo);

// The glyph's ink as an image `halo` columns in from the left of a
// width + 2 halo wide image, with its halo rows.
LaidOutImage MakeImage(const InkBitmap& ink, int left, int width, int halo);

}  // namespace fontgen
