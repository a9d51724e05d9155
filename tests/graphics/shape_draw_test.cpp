// Triangles, quadrilaterals, annular sectors and the mirrored shape.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "canvas_fixture.h"
#include "graphics/graphics_port.h"
#include "graphics/shape_draw.h"

namespace {

using graphics_test::Canvas;
using graphics_test::Pic;

struct ShapeCanvas : Canvas {
  ShapeCanvas(int w, int h) : Canvas(w, h) {
    SetGrey(kSlotPen, 15);
    SetGrey(kSlotFill, 5);
    SetGrey(kSlotBevel7, 7);
  }
  uint8_t At(int x, int y) { return context().target().PixelAt(x, y); }
};

TEST(DrawPolygon, FilledTriangleRowsBetweenItsEdges) {
  ShapeCanvas canvas(9, 6);
  const Point points[3] = {{4, 0}, {8, 4}, {0, 4}};
  canvas.port.DrawPolygon(points, kTriangleFilled, 0, 0, nullptr);
  EXPECT_EQ(canvas.Picture(), Pic(R"(
      ....5....
      ...555...
      ..55555..
      .5555555.
      555555555
      .........
  )"));
}

TEST(DrawPolygon, OutlineModesAndTheInnerEdge) {
  // Edges on the clip rectangle's border would not be drawn (lines are
  // clipped so): the triangle keeps off it.
  ShapeCanvas outlined(11, 8);
  const Point points[3] = {{1, 1}, {9, 1}, {1, 6}};
  outlined.port.DrawPolygon(points, kTriangleFilledOutlined, 0, 0, nullptr);
  EXPECT_EQ(outlined.At(1, 1), 15);
  EXPECT_EQ(outlined.At(9, 1), 15);
  EXPECT_EQ(outlined.At(1, 6), 15);
  EXPECT_EQ(outlined.At(5, 1), 15);
  EXPECT_EQ(outlined.At(2, 2), 5);
  ShapeCanvas inner(11, 8);
  inner.port.DrawPolygon(points, kTriangleDoubleEdge, 0, 0, nullptr);
  // Only the line one pixel inside, in slot 7: below the top edge and right
  // of the left edge.
  EXPECT_EQ(inner.At(5, 2), 7);
  EXPECT_EQ(inner.At(2, 4), 7);
  EXPECT_EQ(inner.At(5, 1), 0);
  EXPECT_EQ(inner.At(1, 4), 0);
  EXPECT_EQ(inner.At(2, 2), 7);  // the corner inside (1, 1)
}

TEST(DrawPolygon, TurnedAndScaledAboutThePivotIsTheTriangleOfTheTurnedPoints) {
  // Offsets (0, -3), (2, 1), (-2, 1) turned by 90 degrees and doubled about (10, 10).
  const Point offsets[3] = {{0, -3}, {2, 1}, {-2, 1}};
  const Point pivot{10, 10};
  ShapeCanvas turned(21, 21);
  turned.port.DrawPolygon(offsets, kTriangleFilledOutlined, 90, 2, &pivot);
  // x' = x cos - y sin, y' = y cos + x sin, times 2.
  const Point placed[3] = {{16, 10}, {8, 14}, {8, 6}};
  ShapeCanvas direct(21, 21);
  direct.port.DrawPolygon(placed, kTriangleFilledOutlined, 0, 0, nullptr);
  EXPECT_EQ(turned.Picture(), direct.Picture());
  EXPECT_EQ(turned.At(16, 10), 15);
}

TEST(FillQuad, TwoTrianglesInTheShadesGrey) {
  ShapeCanvas canvas(6, 4);
  const Point corners[4] = {{0, 0}, {5, 0}, {5, 3}, {0, 3}};
  canvas.port.FillQuad(corners, 100);
  EXPECT_EQ(canvas.Picture(), Pic(R"(
      FFFFFF
      FFFFFF
      FFFFFF
      FFFFFF
  )"));
  canvas.port.FillQuad(corners, 0);
  EXPECT_EQ(canvas.At(3, 2), 0);
  // The fill colour is the fill colour again afterwards.
  canvas.port.DrawBox(0, 0, 0, 0, 0);
  EXPECT_EQ(canvas.At(0, 0), 5);
}

TEST(FillAnnularSector, AcrossStraightUpFromThreeFiftyToTen) {
  ShapeCanvas canvas(41, 41);
  canvas.port.FillAnnularSector(20, 20, 5, 15, 350, 10);
  EXPECT_EQ(canvas.At(20, 10), 5);  // straight up, radius 10
  EXPECT_EQ(canvas.At(19, 8), 5);
  EXPECT_EQ(canvas.At(21, 8), 5);
  EXPECT_EQ(canvas.At(20, 17), 0);  // inside the inner radius
  EXPECT_EQ(canvas.At(20, 30), 0);  // straight down
  EXPECT_EQ(canvas.At(30, 20), 0);  // at 90 degrees
  EXPECT_EQ(canvas.At(26, 10), 0);  // at about 30 degrees
}

TEST(FillAnnularSector, EqualAnglesDrawTheRadialLineAndRadiusZeroReachesTheCentre) {
  ShapeCanvas line(21, 21);
  line.port.FillAnnularSector(10, 10, 3, 8, 90, 90);
  EXPECT_EQ(line.Rows(10, 10), ".............FFFFFF..\n");
  ShapeCanvas wedge(21, 21);
  wedge.port.FillAnnularSector(10, 10, 0, 8, 0, 90);
  EXPECT_EQ(wedge.At(12, 8), 5);
  EXPECT_EQ(wedge.At(13, 6), 5);
  EXPECT_EQ(wedge.At(11, 4), 5);
  EXPECT_EQ(wedge.At(5, 5), 0);
  EXPECT_EQ(wedge.At(15, 15), 0);
}

TEST(DrawMirroredShape, FourQuartersInTheirColoursNeverPastTheList) {
  ShapeCanvas canvas(9, 6);
  // Two rows of a shape up to 4 wide: row 0 skips one place then colours
  // places 1 and 2 with profile bytes 0 and 1; row 1 colours place 0 with 1.
  const uint8_t profile[] = {255, 0, 1, 255, 1, 255};
  // Palette 16 + g is grey g; on the heap so that a read past the end shows.
  std::vector<uint8_t> colours = {16 + 1, 16 + 2, 16 + 3, 16 + 4};
  canvas.port.DrawMirroredShape(4, 3, profile, 4, 2, colours.data(), static_cast<int32_t>(colours.size()));
  // Upper right list[p], lower right list[2 - p], lower left list[p + 2],
  // upper left list[4 - p] (wrapping to list[0] for p = 0).
  EXPECT_EQ(canvas.Picture(), Pic(R"(
      .........
      ..41.12..
      ....4....
      ....4....
      ..43.32..
      .........
  )"));
}

TEST(DrawMirroredShape, RowsOutsideTheTargetAreLeftOut) {
  ShapeCanvas canvas(4, 3);
  const uint8_t profile[] = {0, 0, 0, 0, 0, 0, 0, 0};
  std::vector<uint8_t> colours = {16 + 9};
  canvas.port.DrawMirroredShape(0, 1, profile, 4, 2, colours.data(), 1);
  EXPECT_EQ(canvas.Picture(), Pic(R"(
      9999
      9999
      9999
  )"));
}

}  // namespace
