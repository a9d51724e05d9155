#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "canvas_fixture.h"
#include "graphics/display_api.h"

namespace {

using graphics_test::Canvas;
using graphics_test::Pic;
using Contour = std::vector<std::pair<int, int>>;

// Each contour is given without repeating its first vertex.
void FillContours(GraphicsPort& port, const std::vector<Contour>& contours, bool pattern = false) {
  port.BeginPolygon();
  for (const Contour& contour : contours) {
    port.BeginContour(pattern);
    for (auto [x, y] : contour) port.AddPolygonVertex(x, y);
    port.AddPolygonVertex(contour.front().first, contour.front().second);
    port.CloseContour();
  }
  port.FillPolygon();
}

TEST(Polygons, TriangleFillsFromTheLeftFlagUpToTheRightFlag) {
  Canvas canvas(9, 5, true);
  FillContours(canvas.port, {{{4, 0}, {8, 4}, {0, 4}}});
  // The apex row is crossed twice at one pixel and stays empty; the flat
  // bottom edge is drawn whole as a run.
  EXPECT_EQ(canvas.Picture(), Pic(R"(
    .........
    ...BB....
    ..BBBB...
    .BBBBBB..
    BBBBBBBBB
  )"));
}

TEST(Polygons, ShallowEdgeRunningLeftDrawsItsStartRow) {
  // The edge (10,0)->(1,3) flags the first pixel it puts in each row: its
  // rightmost. Its start row gets no flag, so the pixel left of the start
  // vertex is drawn as it comes.
  Canvas left(12, 4, true);
  FillContours(left.port, {{{10, 0}, {1, 3}, {10, 3}}});
  EXPECT_EQ(left.Picture(), Pic(R"(
    .........B..
    ........BB..
    .....BBBBB..
    .BBBBBBBBBB.
  )"));
  // Running right from its start, the first edge leaves its start row alone.
  Canvas right(12, 4, true);
  FillContours(right.port, {{{1, 0}, {10, 3}, {1, 3}}});
  EXPECT_EQ(right.Picture(), Pic(R"(
    ............
    .BB.........
    .BBBBB......
    .BBBBBBBBBB.
  )"));
}

TEST(Polygons, SelfIntersectingStarLeavesItsCentreEmpty) {
  Canvas canvas(21, 21, true);
  FillContours(canvas.port, {{{10, 0}, {16, 19}, {0, 7}, {20, 7}, {4, 19}}});
  const Bitmap4& target = canvas.context().target();
  EXPECT_EQ(target.PixelAt(10, 11), 0) << "centre: crossed twice";
  EXPECT_EQ(target.PixelAt(10, 4), 11) << "top point";
  EXPECT_EQ(target.PixelAt(3, 8), 11) << "left point";
  EXPECT_EQ(target.PixelAt(17, 8), 11) << "right point";
  EXPECT_EQ(target.PixelAt(5, 17), 11) << "lower left point";
  EXPECT_EQ(target.PixelAt(1, 1), 0) << "outside";
}

TEST(Polygons, OverlapOfTwoContoursIsEmpty) {
  Canvas canvas(12, 12, true);
  FillContours(canvas.port, {{{1, 1}, {7, 1}, {7, 7}, {1, 7}}, {{4, 3}, {10, 3}, {10, 10}, {4, 10}}});
  const Bitmap4& target = canvas.context().target();
  EXPECT_EQ(target.PixelAt(2, 2), 11);
  EXPECT_EQ(target.PixelAt(5, 5), 0);
  EXPECT_EQ(target.PixelAt(8, 8), 11);
}

// A polygon reaching far outside the target draws inside it exactly what a
// target large enough to hold the whole polygon shows there.
TEST(Polygons, PartlyOutsideTheTargetDrawsTheVisiblePartOnly) {
  const std::vector<Contour> shapes[] = {
      {{{-50, -30}, {100, 5}, {30, 200}}},
      {{{-300, 10}, {5, -400}, {25, 18}, {-7, 19}}},
      {{{10, 10}, {200, 12}, {12, 14}, {-200, 16}}},
      {{{-40, 25}, {60, -35}, {-10, -5}}, {{3, 3}, {15, 3}, {15, 15}}},
  };
  constexpr int kLeft = 400;
  constexpr int kTop = 450;
  for (const auto& shape : shapes) {
    Canvas small(20, 20, true);
    FillContours(small.port, shape);
    Canvas large(900, 900, true);
    std::vector<Contour> moved = shape;
    for (Contour& contour : moved) {
      for (auto& [x, y] : contour) {
        x += kLeft;
        y += kTop;
      }
    }
    FillContours(large.port, moved);
    const Bitmap4& big = large.context().target();
    std::string window;
    for (int y = 0; y < 20; ++y) {
      for (int x = 0; x < 20; ++x) window += big.PixelAt(kLeft + x, kTop + y) ? 'B' : '.';
      window += '\n';
    }
    EXPECT_EQ(small.Picture(), window);
  }
}

TEST(Polygons, NothingIsFilledWithoutAPolygonBegun) {
  Canvas canvas(8, 8, true);
  canvas.port.FillPolygon();
  canvas.port.BeginPolygon();
  canvas.port.FillPolygon();  // no contour yet
  EXPECT_EQ(canvas.Picture(), graphics_test::Blank(8, 8));
}

TEST(Polygons, SurfaceWithoutEdgeBufferGetsOneWhenAPolygonBegins) {
  Canvas canvas(6, 6, false);
  FillContours(canvas.port, {{{1, 1}, {4, 1}, {4, 4}, {1, 4}}});
  EXPECT_EQ(canvas.Picture(), Pic(R"(
    ......
    .BBBB.
    .BBB..
    .BBB..
    .BBBB.
    ......
  )"));
}

TEST(Polygons, PatternFillTakesThePatternAtTargetPositions) {
  int32_t list = 7;
  ASSERT_EQ(ReserveImageList(&list, 2, 0), 0);
  // Palette 16 + g is grey g; palette 255 is grey 1, which the fill leaves.
  static const uint8_t kChecker[] = {16 + 9, 255, 255, 16 + 9};
  int32_t index = 1;
  ASSERT_EQ(SetImageConverted(&list, &index, Bitmap8(PackSize(2, 2), kChecker), 0), 0);

  Canvas canvas(8, 6, true);
  canvas.context().FillRect(0, 0, 7, 5, 3);
  canvas.port.SetImageList(list);
  canvas.port.SetFillPattern(1);
  FillContours(canvas.port, {{{1, 1}, {6, 1}, {6, 4}, {1, 4}}}, true);
  // Horizontal edges in pattern mode stop short of their larger x.
  EXPECT_EQ(canvas.Picture(), Pic(R"(
    33333333
    39393933
    33939333
    39393933
    33939333
    33333333
  )"));
}

}  // namespace
