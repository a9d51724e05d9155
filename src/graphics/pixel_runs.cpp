// Pixels and horizontal and vertical runs of the drawing context.

#include <cstring>
#include <utility>

#include "graphics/drawing_context.h"
#include "graphics/nibble.h"

void DrawingContext::DrawPixel(int x, int y) {
  const Rect& c = state_.clip;
  if (x < c.x1 || x > c.x2 || y < c.y1 || y > c.y2) return;
  PutPenPixel(x, y);
}

// A run wholly outside comes back with x1 above x2 (-9..-3 becomes 0..-3), so callers have to test
// for that before filling.
void DrawingContext::ClipRunToTarget(int* x1, int* x2) const {
  if (*x1 < 0) *x1 = 0;
  if (*x2 >= target_.width()) *x2 = target_.width() - 1;
}

// Ignores the clip rectangle and is bounded by the target alone. The ends are not swapped: x1
// above x2 draws nothing.
void DrawingContext::DrawHLineNoClip(int x1, int y, int x2) {
  if (y < 0 || y >= target_.height()) return;
  ClipRunToTarget(&x1, &x2);
  if (x1 > x2) return;
  FillNibbleRun(target_.Row(y), x1, x2, state_.colours[kSlotPen]);
}

void DrawingContext::DrawVLineNoClip(int x, int y1, int y2) {
  if (x < 0 || x >= target_.width()) return;
  if (y1 < 0) y1 = 0;
  if (y2 >= target_.height()) y2 = target_.height() - 1;
  for (int y = y1; y <= y2; ++y) PutPenPixel(x, y);
}

// Takes its ends in either order. Only the clip rectangle bounds the run here, so that rectangle
// has to lie within the target.
void DrawingContext::DrawHLineColour(int x1, int y, int x2, uint8_t grey) {
  const Rect& c = state_.clip;
  if (y < c.y1 || y > c.y2) return;
  if (x1 > x2) std::swap(x1, x2);
  if (x1 < c.x1) x1 = c.x1;
  if (x2 > c.x2) x2 = c.x2;
  if (x1 > x2) return;
  FillNibbleRun(target_.Row(y), x1, x2, grey);
}

void DrawingContext::DrawVLineColour(int x, int y1, int y2, uint8_t grey) {
  const Rect& c = state_.clip;
  if (x < c.x1 || x > c.x2) return;
  if (y1 > y2) std::swap(y1, y2);
  if (y1 < c.y1) y1 = c.y1;
  if (y2 > c.y2) y2 = c.y2;
  for (int y = y1; y <= y2; ++y) PutPixel(x, y, grey);
}

// The corners have to be in order, and the clip rectangle plays no part.
void DrawingContext::FillRect(int x1, int y1, int x2, int y2, uint8_t grey) {
  if (y1 < 0) y1 = 0;
  if (y2 >= target_.height()) y2 = target_.height() - 1;
  ClipRunToTarget(&x1, &x2);
  if (x1 > x2 || y1 > y2) return;
  // Whole rows of even width lie back to back: one fill for all of them.
  if (x1 == 0 && x2 == target_.width() - 1 && !(target_.width() & 1)) {
    std::memset(target_.Row(y1), GreyPair(grey), static_cast<size_t>(target_.stride()) * (y2 - y1 + 1));
    return;
  }
  for (int y = y1; y <= y2; ++y) FillNibbleRun(target_.Row(y), x1, x2, grey);
}

// Pen up to the split, fill colour from it on. Both runs include the split pixel and the fill is
// drawn second, so 10, 20, 30 gives pen on 10..19 and fill on 20..30. A split at x1 leaves out the
// pen run.
void DrawingContext::DrawSplitHLine(int x1, int y, int split, int x2) {
  if (x1 > x2 || y < 0 || y >= target_.height()) return;
  if (split > x1) {
    // Copies, because ClipRunToTarget changes its arguments and the second run still needs the
    // uncut split.
    int a = x1;
    int b = split;
    ClipRunToTarget(&a, &b);
    if (a <= b) FillNibbleRun(target_.Row(y), a, b, state_.colours[kSlotPen]);
  }
  if (split <= x2) {
    int a = split;
    int b = x2;
    ClipRunToTarget(&a, &b);
    if (a <= b) FillNibbleRun(target_.Row(y), a, b, state_.colours[kSlotFill]);
  }
}
