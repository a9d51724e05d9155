#pragma once
// The line walk every line, edge and tick is drawn with: it visits each
// pixel from (x1, y1) to (x2, y2) inclusive, (x1, y1) first, stepping one
// pixel along the major axis each time. The error term starts one lower for
// lines running towards negative minor coordinates, so that a line and its
// reverse pick the same pixels.

#include <cstdlib>

template <class Visit>
void WalkLine(int x1, int y1, int x2, int y2, Visit&& visit) {
  int dx = x2 - x1;
  int dy = y2 - y1;
  int sx = dx > 0 ? 1 : (dx < 0 ? -1 : 0);
  int sy = dy > 0 ? 1 : (dy < 0 ? -1 : 0);
  int ax = std::abs(dx);
  int ay = std::abs(dy);
  int x = x1;
  int y = y1;
  visit(x, y);
  if (ax < ay) {
    int e = -ay - (dx < 0 ? 1 : 0);
    while (y != y2) {
      e += 2 * ax;
      if (e >= 0) {
        e -= 2 * ay;
        x += sx;
      }
      y += sy;
      visit(x, y);
    }
  } else {
    int e = -ax - (dy < 0 ? 1 : 0);
    while (x != x2) {
      e += 2 * ay;
      if (e >= 0) {
        e -= 2 * ax;
        y += sy;
      }
      x += sx;
      visit(x, y);
    }
  }
}
