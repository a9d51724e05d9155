// The wide line (style 8): round ends of radius markerSize / 2 and the band
// between two edges offset perpendicular to the line by that radius.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

#include "foundation/trigonometry.h"
#include "graphics/circle_walk.h"
#include "graphics/drawing_context.h"
#include "graphics/line_walk.h"

namespace {

// round(sqrt(v)) for 64-bit v.
constexpr int64_t RoundedRoot(uint64_t v) {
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

// round(1024 x sqrt(n)) for the short lines, where the whole root would be
// too coarse.
constexpr int kRootTableSize = 170;
constexpr std::array<int32_t, kRootTableSize> kScaledRoots = [] {
  std::array<int32_t, kRootTableSize> roots{};
  for (int n = 0; n < kRootTableSize; ++n) roots[n] = static_cast<int32_t>(RoundedRoot(static_cast<uint64_t>(n) << 20));
  return roots;
}();

// 1024 x the square root of n.
int64_t ScaledRoot(uint32_t n) {
  if (n < kRootTableSize) return kScaledRoots[n];
  return int64_t{1024} * static_cast<uint32_t>(IntSqrt(static_cast<int32_t>(n)));
}

// The offset of length `half` perpendicular to (dx, dy), on the pixel grid:
// the point of the radius-`half` midpoint circle whose projection on the
// line direction is largest, turned by 90 degrees.
Point WideLineOffset(int dx, int dy, int half) {
  int64_t a = std::abs(static_cast<int64_t>(dx));
  int64_t b = std::abs(static_cast<int64_t>(dy));
  // Only the direction matters here: a very long line is halved until the
  // sum of squares fits the root's 32 bits.
  while (a * a + b * b > UINT32_MAX) {
    a >>= 1;
    b >>= 1;
  }
  // The direction folded into the octant the circle walk covers (x <= y),
  // as a vector of length 1024.
  int64_t minor = std::min(a, b);
  int64_t major = std::max(a, b);
  int64_t length = ScaledRoot(static_cast<uint32_t>(a * a + b * b));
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
  // Capped or not, the band is drawn whichever way the line runs.
  bool steep = std::abs(dy) > std::abs(dx);
  Point o = half > 0 ? WideLineOffset(dx, dy, half) : Point{};
  FillBand(x1, y1, x2, y2, o, steep);
}

// Walks the two edges, offset by +o and -o from the centre line, side by side
// along the major axis, each with its own error term, and fills the span
// between them at every step: rows for a steep line, columns otherwise. The
// edges start and end a few steps apart; over those steps the edge not yet
// started (or already ended) stands at its end pixel, which keeps the ends
// within the half width of the end points and leaves no gap beside the round
// ends.
void DrawingContext::FillBand(int x1, int y1, int x2, int y2, Point o, bool steep) {
  LineStepper a(x1 + o.x, y1 + o.y, x2 + o.x, y2 + o.y);
  LineStepper b(x1 - o.x, y1 - o.y, x2 - o.x, y2 - o.y);
  int major = steep ? y2 - y1 : x2 - x1;
  int direction = major < 0 ? -1 : 1;
  int length = std::abs(major);
  // Edge a starts this many steps ahead of the centre line, edge b as many
  // behind.
  int ahead = (steep ? o.y : o.x) * direction;
  int lead = std::abs(ahead);
  for (int k = -lead; k <= length + lead; ++k) {
    int at = (steep ? y1 : x1) + k * direction;
    if (steep) DrawHLine(a.x(), at, b.x());
    else DrawVLine(at, a.y(), b.y());
    if (k >= ahead && k < length + ahead) a.Step();
    if (k >= -ahead && k < length - ahead) b.Step();
  }
}
