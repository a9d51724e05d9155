/*
 * Cuts a rectangle in place, each axis on its own, then collapses an axis that came out inverted.
 */
#include "widgets/rect_clip.h"

#include <algorithm>

bool ClipRect(Rect* rect, Point min, Point max) {
  rect->x1 = std::max(rect->x1, min.x);
  rect->y1 = std::max(rect->y1, min.y);
  rect->x2 = std::min(rect->x2, max.x);
  rect->y2 = std::min(rect->y2, max.y);
  bool kept = true;
  // 500..510 cut to a maximum of 479 becomes 500..500, still outside the bounds: only the result
  // tells.
  if (rect->x2 < rect->x1) {
    rect->x2 = rect->x1;
    kept = false;
  }
  if (rect->y2 < rect->y1) {
    rect->y2 = rect->y1;
    kept = false;
  }
  return kept;
}
