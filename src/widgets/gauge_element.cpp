/*
 * Draws a dial gauge in two stages. SetStyle lays out the dial and paints face, caption, bands and
 * ticks once into a surface of its own; DrawAt copies that surface to the screen and adds the
 * needles. AngleOf turns a value into an angle for ticks, bands and needles alike, so the three
 * agree. Angles are whole degrees, 0 at the top and growing clockwise. The drawing methods read
 * the layout that SetStyle computes, so it has to come first.
 */
#include "widgets/gauge_element.h"

#include <algorithm>
#include <cmath>

#include "foundation/trigonometry.h"
#include "graphics/box_draw.h"
#include "graphics/display_api.h"
#include "graphics/text_api.h"
#include "graphics/text_draw.h"

namespace {

// Logical colours of the two colour sets.
constexpr GaugeElement::Colours kColourSets[2] = {
    {2, 4, 2, 3, 2, 3, 4, 3, 2, 3},
    {2, 10, 1, 43, 2, 2, 3, 2, 1, 4},
};
constexpr int32_t kBandColours[kGaugeBands] = {1, 3, 4};
constexpr int32_t kTransparentColour = 0;  // logical 0: grey 1, left alone by the copy
constexpr int32_t kDigitalFace = 6;
constexpr int32_t kDigitalWindow = 5;

constexpr uint32_t kLabelFlags = kTextCentreX | kTextCentreY;
constexpr int32_t kCircleFilled = 3;
constexpr int32_t kCircleFilledOutlined = 4;
constexpr int32_t kCircleFilledThickOutline = 5;

// Brings an angle into 0..359. The remainder keeps its sign in C++, so -30 stays -30 and needs the
// 360 to become 330; the second remainder folds 360 and more back.
int32_t ReduceAngle(int64_t a) { return static_cast<int32_t>(((a % 360) + 360) % 360); }

// The point at an angle and radius: (cx + r sin a, cy - r cos a).
Point AtAngle(int32_t cx, int32_t cy, int32_t r, int32_t a) {
  // Sine and cosine are scaled by 65536. The shift rounds down, not towards zero: 50.5 becomes 50
  // and -50.5 becomes -51.
  const int64_t x = cx + ((static_cast<int64_t>(r) * IntSinDeg(a)) >> 16);
  const int64_t y = cy - ((static_cast<int64_t>(r) * IntCosDeg(a)) >> 16);
  return Point{static_cast<int16_t>(x), static_cast<int16_t>(y)};
}

void Extend(Rect& box, int32_t x, int32_t y) {
  box.x1 = static_cast<int16_t>(std::min<int32_t>(box.x1, x));
  box.y1 = static_cast<int16_t>(std::min<int32_t>(box.y1, y));
  box.x2 = static_cast<int16_t>(std::max<int32_t>(box.x2, x));
  box.y2 = static_cast<int16_t>(std::max<int32_t>(box.y2, y));
}

// A vector in pixels along the needle (f) and across it (n).
struct Vec {
  double x, y;
};
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
Vec operator*(double k, Vec a) { return {k * a.x, k * a.y}; }

Point Rounded(Vec v) {
  return Point{static_cast<int16_t>(std::lround(v.x)), static_cast<int16_t>(std::lround(v.y))};
}

// Fills the polygon, then draws its edges as lines, in the fill and pen colours the caller has
// set. The loop runs to n so that the contour ends on its first point. Without `close_outline` the
// edge from the last point back to the first stays undrawn.
void FillOutlined(GraphicsPort& port, const Vec* points, int n, bool close_outline) {
  port.BeginPolygon();
  port.BeginContour(false);
  for (int i = 0; i <= n; ++i) {
    const Point p = Rounded(points[i % n]);
    port.AddPolygonVertex(p.x, p.y);
  }
  port.CloseContour();
  port.FillPolygon();
  const int edges = close_outline ? n : n - 1;
  for (int i = 0; i < edges; ++i) {
    const Point a = Rounded(points[i]);
    const Point b = Rounded(points[(i + 1) % n]);
    port.DrawLine(a.x, a.y, b.x, b.y, kLineThick2, true, false);
  }
}

// A pointer from m along f, `length` long and 2w wide at its root, the last
// tenth narrowing to the tip.
void DrawTaperedPointer(GraphicsPort& port, Vec m, Vec f, Vec n, double length, double w) {
  const Vec p1 = m - w * n;
  const Vec p2 = m + w * n;
  const Vec points[5] = {p1, p1 + 0.9 * length * f, m + length * f, p2 + 0.9 * length * f, p2};
  // The undrawn edge runs across the root from p2 to p1, where the hub circle of DrawNeedle covers
  // it.
  FillOutlined(port, points, 5, false);
}

// An arrow with a feathered tail.
void DrawArrowPointer(GraphicsPort& port, Vec m, Vec f, Vec n, double w) {
  const Vec p1 = m - w * n;
  const Vec p2 = m + w * n;
  const Vec back2 = p2 - 2 * w * f;
  const Vec feather2 = back2 + w * (n - f);
  const Vec back1 = p1 - 2 * w * f;
  const Vec feather1 = back1 - w * (n + f);
  // Measured from m, the tip lies 7w ahead, the shoulders 5w ahead, and the tail ends 4w behind,
  // where it is 4w wide. The size follows from w alone: w = 8 gives 56 pixels ahead and 32 behind.
  const Vec points[9] = {p1 + 5 * w * f, m + 7 * w * f, p2 + 5 * w * f, back2,      feather2,
                         feather2 - w * f, feather1 - w * f, feather1, back1};
  FillOutlined(port, points, 9, true);
}

}  // namespace

