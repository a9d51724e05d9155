/*
 * Turns surfaces into text and text into surfaces for the pixel tests. Reading goes pixel by pixel
 * through CharOfGrey, painting goes back through GreyOfChar, and both use the target of the
 * surface bound to the port.
 */
#include "canvas_fixture.h"

#include <gtest/gtest.h>

#include "graphics/display_api.h"

namespace graphics_test {

namespace {

char CharOfGrey(uint8_t grey) { return grey == 0 ? '.' : "0123456789ABCDEF"[grey]; }

// Takes upper-case hex digits only, as CharOfGrey writes them: 'F' gives 5 + 10 = 15. Both '.' and
// '0' read as grey 0.
uint8_t GreyOfChar(char c) {
  if (c == '.') return 0;
  if (c >= '0' && c <= '9') return static_cast<uint8_t>(c - '0');
  return static_cast<uint8_t>(c - 'A' + 10);
}

std::string RowsOf(const Bitmap4& bitmap, int y1, int y2) {
  std::string text;
  for (int y = y1; y <= y2; ++y) {
    for (int x = 0; x < bitmap.width(); ++x) text += CharOfGrey(bitmap.PixelAt(x, y));
    text += '\n';
  }
  return text;
}

}  // namespace

Canvas::Canvas(int width, int height, bool edge_buffer) {
  uint32_t size = PackSize(width, height);
  int32_t kind = kSurfaceOwn;
  EXPECT_EQ(CreateSurface(&size, edge_buffer ? 1 : 0, &kind, &surface), 0);
  port.Attach(&surface);
  context().FillRect(0, 0, width - 1, height - 1, 0);
  SetGrey(kSlotPen, 15);
  SetGrey(kSlotFill, 11);
  SetGrey(kSlotPatternOff, kGreyLeave);
}

std::string Canvas::Picture() const { return PictureOf(port.context()->target()); }

std::string Canvas::Rows(int y1, int y2) const { return RowsOf(port.context()->target(), y1, y2); }

void Canvas::Paint(const std::string& picture) {
  const Bitmap4& target = context().target();
  int x = 0;
  int y = 0;
  for (char c : picture) {
    if (c == '\n') {
      x = 0;
      ++y;
      continue;
    }
    // Characters beyond the canvas are skipped but still advance x, so a line that is too long
    // does not shift the next one.
    if (target.Contains(x, y)) context().PutPixel(x, y, GreyOfChar(c));
    ++x;
  }
}

std::string Pic(const char* text) {
  std::string out;
  bool line_start = true;
  for (const char* p = text; *p; ++p) {
    if (p == text && *p == '\n') continue;
    // This also drops the indent before the closing quote, so the result ends in a line feed just
    // as RowsOf's text does.
    if (line_start && *p == ' ') continue;
    line_start = *p == '\n';
    out += *p;
  }
  return out;
}

std::string Blank(int width, int height) {
  std::string text;
  for (int y = 0; y < height; ++y) text += std::string(static_cast<size_t>(width), '.') + "\n";
  return text;
}

std::string PictureOf(const Bitmap4& bitmap) { return RowsOf(bitmap, 0, bitmap.height() - 1); }

}  // namespace graphics_test
