/*
 * Shrinks a glyph to the box around its non-zero pixels, shifting left and top so that the rest
 * stays put relative to the pen.
 */
#include "ink_bitmap.h"

namespace fontgen {

namespace {

bool RowBlank(const InkBitmap& ink, int y) {
  for (int x = 0; x < ink.width; ++x) {
    if (ink.At(x, y)) return false;
  }
  return true;
}

bool ColumnBlank(const InkBitmap& ink, int x) {
  for (int y = 0; y < ink.rows; ++y) {
    if (ink.At(x, y)) return false;
  }
  return true;
}

}  // namespace

void TrimBlankEdges(InkBitmap& ink) {
  int y0 = 0;
  int y1 = ink.rows;
  while (y0 < y1 && RowBlank(ink, y0)) ++y0;
  while (y1 > y0 && RowBlank(ink, y1 - 1)) --y1;
  int x0 = 0;
  int x1 = ink.width;
  while (x0 < x1 && ColumnBlank(ink, x0)) ++x0;
  while (x1 > x0 && ColumnBlank(ink, x1 - 1)) --x1;
  // A glyph without ink ends with zero rows, which the layout code tests for; its advance stays,
  // so a blank keeps its width.
  if (y0 == y1 || x0 == x1) {
    ink.width = ink.rows = 0;
    ink.pixels.clear();
    return;
  }
  std::vector<uint8_t> kept;
  kept.reserve(static_cast<size_t>(x1 - x0) * (y1 - y0));
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) kept.push_back(ink.At(x, y));
  }
  ink.pixels = std::move(kept);
  ink.left += x0;
  // Dropping two blank rows from a glyph with top 5 leaves top 3.
  ink.top -= y0;
  ink.width = x1 - x0;
  ink.rows = y1 - y0;
}

}  // namespace fontgen
