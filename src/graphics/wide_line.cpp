// The wide line (style 8): round ends of radius markerSize / 2 and the band
// between two edges offset perpendicular to the line by that radius.

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

#include "graphics/circle_walk.h"
#include "graphics/drawing_context.h"
#include "graphics/line_walk.h"

namespace {

// round(sqrt(v)) for 64-bit v.
int64_t RoundedRoot(uint64_t v) {
  uint64_t r = 0;
  uint64_t bit = uint64_t{1} << 62;
  while (bit > v) bit >>= 2;
  uint64_t rest = v;
  while (bit) {
    if (rest >= r + bit) {
      rest -= r + bit;
      r = (r >> 1) + bit;
    } else {
      r >>= 1;
    }
    bit >>= 2;
  }
  // r = floor(sqrt(v)); round up when v lies beyond (r + 0.5)^2.
  return static_cast<int64_t>(rest > r ? r + 1 : r);
}

// The offset of length `half` perpendicular to (dx, dy), on the pixel grid:
// the point of the radius-`half` midpoint circle whose projection on the
// line direction is largest, turned by 90 degrees.
Point WideLineOffset(int dx, int dy, int half) {
  int64_t a = std::abs(dx);
  int64_t b = std::abs(dy);
  // The direction folded into the octant the circle walk covers (x <= y),
  // as a vector of length 1024.
  int64_t minor = std::min(a, b);
  int64_t major = std::max(a, b);
  int64_t length = RoundedRoot(static_cast<uint64_t>(a * a + b * b) << 20);
  int64_t u_minor = (minor << 20) / length;
  int64_t u_major = (major << 20) / length;
  int64_t best = INT64_MIN;
  int best_x = 0;
  int best_y = half;
  bool done = false;
  WalkCircleOctant(half, [&](int x, int y) {
    if (done) return;
    int64_t projection = x * u_minor + y * u_major;
    if (projection > best) {
      best = projection;
      best_x = x;
      best_y = y;
    } else if (projection < best - 1024) {
      done = true;
    }
  });
  int sx = dx < 0 ? -1 : 1;
  int sy = dy < 0 ? -1 : 1;
  int vx = a <= b ? best_x * sx : best_y * sx;
  int vy = a <= b ? best_y * sy : best_x * sy;
  return {static_cast<int16_t>(-vy), static_cast<int16_t>(vx)};
}

}  // namespace

void DrawingContext::DrawWideLine(int x1, int y1, int x2, int y2, bool cap) {
  int half = state_.marker_size >> 1;
  uint8_t pen = state_.colours[kSlotPen];
  if (!cap) FillDisk(x1, y1, half, pen);
  if (x1 == x2 && y1 == y2) return;
  int dx = x2 - x1;
  int dy = y2 - y1;
  if (!cap) {
    FillDisk(x2, y2, half, pen);
    if (std::abs(dx) < 2 && std::abs(dy) < 2) return;
  }
  Point o = half > 0 ? WideLineOffset(dx, dy, half) : Point{};
  const int xs[4] = {x1 + o.x, x2 + o.x, x2 - o.x, x1 - o.x};
  const int ys[4] = {y1 + o.y, y2 + o.y, y2 - o.y, y1 - o.y};
  FillBand(xs, ys, std::abs(dy) > std::abs(dx));
}

// Fills the parallelogram by spans across the line: for each row (column) the
// span from the first to the last pixel that the four walked edges put in it.
// Rows are handled in slices so that the span table stays small.
void DrawingContext::FillBand(const int (&xs)[4], const int (&ys)[4], bool horizontal_spans) {
  const Rect& c = state_.clip;
  int lo = INT_MAX;
  int hi = INT_MIN;
  for (int k = 0; k < 4; ++k) {
    int major = horizontal_spans ? ys[k] : xs[k];
    lo = std::min(lo, major);
    hi = std::max(hi, major);
  }
  lo = std::max(lo, static_cast<int>(horizontal_spans ? c.y1 : c.x1));
  hi = std::min(hi, static_cast<int>(horizontal_spans ? c.y2 : c.x2));
  constexpr int kSlice = 256;
  int span_lo[kSlice];
  int span_hi[kSlice];
  for (int base = lo; base <= hi; base += kSlice) {
    int n = std::min(kSlice, hi - base + 1);
    std::fill(span_lo, span_lo + n, INT_MAX);
    std::fill(span_hi, span_hi + n, INT_MIN);
    for (int e = 0; e < 4; ++e) {
      int f = (e + 1) % 4;
      WalkLine(xs[e], ys[e], xs[f], ys[f], [&](int x, int y) {
        int i = (horizontal_spans ? y : x) - base;
        if (i < 0 || i >= n) return;
        int v = horizontal_spans ? x : y;
        span_lo[i] = std::min(span_lo[i], v);
        span_hi[i] = std::max(span_hi[i], v);
      });
    }
    for (int i = 0; i < n; ++i) {
      if (span_lo[i] > span_hi[i]) continue;
      if (horizontal_spans) DrawHLine(span_lo[i], base + i, span_hi[i]);
      else DrawVLine(base + i, span_lo[i], span_hi[i]);
    }
  }
}
