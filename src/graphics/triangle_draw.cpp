// Triangles and quadrilaterals.

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "foundation/trigonometry.h"
#include "graphics/shape_draw.h"

namespace {

constexpr int kFixedOne = 256;  // edges are stepped in 8.8 fixed point

// The three points, turned and scaled about the pivot when scale is not 0.
void Place(const Point in[3], int32_t angle, int32_t scale, Point pivot, int out[3][2]) {
  for (int i = 0; i < 3; ++i) {
    out[i][0] = in[i].x;
    out[i][1] = in[i].y;
  }
  if (scale == 0) return;
  const int64_t c = static_cast<int64_t>(IntCosDeg(angle)) * scale;
  const int64_t s = static_cast<int64_t>(IntSinDeg(angle)) * scale;
  for (int i = 0; i < 3; ++i) {
    int64_t x = in[i].x;
    int64_t y = in[i].y;
    out[i][0] = pivot.x + static_cast<int>((x * c - y * s) >> 16);
    out[i][1] = pivot.y + static_cast<int>((y * c + x * s) >> 16);
  }
}

// Rows from the top vertex down, each run between the long edge (top to
// bottom) and the short edges, edges stepped in 8.8 fixed point.
void FillTriangle(DrawingContext& context, int p[3][2], uint8_t grey) {
  int order[3] = {0, 1, 2};
  std::sort(order, order + 3, [&](int a, int b) { return p[a][1] < p[b][1]; });
  const int* top = p[order[0]];
  const int* mid = p[order[1]];
  const int* bottom = p[order[2]];
  if (top[1] == bottom[1]) {
    int x1 = std::min({top[0], mid[0], bottom[0]});
    int x2 = std::max({top[0], mid[0], bottom[0]});
    context.DrawHLineColour(x1, top[1], x2, grey);
    return;
  }
  auto slope = [](const int* a, const int* b) {
    return b[1] == a[1] ? 0 : static_cast<int64_t>(b[0] - a[0]) * kFixedOne / (b[1] - a[1]);
  };
  const int64_t long_step = slope(top, bottom);
  int64_t long_x = static_cast<int64_t>(top[0]) * kFixedOne;
  int64_t short_x = long_x;
  int64_t short_step = slope(top, mid);
  const Rect& clip = context.clip();
  for (int y = top[1]; y <= bottom[1]; ++y) {
    if (y == mid[1]) {
      short_x = static_cast<int64_t>(mid[0]) * kFixedOne;
      short_step = slope(mid, bottom);
    }
    if (y >= clip.y1 && y <= clip.y2) {
      int a = static_cast<int>((long_x + kFixedOne / 2) >> 8);
      int b = static_cast<int>((short_x + kFixedOne / 2) >> 8);
      context.DrawHLineColour(a, y, b, grey);
    }
    long_x += long_step;
    short_x += short_step;
  }
}

// A line in a grey other than the pen's.
void LineInGrey(DrawingContext& context, int x1, int y1, int x2, int y2, uint8_t grey) {
  uint8_t& pen = context.state().colours[kSlotPen];
  const uint8_t saved = pen;
  pen = grey;
  context.DrawLine(x1, y1, x2, y2, 0, true, false);
  pen = saved;
}

// The outline one pixel inside: each edge moved a pixel across itself
// towards the triangle's inside, and at each corner the pixel diagonally
// inside it, where the two moved edges meet.
void DrawInnerOutline(DrawingContext& context, int p[3][2], uint8_t grey) {
  int64_t area = static_cast<int64_t>(p[1][0] - p[0][0]) * (p[2][1] - p[0][1]) -
                 static_cast<int64_t>(p[2][0] - p[0][0]) * (p[1][1] - p[0][1]);
  if (area == 0) return;
  for (int i = 0; i < 3; ++i) {
    const int* a = p[i];
    const int* b = p[(i + 1) % 3];
    int dx = b[0] - a[0];
    int dy = b[1] - a[1];
    // With rows growing downwards the inside lies right of the edge for a
    // positive area, left of it otherwise.
    int nx = area > 0 ? -dy : dy;
    int ny = area > 0 ? dx : -dx;
    bool across_rows = std::abs(dx) >= std::abs(dy);
    int ox = across_rows ? 0 : (nx > 0 ? 1 : -1);
    int oy = across_rows ? (ny > 0 ? 1 : -1) : 0;
    LineInGrey(context, a[0] + ox, a[1] + oy, b[0] + ox, b[1] + oy, grey);
  }
  const int sum_x = p[0][0] + p[1][0] + p[2][0];
  const int sum_y = p[0][1] + p[1][1] + p[2][1];
  auto towards = [](int from_times_3, int to_times_3) { return (to_times_3 > from_times_3) - (to_times_3 < from_times_3); };
  const Rect& c = context.clip();
  for (int i = 0; i < 3; ++i) {
    int x = p[i][0] + towards(3 * p[i][0], sum_x);
    int y = p[i][1] + towards(3 * p[i][1], sum_y);
    if (x >= c.x1 && x <= c.x2 && y >= c.y1 && y <= c.y2) context.PutPixel(x, y, grey);
  }
}

}  // namespace

void DrawTriangle(DrawingContext& context, const Point points[3], int32_t mode, int32_t angle, int32_t scale,
                  Point pivot) {
  if (!context.target().pixels()) return;
  int p[3][2];
  Place(points, angle, scale, pivot, p);
  if (mode == kTriangleFilled || mode == kTriangleFilledOutlined || mode == kTriangleFilledDoubleEdge) {
    FillTriangle(context, p, context.colour(kSlotFill));
  }
  if (mode == kTriangleOutline || mode == kTriangleThickOutline || mode == kTriangleFilledOutlined ||
      mode == kTriangleFilledDoubleEdge) {
    int32_t style = mode == kTriangleThickOutline ? 1 : 0;
    for (int i = 0; i < 3; ++i) {
      const int* a = p[i];
      const int* b = p[(i + 1) % 3];
      context.DrawLine(a[0], a[1], b[0], b[1], style, true, false);
    }
  }
  if (mode == kTriangleFilledDoubleEdge || mode == kTriangleDoubleEdge) {
    DrawInnerOutline(context, p, context.colour(kSlotBevel7));
  }
}

void FillQuad(DrawingContext& context, const Point points[4], int32_t shade) {
  // The shade as the 5-bit level of the panel's original colour depth,
  // halved to our 16 greys.
  int level = (std::clamp(shade, 0, 100) * 255 / 100) >> 3;
  uint8_t& fill = context.state().colours[kSlotFill];
  const uint8_t saved = fill;
  fill = static_cast<uint8_t>(level >> 1);
  const Point first[3] = {points[0], points[1], points[2]};
  const Point second[3] = {points[2], points[3], points[0]};
  DrawTriangle(context, first, kTriangleFilled, 0, 0, Point{});
  DrawTriangle(context, second, kTriangleFilled, 0, 0, Point{});
  fill = saved;
}
