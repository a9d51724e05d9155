// Boxes in every style, pixel for pixel, with the slots in greys of their
// own numbers: pen F, fill 5, bevels 6..9, fills 11 (B) and 13 (D).

#include <gtest/gtest.h>

#include <string>

#include "canvas_fixture.h"
#include "graphics/box_draw.h"
#include "graphics/display_api.h"
#include "graphics/graphics_port.h"

namespace {

using graphics_test::Canvas;
using graphics_test::Pic;

// Because a slot's grey is its own number, a digit in an expected picture names the slot that
// painted the pixel, and two swapped bevel edges show at once. The pen is the exception, shown as
// F.
struct BoxCanvas : Canvas {
  BoxCanvas(int w, int h) : Canvas(w, h) {
    SetGrey(kSlotPen, 15);
    SetGrey(kSlotFill, 5);
    for (int slot : {6, 7, 8, 9}) SetGrey(slot, slot);
    SetGrey(kSlotBoxFill11, 11);
    SetGrey(kSlotBoxFill13, 13);
  }
};

// The picture covers the whole 10 x 8 canvas and not just the box, so its outer ring of dots also
// proves that nothing was drawn beside the box.
struct BoxCase {
  int32_t style;
  const char* picture;
};

// In the two-pixel bevels the right and bottom edges own the shared corners: style 4 has 99999996
// as its top row and 66666666 as its bottom one. That leaves an interior of 4 x 2 pixels, against
// 6 x 4 inside a one-pixel bevel or frame.
TEST(DrawBox, EveryStyleOnAnEightBySixBox) {
  const BoxCase cases[] = {
      {0, R"(
          ..........
          .55555555.
          .55555555.
          .55555555.
          .55555555.
          .55555555.
          .55555555.
          ..........
      )"},  // filled in slot 5
      {1, R"(
          ..........
          ..........
          ..........
          ..........
          ..........
          ..........
          ..........
          ..........
      )"},  // nothing
      {2, R"(
          ..........
          .BBBBBBBB.
          .BBBBBBBB.
          .BBBBBBBB.
          .BBBBBBBB.
          .BBBBBBBB.
          .BBBBBBBB.
          ..........
      )"},  // slot 11
      {3, R"(
          ..........
          .DDDDDDDD.
          .DDDDDDDD.
          .DDDDDDDD.
          .DDDDDDDD.
          .DDDDDDDD.
          .DDDDDDDD.
          ..........
      )"},  // slot 13
      {4, R"(
          ..........
          .99999996.
          .97777786.
          .97555586.
          .97555586.
          .98888886.
          .66666666.
          ..........
      )"},  // raised bevel, slot 5 inside
      {5, R"(
          ..........
          .99999996.
          .97777786.
          .97....86.
          .97....86.
          .98888886.
          .66666666.
          ..........
      )"},  // raised bevel
      {6, R"(
          ..........
          .99999996.
          .97777786.
          .97BBBB86.
          .97BBBB86.
          .98888886.
          .66666666.
          ..........
      )"},  // raised, slot 11 inside
      {7, R"(
          ..........
          .99999996.
          .97777786.
          .97DDDD86.
          .97DDDD86.
          .98888886.
          .66666666.
          ..........
      )"},  // raised, slot 13 inside
      {8, R"(
          ..........
          .88888889.
          .86666679.
          .86555579.
          .86555579.
          .87777779.
          .99999999.
          ..........
      )"},  // sunken bevel, slot 5 inside
      {9, R"(
          ..........
          .88888889.
          .86666679.
          .86BBBB79.
          .86BBBB79.
          .87777779.
          .99999999.
          ..........
      )"},  // sunken, slot 11 inside
      {10, R"(
          ..........
          .88888889.
          .86666679.
          .86DDDD79.
          .86DDDD79.
          .87777779.
          .99999999.
          ..........
      )"},  // sunken, slot 13 inside
      {11, R"(
          ..........
          .88888889.
          .86666679.
          .86....79.
          .86....79.
          .87777779.
          .99999999.
          ..........
      )"},  // sunken bevel
      {12, R"(
          ..........
          .8888888..
          .87777787.
          .87....87.
          .87....87.
          .88888887.
          ..7777777.
          ..........
      )"},  // groove
      {13, R"(
          ..........
          ..........
          ..........
          ..........
          ..........
          ..........
          ..........
          ..........
      )"},  // no fill pattern: nothing
      {14, R"(
          ..........
          .FFFFFFFF.
          .F......F.
          .F......F.
          .F......F.
          .F......F.
          .FFFFFFFF.
          ..........
      )"},  // frame in the pen
      {15, R"(
          ..........
          .77777776.
          .75555556.
          .75555556.
          .75555556.
          .75555556.
          .66666666.
          ..........
      )"},  // raised thin bevel
      {16, R"(
          ..........
          .77777776.
          .7BBBBBB6.
          .7BBBBBB6.
          .7BBBBBB6.
          .7BBBBBB6.
          .66666666.
          ..........
      )"},  // raised thin, slot 11
      {17, R"(
          ..........
          .77777776.
          .7DDDDDD6.
          .7DDDDDD6.
          .7DDDDDD6.
          .7DDDDDD6.
          .66666666.
          ..........
      )"},  // raised thin, slot 13
      {18, R"(
          ..........
          .88888887.
          .85555557.
          .85555557.
          .85555557.
          .85555557.
          .77777777.
          ..........
      )"},  // sunken thin bevel
      {19, R"(
          ..........
          .88888887.
          .8BBBBBB7.
          .8BBBBBB7.
          .8BBBBBB7.
          .8BBBBBB7.
          .77777777.
          ..........
      )"},  // sunken thin, slot 11
      {20, R"(
          ..........
          .88888887.
          .8DDDDDD7.
          .8DDDDDD7.
          .8DDDDDD7.
          .8DDDDDD7.
          .77777777.
          ..........
      )"},  // sunken thin, slot 13
      {21, R"(
          ..........
          .FFFFFFFF.
          .F555555F.
          .F555555F.
          .F555555F.
          .F555555F.
          .FFFFFFFF.
          ..........
      )"},  // slot 5 inside a pen frame
      {22, R"(
          ..........
          ..888888..
          .88888888.
          .86666668.
          .79999997.
          .77777777.
          ..777777..
          ..........
      )"},  // two tones across
      {23, R"(
          ..........
          ..888777..
          .88869777.
          .88869777.
          .88869777.
          .88869777.
          ..888777..
          ..........
      )"},  // two tones down
      {24, R"(
          ..........
          ..........
          ..........
          ..........
          ..........
          ..........
          ..........
          ..........
      )"},  // too low for the five-pixel frame
      {25, R"(
          ..........
          .77777777.
          .76666667.
          .76555567.
          .76555567.
          .76666667.
          .77777777.
          ..........
      )"},  // double frame
      {26, R"(
          ..........
          ..........
          ..........
          ..........
          ..........
          ..........
          ..........
          ..........
      )"},  // nothing
      {40, R"(
          ..........
          .55555555.
          .55555555.
          .55555555.
          .55555555.
          .55555555.
          .55555555.
          ..........
      )"},  // out of range: filled in slot 5
  };
  for (const BoxCase& c : cases) {
    // A fresh canvas for each style keeps one style's pixels from filling in for those another
    // fails to draw.
    BoxCanvas canvas(10, 8);
    // The third and fourth arguments are the far corner, itself part of the box, and not a size:
    // columns 1 to 8 and rows 1 to 6 make 8 x 6 pixels.
    canvas.port.DrawBox(1, 1, 8, 6, c.style);
    EXPECT_EQ(canvas.Picture(), Pic(c.picture)) << "style " << c.style;
  }
}

// Five nested rings take five rows from the top and five from the bottom. Rows 1 to 10 are just
// enough, and the fifth ring's two rows then touch with no interior between them.
TEST(DrawBox, FivePixelFrameNeedsTenRows) {
  BoxCanvas canvas(14, 12);
  canvas.port.DrawBox(1, 1, 12, 10, kBoxFivePixelFrame);
  EXPECT_EQ(canvas.Picture(), Pic(R"(
      ..............
      .999999999996.
      .977777777786.
      .979999999986.
      .979888887986.
      .979866697986.
      .979869997986.
      .979877777986.
      .979999999986.
      .988888888886.
      .666666666666.
      ..............
  )"));
  // Rows 1 to 9 are one short, and the box is then left out whole rather than drawn in part.
  BoxCanvas low(14, 12);
  low.port.DrawBox(1, 1, 12, 9, kBoxFivePixelFrame);
  EXPECT_EQ(low.Picture(), graphics_test::Blank(14, 12));
}

// A two-pixel bevel takes two rows at the top and two at the bottom. Rows 1 to 3 are too few and
// draw nothing; rows 1 to 4 hold the bevel alone, so slot 5 shows nowhere even though this style
// fills its interior.
TEST(DrawBox, BevelsNeedFourRowsAndLeaveTheStateAsItWas) {
  BoxCanvas low(8, 5);
  low.port.DrawBox(1, 1, 6, 3, kBoxRaised);
  EXPECT_EQ(low.Picture(), graphics_test::Blank(8, 5));
  BoxCanvas four(8, 6);
  four.port.DrawBox(1, 1, 6, 4, kBoxRaised);
  EXPECT_EQ(four.Picture(), Pic(R"(
      ........
      .999996.
      .977786.
      .988886.
      .666666.
      ........
  )"));
  // The pen is still the pen.
  four.port.DrawPixel(0, 0);
  // The box starts at (1, 1), so the F at (0, 0) can come only from DrawPixel. A bevel colour left
  // selected by DrawBox would show here as a digit from 6 to 9.
  EXPECT_EQ(four.Rows(0, 0), "F.......\n");
}

// The tile is 3 x 2 and the box starts at (1, 1), so the two possible anchors differ. Counted from
// the box's corner the first pixel is 1; counted from the canvas's origin it would be 5.
TEST(DrawBox, PatternStyleTilesTheFillPatternFromTheCorner) {
  int32_t list = 7;
  // The list is filled apart from any canvas, and the port is pointed at it further down by its
  // number, 7. The pictures depend on this setup, so a failure here ends the test.
  ASSERT_EQ(ReserveImageList(&list, 1, 0), 0);
  // A 3 x 2 tile of palette indices (16 + g is grey g), converted once.
  static const uint8_t kTile[] = {16 + 1, 16 + 2, 16 + 3, 16 + 4, 16 + 5, 16 + 6};
  int32_t index = 0;
  ASSERT_EQ(SetImageConverted(&list, &index, Bitmap8(PackSize(3, 2), kTile), 0), 0);
  BoxCanvas none(9, 5);
  // With neither an image list nor a fill pattern chosen on the port, the style draws nothing.
  none.port.DrawBox(1, 1, 7, 3, kBoxPattern);
  EXPECT_EQ(none.Picture(), graphics_test::Blank(9, 5));
  BoxCanvas tiled(9, 5);
  tiled.port.SetImageList(7);
  tiled.port.SetFillPattern(0);
  // The box is 7 x 3, no multiple of the tile, so the last column and the last row show tiles cut
  // short.
  tiled.port.DrawBox(1, 1, 7, 3, kBoxPattern);
  EXPECT_EQ(tiled.Picture(), Pic(R"(
      .........
      .1231231.
      .4564564.
      .1231231.
      .........
  )"));
}

TEST(DrawBox, ABoxReachingPastTheTargetDrawsOnlyWhatLiesInside) {
  BoxCanvas canvas(6, 4);
  // Only the box's top two rows, 2 and 3, fall on the canvas. Its left edge is at -3 and its right
  // edge at 8, so neither the side edges nor the corners show, just the runs of 9 and 7.
  canvas.port.DrawBox(-3, 2, 8, 9, kBoxRaised);
  // Here only the bottom edge, row 0, is inside. It starts at column 3 and runs off the right
  // side, which leaves three F pixels.
  canvas.port.DrawBox(3, -5, 20, 0, kBoxFrame);
  EXPECT_EQ(canvas.Picture(), Pic(R"(
      ...FFF
      ......
      999999
      777777
  )"));
}

// A raised box from side to side of the target fills its interior's rows
// whole before the bevel: the same pixels as any other raised box.
TEST(DrawBox, ARaisedBoxAcrossTheTargetDrawsTheSamePixels) {
  // The box spans all 8 columns of the first canvas but stops two short of the right side on the
  // second, so the two can be filled by different paths and must still agree.
  for (int32_t style : {kBoxRaised, kBoxRaisedFill11, kBoxRaisedFill13}) {
    SCOPED_TRACE(style);
    BoxCanvas across(8, 7);
    across.port.DrawBox(0, 0, 7, 6, style);
    BoxCanvas inside(10, 7);
    inside.port.DrawBox(0, 0, 7, 6, style);
    // The wider target's rows cut to the first 8 columns.
    const std::string wider = inside.Rows(0, 6);
    std::string expected;
    // Each row is 10 characters and a newline, so start goes 0, 11, 22 and so on to 77, the end.
    // The step relies on that newline closing every row: without it find returns npos, npos + 1
    // wraps to 0 and the loop would begin again.
    for (size_t start = 0; start < wider.size(); start = wider.find('\n', start) + 1) {
      expected += wider.substr(start, 8) + "\n";
    }
    EXPECT_EQ(across.Rows(0, 6), expected);
  }
  // Comparing two drawings would miss a mistake common to both, so one full-width box is also held
  // against a picture written out by hand.
  BoxCanvas canvas(8, 6);
  canvas.port.DrawBox(0, 0, 7, 5, kBoxRaised);
  EXPECT_EQ(canvas.Picture(), Pic(R"(
      99999996
      97777786
      97555586
      97555586
      98888886
      66666666
  )"));
}

}  // namespace