GaugeElement::GaugeElement(uint32_t size, const GraphicsPort& port) : Widget(Point{}, size, port) {}

// Degrees from start to end in the direction the values run. From 225 to 135 that is 135 - 225 +
// 360 = 270 clockwise (mode 0) and 225 - 135 = 90 counter-clockwise (mode 1). Equal angles without
// reverse give 0, not a full turn.
int64_t GaugeElement::Sweep() const {
  const int64_t start = style.start_angle;
  const int64_t end = style.end_angle;
  switch (sweep_mode) {
    case 0:
      return start == end ? 0 : end - start + 360;
    case 1:
      return start - end;
    case 2:
      return end - start;
    default:
      return start - end + 360;
  }
}

// Expects an angle already in 0..359 and counts both ends as on the scale. Modes 0 and 3 run
// through the top, so they test for the gap instead: from 225 to 135 clockwise, only 136..224 are
// off.
bool GaugeElement::OnScale(int32_t a) const {
  const int32_t start = style.start_angle;
  const int32_t end = style.end_angle;
  switch (sweep_mode) {
    case 0:
      return !(end < a && a < start);
    case 1:
      return end <= a && a <= start;
    case 2:
      return start <= a && a <= end;
    default:
      return !(start < a && a < end);
  }
}

int32_t GaugeElement::AngleOf(double value) const {
  const double lo = style.min_value;
  const double hi = style.max_value;
  // An empty range has no angle per unit: everything stands at the start.
  if (!(lo < hi)) return ReduceAngle(style.start_angle);
  // Clamping first keeps a needle on the scale; NaN counts as the minimum. The offset is then cut
  // towards zero to whole degrees: on 0..100 from 225 to 135 clockwise, 33 gives 89.1, so 89, and
  // 225 + 89 = 314.
  const double v = std::isnan(value) ? lo : std::clamp(value, lo, hi);
  const double direction = style.reverse != 0 ? -1.0 : 1.0;
  const double offset = (v - lo) * direction * static_cast<double>(Sweep()) / (hi - lo);
  return ReduceAngle(static_cast<int64_t>(offset) + style.start_angle);
}

void GaugeElement::SetValue(float value, uint8_t needle) {
  if (needle >= kNeedles) return;
  float v = static_cast<float>(style.min_value);
  // std::clamp is undefined when the lower limit is above the upper one, and NaN would pass
  // through it, so both cases keep the minimum.
  if (style.min_value < style.max_value && !std::isnan(value)) {
    v = std::clamp(value, static_cast<float>(style.min_value), static_cast<float>(style.max_value));
  }
  needle_value[needle] = v;
  needle_valid[needle] = 1;
}

