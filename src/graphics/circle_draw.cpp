/*
 * Draws circles and ellipses in outline, thick, filled and outside-filled styles by walking a part
 * of the curve and mirroring each step. DrawCircle and DrawEllipse first test the bounding box
 * against the clip rectangle, then choose colour and point kind; a Plotter turns the mirrored
 * points into pixels or runs. Styles with both fill and outline take two walks, fill first,
 * because the fill runs include the curve's own pixels and would cover the outline. Big circles
 * other than plain filled ones go to DrawLargeCircle, which draws arcs. The dotted circle advances
 * the pen pattern kept in the context's state.
 */
#include "graphics/circle_draw.h"

#include <algorithm>

#include "foundation/trigonometry.h"
#include "graphics/circle_walk.h"

namespace {

enum CircleStyle : int32_t {
  kOutline = 0,
  kDotted = 1,
  kThick = 2,
  kFilled = 3,
  kFilledOutlined = 4,
  kFilledThick = 5,
  kOutside = 6,
  kOutsideThick = 7,
};

// Radii from which a circle is drawn as arcs of its visible parts.
constexpr int kLargeRadius = 480;

// Paints in one fixed grey, so a second colour needs a second Plotter. It holds references to the
// context and its clip rectangle and must not outlive them.
class Plotter {
 public:
  Plotter(DrawingContext& context, uint8_t grey) : context_(context), grey_(grey), clip_(context.clip()) {}

  void Pixel(int x, int y) {
    if (x >= clip_.x1 && x <= clip_.x2 && y >= clip_.y1 && y <= clip_.y2) context_.PutPixel(x, y, grey_);
  }
  void Run(int x1, int y, int x2) { context_.DrawHLineColour(x1, y, x2, grey_); }
  // The runs of a row outside x1..x2, from the clip rectangle's edges.
  void Outside(int x1, int y, int x2) {
    // Both runs include their inner end, x1 and x2, so the curve's own pixels get the fill colour
    // until an outline is drawn over them.
    Run(clip_.x1, y, x1);
    Run(x2, y, clip_.x2);
  }
  void Rows(int y1, int y2) {
    // The range is cut to the clip rectangle before looping, so far-off rows cost nothing and a
    // range with y1 > y2 paints nothing. The casts give std::max and std::min matching types.
    for (int y = std::max(y1, static_cast<int>(clip_.y1)); y <= std::min(y2, static_cast<int>(clip_.y2)); ++y) {
      Run(clip_.x1, y, clip_.x2);
    }
  }

