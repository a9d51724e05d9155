#include "graphics/scroll_zoom.h"

#include <algorithm>
#include <cstring>

#include "graphics/blit.h"

namespace {

void CopyRow(const Bitmap4& target, int from, int to) {
  if (from != to) std::memcpy(target.Row(to), target.Row(from), target.stride());
}

}  // namespace

void ScrollRect(DrawingContext& context, Point corner1, Point corner2, Point delta) {
  const Bitmap4& target = context.target();
  if ((delta.x == 0 && delta.y == 0) || !target.pixels()) return;
  Point top_left{std::min(corner1.x, corner2.x), std::min(corner1.y, corner2.y)};
  Point bottom_right{std::max(corner1.x, corner2.x), std::max(corner1.y, corner2.y)};
  corner1 = top_left;
  corner2 = bottom_right;
  // The target rectangle, cut to the target and to where a source exists.
  int x1 = std::max({corner1.x + delta.x, 0, static_cast<int>(delta.x)});
  int y1 = std::max({corner1.y + delta.y, 0, static_cast<int>(delta.y)});
  int x2 = std::min({corner2.x + delta.x, target.width() - 1, target.width() - 1 + delta.x});
  int y2 = std::min({corner2.y + delta.y, target.height() - 1, target.height() - 1 + delta.y});
  if (x1 > x2 || y1 > y2) return;
  const int width = x2 - x1 + 1;
  const int sx = x1 - delta.x;
  // A row moving right would overwrite its own source when copied forwards:
  // it goes through a row buffer.
  RefPtr<uint8_t> buffer;
  if (delta.x > 0) {
    buffer = MakeRefArray<uint8_t>(target.stride());
    if (!buffer) return;
  }
  const bool upwards = delta.y > 0;
  for (int i = 0; i <= y2 - y1; ++i) {
    int ty = upwards ? y2 - i : y1 + i;
    int sy = ty - delta.y;
    if (buffer) {
      BlitOpaque4(buffer.get(), sx, target.pixels(), NibbleOf(target, sx, sy), width, 1, 0, 0);
      BlitOpaque4(target.pixels(), NibbleOf(target, x1, ty), buffer.get(), sx, width, 1, 0, 0);
    } else {
      BlitOpaque4(target.pixels(), NibbleOf(target, x1, ty), target.pixels(), NibbleOf(target, sx, sy), width, 1, 0,
                  0);
    }
  }
}

void ZoomRows(DrawingContext& context, int y1, int y2, int num, int den) {
  const Bitmap4& target = context.target();
  if (num == den || num < 1 || den < 1 || !target.pixels()) return;
  y1 = std::max(y1, 0);
  y2 = std::min(y2, target.height() - 1);
  if (y1 > y2) return;
  const int n = y2 - y1 + 1;
  if (den > num) {
    // Stretch: the first ceil(n num / den) rows fill the band, written from
    // its bottom upwards so that no source row is overwritten before it is read.
    int sources = static_cast<int>((static_cast<int64_t>(n) * num + den - 1) / den);
    int t = y2;
    int64_t acc = 0;
    for (int s = y1 + sources - 1; s >= y1 && t >= y1; --s) {
      acc += den;
      while (acc >= num && t >= y1) {
        CopyRow(target, s, t--);
        acc -= num;
      }
    }
    return;
  }
  // Shrink: rows from the top, the source stepping num / den rows per row.
  int s = y1;
  int64_t acc = 0;
  for (int t = y1; t <= y2; ++t) {
    if (s > y2) {
      context.FillRect(0, t, target.width() - 1, t, context.colour(kSlotFill));
      continue;
    }
    CopyRow(target, s, t);
    acc += num;
    while (acc >= den) {
      ++s;
      acc -= den;
    }
  }
}