void GaugeElement::SetStyle(const GaugeStyle& new_style) {
  // The old surface goes before the new one is made, so that restyling
  // never needs two dials' worth of the surface budget.
  const SurfaceHandle none;
  dial_port.Attach(&none);
  dial_surface = SurfaceHandle();

  style = new_style;
  style.Check();
  thousands = 0;
  // A new style forgets the old readings, so SetValue has to be called again; until then AngleOf
  // clamps the 0 into the new range.
  for (int i = 0; i < kNeedles; ++i) {
    needle_value[i] = 0;
    needle_valid[i] = 0;
  }
  ChooseColours();
  // The 2 says that the start angle is below the end angle, the 1 that values run
  // counter-clockwise. LayOutCaption and GetDrawnRect go through OnScale, so the mode has to be
  // set before them.
  sweep_mode = (style.start_angle < style.end_angle ? 2 : 0) + (style.reverse != 0 ? 1 : 0);
  LayOutGeometry();
  thousands = style.major_step >= 1000 ? 1 : 0;
  dial_port.SetFont(font);
  LayOutCaption();
  if (style.full_dial) {
    drawn_x = 0;
    drawn_y = 0;
  } else {
    Rect drawn;
    GetDrawnRect(&drawn);
    // A partial dial uses less than the whole surface. The corner of the part in use is kept so
    // that DrawAt can put that part, not the empty margin, at the requested position.
    drawn_x = drawn.x1;
    drawn_y = drawn.y1;
  }

  const uint32_t size = PackSize(width, height);
  const int32_t kind = kSurfaceOwn;
  SurfaceHandle surface;
  // On failure dial_surface stays empty and DrawAt draws nothing, though the layout is complete.
  if (CreateSurface(&size, 0, &kind, &surface) != 0) return;
  dial_surface = surface;
  dial_port.Attach(&dial_surface);
  dial_port.SetFont(font);
  const Rect whole{0, 0, static_cast<int16_t>(width - 1), static_cast<int16_t>(height - 1)};
  dial_port.SetClipRect(&whole);
  dial_port.SetColour(kSlotFill, kTransparentColour);
  dial_port.DrawBox(0, 0, width - 1, height - 1, kBoxFill);
  if (style.full_dial) DrawFace();
  if (style.min_value < style.max_value) DrawScale();
}

void GaugeElement::ChooseColours() {
  colours = kColourSets[style.colour_set == 0 ? 0 : 1];
  if (style.transparent_face > 0) {
    colours.minor_tick = 2;
    colours.text = 2;
    colours.text_background = 1;
  }
}

void GaugeElement::LayOutGeometry() {
  dial_width = static_cast<int16_t>(width);
  dial_height = static_cast<int16_t>(height);
  centre_x = static_cast<int16_t>(dial_width / 2);
  centre_y = static_cast<int16_t>(dial_height / 2);
  radius = std::min(dial_width, dial_height) / 2 - 2;
  // Integer steps from the outside in. A full dial of 200 x 200 has radius 98, ring93 91, ring83
  // 75, major_inner 70 and hub_radius 7; a partial dial takes ring83 from the radius, which gives
  // 81.
  ring93 = radius * 93 / 100;
  ring83 = (style.full_dial ? ring93 : radius) * 83 / 100;
  major_inner = ring83 - 5;
  hub_radius = ring93 / 16 + 2;
  uint16_t cell_height = 0;
  uint16_t gap = 0;
  uint16_t body = 0;
  uint16_t halo = 0;
  GetFontMetrics(&font, &cell_height, &gap, &body, &halo);
  line_height = static_cast<int16_t>(cell_height);
  // The labels' text height, as a widget measures its caption.
  const int32_t text_h = cell_height - gap;
  label_radius = major_inner - text_h * 7 / 10;
  caption_radius = major_inner - text_h;
}