 private:
  DrawingContext& context_;
  uint8_t grey_;
  const Rect& clip_;
};

// Edges are inclusive, so touching by one pixel counts as a hit. Expects x1 <= x2 and y1 <= y2.
bool MissesClip(const Rect& clip, int x1, int y1, int x2, int y2) {
  return x2 < clip.x1 || x1 > clip.x2 || y2 < clip.y1 || y1 > clip.y2;
}

// The eight points of one step of the circle walk.
void CirclePoints(Plotter& plot, int cx, int cy, int x, int y, int32_t kind) {
  switch (kind) {
    case kThick: {
      // Each point with its neighbour one pixel nearer the centre.
      const int sx[2] = {1, -1};
      // With centre 100,100 and a step of x = 3, y = 10, one of the four sign pairs gives 103,110
      // and 103,109, then 110,103 and 109,103.
      for (int s : sx) {
        for (int t : sx) {
          plot.Pixel(cx + s * x, cy + t * y);
          plot.Pixel(cx + s * x, cy + t * (y - 1));
          plot.Pixel(cx + s * y, cy + t * x);
          plot.Pixel(cx + s * (y - 1), cy + t * x);
        }
      }
      return;
    }
    case kFilled:
      // Each step gives four chords: two at height y reaching x to either side, and two with the
      // roles swapped.
      plot.Run(cx - x, cy - y, cx + x);
      plot.Run(cx - x, cy + y, cx + x);
      plot.Run(cx - y, cy - x, cx + y);
      plot.Run(cx - y, cy + x, cx + y);
      return;
    case kOutside:
      plot.Outside(cx - x, cy - y, cx + x);
      plot.Outside(cx - x, cy + y, cx + x);
      plot.Outside(cx - y, cy - x, cx + y);
      plot.Outside(cx - y, cy + x, cx + y);
      return;
    default:
      for (int s : {1, -1}) {
        for (int t : {1, -1}) {
          plot.Pixel(cx + s * x, cy + t * y);
          plot.Pixel(cx + s * y, cy + t * x);
        }
      }
  }
}

// Reduces a style to what one walk draws. The combined styles give their fill part here, and
// DrawCircle adds the outline in another walk.
int32_t PointKind(int32_t style) {
  switch (style) {
    case kThick: return kThick;
    case kFilled: case kFilledOutlined: case kFilledThick: return kFilled;
    case kOutside: case kOutsideThick: return kOutside;
    default: return kOutline;
  }
}

void WalkCircle(DrawingContext& context, int cx, int cy, int r, int32_t style, uint8_t grey) {
  Plotter plot(context, grey);
  const int32_t kind = PointKind(style);
  PenPattern& pen = context.state().pen;
  WalkCircleOctant(r, [&](int x, int y) {
    if (style != kDotted) return CirclePoints(plot, cx, cy, x, y, kind);
    if (x == y) return;  // the dotted outline leaves out the closing diagonal point
    // One pattern bit serves all eight mirrored points, which keeps the dots symmetrical.
    if (pen.bits & 1) CirclePoints(plot, cx, cy, x, y, kOutline);
    // Shifts the pattern up and feeds a 1 back in when the reload bit is set. With reload 8, bits
    // go 1, 2, 4, 8, 17, so steps one and five are drawn. The state is not reset, so the next
    // dotted shape continues the pattern.
    pen.bits = (pen.bits & pen.reload) ? 2 * pen.bits + 1 : 2 * pen.bits;
  });
}

// A point of the large-circle path: angle 0 lies straight below the centre,
// and as the angle grows the point runs through the right to the top.
Point OnCircle(int cx, int cy, int r, int a) {
  auto scaled = [r](int32_t v) -> int {
    // The table value is scaled by 65536, so r = 1000 and v = 32768 give 500. The product needs 64
    // bits, since a radius of 60000 times 65536 exceeds 32.
    int64_t product = static_cast<int64_t>(r) * v;
    if (r <= 60000) return static_cast<int>(product >> 16);
    return static_cast<int>((product + 32768) >> 16);
  };
  return Point{static_cast<int16_t>(cx + scaled(IntSinDeg(a))), static_cast<int16_t>(cy + scaled(IntCosDeg(a)))};
}

bool Inside(const Rect& clip, Point p) { return p.x >= clip.x1 && p.x <= clip.x2 && p.y >= clip.y1 && p.y <= clip.y2; }

// A circle too large to walk: the arcs of its visible parts, found by
// stepping round it in 6-degree steps.
void DrawLargeCircle(DrawingContext& context, int cx, int cy, int r, int32_t style) {
  const Rect& clip = context.clip();
  const int32_t arc_style = style == kThick ? 1 : 0;
  // Each chord between neighbouring steps is tested by its bounding box. The first one touching
  // the clip opens an arc at its starting point, and the arc runs on until a later step lands
  // outside the clip. If the chord from 30 to 36 degrees touches and 42 is the first later point
  // outside, the arc spans 30 to 42.
  Point previous = OnCircle(cx, cy, r, 0);
  bool open = false;
  Point first{};
  for (int a = 6; a <= 360; a += 6) {
    Point p = OnCircle(cx, cy, r, a);
    if (!open) {
      if (!MissesClip(clip, std::min(previous.x, p.x), std::min(previous.y, p.y), std::max(previous.x, p.x),
                      std::max(previous.y, p.y))) {
        open = true;
        first = previous;
      } else {
        previous = p;
      }
    } else if (!Inside(clip, p)) {
      // The later point is passed first and the opening point second; the search then resumes from
      // the later point.
      DrawArc(context, cx, cy, p.x, p.y, first.x, first.y, arc_style);
      open = false;
      previous = p;
    }
  }
  // A visible part reaching the full turn is closed at 360 degrees, so one that crosses angle 0 is
  // drawn as two arcs meeting there.
  if (open) {
    Point last = OnCircle(cx, cy, r, 360);
    DrawArc(context, cx, cy, last.x, last.y, first.x, first.y, arc_style);
  }
}

// An ellipse has no diagonal symmetry, so a step is mirrored over the two axes alone and x and y
// are never swapped.
void EllipsePoints(Plotter& plot, int cx, int cy, int x, int y, int32_t kind) {
  switch (kind) {
    case kThick:
      for (int s : {1, -1}) {
        for (int t : {1, -1}) {
          plot.Pixel(cx + s * x, cy + t * y);
          plot.Pixel(cx + s * x, cy + t * (y - 1));
        }
      }
      return;
    case kFilled:
      plot.Run(cx - x, cy - y, cx + x);
      plot.Run(cx - x, cy + y, cx + x);
      return;
    case kOutside:
      plot.Outside(cx - x, cy - y, cx + x);
      plot.Outside(cx - x, cy + y, cx + x);
      return;
    default:
      for (int s : {1, -1}) {
        plot.Pixel(cx + s * x, cy - y);
        plot.Pixel(cx + s * x, cy + y);
      }
  }
}

// The two point sets of the ellipse walk (the flatter and the steeper half
// of each quadrant). A radius of 0 is a straight line.
template <class Point>
void WalkEllipse(int rx, int ry, Point&& point) {
  // The general walk would visit just the two ends of such a line, because one of the squared
  // radii is 0.
  if (rx == 0 || ry == 0) {
    for (int x = 0; x <= rx; ++x) point(x, 0);
    for (int y = 1; y <= ry; ++y) point(0, y);
    return;
  }
  // 64 bits are needed: with radii 2000 and 1500 the term 2 * a2 * ry is already 12,000,000,000.
  const int64_t a2 = static_cast<int64_t>(rx) * rx;
  const int64_t b2 = static_cast<int64_t>(ry) * ry;
  int x = rx;
  int y = 0;
  int64_t change_x = (1 - 2 * static_cast<int64_t>(rx)) * b2;
  int64_t change_y = a2;
  // error is b2 * x * x + a2 * y * y - a2 * b2 at the current point, 0 on the exact curve. The
  // change values are what the next step in x or y adds to it, so no multiplication is needed
  // inside the loops.
  int64_t error = 0;
  int64_t stopping_x = 2 * b2 * rx;
  int64_t stopping_y = 0;
  // Here y moves on every step and x follows when needed. The stopping values are 2 * b2 * x and 2
  // * a2 * y, and the walk ends where the second overtakes the first. For radii 4 and 2 this gives
  // just the point 4,0.
  while (stopping_x >= stopping_y) {
    point(x, y);
    ++y;
    stopping_y += 2 * a2;
    error += change_y;
    change_y += 2 * a2;
    // Stepping x inwards is worth it when it brings error closer to 0. At 4,0 with radii 4 and 2,
    // error becomes 16 and change_x is -28, so 32 - 28 > 0 and x drops to 3.
    if (2 * error + change_x > 0) {
      --x;
      stopping_x -= 2 * b2;
      error += change_x;
      change_x += 2 * b2;
    }
  }
  // The other half starts again from the top with the roles exchanged: x moves on every step.
  // Radii 4 and 2 give 0,2, then 1,2, then 2,2, then 3,1.
  x = 0;
  y = ry;
  change_x = b2;
  change_y = (1 - 2 * static_cast<int64_t>(ry)) * a2;
  error = 0;
  stopping_x = 0;
  stopping_y = 2 * a2 * ry;
  while (stopping_x <= stopping_y) {
    point(x, y);
    ++x;
    stopping_x += 2 * b2;
    error += change_x;
    change_x += 2 * b2;
    if (2 * error + change_y > 0) {
      --y;
      stopping_y -= 2 * a2;
      error += change_y;
      change_y += 2 * a2;
    }
  }
}

}  // namespace

