// The dial gauge: geometry, sweeps and needle angles, labels, the copy of
// the prepared dial onto the screen, the surface budget over many restyles,
// and hostile styles drawn under the sanitizers.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "foundation/settings_stream.h"
#include "graphics/display_manager.h"
#include "widgets/gauge_element.h"
#include "widgets/widget_fixture.h"

namespace {

using widget_test::kSentinel;
using widget_test::WidgetCanvas;

// The geometry tests pass an 8 x 8 canvas here: a dial is measured from its own size, so the
// canvas matters only to tests that draw. SetStyle has to come before anything else is asked of
// the dial, since until then it has no surface and holds the empty style.
RefPtr<GaugeElement> MakeDial(WidgetCanvas& canvas, int w, int h, const GaugeStyle& style) {
  RefPtr<GaugeElement> dial = MakeRef<GaugeElement>(PackSize(w, h), canvas.port);
  dial->SetStyle(style);
  return dial;
}

// Only the angles and the direction replace the defaults of the kind. Kind 0 keeps its range of
// 0..100, so the values in the sweep cases below read as percentages.
GaugeStyle Style(uint32_t kind, int32_t start, int32_t end, int32_t reverse = 0) {
  GaugeStyle style = GaugeStyle::CreateFromDefaults(kind);
  style.start_angle = start;
  style.end_angle = end;
  style.reverse = reverse;
  return style;
}

// Pixels in which two dials of the same size differ, inside a rectangle
// and outside it.
std::pair<int, int> Differences(const GaugeElement& a, const GaugeElement& b, Rect r) {
  // Compares the prepared dial surfaces, not the screens, so needles never count. Both dials need
  // a surface, and b's must be at least as large as a's, because the loops run over a's width and
  // height.
  const Bitmap4& one = a.dial_surface->target();
  const Bitmap4& other = b.dial_surface->target();
  std::pair<int, int> n{0, 0};
  for (int y = 0; y < one.height(); ++y) {
    for (int x = 0; x < one.width(); ++x) {
      if (one.PixelAt(x, y) == other.PixelAt(x, y)) continue;
      // All four edges belong to the rectangle.
      const bool inside = x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2;
      // The conditional yields the counter itself, so the increment lands in the pair: first
      // counts pixels inside the rectangle, second those outside.
      ++(inside ? n.first : n.second);
    }
  }
  return n;
}

// The constructor sets only the rectangle. The surface comes with SetStyle, so a Draw before it
// must leave every screen pixel as it was.
TEST(GaugeElement, StartsWithoutSurfaceAndTheEmptyStyle) {
  WidgetCanvas canvas(8, 8);
  GaugeElement dial(PackSize(100, 80), canvas.port);
  EXPECT_EQ(dial.GetKind(), kKindGaugeElement);
  EXPECT_EQ(dial.x1, 0);
  // The far edges are inclusive: a height of 80 starting at 0 ends at 79.
  EXPECT_EQ(dial.y2, 79);
  EXPECT_FALSE(dial.HasSurface());
  EXPECT_TRUE(dial.style.IsEmpty());
  dial.Draw(1);
  EXPECT_TRUE(canvas.Untouched());
}

TEST(GaugeElement, GeometryOfA100PixelDial) {
  WidgetCanvas canvas(8, 8);
  GaugeStyle style = GaugeStyle::CreateFromDefaults(0);
  RefPtr<GaugeElement> dial = MakeDial(canvas, 100, 100, style);
  EXPECT_EQ(dial->centre_x, 50);
  EXPECT_EQ(dial->radius, 48);
  // The fraction is dropped: 93 % of the radius 48 is 44.64, giving 44.
  EXPECT_EQ(dial->ring93, 44);
  EXPECT_EQ(dial->ring83, 36);
  EXPECT_EQ(dial->major_inner, 31);
  EXPECT_EQ(dial->hub_radius, 4);
  // Without the full dial the inner rings move 3 pixels outward, 36 to 39 and 31 to 34, while the
  // hub keeps its size. Setting the style again on the same dial must recompute them.
  style.full_dial = 0;
  dial->SetStyle(style);
  EXPECT_EQ(dial->ring83, 39);
  EXPECT_EQ(dial->major_inner, 34);
  EXPECT_EQ(dial->hub_radius, 4);
}

// The sweep is the way from start to end in the drawing direction, and a value takes its share of
// it from the start, brought back into 0..359. From 230 to 130 clockwise is 130 - 230 + 360 = 260;
// the value 50 adds 130, and 230 + 130 = 360 is reported as 0.
TEST(GaugeElement, SweepsAndTheAngleOfAValue) {
  struct Case {
    int32_t start, end, reverse;
    int64_t sweep;
    double value;  // on 0..100
    int32_t angle;
  };
  // Counter-clockwise the share is subtracted: from 30 to 90 the sweep is 30 - 90 + 360 = 300, and
  // half of it gives 30 - 150 = -120, which is 240. Angles 0 and 360 make a whole turn, but equal
  // angles make none, so the two must not be folded together before the sweep is taken.
  const Case cases[] = {
      {230, 130, 0, 260, 50, 0},     // clockwise through 0: the middle straight up
      {230, 130, 0, 260, 100, 130},
      {280, 80, 0, 160, 25, 320},
      {0, 360, 0, 360, 75, 270},
      {0, 360, 0, 360, 100, 0},
      {130, 230, 1, 260, 50, 0},      // counter-clockwise from 130 down through 0
      {90, 30, 1, 60, 50, 60},
      {30, 90, 1, 300, 50, 240},      // counter-clockwise the long way round
      {45, 45, 0, 0, 70, 45},         // equal angles sweep nothing
  };
  WidgetCanvas canvas(8, 8);
  for (const Case& c : cases) {
    RefPtr<GaugeElement> dial = MakeDial(canvas, 100, 100, Style(0, c.start, c.end, c.reverse));
    EXPECT_EQ(dial->Sweep(), c.sweep) << c.start << " " << c.end;
    EXPECT_EQ(dial->AngleOf(c.value), c.angle) << c.start << " " << c.end << " " << c.value;
  }
}

TEST(GaugeElement, ValuesAreClampedToTheRange) {
  WidgetCanvas canvas(8, 8);
  RefPtr<GaugeElement> dial = MakeDial(canvas, 100, 100, GaugeStyle::CreateFromDefaults(4));  // 10..20
  // Clamped to 20, the end of the range: 280 plus the full sweep of 160 is 440, which is 80 after
  // taking off a turn.
  dial->SetValue(27.5f, 0);
  EXPECT_EQ(dial->needle_value[0], 20.0f);
  EXPECT_EQ(dial->needle_valid[0], 1);
  EXPECT_EQ(dial->AngleOf(dial->needle_value[0]), 80);
  dial->SetValue(-3.0f, 1);
  EXPECT_EQ(dial->needle_value[1], 10.0f);
  // NaN compares false with both limits, so it needs a defined result of its own: the minimum.
  // Infinity, by contrast, clamps to the maximum like any large value.
  dial->SetValue(std::numeric_limits<float>::quiet_NaN(), 2);
  EXPECT_EQ(dial->needle_value[2], 10.0f);
  dial->SetValue(std::numeric_limits<float>::infinity(), 0);
  EXPECT_EQ(dial->needle_value[0], 20.0f);
  // Needle indexes run from 0 to 2. All three stored values are read again to show that a fourth
  // index neither writes to one of them nor wraps round to the first.
  dial->SetValue(15.0f, 3);  // there are three needles
  EXPECT_EQ(dial->needle_value[0], 20.0f);
  EXPECT_EQ(dial->needle_value[1], 10.0f);
  EXPECT_EQ(dial->needle_value[2], 10.0f);
  dial->SetStyle(GaugeStyle::CreateFromDefaults(4));
  EXPECT_EQ(dial->needle_valid[0], 0) << "a new style forgets the needles";
}

// A span of zero or less has no share to compute: 70 / 0 would divide by zero and 70 / -40 would
// turn the needle backwards. The start angle, 200, is the answer for a stored value and for one
// passed straight to AngleOf.
TEST(GaugeElement, EmptyRangePointsEveryNeedleAtTheStart) {
  WidgetCanvas canvas(8, 8);
  GaugeStyle style = Style(0, 200, 100);
  for (int32_t max : {0, -40}) {
    style.max_value = max;
    RefPtr<GaugeElement> dial = MakeDial(canvas, 100, 100, style);
    dial->SetValue(70.0f, 0);
    EXPECT_EQ(dial->AngleOf(dial->needle_value[0]), 200) << max;
    EXPECT_EQ(dial->AngleOf(-5), 200) << max;
  }
}

// On a scale up to 12000 the labels lose their thousands, so 3000 reads "3", and the caption block
// carries the factor instead. Kind 0 has neither caption nor units, which leaves that block a
// single line high.
TEST(GaugeElement, ThousandsLabelAndTheX1000Line) {
  WidgetCanvas canvas(8, 8);
  GaugeStyle style = GaugeStyle::CreateFromDefaults(0);
  style.max_value = 12000;
  style.minor_step = 200;
  style.major_step = 1000;
  RefPtr<GaugeElement> dial = MakeDial(canvas, 160, 160, style);
  EXPECT_EQ(dial->thousands, 1);
  for (int v = 0; v <= 12; ++v) {
    EXPECT_EQ(dial->LabelOf(v * 1000).Compare(String(v)), 0) << v;
  }
  // The only line of the caption block is "x1000", drawn for every kind but
  // the tachometer: the same scale as a tachometer differs in that block.
  EXPECT_EQ(dial->caption_block_height, dial->line_height);
  // The bottom is reduced by 1 because the edges are inclusive; the right edge is not, so the
  // block is taken one column wider than its stated width.
  const Rect block{dial->caption_x, dial->caption_y, static_cast<int16_t>(dial->caption_x + dial->caption_block_width),
                   static_cast<int16_t>(dial->caption_y + dial->caption_block_height - 1)};
  GaugeStyle tacho_style = style;
  tacho_style.kind = kGaugeKindTachometer;
  RefPtr<GaugeElement> tacho = MakeDial(canvas, 160, 160, tacho_style);
  const auto [inside, outside] = Differences(*dial, *tacho, block);
  // More than 20 differing pixels inside show that text was really drawn; none outside shows that
  // the kind alters nothing else on this scale.
  EXPECT_GT(inside, 20);
  EXPECT_EQ(outside, 0);
}

// A letter set holds four characters, placed at the minimum, at one quarter, at three quarters and
// at the maximum. The fuel set has blanks in the two middle places, and the half-way mark has no
// letter at all, so 10, 20 and 30 get an empty label rather than a number.
TEST(GaugeElement, LetterLabels) {
  WidgetCanvas canvas(8, 8);
  RefPtr<GaugeElement> fuel = MakeDial(canvas, 100, 100, GaugeStyle::CreateFromDefaults(7));  // 0..40 by 10
  EXPECT_EQ(fuel->LabelOf(0).Compare(String("E")), 0);
  EXPECT_EQ(fuel->LabelOf(40).Compare(String("F")), 0);
  for (int v : {10, 20, 30}) EXPECT_TRUE(fuel->LabelOf(v).IsEmpty()) << v;
  GaugeStyle compass = GaugeStyle::CreateFromDefaults(3);
  compass.letter_set = 4;
  // A minimum other than 0 shows that the places are counted from the start of the range: the span
  // is 360, so a quarter is 40 + 90 = 130 and three quarters is 40 + 270 = 310.
  compass.min_value = 40;
  compass.max_value = 400;
  RefPtr<GaugeElement> dial = MakeDial(canvas, 100, 100, compass);
  const char* letters[] = {"N", "E", "S", "W"};
  const int values[] = {40, 130, 310, 400};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(dial->LabelOf(values[k]).Compare(String(letters[k])), 0) << k;
}

// The dial surface is copied transparently with its drawn corner on the
// point: what lies outside the dial's circle or arc stays as it was.
TEST(GaugeElement, DrawAtCopiesTheDialWithItsDrawnCornerOnThePoint) {
  WidgetCanvas canvas(200, 160);
  GaugeStyle style = Style(0, 0, 90);
  style.full_dial = 0;
  style.caption_position = 4;  // the centre
  style.letter_set = 5;        // no labels, which may stand out of the arc's rectangle
  RefPtr<GaugeElement> dial = MakeDial(canvas, 100, 100, style);
  Rect drawn;
  // The rectangle is in the dial's own coordinates with inclusive edges. With the hub radius of 4
  // it is 46..98 across and 2..54 down, so drawn at (30, 20) it may reach no further than (82,
  // 72).
  dial->GetDrawnRect(&drawn);
  // A quarter arc up and right of the centre, with the hub.
  EXPECT_EQ(drawn.x1, 50 - dial->hub_radius);
  EXPECT_EQ(drawn.y1, 50 - 48);
  EXPECT_EQ(drawn.x2, 50 + 48);
  EXPECT_EQ(drawn.y2, 50 + dial->hub_radius);
  EXPECT_EQ(dial->drawn_x, drawn.x1);
  EXPECT_EQ(dial->drawn_y, drawn.y1);
  const Point at{30, 20};
  dial->DrawAt(1, &at);
  const Rect box = canvas.DrawnBox();
  EXPECT_GE(box.x1, at.x);
  EXPECT_GE(box.y1, at.y);
  EXPECT_LE(box.x2, at.x + drawn.x2 - drawn.x1);
  EXPECT_LE(box.y2, at.y + drawn.y2 - drawn.y1);
  EXPECT_EQ(box.x1, at.x) << "the hub";
  EXPECT_LE(box.y1, at.y + 4) << "the ticks end 3 pixels inside the radius";
  // The dial remembers the point it was last drawn at.
  EXPECT_EQ(dial->screen_x, 30);

  WidgetCanvas round(120, 120);
  RefPtr<GaugeElement> full = MakeDial(round, 100, 100, GaugeStyle::CreateFromDefaults(0));
  const Point corner{10, 10};
  full->DrawAt(1, &corner);
  EXPECT_EQ(round.port.context()->target().PixelAt(11, 11), kSentinel) << "outside the circle";
  EXPECT_NE(round.port.context()->target().PixelAt(60, 12), kSentinel) << "the face's edge";
  // Drawing leaves these greys in the screen port's colour slots, so whoever draws next through
  // the same port must set its own colours.
  EXPECT_EQ(round.port.context()->colour(kSlotText), TheDisplay().GreyOfLogical(7));
  EXPECT_EQ(round.port.context()->colour(kSlotHalo), TheDisplay().GreyOfLogical(8));
  EXPECT_EQ(round.port.context()->colour(kSlotFill), TheDisplay().GreyOfLogical(6));
}

// The needle is drawn on the screen, not on the dial surface: moving it
// changes what the screen shows and leaves the prepared dial alone.
TEST(GaugeElement, NeedlesMoveOnTheScreenOnly) {
  // Each dial has its own canvas, so the two pictures can differ only through the needle values.
  WidgetCanvas a(100, 100);
  WidgetCanvas b(100, 100);
  RefPtr<GaugeElement> dial_a = MakeDial(a, 100, 100, GaugeStyle::CreateFromDefaults(0));
  RefPtr<GaugeElement> dial_b = MakeDial(b, 100, 100, GaugeStyle::CreateFromDefaults(0));
  dial_a->SetValue(10, 0);
  dial_b->SetValue(90, 0);
  const Point origin{0, 0};
  dial_a->DrawAt(1, &origin);
  dial_b->DrawAt(1, &origin);
  // Equal surfaces after unequal values: a needle painted into the surface would stay there and
  // leave a trail as the value moved.
  EXPECT_EQ(graphics_test::PictureOf(dial_a->dial_surface->target()),
            graphics_test::PictureOf(dial_b->dial_surface->target()));
  EXPECT_NE(a.Picture(), b.Picture());
  // With the needle at 90 % the upper right is touched, the upper left not.
  const Bitmap4& frame = b.port.context()->target();
  const uint8_t face = frame.PixelAt(30, 30);
  bool upper_right = false;
  for (int d = 8; d < 30; ++d) upper_right |= frame.PixelAt(50 + d, 50 - d / 2) != face;
  EXPECT_TRUE(upper_right);
}

// Only the second dial is given a value, and the screens still match, so on face style 1 DrawAt
// shows the value neither as a needle nor as figures.
TEST(GaugeElement, DigitalFaceDrawsNoNeedles) {
  WidgetCanvas a(100, 100);
  WidgetCanvas b(100, 100);
  GaugeStyle style = GaugeStyle::CreateFromDefaults(8);
  style.face_style = 1;
  RefPtr<GaugeElement> dial_a = MakeDial(a, 100, 100, style);
  RefPtr<GaugeElement> dial_b = MakeDial(b, 100, 100, style);
  dial_b->SetValue(15, 0);
  const Point origin{0, 0};
  dial_a->DrawAt(1, &origin);
  dial_b->DrawAt(1, &origin);
  EXPECT_EQ(a.Picture(), b.Picture());
}

TEST(GaugeElement, RestylingKeepsTheSurfaceBudget) {
  WidgetCanvas canvas(8, 8);
  // The count is kept by the display and shared by every surface, so the test compares against its
  // state at the start instead of expecting zero.
  const uint32_t before = TheDisplay().surface_bytes;
  {
    GaugeElement dial(PackSize(200, 200), canvas.port);
    dial.SetStyle(GaugeStyle::CreateFromDefaults(0));
    const uint32_t one_dial = TheDisplay().surface_bytes;
    EXPECT_GT(one_dial, before);
    // The remainder walks through the kinds 0 to 12 about 77 times. SetStyle must reuse or release
    // the earlier surface; one kept back per call would add up a thousandfold.
    for (int i = 0; i < 1000; ++i) dial.SetStyle(GaugeStyle::CreateFromDefaults(static_cast<uint32_t>(i % 13)));
    EXPECT_EQ(TheDisplay().surface_bytes, one_dial);
  }
  // The dial went out of scope with the block above, and its destructor has to give the bytes
  // back.
  EXPECT_EQ(TheDisplay().surface_bytes, before);
}

// At two pixels a byte the surface would take 4,500,000 bytes. When it is refused, the dial's own
// port has no context, so SetValue and DrawAt must cope without one and leave the screen alone.
TEST(GaugeElement, WithoutASurfaceTheDialDrawsNothing) {
  WidgetCanvas canvas(64, 64);
  // 4-bit pixels of 3000 x 3000 are far beyond the surface budget.
  GaugeElement dial(PackSize(3000, 3000), canvas.port);
  dial.SetStyle(GaugeStyle::CreateFromDefaults(0));
  EXPECT_FALSE(dial.HasSurface());
  EXPECT_EQ(dial.dial_port.context(), nullptr);
  dial.SetValue(50, 0);
  const Point origin{0, 0};
  dial.DrawAt(1, &origin);
  EXPECT_TRUE(canvas.Untouched());
}

// Styles from the settings file and the user's setup: each is read through
// the stream, set and drawn with every needle; a hang shows as the test's
// time-out, a wild access under the sanitizers.
TEST(GaugeElement, HostileStylesReadAndDraw) {
  // Each spoil function changes a default style of kind 2, a full circle over 0..12000, so one
  // case tests one bad setting at a time. The lambdas capture nothing, which lets them convert to
  // plain function pointers.
  struct Case {
    const char* name;
    void (*spoil)(GaugeStyle&);
    float value;
    uint8_t needle;
  };
  const Case cases[] = {
      {"kind 13", [](GaugeStyle& s) { s.kind = 13; }, 50, 0},
      {"kind 14", [](GaugeStyle& s) { s.kind = 14; }, 50, 0},
      {"kind 99", [](GaugeStyle& s) { s.kind = 99; }, 50, 0},
      {"kind -1", [](GaugeStyle& s) { s.kind = 0xFFFFFFFF; }, 50, 0},
      {"letter set 9", [](GaugeStyle& s) { s.letter_set = 9; }, 50, 0},
      {"needle style 7", [](GaugeStyle& s) { s.needle_style = 7; }, 50, 0},
      {"colour set 5", [](GaugeStyle& s) { s.colour_set = 5; }, 50, 0},
      {"minor step -1", [](GaugeStyle& s) { s.minor_step = -1; }, 50, 0},
      {"major step 0", [](GaugeStyle& s) { s.major_step = 0; }, 50, 0},
      {"min = max", [](GaugeStyle& s) { s.max_value = s.min_value; }, 50, 0},
      {"max < min", [](GaugeStyle& s) { s.max_value = -100; }, 50, 0},
      {"range 0..2^31-1 step 1",
       [](GaugeStyle& s) {
         // Drawn with step 1 as written, this scale would need over two billion ticks; the case
         // ends in time only because the reader raises the step.
         s.max_value = INT32_MAX;
         s.minor_step = 1;
         s.major_step = 1;
       },
       2e9f, 0},
      {"range -2^31..2^31-1",
       [](GaugeStyle& s) {
         // The span is 2^32 - 1, which does not fit 32 signed bits, so the value arithmetic has to
         // be wider. The band across the whole range puts the same strain on the band drawing.
         s.min_value = INT32_MIN;
         s.max_value = INT32_MAX;
         s.band_on[1][2] = 1;
         s.band_low[1][2] = INT32_MIN;
         s.band_high[1][2] = INT32_MAX;
       },
       -1e9f, 0},
      {"angles -2^31 and 2^31-1",
       [](GaugeStyle& s) {
         // The difference of the angles overflows 32 bits in the same way, and the result must
         // still come back into 0..359.
         s.start_angle = INT32_MIN;
         s.end_angle = INT32_MAX;
       },
       50, 0},
      {"angles 2^31-1 and -2^31 counter-clockwise",
       [](GaugeStyle& s) {
         s.start_angle = INT32_MAX;
         s.end_angle = INT32_MIN;
         s.reverse = 1;
         s.full_dial = 0;
       },
       50, 0},
      {"NaN value", [](GaugeStyle&) {}, std::numeric_limits<float>::quiet_NaN(), 0},
      {"needle 3", [](GaugeStyle&) {}, 50, 3},
      {"tiny dial", [](GaugeStyle& s) { s.needle_style = 3; }, 50, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GaugeStyle style = GaugeStyle::CreateFromDefaults(2);
    c.spoil(style);
    SettingsStream stream;
    WriteGaugeStyle(stream, style);
    SettingsStream in;
    in.SetContents(stream.Bytes(), stream.ByteCount());
    GaugeStyle read;
    ReadGaugeStyle(in, read);
    // Every case runs at both sizes, since at 9 pixels the rings and the hub have almost no room.
    // The larger dial, drawn at (5, 5), still fits the 140 pixel canvas.
    for (int size : {120, 9}) {
      WidgetCanvas canvas(140, 140);
      GaugeElement dial(PackSize(size, size), canvas.port);
      dial.SetStyle(read);
      dial.SetValue(c.value, c.needle);
      // Needle 2 is never set, so the loop below also checks the angle of a needle without a
      // value.
      dial.SetValue(c.value, 1);
      const Point at{5, 5};
      dial.DrawAt(1, &at);
      Rect drawn;
      dial.GetDrawnRect(&drawn);
      for (int needle = 0; needle < 3; ++needle) {
        const int32_t angle = dial.AngleOf(dial.needle_value[needle]);
        EXPECT_GE(angle, 0);
        EXPECT_LT(angle, 360);
      }
    }
  }
}

}  // namespace