void GaugeElement::LayOutCaption() {
  TextSize caption_size;
  TextSize units_size;
  TextSize thousands_size;
  MeasureText(&font, style.caption, &caption_size);
  MeasureText(&font, style.units, &units_size);
  MeasureText(&font, String("x1000"), &thousands_size);
  int32_t lines = 0;
  int32_t block_width = 0;
  if (!style.caption.IsEmpty()) {
    ++lines;
    block_width = std::max<int32_t>(block_width, caption_size.width);
  }
  if (!style.units.IsEmpty()) {
    ++lines;
    block_width = std::max<int32_t>(block_width, units_size.width);
  }
  if (thousands) {
    ++lines;
    block_width = std::max<int32_t>(block_width, thousands_size.width);
  }
  caption_block_width = static_cast<int16_t>(block_width);
  caption_block_height = static_cast<int16_t>(line_height * lines);

  int32_t x = centre_x;
  int32_t y = centre_y;
  const int32_t position = style.caption_position;
  if (position >= 0 && position <= 3) {
    static constexpr int32_t kAngles[4] = {0, 180, 90, 270};
    // If the scale passes on the caption's side, the caption stays inside the labels; otherwise it
    // may use the room out to ring93.
    const int32_t r = OnScale(kAngles[position]) ? caption_radius : ring93;
    const int32_t half = (r - hub_radius) / 2;
    if (position <= 1) {
      int32_t h = half;
      // With r 56 and hub_radius 7, half is 24. On a full dial a single line then stands 36 from
      // the centre, while the first of two lines stands at 24 and the first of three at 12.
      if (lines == 1 && style.full_dial) h = half * 3 / 2;
      if (lines == 3 && style.full_dial) h = half / 2;
      y = position == 0 ? centre_y - h : centre_y + h;
    } else {
      x = position == 2 ? centre_x + half : centre_x - half;
      if (lines == 2) y = centre_y - line_height / 2;
      if (lines == 3) y = centre_y - line_height;
    }
  }
  caption_x = static_cast<int16_t>(x - block_width / 2);
  caption_y = static_cast<int16_t>(y - line_height / 2);
}

void GaugeElement::GetDrawnRect(Rect* out) const {
  if (style.full_dial) {
    GetRect(out);
    return;
  }
  const Point start = AtAngle(centre_x, centre_y, radius, ReduceAngle(style.start_angle));
  const Point end = AtAngle(centre_x, centre_y, radius, ReduceAngle(style.end_angle));
  Rect box{start.x, start.y, start.x, start.y};
  Extend(box, end.x, end.y);
  // The end points alone miss the bulge of an arc that passes an extreme of the circle. From 315
  // to 45 clockwise, with radius 98 and centre_y 100, the ends lie at y 31 but the top of the arc
  // at y 2.
  if (OnScale(90)) Extend(box, centre_x + radius, centre_y);
  if (OnScale(180)) Extend(box, centre_x, centre_y + radius);
  if (OnScale(270)) Extend(box, centre_x - radius, centre_y);
  if (OnScale(0)) Extend(box, centre_x, centre_y - radius);
  Extend(box, centre_x - hub_radius, centre_y - hub_radius);
  Extend(box, centre_x + hub_radius, centre_y + hub_radius);
  if (caption_block_height > 0) {
    Extend(box, caption_x, caption_y);
    Extend(box, caption_x + caption_block_width - 1, caption_y + caption_block_height - 1);
  }
  *out = box;
}

void GaugeElement::DrawFace() {
  dial_port.SetColour(kSlotPen, colours.face_outline);
  dial_port.SetColour(kSlotFill, colours.face_fill);
  dial_port.DrawCircle(centre_x, centre_y, radius, kCircleFilledThickOutline);
  dial_port.SetColour(kSlotFill, style.transparent_face > 0 ? kTransparentColour : colours.inner_face);
  if (style.face_style == 1) {
    dial_port.SetColour(kSlotFill, kDigitalFace);
    dial_port.DrawCircle(centre_x, centre_y, ring93, kCircleFilled);
    const int32_t half_height = ring93 / 2;
    // Half the width of the widest box of that height inside a circle of radius ring93 - 2: for 91
    // it is the root of 89 * 89 - 45 * 45 = 5896, about 77. The max keeps a tiny dial from asking
    // for the root of a negative number.
    const int32_t d = IntSqrt(std::max(0, (ring93 - 2) * (ring93 - 2) - half_height * half_height));
    dial_port.SetColour(kSlotFill, kDigitalWindow);
    dial_port.DrawBox(centre_x - d, centre_y - half_height, centre_x + d, centre_y + half_height, kBoxSunken);
  } else {
    dial_port.DrawCircle(centre_x, centre_y, ring93, kCircleFilled);
  }
  dial_port.SetColour(kSlotText, 7);
  dial_port.SetColour(kSlotHalo, 8);
  dial_port.SetColour(kSlotFill, 6);
}