void DrawCircle(DrawingContext& context, int cx, int cy, int r, int32_t style) {
  if (r < 0 || !context.target().pixels()) return;
  const Rect& clip = context.clip();
  // At this size plain filled circles alone continue to the walk below.
  if (r >= kLargeRadius && style != kFilled) return DrawLargeCircle(context, cx, cy, r, style);
  const uint8_t pen = context.colour(kSlotPen);
  const uint8_t fill = context.colour(kSlotFill);
  const bool outside = style == kOutside || style == kOutsideThick;
  // Off the clip rectangle there is no curve to draw, but the outside styles still have their
  // surroundings to fill.
  if (MissesClip(clip, cx - r, cy - r, cx + r, cy + r)) {
    if (outside) Plotter(context, fill).Rows(clip.y1, clip.y2 - 1);
    return;
  }
  const bool fills = style >= kFilled && style <= kOutsideThick;
  if (outside) {
    // The walk reaches just the rows the circle crosses, so the rows beyond it are filled here.
    // With cy = 100 and r = 20 that means up to 79 and from 120 on.
    Plotter rows(context, fill);
    rows.Rows(clip.y1, cy - r - 1);
    rows.Rows(cy + r, clip.y2);
  }
  WalkCircle(context, cx, cy, r, style, fills ? fill : pen);
  if (style == kFilledOutlined || style == kOutside) WalkCircle(context, cx, cy, r, kOutline, pen);
  if (style == kFilledThick || style == kOutsideThick) WalkCircle(context, cx, cy, r, kThick, pen);
}

