// Annular sectors, filled as one polygon: the inner arc from the end angle
// back to the start, the outer arc from the start to the end.

#include <algorithm>

#include "foundation/trigonometry.h"
#include "graphics/shape_draw.h"

namespace {

// The point at an angle (degrees clockwise from straight up) and radius.
Point AtAngle(int cx, int cy, int r, int a) {
  int x = cx + static_cast<int>((static_cast<int64_t>(r) * IntSinDeg(a)) >> 16);
  int y = cy - static_cast<int>((static_cast<int64_t>(r) * IntCosDeg(a)) >> 16);
  return Point{static_cast<int16_t>(x), static_cast<int16_t>(y)};
}

// Steps of about one pixel along the arc: 180 / r degrees, at least 1. An arc
// of radius 0 is its centre alone.
int ArcStep(int r) { return r >= 180 ? 1 : 180 / r; }

void AddArc(DrawingContext& context, int cx, int cy, int r, int from, int to, bool upwards) {
  if (r <= 0) {
    context.AddPolygonVertex(cx, cy);
    return;
  }
  const int step = std::max(1, ArcStep(r));
  int a = from;
  while (upwards ? a < to : a > to) {
    Point p = AtAngle(cx, cy, r, a);
    context.AddPolygonVertex(p.x, p.y);
    a += upwards ? step : -step;
  }
  Point last = AtAngle(cx, cy, r, to);
  context.AddPolygonVertex(last.x, last.y);
}

}  // namespace

void FillAnnularSector(DrawingContext& context, int cx, int cy, int r1, int r2, int32_t start, int32_t end) {
  if (!context.target().pixels()) return;
  if (start > end) end += 360;
  if (start == end) {
    Point inner = AtAngle(cx, cy, r1, start);
    Point outer = AtAngle(cx, cy, r2, start);
    context.DrawLine(inner.x, inner.y, outer.x, outer.y, 0, true, false);
    return;
  }
  context.BeginPolygon();
  context.BeginContour(false);
  AddArc(context, cx, cy, r1, end, start, false);
  AddArc(context, cx, cy, r2, start, end, true);
  Point first = r1 > 0 ? AtAngle(cx, cy, r1, end) : Point{static_cast<int16_t>(cx), static_cast<int16_t>(cy)};
  context.AddPolygonVertex(first.x, first.y);
  context.CloseContour();
  context.FillPolygon();
}