void GaugeElement::DrawScale() {
  dial_port.SetColour(kSlotText, colours.text);
  dial_port.SetColour(kSlotHalo, colours.text_background);
  // With no opaque face of the dial's own behind them, the texts get a halo to stand out from
  // whatever lies below.
  const uint32_t flags = (style.transparent_face > 0 || !style.full_dial) ? kLabelFlags | kTextHalo : kLabelFlags;
  DrawCaption(flags);
  // Bands go before the ticks, which they would otherwise paint over.
  DrawBands();
  DrawTicks(flags);
}

// The lines of the caption block, each centred on the block's middle.
void GaugeElement::DrawCaption(uint32_t flags) {
  const String thousands_text("x1000");
  const String* lines[3] = {&style.caption, &style.units,
                            thousands && style.kind != kGaugeKindTachometer ? &thousands_text : nullptr};
  const int32_t x = caption_x + caption_block_width / 2;
  int32_t y = caption_y + line_height / 2;
  for (const String* line : lines) {
    if (!line || line->IsEmpty()) continue;
    dial_port.DrawText(x, y, *line, flags);
    y += line_height;
  }
}

void GaugeElement::DrawBands() {
  for (int g = 0; g < kGaugeBandGroups; ++g) {
    for (int j = 0; j < kGaugeBands; ++j) {
      const int32_t low = style.band_low[g][j];
      const int32_t high = style.band_high[g][j];
      // Bands wholly outside the range are skipped and the others cut to it: on 0..100 a band of
      // 80..120 is drawn as 80..100.
      if (!style.band_on[g][j] || low >= high || high <= style.min_value || low >= style.max_value) continue;
      const int32_t from = AngleOf(std::max(low, style.min_value));
      const int32_t to = AngleOf(std::min(high, style.max_value));
      const int32_t outer = OuterRadius() - (g == 0 ? 2 : 0);
      dial_port.SetColour(kSlotFill, kBandColours[j]);
      // On a reversed dial the angle falls as the value grows, so the ends are swapped to keep the
      // sector running clockwise.
      if (style.reverse != 0) {
        dial_port.FillAnnularSector(centre_x, centre_y, ring83, outer, to, from);
      } else {
        dial_port.FillAnnularSector(centre_x, centre_y, ring83, outer, from, to);
      }
    }
  }
}

void GaugeElement::DrawTicks(uint32_t flags) {
  const int32_t outer = OuterRadius() - 3;
  const int64_t min = style.min_value;
  const int64_t max = style.max_value;
  // 64 bits: the last step may pass 2^31.
  for (int64_t v = min; v <= max; v += style.minor_step) {
    const int32_t a = AngleOf(static_cast<double>(v));
    // A major tick is a multiple of major_step, not every nth tick from the minimum: from 5 by 5
    // with major_step 10, 5 is minor and 10 is major. Both steps must be above zero, or the loop
    // would not end or would divide by zero.
    if (v % style.major_step != 0) {
      const Point from = AtAngle(centre_x, centre_y, ring83 + 2, a);
      const Point to = AtAngle(centre_x, centre_y, outer, a);
      dial_port.SetColour(kSlotPen, colours.minor_tick);
      dial_port.DrawLine(from.x, from.y, to.x, to.y, kLinePlain, true, false);
      continue;
    }
    const Point from = AtAngle(centre_x, centre_y, major_inner, a);
    const Point to = AtAngle(centre_x, centre_y, outer, a);
    dial_port.SetColour(kSlotPen, colours.major_tick);
    dial_port.DrawLine(from.x, from.y, to.x, to.y, kLineThick4, true, false);
    dial_port.SetColour(kSlotPen, colours.minor_tick);
    dial_port.DrawLine(from.x, from.y, to.x, to.y, kLineThick2, true, false);
    const String label = LabelOf(v);
    if (label.IsEmpty()) continue;
    const Point at = AtAngle(centre_x, centre_y, label_radius, a);
    dial_port.DrawText(at.x, at.y, label, flags);
  }
}