void DrawEllipse(DrawingContext& context, int cx, int cy, int rx, int ry, int32_t style) {
  // Equal radii take the circle path, so its style handling applies to them, and a negative pair
  // is turned away there.
  if (rx == ry) return DrawCircle(context, cx, cy, rx, style);
  if (rx < 0 || ry < 0 || !context.target().pixels()) return;
  const Rect& clip = context.clip();
  const uint8_t pen = context.colour(kSlotPen);
  const uint8_t fill = context.colour(kSlotFill);
  if (MissesClip(clip, cx - rx, cy - ry, cx + rx, cy + ry)) {
    if (style == kOutside) Plotter(context, fill).Rows(clip.y1, clip.y2 - 1);
    return;
  }
  int32_t kind = kOutline;
  if (style == kThick) kind = kThick;
  if (style == kFilled || style == kFilledOutlined) kind = kFilled;
  if (style == kOutside) kind = kOutside;
  const bool in_fill = style >= kFilled && style <= kOutside;
  if (style == kOutside) {
    Plotter rows(context, fill);
    rows.Rows(clip.y1, cy - ry - 1);
    rows.Rows(cy + ry, clip.y2 - 1);
  }
  // The first walk uses the fill colour for styles that have one, otherwise the pen.
  Plotter plot(context, in_fill ? fill : pen);
  WalkEllipse(rx, ry, [&](int x, int y) { EllipsePoints(plot, cx, cy, x, y, kind); });
  if (style == kFilledOutlined || style == kOutside) {
    Plotter outline(context, pen);
    WalkEllipse(rx, ry, [&](int x, int y) { EllipsePoints(outline, cx, cy, x, y, kOutline); });
  }
}
