#include "glyph_layout.h"

#include <algorithm>
#include <cmath>

namespace fontgen {

namespace {

int RoundUpTo8(int bits) { return (bits + 7) & ~7; }

void SetBit(std::vector<uint8_t>& bits, int pitch, int x, int y) {
  bits[static_cast<size_t>(y) * (pitch / 8) + x / 8] |= static_cast<uint8_t>(0x80 >> (x & 7));
}

// The halo reaches every pixel within `halo` of the ink, rounding off the
// corners of the square (for halo 2, the 5 x 5 square without its corners).
bool InHalo(int dx, int dy, int halo) { return dx * dx + dy * dy <= halo * halo + 1; }

}  // namespace

LaidOutImage MakeImage(const InkBitmap& ink, int left, int width, int halo) {
  LaidOutImage image;
  image.width = width + 2 * halo;
  image.rows = ink.rows;
  image.pitch = RoundUpTo8(image.width);
  if (ink.rows == 0) return image;
  int halo_rows = ink.rows + 2 * halo;
  image.bits.assign(static_cast<size_t>(image.pitch / 8) * (ink.rows + halo_rows), 0);
  for (int y = 0; y < ink.rows; ++y) {
    for (int x = 0; x < ink.width; ++x) {
      if (!ink.Ink(x, y)) continue;
      int column = halo + left + x;
      SetBit(image.bits, image.pitch, column, y);
      for (int dy = -halo; dy <= halo; ++dy) {
        for (int dx = -halo; dx <= halo; ++dx) {
          if (InHalo(dx, dy, halo)) SetBit(image.bits, image.pitch, column + dx, ink.rows + halo + y + dy);
        }
      }
    }
  }
  return image;
}

FontGlyph LayOutUpright(InkBitmap ink, int spacing, int baseline, int halo) {
  TrimBlankEdges(ink);
  FontGlyph glyph;
  int shift = ink.rows > 0 && ink.left < 0 ? -ink.left : 0;
  int left = ink.rows > 0 ? ink.left + shift : 0;
  glyph.width = std::max(ink.advance - spacing + shift, left + ink.width);
  glyph.width = std::max(glyph.width, 1);
  glyph.top = ink.rows > 0 ? baseline - ink.top : 0;
  glyph.upright = MakeImage(ink, left, glyph.width, halo);
  return glyph;
}

void AddTurned(FontGlyph& glyph, InkBitmap turned, int baseline, int halo) {
  TrimBlankEdges(turned);
  glyph.turned = true;
  // The pen position on the baseline lies `baseline` rows below the cell's
  // top-left corner; turned by 45 degrees that is this far right and down.
  int offset = static_cast<int>(std::lround(baseline * M_SQRT1_2));
  glyph.turned_left = offset + turned.left - halo;
  glyph.turned_top = offset - turned.top;
  glyph.diagonal = MakeImage(turned, 0, turned.width, halo);
}

}  // namespace fontgen