String GaugeElement::LabelOf(int64_t v) const {
  if (style.letter_set == 0) return String(static_cast<int>(thousands ? v / 1000 : v));
  const char* letters = GaugeLetters(style.letter_set);
  const int64_t min = style.min_value;
  const int64_t max = style.max_value;
  // Only the two ends and the quarter and three-quarter points get a letter: on 0..100 these are
  // 0, 25, 75 and 100. Other values, and a blank letter, give an empty label, which DrawTicks
  // leaves out.
  const int64_t quarter = (max - min) / 4;
  const int64_t lettered[4] = {min, min + quarter, min + 3 * quarter, max};
  for (int k = 0; k < 4; ++k) {
    if (v == lettered[k]) return letters[k] == ' ' ? String() : String(letters[k]);
  }
  return String();
}

void GaugeElement::DrawAt(uint8_t, const Point* pos) {
  if (!visible || !pos) return;
  screen_x = pos->x;
  screen_y = pos->y;
  if (!dial_surface || style.IsEmpty()) return;
  const Point size{dial_width, dial_height};
  const Point source{0, 0};
  // Shifts the surface so that its used part starts at the position: with drawn_x 30 and a
  // position of 50, the surface goes to 20.
  const Point target{static_cast<int16_t>(screen_x - drawn_x), static_cast<int16_t>(screen_y - drawn_y)};
  port.BlitSurface(&size, &dial_surface, &source, &target, true);
  if (style.face_style == 0) {
    const Point centre{static_cast<int16_t>(centre_x + screen_x - drawn_x),
                       static_cast<int16_t>(centre_y + screen_y - drawn_y)};
    if (style.kind == kGaugeKindTachometer) {
      // Needle 0 comes last, so that it lies on top of the other two.
      DrawNeedle(2, centre);
      DrawNeedle(1, centre);
    }
    DrawNeedle(0, centre);
  }
  port.SetColour(kSlotText, 7);
  port.SetColour(kSlotHalo, 8);
  port.SetColour(kSlotFill, 6);
}

void GaugeElement::DrawNeedle(int needle, Point centre) {
  const int32_t shape = needle == 2 ? 1 : style.needle_style;
  const int32_t a = AngleOf(needle_value[needle]);
  double length = needle == 0 ? std::min(dial_width, dial_height) / 2 * 75 / 100 : ring93;
  double w = hub_radius - 2;
  if (shape == 1) length *= 0.75;
  if (shape == 2) w = hub_radius - 3;
  if (shape == 3) w = hub_radius * 3 / 2 - 2;
  const Vec m{static_cast<double>(centre.x), static_cast<double>(centre.y)};
  auto along = [](int32_t angle) { return Vec{IntSinDeg(angle) / 65536.0, -IntCosDeg(angle) / 65536.0}; };
  auto across = [](int32_t angle) { return Vec{IntCosDeg(angle) / 65536.0, IntSinDeg(angle) / 65536.0}; };
  const Vec f = along(a);
  const Vec n = across(a);

  port.SetColour(kSlotPen, colours.needle_outline);
  if (shape == 4) {
    const int32_t back = a >= 180 ? a - 180 : a + 180;
    // The tail points the other way at half the length and is drawn first; the front is then cut
    // to six tenths. A length of 75 gives 37.5 behind and 45 ahead.
    port.SetColour(kSlotFill, colours.text);
    DrawTaperedPointer(port, m, along(back), across(back), length * 0.50, hub_radius - 3);
    length *= 0.60;
  }
  port.SetColour(kSlotFill, colours.needle_fill);
  switch (shape) {
    case 0: {
      const Point points[3] = {Rounded(m - w * n), Rounded(m + w * n), Rounded(m + length * f)};
      port.DrawPolygon(points, 3, 0, 0, nullptr);
      break;
    }
    case 1: {
      const Point tip = Rounded(m + length * f);
      port.DrawLine(centre.x, centre.y, tip.x, tip.y, kLineThick3, true, false);
      break;
    }
    case 3:
      DrawArrowPointer(port, m, f, n, w);
      break;
    default:
      DrawTaperedPointer(port, m, f, n, length, w);
      break;
  }
  port.SetColour(kSlotPen, 1);
  port.SetColour(kSlotFill, 2);
  // Drawn last, to cover the roots of the needle around the centre.
  port.DrawCircle(centre.x, centre.y, hub_radius, kCircleFilledOutlined);
  port.SetColour(kSlotPen, 7);
  port.SetColour(kSlotFill, 6);
}
