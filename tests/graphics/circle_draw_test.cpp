// Circles, ellipses and arcs: pictures of small ones, and the properties of
// the large, the tiny and the clipped.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "canvas_fixture.h"
#include "graphics/circle_draw.h"
#include "graphics/graphics_port.h"

namespace {

using graphics_test::Blank;
using graphics_test::Canvas;
using graphics_test::Pic;

// Replaces the fixture's fill of grey 11 with 5, so that outline pixels (F) and filled pixels (5)
// can be told apart and collected separately.
struct ShapeCanvas : Canvas {
  ShapeCanvas(int w, int h) : Canvas(w, h) {
    SetGrey(kSlotPen, 15);
    SetGrey(kSlotFill, 5);
  }
  // Collects the coordinates of all pixels of one grey, for shapes whose properties are checked
  // instead of their exact picture.
  std::set<std::pair<int, int>> Pixels(uint8_t grey) {
    std::set<std::pair<int, int>> pixels;
    const Bitmap4& t = context().target();
    for (int y = 0; y < t.height(); ++y) {
      for (int x = 0; x < t.width(); ++x) {
        if (t.PixelAt(x, y) == grey) pixels.insert({x, y});
      }
    }
    return pixels;
  }
};

struct CircleCase {
  int32_t style;
  const char* picture;
};

TEST(DrawCircle, StylesOfARadiusThreeCircle) {
  const CircleCase cases[] = {
      {0, R"(
          ...........
          ...........
          ....FFF....
          ...F...F...
          ..F.....F..
          ..F.....F..
          ..F.....F..
          ...F...F...
          ....FFF....
          ...........
          ...........
      )"},  // outline in the pen
      {2, R"(
          ...........
          ...........
          ....FFF....
          ...FFFFF...
          ..FF...FF..
          ..FF...FF..
          ..FF...FF..
          ...FFFFF...
          ....FFF....
          ...........
          ...........
      )"},  // two-pixel outline
      {3, R"(
          ...........
          ...........
          ....555....
          ...55555...
          ..5555555..
          ..5555555..
          ..5555555..
          ...55555...
          ....555....
          ...........
          ...........
      )"},  // filled in the fill colour
      {4, R"(
          ...........
          ...........
          ....FFF....
          ...F555F...
          ..F55555F..
          ..F55555F..
          ..F55555F..
          ...F555F...
          ....FFF....
          ...........
          ...........
      )"},  // filled, outlined in the pen
      {5, R"(
          ...........
          ...........
          ....FFF....
          ...FFFFF...
          ..FF555FF..
          ..FF555FF..
          ..FF555FF..
          ...FFFFF...
          ....FFF....
          ...........
          ...........
      )"},  // filled, two-pixel outline
  };
  // Each style gets a fresh canvas, since pixels left by an earlier style would show through where
  // the next one draws nothing.
  for (const CircleCase& c : cases) {
    ShapeCanvas canvas(11, 11);
    canvas.port.DrawCircle(5, 5, 3, c.style);
    EXPECT_EQ(canvas.Picture(), Pic(c.picture)) << "style " << c.style;
  }
}

// Style 7 fills from the outline out to the clip rectangle and leaves the inside of the circle at
// grey 0. The border of dots shows that the fill stops at the clip's edges 1 and 9.
TEST(DrawCircle, OutsideStyleFillsTheClipRectangleAroundTheCircle) {
  ShapeCanvas canvas(11, 11);
  Rect clip{1, 1, 9, 9};
  canvas.port.SetClipRect(&clip);
  canvas.port.DrawCircle(5, 5, 3, 7);
  EXPECT_EQ(canvas.Picture(), Pic(R"(
      ...........
      .555555555.
      .555FFF555.
      .55FFFFF55.
      .5FF...FF5.
      .5FF...FF5.
      .5FF...FF5.
      .55FFFFF55.
      .555FFF555.
      .555555555.
      ...........
  )"));
}

TEST(DrawCircle, RadiusZeroIsTheCentre) {
  ShapeCanvas outline(3, 3);
  outline.port.DrawCircle(1, 1, 0, 0);
  EXPECT_EQ(outline.Picture(), "...\n.F.\n...\n");
  ShapeCanvas filled(3, 3);
  // With no room for an outline, the single pixel takes the colour of the style: the pen for style
  // 0, the fill for style 3.
  filled.port.DrawCircle(1, 1, 0, 3);
  EXPECT_EQ(filled.Picture(), "...\n.5.\n...\n");
}

// The pattern advances once per point of the walk, not per pixel drawn, so the mirrored copies of
// a point are on or off together. The point (0, 3) about the centre (5, 5) therefore gives all
// four extremes.
TEST(DrawCircle, DottedOutlineFollowsThePenPattern) {
  ShapeCanvas canvas(11, 11);
  canvas.port.SetPenPattern(1, 2);  // on, off, on, ...
  canvas.port.DrawCircle(5, 5, 3, 1);
  // Of the walk's points (0, 3), (1, 3) and the closing (2, 2), only the first
  // is on; the closing diagonal point is never drawn.
  EXPECT_EQ(canvas.Pixels(15), (std::set<std::pair<int, int>>{{5, 2}, {5, 8}, {2, 5}, {8, 5}}));
}

// The circle spans 35 to 45 and never meets the clip, so the outside styles have the whole clip to
// fill. Of its rows 1 to 3 they fill 1 and 2; row 3 stays empty, and the picture pins that down.
TEST(DrawCircle, WhollyOutsideTheClipOutsideStylesFillAllButTheBottomRow) {
  for (int32_t style : {6, 7}) {
    ShapeCanvas canvas(6, 5);
    Rect clip{1, 1, 4, 3};
    canvas.port.SetClipRect(&clip);
    canvas.port.DrawCircle(40, 40, 5, style);
    EXPECT_EQ(canvas.Picture(), Pic(R"(
        ......
        .5555.
        .5555.
        ......
        ......
    )"));
  }
  ShapeCanvas other(6, 5);
  // A style that fills the inside has nothing to draw here, in contrast to styles 6 and 7.
  other.port.DrawCircle(40, 40, 5, 3);
  EXPECT_EQ(other.Picture(), Blank(6, 5));
}

TEST(DrawCircle, LargeRadiusIsDrawnAsAnOutlineOnly) {
  // Radius 500 about a centre far below: the top of the circle crosses the
  // canvas near row 20.
  ShapeCanvas canvas(40, 40);
  // Style 4 asks for fill and outline, yet at this radius only pen pixels are expected. The top
  // lies at row 520 - 500 = 20, and 20 columns to the side the circle has dropped only about 20 *
  // 20 / 1000 = 0.4 pixels, so the arc crosses the canvas almost level.
  canvas.port.DrawCircle(20, 520, 500, 4);
  auto pen = canvas.Pixels(15);
  EXPECT_TRUE(canvas.Pixels(5).empty());
  ASSERT_FALSE(pen.empty());
  std::set<int> columns;
  for (auto [x, y] : pen) {
    double r = std::hypot(x - 20, y - 520);
    EXPECT_NEAR(r, 500, 1.5) << x << "," << y;
    columns.insert(x);
  }
  EXPECT_EQ(columns.size(), 40u);  // across the whole canvas
  EXPECT_TRUE(pen.count({20, 19}) || pen.count({20, 20}) || pen.count({20, 21}));
}

TEST(DrawArc, QuarterFromThreeToSixOClock) {
  ShapeCanvas canvas(30, 30);
  // The arguments are the centre, the start point, the end point and the style. The radius is 10,
  // the distance from (5, 5) to (15, 5). As y grows downwards, going clockwise from the right
  // leads to the bottom.
  canvas.port.DrawArc(5, 5, 15, 5, 5, 15, 0);
  auto pen = canvas.Pixels(15);
  EXPECT_TRUE(pen.count({15, 5}));
  EXPECT_TRUE(pen.count({5, 15}));
  for (auto [x, y] : pen) {
    EXPECT_GE(x, 5);
    EXPECT_GE(y, 5);
    EXPECT_NEAR(std::hypot(x - 5, y - 5), 10, 0.75) << x << "," << y;
  }
  // An eighth of a circle is about r / sqrt(2) pixels: a quarter about 14.
  EXPECT_GE(pen.size(), 13u);
  // The upper bound catches doubled pixels, the lower one gaps in the arc.
  EXPECT_LE(pen.size(), 16u);
}

// The end point (40, 15) is 25 away from the centre but the circle keeps radius 10: the start sets
// the radius and the end only gives a direction. Equal directions mean a full turn, not an empty
// arc.
TEST(DrawArc, EndOnTheStartsRayIsTheWholeCircle) {
  ShapeCanvas canvas(30, 30);
  canvas.port.DrawArc(15, 15, 25, 15, 40, 15, 0);
  auto pen = canvas.Pixels(15);
  int quadrants[4] = {};
  for (auto [x, y] : pen) {
    EXPECT_NEAR(std::hypot(x - 15, y - 15), 10, 0.75);
    // Right of the centre adds 1 and below it adds 2, which gives each quarter a counter of its
    // own.
    quadrants[(x >= 15 ? 1 : 0) + (y >= 15 ? 2 : 0)]++;
  }
  // A quarter of this radius has about 14 pixels, so a missing or half-drawn quarter falls below
  // 13.
  for (int q : quadrants) EXPECT_GE(q, 13);
}

TEST(DrawArc, MoreThanHalfATurnAheadAndThickStyle) {
  ShapeCanvas canvas(30, 30);
  // From 12 o'clock clockwise to 9 o'clock: three quarters.
  canvas.port.DrawArc(15, 15, 15, 5, 0, 15, 1);
  auto pen = canvas.Pixels(15);
  bool upper_left = false;
  bool lower_left = false;
  for (auto [x, y] : pen) {
    // The strict limits leave out the rows and columns on and next to the axes, where the thick
    // ends of the arc may put pixels without the empty quarter being entered.
    upper_left |= x < 14 && y < 14;
    lower_left |= x < 14 && y > 16;
  }
  EXPECT_FALSE(upper_left);
  EXPECT_TRUE(lower_left);
  EXPECT_TRUE(pen.count({15, 5}) && pen.count({15, 6}));  // thick: the neighbour nearer the centre
}

// The smallest arc, with radius 1: from (3, 2) to (2, 3) it passes through the diagonal pixel (3,
// 3), although that lies about 1.4 from the centre.
TEST(DrawArc, PointsNextToTheCentreWalkTheRingBetweenThem) {
  ShapeCanvas canvas(5, 5);
  canvas.port.DrawArc(2, 2, 3, 2, 2, 3, 0);  // 3 o'clock to 6 o'clock
  EXPECT_EQ(canvas.Picture(), Pic(R"(
      .....
      .....
      ...F.
      ..FF.
      .....
  )"));
}

TEST(DrawEllipse, ExtremesAndFillAndTheDegenerateLine) {
  ShapeCanvas canvas(13, 9);
  canvas.port.DrawEllipse(6, 4, 5, 3, 0);
  auto pen = canvas.Pixels(15);
  // The centre (6, 4) with radii 5 and 3 puts the extremes at columns 1 and 11 and rows 1 and 7.
  for (std::pair<int, int> p : {std::pair{1, 4}, {11, 4}, {6, 1}, {6, 7}}) EXPECT_TRUE(pen.count(p));
  // Mirroring about the centre turns x into 2 * 6 - x and y into 2 * 4 - y.
  for (auto [x, y] : pen) EXPECT_TRUE(pen.count({12 - x, y}) && pen.count({x, 8 - y}));  // symmetric
  EXPECT_EQ(canvas.Pixels(5).size(), 0u);
  ShapeCanvas filled(13, 9);
  filled.port.DrawEllipse(6, 4, 5, 3, 4);
  // The middle row has the pen at columns 1 and 11 and the nine fill pixels between them.
  EXPECT_EQ(filled.Rows(4, 4), ".F555555555F.\n");
  ShapeCanvas line(5, 9);
  line.port.DrawEllipse(2, 4, 0, 3, 0);
  // A horizontal radius of 0 leaves a vertical line over rows 1 to 7, that is 2 * 3 + 1 pixels.
  EXPECT_EQ(line.Pixels(15).size(), 7u);
  ShapeCanvas outside(6, 5);
  Rect clip{0, 0, 5, 2};
  outside.port.SetClipRect(&clip);
  // As with circles wholly outside the clip, the fill leaves out the clip's bottom row, here row
  // 2.
  outside.port.DrawEllipse(50, 50, 4, 2, 6);
  EXPECT_EQ(outside.Picture(), Pic(R"(
      555555
      555555
      ......
      ......
      ......
  )"));
}

}  // namespace
