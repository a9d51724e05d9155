/*
 * Draws the battery symbol on a small grey canvas and compares the result, character by character,
 * with expected pictures. Draw paints the background, lets DrawBatteryIcon put the symbol over it
 * and returns the canvas as text, one line per pixel row. The lying form, 30 x 14, is held against
 * four whole pictures; the standing form, 14 x 30, is checked by slices of rows and single pixels.
 * Voltages are in hundredths of a volt, and the tests sit on both sides of the limits where the
 * picture changes.
 */
#include "nmea/data/battery_icon.h"

#include <gtest/gtest.h>

#include <string>

#include "graphics/canvas_fixture.h"

namespace {

using graphics_test::Canvas;
using graphics_test::Pic;

// Grey 9 shows every pixel the symbol writes: its outline and signs are in
// palette 0 ('.'), the charge in palette 4.
std::string Draw(int w, int h, uint32_t centivolts) {
  // A new canvas for each call, so no pixels are left over from the picture before.
  Canvas canvas(w, h);
  // The fill has to come before the symbol, or it would paint over it. Corners are inclusive,
  // hence w - 1 and h - 1 here and in the symbol's rectangle.
  canvas.context().FillRect(0, 0, w - 1, h - 1, 9);
  DrawBatteryIcon(canvas.port, centivolts, Point{0, 0},
                  Point{static_cast<int16_t>(w - 1), static_cast<int16_t>(h - 1)});
  return canvas.Picture();
}

// 30 x 14: terminal x 0..2, body x 2..29, 25 pixels of charge at 100 %.
const std::string kLyingEmpty = Pic(R"(
    99............................
    99.99999999999999999999999999.
    99.9999999..99999999999999999.
    ...9999999..99999999999999999.
    .9.9999999..99999999999999999.
    .9.9999999..99999999999999999.
    .9.9999.........9999999....99.
    .9.9999.........9999999....99.
    .9.9999999..99999999999....99.
    .9.9999999..99999999999999999.
    ...9999999..99999999999999999.
    99.9999999..99999999999999999.
    99.99999999999999999999999999.
    99............................
)");

// 1010 is 250 above 760 in a span of 500, so 50 %; 25 * 50 / 100 rounds down to 12. The inked
// columns run from x = 28 - 12 = 16 to 28, both ends included.
const std::string kLyingHalf = Pic(R"(
    99............................
    99.99999999999994444444444444.
    99.9999999..99994444444444444.
    ...9999999..99994444444444444.
    .9.9999999..99994444444444444.
    .9.9999999..99994444444444444.
    .9.9999.........4444444....44.
    .9.9999.........4444444....44.
    .9.9999999..99994444444....44.
    .9.9999999..99994444444444444.
    ...9999999..99994444444444444.
    99.9999999..99994444444444444.
    99.99999999999994444444444444.
    99............................
)");

// Here the charge starts at x = 28 - 25 = 3, right beside the outline, while the inside of the
// terminal stays grey.
const std::string kLyingFull = Pic(R"(
    99............................
    99.44444444444444444444444444.
    99.4444444..44444444444444444.
    ...4444444..44444444444444444.
    .9.4444444..44444444444444444.
    .9.4444444..44444444444444444.
    .9.4444.........4444444....44.
    .9.4444.........4444444....44.
    .9.4444444..44444444444....44.
    .9.4444444..44444444444444444.
    ...4444444..44444444444444444.
    99.4444444..44444444444444444.
    99.44444444444444444444444444.
    99............................
)");

// Above 12.60 V the terminal is filled as well.
const std::string kLyingOver = Pic(R"(
    99............................
    99.44444444444444444444444444.
    99.4444444..44444444444444444.
    ...4444444..44444444444444444.
    .4.4444444..44444444444444444.
    .4.4444444..44444444444444444.
    .4.4444.........4444444....44.
    .4.4444.........4444444....44.
    .4.4444444..44444444444....44.
    .4.4444444..44444444444444444.
    ...4444444..44444444444444444.
    99.4444444..44444444444444444.
    99.44444444444444444444444444.
    99............................
)");

TEST(BatteryIcon, LyingFillsFromTheFarEndByTheCharge) {
  // The pictures are held by reference to the constants above, which outlive the table.
  struct Case {
    uint32_t centivolts;
    const std::string& picture;
  } cases[] = {
      {700, kLyingEmpty},   // below 7.60 V: no fill (not a wrapped, full one)
      {759, kLyingEmpty},
      {760, kLyingEmpty},   // 0 %
      {1010, kLyingHalf},   // 50 %: 12 of 25 columns
      {1260, kLyingFull},   // 100 %
      {1300, kLyingOver},
  };
  for (const Case& c : cases) EXPECT_EQ(Draw(30, 14, c.centivolts), c.picture) << c.centivolts;
}

TEST(BatteryIcon, StandingHasItsTerminalOnTopAndFillsFromTheBottom) {
  const std::string empty = Draw(14, 30, 700);
  EXPECT_EQ(empty, Draw(14, 30, 760));
  // A row of text is 14 pixels plus the line break, 15 characters, so 3 * 15 cuts out the
  // terminal's two rows and the top edge of the body.
  EXPECT_EQ(empty.substr(0, 3 * 15), "999........999\n999.999999.999\n..............\n");
  const std::string over = Draw(14, 30, 1300);
  EXPECT_EQ(over.substr(0, 3 * 15 + 2 * 15), Pic(R"(
      999........999
      999.444444.999
      ..............
      .444444444444.
      .444444444444.
  )").substr(0, 5 * 15));
  // 12.60 V: full body, open terminal.
  const std::string full = Draw(14, 30, 1260);
  // Row 1 is the inside of the terminal: still grey at exactly 12.60 V, filled at 13.00 V above.
  EXPECT_EQ(full.substr(15, 15), "999.999999.999\n");
  // From row 3 down the two pictures agree, so the overcharge shows in the terminal alone.
  EXPECT_EQ(full.substr(3 * 15), over.substr(3 * 15));
  // 50 %: 12 of the 25 rows of charge, rows 16..28 (15 characters a row).
  const std::string half = Draw(14, 30, 1010);
  // Column 1 is the first one inside the left outline. Row 15 is the last grey row, 16 the first
  // charged one, 28 the last, and 29 is the bottom outline.
  EXPECT_EQ(half[15 * 15 + 1], '9');
  EXPECT_EQ(half[16 * 15 + 1], '4');
  EXPECT_EQ(half[28 * 15 + 1], '4');
  EXPECT_EQ(half[29 * 15 + 1], '.');
}

}  // namespace
