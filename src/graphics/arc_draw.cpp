// Arcs: the midpoint walk of a circle, octant by octant clockwise on the
// screen, from a start point until the ray to the end point is reached.

#include <cstdlib>

#include "graphics/circle_draw.h"

namespace {

// Octants numbered clockwise from 12 o'clock; per octant the axis that steps
// every pixel (0 = x, 1 = y), its step, and the step of the other axis when
// it moves.
struct Octant {
  int main_axis;
  int main_step;
  int minor_step;
};
constexpr Octant kOctants[8] = {
    {0, 1, 1},    // 12 to 1:30: right, drifting down
    {1, 1, 1},    // 1:30 to 3: down, drifting right
    {1, 1, -1},   // 3 to 4:30: down, drifting left
    {0, -1, 1},   // 4:30 to 6: left, drifting down
    {0, -1, -1},  // 6 to 7:30: left, drifting up
    {1, -1, -1},  // 7:30 to 9: up, drifting left
    {1, -1, 1},   // 9 to 10:30: up, drifting right
    {0, 1, -1},   // 10:30 to 12: right, drifting up
};

// The octant an offset from the centre lies in; points on a boundary belong
// to the octant that walks away from it.
int OctantOf(int64_t u, int64_t v) {
  if (u >= 0 && v < 0) return u < -v ? 0 : 1;
  if (u > 0 && v >= 0) return u > v ? 2 : 3;
  if (u <= 0 && v > 0) return -u < v ? 4 : 5;
  return -u > -v ? 6 : 7;
}

// Positive once the point has passed the end's ray going clockwise.
int64_t Cross(int64_t u, int64_t v, int64_t eu, int64_t ev) { return eu * v - ev * u; }

class ArcPlotter {
 public:
  ArcPlotter(DrawingContext& context, int cx, int cy, bool thick)
      : context_(context), cx_(cx), cy_(cy), thick_(thick), grey_(context.colour(kSlotPen)) {}

  // A pixel at an offset from the centre; thick arcs add the neighbour one
  // pixel nearer the centre across the octant's main direction.
  void Plot(int64_t u, int64_t v, int octant) {
    Pixel(u, v);
    if (!thick_) return;
    if (kOctants[octant].main_axis == 0) {
      Pixel(u, v > 0 ? v - 1 : v + 1);
    } else {
      Pixel(u > 0 ? u - 1 : u + 1, v);
    }
  }
  void Pixel(int64_t u, int64_t v) {
    int64_t x = cx_ + u;
    int64_t y = cy_ + v;
    const Rect& c = context_.clip();
    if (x >= c.x1 && x <= c.x2 && y >= c.y1 && y <= c.y2) context_.PutPixel(static_cast<int>(x), static_cast<int>(y), grey_);
  }

 private:
  DrawingContext& context_;
  int cx_, cy_;
  bool thick_;
  uint8_t grey_;
};

// The ring of eight pixels about the centre, clockwise from 12 o'clock.
constexpr int kRing[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};

int RingIndex(int u, int v) {
  for (int i = 0; i < 8; ++i) {
    if (kRing[i][0] == u && kRing[i][1] == v) return i;
  }
  return -1;
}

void DrawTinyArc(ArcPlotter& plot, int u1, int v1, int u2, int v2) {
  int from = RingIndex(u1, v1);
  int to = RingIndex(u2, v2);
  if (from < 0 || to < 0) {
    plot.Pixel(u1, v1);
    plot.Pixel(u2, v2);
    return;
  }
  int i = from;
  do {
    plot.Pixel(kRing[i][0], kRing[i][1]);
    i = (i + 1) % 8;
  } while (i != (to + 1) % 8);
}

}  // namespace

void DrawArc(DrawingContext& context, int cx, int cy, int x1, int y1, int x2, int y2, int32_t style) {
  if (!context.target().pixels()) return;
  ArcPlotter plot(context, cx, cy, style == 1);
  int64_t u = x1 - cx;
  int64_t v = y1 - cy;
  const int64_t eu = x2 - cx;
  const int64_t ev = y2 - cy;
  if (std::abs(u) <= 1 && std::abs(v) <= 1 && std::abs(eu) <= 1 && std::abs(ev) <= 1) {
    return DrawTinyArc(plot, static_cast<int>(u), static_cast<int>(v), static_cast<int>(eu), static_cast<int>(ev));
  }
  const int64_t r2 = u * u + v * v;
  if (r2 == 0) {
    plot.Pixel(0, 0);
    return;
  }
  int octant = OctantOf(u, v);
  plot.Plot(u, v, octant);
  int64_t previous = Cross(u, v, eu, ev);
  // A whole circle has about 8 r / sqrt(2) pixels; the bound only guards
  // against an end that is never reached.
  int64_t limit = 16 * (static_cast<int64_t>(std::abs(u)) + std::abs(v)) + 16;
  for (int64_t n = 0; n < limit; ++n) {
    octant = OctantOf(u, v);
    const Octant& o = kOctants[octant];
    // Midpoint decision: the main step alone (a) or with the minor step (b),
    // by which side of the circle the point halfway between them lies on.
    int64_t au = u + (o.main_axis == 0 ? o.main_step : 0);
    int64_t av = v + (o.main_axis == 1 ? o.main_step : 0);
    int64_t bu = au + (o.main_axis == 1 ? o.minor_step : 0);
    int64_t bv = av + (o.main_axis == 0 ? o.minor_step : 0);
    int64_t mu2 = au + bu;
    int64_t mv2 = av + bv;
    bool midpoint_inside = mu2 * mu2 + mv2 * mv2 < 4 * r2;
    // The minor step leads away from the centre in the odd octants and
    // towards it in the even ones; a midpoint inside the circle calls for
    // the outer pixel.
    bool minor_leads_out = (octant & 1) != 0;
    if (midpoint_inside == minor_leads_out) {
      u = bu;
      v = bv;
    } else {
      u = au;
      v = av;
    }
    plot.Plot(u, v, octant);
    int64_t cross = Cross(u, v, eu, ev);
    if (previous < 0 && cross >= 0) return;
    previous = cross;
  }
}
