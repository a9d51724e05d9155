/*
 * Checks line drawing from the bottom up: the pixel walk, the clipping of the ends, and then the
 * line styles, from plain and dashed to filled, marked and wide. WalkLine and ClipLine are called
 * directly. The styles are drawn through a port on a small canvas, whose picture is compared as
 * text with F for grey 15 and a dot for grey 0. The pen pattern's phase outlives a DrawLine call,
 * so in the dash tests the order of calls is part of what is checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "canvas_fixture.h"
#include "graphics/line_walk.h"

namespace {

using graphics_test::Canvas;
using graphics_test::Pic;
using Pixels = std::vector<std::pair<int, int>>;

// Records the pixels in the order of the calls, so comparing the result also checks the direction
// of the walk.
Pixels Walk(int x1, int y1, int x2, int y2) {
  Pixels visited;
  WalkLine(x1, y1, x2, y2, [&](int x, int y) { visited.emplace_back(x, y); });
  return visited;
}

TEST(LineWalk, VisitsEveryPixelFromTheFirstEnd) {
  struct Case {
    int x1, y1, x2, y2;
    Pixels expected;
  };
  const Case cases[] = {
      {10, 10, 13, 11, {{10, 10}, {11, 10}, {12, 11}, {13, 11}}},
      {13, 11, 10, 10, {{13, 11}, {12, 11}, {11, 10}, {10, 10}}},
      {0, 0, 1, 3, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
      {1, 0, 0, 3, {{1, 0}, {1, 1}, {0, 2}, {0, 3}}},
      {0, 0, 3, -3, {{0, 0}, {1, -1}, {2, -2}, {3, -3}}},
      {5, 5, 5, 5, {{5, 5}}},
      {0, 5, 9, 0, {{0, 5}, {1, 4}, {2, 4}, {3, 3}, {4, 3}, {5, 2}, {6, 2}, {7, 1}, {8, 1}, {9, 0}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Walk(c.x1, c.y1, c.x2, c.y2), c.expected) << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2;
  }
}

TEST(LineClip, CutsToTheClipRectangleByTheLineEquation) {
  Canvas canvas(10, 10);
  Rect clip{2, 2, 7, 7};
  canvas.port.SetClipRect(&clip);
  struct Case {
    int x1, y1, x2, y2;
    bool drawn;
    int cx1 = 0, cy1 = 0, cx2 = 0, cy2 = 0;
  };
  // Cut ends may lie on the rectangle's border, yet a line running along the border is dropped;
  // row 3, one further in, is drawn. In the second case the step 5/3 uses the ends already moved
  // to (2, 4) and (7, 1), so the order of the cuts affects the result.
  const Case cases[] = {
      {0, 0, 9, 9, true, 2, 2, 7, 7},
      // Moved to x 2 (y 5 - 10/9 = 4), to x 7 (y 1), then to y 2 (x 7 - 5/3 = 6).
      {0, 5, 9, 0, true, 2, 4, 6, 2},
      {0, 2, 9, 2, false},  // on the top edge
      {2, 0, 2, 9, false},  // on the left edge
      {7, 0, 7, 9, false},  // on the right edge
      {0, 3, 9, 3, true, 2, 3, 7, 3},
      {0, 9, 9, 9, false},
      {-100, 0, 0, 100, false},  // passes by the corner
  };
  for (const Case& c : cases) {
    // ClipLine moves the ends in place, so it works on copies and the case keeps its numbers for
    // the messages.
    int x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
    bool drawn = canvas.context().ClipLine(&x1, &y1, &x2, &y2);
    ASSERT_EQ(drawn, c.drawn) << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2;
    // What a rejected line leaves in the four coordinates is not laid down.
    if (!drawn) continue;
    EXPECT_EQ(x1, c.cx1);
    EXPECT_EQ(y1, c.cy1);
    EXPECT_EQ(x2, c.cx2);
    EXPECT_EQ(y2, c.cy2);
  }
}

TEST(Lines, ClippedLineIsWalkedFromItsCutEnds) {
  Canvas canvas(10, 10);
  Rect clip{2, 2, 7, 7};
  canvas.port.SetClipRect(&clip);
  // Cut to (2, 4) and (6, 2), the line is walked afresh between those ends. It passes (3, 4) and
  // (5, 3), where the whole line would have gone through (3, 3) and (5, 2).
  canvas.port.DrawLine(0, 5, 9, 0, kLinePlain, true, false);
  canvas.port.DrawLine(0, 2, 9, 2, kLinePlain, true, false);  // lies on the top edge: not drawn
  EXPECT_EQ(canvas.Picture(), Pic(R"(
    ..........
    ..........
    ......F...
    ....FF....
    ..FF......
    ..........
    ..........
    ..........
    ..........
    ..........
  )"));
}

TEST(Lines, OutOfRangeStyleDrawsPlain) {
  Canvas plain(12, 8);
  Canvas odd(12, 8);
  plain.port.DrawLine(1, 1, 10, 6, kLinePlain, true, false);
  odd.port.DrawLine(1, 1, 10, 6, 25, true, false);
  EXPECT_EQ(odd.Picture(), plain.Picture());
  odd.port.DrawLine(1, 6, 10, 1, -3, true, false);
  plain.port.DrawLine(1, 6, 10, 1, kLinePlain, true, false);
  EXPECT_EQ(odd.Picture(), plain.Picture());
}

TEST(Lines, ThickStylesAddPixelsAcrossTheLine) {
  struct Case {
    int32_t style;
    int x1, y1, x2, y2;
    const char* picture;
  };
  // Extra pixels go to alternating sides. For a line in row 2, thickness 2 adds row 3, thickness 3
  // adds row 1 and thickness 4 adds row 4. A vertical line grows the same way in columns: from
  // column 2 to columns 1 to 4.
  const Case cases[] = {
      {kLineThick2, 1, 2, 4, 2, "......\n......\n.FFFF.\n.FFFF.\n......\n......\n"},
      {kLineThick3, 1, 2, 4, 2, "......\n.FFFF.\n.FFFF.\n.FFFF.\n......\n......\n"},
      {kLineThick4, 1, 2, 4, 2, "......\n.FFFF.\n.FFFF.\n.FFFF.\n.FFFF.\n......\n"},
      {kLineThick4, 2, 1, 2, 3, "......\n.FFFF.\n.FFFF.\n.FFFF.\n......\n......\n"},
  };
  for (const Case& c : cases) {
    Canvas canvas(6, 6);
    canvas.port.DrawLine(c.x1, c.y1, c.x2, c.y2, c.style, true, false);
    EXPECT_EQ(canvas.Picture(), c.picture) << "style " << c.style;
  }
}

TEST(Lines, ExtraPixelsStayInsideTheClipRectangle) {
  Canvas canvas(6, 6);
  Rect clip{0, 2, 5, 5};
  canvas.port.SetClipRect(&clip);
  canvas.port.DrawLine(0, 3, 5, 3, kLineThick4, true, false);
  EXPECT_EQ(canvas.Picture(), Pic(R"(
    ......
    ......
    FFFFFF
    FFFFFF
    FFFFFF
    FFFFFF
  )"));
}

TEST(Lines, DashRhythmRunsOnAcrossTheJointOfAPolyline) {
  Canvas canvas(8, 8);
  canvas.port.SetPenPattern(0x3, 4);  // two on, two off
  canvas.port.DrawLine(0, 0, 7, 0, kLineDashed, false, false);
  // The phase carried over counts steps, not pixels: the first segment has 8 pixels but leaves
  // phase 7. The corner therefore gets bit 3 again; with phase 8 it would be on.
  canvas.port.DrawLine(7, 0, 7, 7, kLineDashed, false, false);
  // The corner is the second "off" pixel in both segments; the vertical
  // segment goes on with two "on" pixels.
  EXPECT_EQ(canvas.Picture(), Pic(R"(
    FF..FF..
    .......F
    .......F
    ........
    ........
    .......F
    .......F
    ........
  )"));
}

TEST(Lines, LongPenPatternGivesRunsOfItsSignificantBits) {
  Canvas canvas(80, 1);
  canvas.port.SetPenPattern(0x7, 40);
  canvas.port.DrawLine(0, 0, 79, 0, kLineDashed, false, false);
  std::string expected(80, '.');
  // The runs start at 0, 36 and 73, so they are 36 and then 37 pixels apart. The length 40 is not
  // simply the period.
  for (int x : {0, 1, 2, 36, 37, 38, 73, 74, 75}) expected[x] = 'F';
  EXPECT_EQ(canvas.Picture(), expected + "\n");
}

TEST(Lines, PatternOffPixelsTakeRegister17UnlessItLeavesThem) {
  Canvas canvas(6, 2);
  canvas.port.SetPenPattern(0x1, 2);
  canvas.port.DrawLine(0, 0, 5, 0, kLineDashed, false, false);
  canvas.SetGrey(kSlotPatternOff, 5);
  // Setting the pattern again restarts it at its first bit. The line above ended on an "off"
  // pixel, and without the restart this row would begin with one.
  canvas.port.SetPenPattern(0x1, 2);
  canvas.port.DrawLine(0, 1, 5, 1, kLineDashed, false, false);
  EXPECT_EQ(canvas.Picture(), "F.F.F.\nF5F5F5\n");
}

TEST(Lines, SideFillingStylesFillTowardsTheirSideWhicheverWayTheLineRuns) {
  const char* left = "FFF.....\nFFF.....\nFFFF....\nFFFFF...\nFFFFFF..\n........\n";
  const char* right = "..FFFFFF\n..FFFFFF\n...FFFFF\n....FFFF\n.....FFF\n........\n";
  struct Case {
    int32_t style;
    bool downwards;
    const char* picture;
  };
  // The side follows the direction: the left style fills to the picture's left edge when drawn
  // downwards and to its right edge when drawn upwards, and the right style does the opposite. Row
  // 0, above the line's upper end, is filled as well, but row 5 below it is not.
  for (const Case& c : {Case{kLineFillLeft, true, left}, Case{kLineFillLeft, false, right},
                        Case{kLineFillRight, true, right}, Case{kLineFillRight, false, left}}) {
    Canvas canvas(8, 6);
    if (c.downwards) canvas.port.DrawLine(2, 1, 5, 4, c.style, true, false);
    else canvas.port.DrawLine(5, 4, 2, 1, c.style, true, false);
    EXPECT_EQ(canvas.Picture(), c.picture) << "style " << c.style << (c.downwards ? " down" : " up");
  }
}

TEST(Lines, TickedLineMarksEveryNinthPixelAfterTheFirst) {
  Canvas canvas(30, 7);
  canvas.port.SetMarkerPhase(0);
  canvas.port.DrawLine(2, 3, 27, 3, kLineTicked, true, false);
  // The ticks are in columns 2 + 9 = 11 and 20; the next would be 29, past the end at 27. They
  // reach two rows to either side of the line, and the first pixel has none.
  std::string tick_rows = std::string(11, '.') + "F" + std::string(8, '.') + "F" + std::string(9, '.') + "\n";
  std::string base_row = "..FFFFFFFFFFFFFFFFFFFFFFFFFF..\n";
  EXPECT_EQ(canvas.Picture(),
            std::string(31, '.').replace(30, 1, "\n") + tick_rows + tick_rows + base_row + tick_rows + tick_rows +
                std::string(30, '.') + "\n");
}

TEST(Lines, MarkerSegmentsStandAcrossTheLine) {
  // Horizontal line: the marker vector points up (0, -3); vertical: right (3, 0).
  struct Case {
    int32_t style;
    bool vertical;
    const char* picture;
  };
  // A bar is one pixel longer than the marker size because it includes the line's own pixel. On
  // the line in row 4 the right bars cover rows 1 to 4 and the left bars rows 4 to 7.
  const Case cases[] = {
      {kLineBarsRight, false, "......\n.FFFF.\n.FFFF.\n.FFFF.\n.FFFF.\n......\n......\n......\n"},
      {kLineBarsLeft, false, "......\n......\n......\n......\n.FFFF.\n.FFFF.\n.FFFF.\n.FFFF.\n"},
      {kLineBarsRight, true, "......\n......\n..FFFF\n..FFFF\n..FFFF\n......\n......\n......\n"},
  };
  for (const Case& c : cases) {
    Canvas canvas(6, 8);
    canvas.port.SetMarkerSize(3);
    canvas.port.SetPenPattern(0x1, 1);  // always on
    if (c.vertical) canvas.port.DrawLine(2, 2, 2, 4, c.style, true, false);
    else canvas.port.DrawLine(1, 4, 4, 4, c.style, true, false);
    EXPECT_EQ(canvas.Picture(), c.picture) << "style " << c.style;
  }
}

TEST(WideLines, RoundEndsUnlessCapped) {
  Canvas round(21, 11);
  round.port.SetMarkerSize(4);
  // Marker size 4 is a half width of 2, so the band covers rows 3 to 7. The round ends reach two
  // columns past the line in the middle rows, to columns 3 and 17, and one column in the outer
  // rows.
  round.port.DrawLine(5, 5, 15, 5, kLineWide, true, false);
  EXPECT_EQ(round.Picture(), Pic(R"(
    .....................
    .....................
    .....................
    ....FFFFFFFFFFFFF....
    ...FFFFFFFFFFFFFFF...
    ...FFFFFFFFFFFFFFF...
    ...FFFFFFFFFFFFFFF...
    ....FFFFFFFFFFFFF....
    .....................
    .....................
    .....................
  )"));
  // Capped, a line running across keeps its band, ending square at its end
  // columns; so does a steep one (below).
  Canvas capped(21, 11);
  capped.port.SetMarkerSize(4);
  capped.port.DrawLine(5, 5, 15, 5, kLineWide, true, true);
  EXPECT_EQ(capped.Picture(), Pic(R"(
    .....................
    .....................
    .....................
    .....FFFFFFFFFFF.....
    .....FFFFFFFFFFF.....
    .....FFFFFFFFFFF.....
    .....FFFFFFFFFFF.....
    .....FFFFFFFFFFF.....
    .....................
    .....................
    .....................
  )"));
  Canvas steep(11, 15);
  steep.port.SetMarkerSize(4);
  steep.port.DrawLine(5, 3, 5, 11, kLineWide, true, true);
  // The line runs from row 3 to row 11; the cut-out has one more row at each end, to show that
  // nothing sticks out.
  EXPECT_EQ(steep.Rows(2, 12), Pic(R"(
    ...........
    ...FFFFF...
    ...FFFFF...
    ...FFFFF...
    ...FFFFF...
    ...FFFFF...
    ...FFFFF...
    ...FFFFF...
    ...FFFFF...
    ...FFFFF...
    ...........
  )"));
}

TEST(WideLines, BandRunsBetweenTheTwoEdgesWalkedSideBySide) {
  // Half width 3 on a line of slope 6/15: the offset is (-3, 1), so the edges
  // run from (1, 3) to (7, 18) and from (7, 1) to (13, 16). Every row gets the
  // span between the two edges' pixels of that row; in rows 1, 2, 17 and 18,
  // where only one edge runs, the other stands at its end pixel.
  Canvas canvas(15, 20);
  // Size 6 is halved to 3. The line (6, 15) is about 16.2 long, so the offset across it is 15 * 3
  // / 16.2 = 2.8, rounded to 3, by 6 * 3 / 16.2 = 1.1, rounded to 1.
  canvas.port.SetMarkerSize(6);
  canvas.port.DrawLine(4, 2, 10, 17, kLineWide, true, true);
  EXPECT_EQ(canvas.Picture(), Pic(R"(
    ...............
    .FFFFFFF.......
    .FFFFFFF.......
    .FFFFFFFF......
    .FFFFFFFF......
    ..FFFFFFFF.....
    ..FFFFFFFF.....
    ...FFFFFFF.....
    ...FFFFFFFF....
    ...FFFFFFFF....
    ....FFFFFFFF...
    ....FFFFFFFF...
    .....FFFFFFF...
    .....FFFFFFFF..
    .....FFFFFFFF..
    ......FFFFFFFF.
    ......FFFFFFFF.
    .......FFFFFFF.
    .......FFFFFFF.
    ...............
  )"));
}

TEST(WideLines, BandIsAsWideAsTheMarkerSizeAtAnyAngle) {
  // Marker size 6: half width 3 either side of the centre line.
  for (auto [x2, y2] : {std::pair{25, 25}, {25, 12}, {12, 25}, {25, 0}, {5, 25}}) {
    Canvas canvas(31, 31);
    canvas.port.SetMarkerSize(6);
    // The start mirrors the end through the centre (15, 15), so each line passes through the
    // middle of the canvas: (25, 12) starts at (5, 18).
    int x1 = 30 - x2;
    int y1 = 30 - y2;
    // Capped lines running mostly across get no band: those get round ends.
    bool steep = std::abs(y2 - y1) > std::abs(x2 - x1);
    canvas.port.DrawLine(x1, y1, x2, y2, kLineWide, true, steep);
    const Bitmap4& target = canvas.context().target();
    double dx = x2 - x1;
    double dy = y2 - y1;
    double length = std::hypot(dx, dy);
    // The unit normal of the line. The product with it further down is a pixel's distance from the
    // centre line, wherever along the line the pixel lies, so round ends do not disturb the check.
    double nx = -dy / length;
    double ny = dx / length;
    for (int y = 0; y < 31; ++y) {
      for (int x = 0; x < 31; ++x) {
        if (target.PixelAt(x, y) == 0) continue;
        double across = std::abs((x - x1) * nx + (y - y1) * ny);
        // Half width 3 plus one pixel for rounding to the grid.
        ASSERT_LE(across, 4.0) << "to " << x2 << "," << y2 << ": " << x << "," << y << " too far out";
      }
    }
    // Away from the ends, two pixels out on either side are filled.
    int step = 0;
    int steps = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
    WalkLine(x1, y1, x2, y2, [&](int x, int y) {
      // Leaves out the first three and the last three pixels, where the ends shape the band. The
      // increment stands in the left operand so that it happens for each pixel.
      if (step++ < 3 || step > steps - 2) return;
      for (int side : {-1, 1}) {
        int ox = static_cast<int>(std::lround(x + side * 2 * nx));
        int oy = static_cast<int>(std::lround(y + side * 2 * ny));
        EXPECT_EQ(target.PixelAt(ox, oy), 15) << "to " << x2 << "," << y2 << ": " << ox << "," << oy << " left out";
      }
    });
    // Spans leave no holes: each row's filled pixels are one run.
    std::string picture = canvas.Picture();
    for (int y = 0; y < 31; ++y) {
      std::string row = picture.substr(static_cast<size_t>(y * 32), 31);
      size_t first = row.find('F');
      if (first == std::string::npos) continue;
      // The first gap after the run must come right behind the last F. If the run reaches column
      // 30, no other character follows it and the search finds nothing.
      EXPECT_EQ(row.find_first_not_of('F', first), row.find_last_of('F') + 1 == 31 ? std::string::npos : row.find_last_of('F') + 1)
          << "gap in row " << y;
    }
  }
}

TEST(WideLines, StayInsideTheClipRectangle) {
  Canvas canvas(20, 20);
  Rect clip{5, 5, 14, 14};
  canvas.port.SetClipRect(&clip);
  canvas.port.SetMarkerSize(9);
  canvas.port.DrawLine(0, 10, 19, 12, kLineWide, false, false);
  std::string picture = canvas.Picture();
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x) {
      bool inside = x >= 5 && x <= 14 && y >= 5 && y <= 14;
      if (!inside) {
        // A picture row is 20 characters and a line break, hence 21.
        ASSERT_EQ(picture[static_cast<size_t>(y * 21 + x)], '.') << x << "," << y;
      }
    }
  }
  // A pixel that must be filled, because a line that was not drawn at all would pass the loop
  // above.
  EXPECT_EQ(picture[10 * 21 + 10], 'F');
}

TEST(Lines, UnclippedLinesStayInsideTheTarget) {
  Canvas canvas(10, 10);
  // Draws each style in turn with ends far outside the 10 by 10 target. The spans reach 60000, and
  // the product of two such spans, 3,600,000,000, does not fit a signed 32-bit integer, which
  // matters for arithmetic on these ends.
  for (int32_t style = 0; style < DrawingContext::kLineStyles; ++style) {
    canvas.port.SetMarkerSize(5);
    canvas.port.DrawLine(-500, -500, 600, 600, style, false, false);
    canvas.port.DrawLine(30000, -30000, -30000, 30000, style, false, false);
  }
  // The first line is the diagonal x = y, so it passes both corners. The canvas is kept across the
  // styles, so this shows that long lines are drawn, not that each style does it.
  EXPECT_EQ(canvas.context().target().PixelAt(0, 0), 15);
  EXPECT_EQ(canvas.context().target().PixelAt(9, 9), 15);
}

}  // namespace
