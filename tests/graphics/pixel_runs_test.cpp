#include <gtest/gtest.h>

#include "canvas_fixture.h"

namespace {

using graphics_test::Canvas;
using graphics_test::Pic;

TEST(Runs, HorizontalRunsWriteNibblesAtOddStartsAndEvenEnds) {
  struct Case {
    int x1, x2;
    const char* row;
  };
  const Case cases[] = {
      {0, 8, "FFFFFFFFF."}, {1, 8, ".FFFFFFFF."}, {1, 7, ".FFFFFFF.."}, {2, 2, "..F......."},
      {3, 3, "...F......"},  {3, 4, "...FF....."}, {5, 3, ".........."}, {-4, 2, "FFF......."},
      {7, 40, ".......FFF"},
  };
  for (const Case& c : cases) {
    Canvas canvas(10, 1);
    canvas.port.DrawHLineNoClip(c.x1, 0, c.x2);
    EXPECT_EQ(canvas.Picture(), std::string(c.row) + "\n") << c.x1 << ".." << c.x2;
  }
}

TEST(Runs, ClippedRunsPutTheirEndsInOrderAndStayInTheClipRectangle) {
  Canvas canvas(8, 6);
  Rect clip{2, 1, 5, 4};
  canvas.port.SetClipRect(&clip);
  canvas.port.DrawHLine(7, 1, 0);   // reversed, cut to 2..5
  canvas.port.DrawHLine(0, 0, 7);   // row outside the clip
  canvas.port.DrawVLine(3, 6, -2);  // reversed, cut to 1..4
  canvas.port.DrawVLine(6, 0, 5);   // column outside the clip
  canvas.port.DrawPixel(5, 4);
  canvas.port.DrawPixel(6, 4);
  canvas.port.DrawVLineNoClip(0, 2, 3);
  canvas.port.DrawVLineNoClip(1, 3, 2);  // y2 below y1: nothing
  EXPECT_EQ(canvas.Picture(), Pic(R"(
    ........
    ..FFFF..
    F..F....
    F..F....
    ...F.F..
    ........
  )"));
}

TEST(Runs, FillRectIsCutToTheTargetNotTheClip) {
  for (int width : {8, 7}) {  // even widths fill whole rows at once
    Canvas canvas(width, 5);
    Rect clip{3, 3, 3, 3};
    canvas.port.SetClipRect(&clip);
    canvas.context().FillRect(-3, 1, 20, 3, 6);
    canvas.context().FillRect(1, -9, 2, 0, 9);
    canvas.context().FillRect(5, 4, 4, 4, 9);  // empty
    std::string full(static_cast<size_t>(width), '6');
    std::string top = std::string(".99") + std::string(static_cast<size_t>(width - 3), '.');
    EXPECT_EQ(canvas.Picture(), top + "\n" + full + "\n" + full + "\n" + full + "\n" + std::string(width, '.') + "\n");
  }
}

TEST(Runs, SplitRunIsPenThenFill) {
  struct Case {
    int x1, split, x2;
    const char* row;
  };
  const Case cases[] = {
      {1, 4, 7, ".FFFBBBB.."},  // the split pixel takes the fill
      {1, 1, 7, ".BBBBBBB.."},  // nothing of the pen
      {1, 9, 7, ".FFFFFFFFF"},  // the pen runs to the split (cut to the target), no fill
      {6, 3, 5, ".........."},  // x1 above x2: nothing
  };
  for (const Case& c : cases) {
    Canvas canvas(10, 1);
    canvas.port.DrawSplitHLine(c.x1, 0, c.split, c.x2);
    EXPECT_EQ(canvas.Picture(), std::string(c.row) + "\n") << c.x1 << " " << c.split << " " << c.x2;
  }
}

}  // namespace
