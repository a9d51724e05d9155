// The level scale: its wedge and its columns, the setters' checks, and the
// scale too low to have a track.

#include <gtest/gtest.h>

#include "widgets/tick_scale.h"
#include "widgets/widget_fixture.h"

namespace {

using widget_test::MakeWidget;
using widget_test::Pic;
using widget_test::WidgetCanvas;

TEST(TickScale, Defaults) {
  WidgetCanvas canvas(8, 8);
  RefPtr<TickScale> scale = MakeWidget<TickScale>(canvas, 0, 0, 20, 30);
  EXPECT_EQ(scale->min, 0);
  EXPECT_EQ(scale->max, 10);
  EXPECT_EQ(scale->level, 5);
  EXPECT_EQ(scale->style, 1);
  const TickScale::Zone thirds[3] = {{0, 3}, {3, 6}, {6, 10}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(scale->zones[i].low, thirds[i].low);
    EXPECT_EQ(scale->zones[i].high, thirds[i].high);
  }
}

TEST(TickScale, SettersCheckWhatTheySet) {
  WidgetCanvas canvas(8, 8);
  RefPtr<TickScale> scale = MakeWidget<TickScale>(canvas, 0, 0, 20, 30);
  scale->SetLevel(12);
  EXPECT_EQ(scale->level, 10) << "clamped to max";
  scale->SetRange(0, 8);
  EXPECT_EQ(scale->level, 8);
  EXPECT_EQ(scale->range_ok, 1);
  scale->SetRange(9, 2);
  EXPECT_EQ(scale->range_ok, 0);
  scale->SetZones({{0, 3}, {2, 6}, {6, 10}});
  EXPECT_EQ(scale->zones_ok, 0) << "zones overlap";
  scale->SetZones({{0, 4}, {4, 4}, {4, 10}});
  EXPECT_EQ(scale->zones_ok, 1);
  scale->SetZones({{0, 3}, {6, 5}, {6, 10}});
  EXPECT_EQ(scale->zones_ok, 0) << "a zone upside down";
  scale->SetStyle(2);
  EXPECT_EQ(scale->style, 2);
  scale->SetStyle(7);
  EXPECT_EQ(scale->style, 1);
}

TEST(TickScale, DrawsNothingWithoutATrackOrWithUncheckedSettings) {
  for (int height : {8, 3}) {
    WidgetCanvas canvas(30, 12);
    RefPtr<TickScale> scale = MakeWidget<TickScale>(canvas, 0, 0, 30, height);
    for (int32_t style : {1, 2}) {
      scale->SetStyle(style);
      DrawClipped(*scale, 1);
    }
    EXPECT_TRUE(canvas.Untouched()) << height;
  }
  WidgetCanvas canvas(30, 30);
  RefPtr<TickScale> scale = MakeWidget<TickScale>(canvas, 0, 0, 30, 30);
  scale->SetRange(10, 0);
  DrawClipped(*scale, 1);
  EXPECT_TRUE(canvas.Untouched());
  scale->SetRange(0, 10);
  scale->SetZones({{0, 6}, {3, 8}, {8, 10}});
  DrawClipped(*scale, 1);
  EXPECT_TRUE(canvas.Untouched());
}

// Level 5 of 0..10 on a track of 16 rows: the rows up to 5 in the level's
// zone (3..6) alternate black and grey 11, the rows below it outside that
// zone black and grey 4, the rows above it black; light top and left edges,
// a dark slanted edge and bottom.
TEST(TickScale, Wedge) {
  WidgetCanvas canvas(20, 24);
  RefPtr<TickScale> scale = MakeWidget<TickScale>(canvas, 0, 0, 20, 24);
  DrawClipped(*scale, 1);
  EXPECT_EQ(canvas.Picture(), Pic(R"(
      66666666666666666666
      66666666666666666666
      66666666666666666666
      66666666666666666666
      6666FFFFFFFFFFFF4666
      6666F...........4666
      6666F..........46666
      6666F..........46666
      6666F..........46666
      6666F.........466666
      6666FBBBBBBBBB466666
      6666F.........466666
      6666FBBBBBBBB4666666
      6666F........4666666
      6666F444444444666666
      6666F.......46666666
      6666F444444446666666
      6666F.......46666666
      6666F444444466666666
      66664444444466666666
      66666666666666666666
      66666666666666666666
      66666666666666666666
      66666666666666666666
    )"));
}

// Level 7 of 0..10 in three columns worth 3, 6 and 10: the first in zone 1,
// the second in zone 2, the third above the level.
TEST(TickScale, Columns) {
  WidgetCanvas canvas(34, 20);
  RefPtr<TickScale> scale = MakeWidget<TickScale>(canvas, 0, 0, 34, 20);
  scale->SetStyle(2);
  scale->SetLevel(7);
  DrawClipped(*scale, 1);
  EXPECT_EQ(canvas.Picture(), Pic(R"(
      6666666666666666666666666666666666
      6666666666666666666666666666666666
      6666666666666666666666666666666666
      6666666666666666666666666666666666
      66666666666666666666FFFFFF66666666
      66666666666666666666F....F66666666
      66666666666666666666F....F66666666
      66666666666666666666F....F66666666
      666666666666FFFFFF66F....F66666666
      666666666666FBBBBF66F....F66666666
      666666666666FBBBBF66F....F66666666
      666666666666FBBBBF66F....F66666666
      6666FFFFFF66FBBBBF66F....F66666666
      6666F4444F66FBBBBF66F....F66666666
      6666F4444F66FBBBBF66F....F66666666
      6666FFFFFF66FFFFFF66FFFFFF66666666
      6666666666666666666666666666666666
      6666666666666666666666666666666666
      6666666666666666666666666666666666
      6666666666666666666666666666666666
    )"));
}

}  // namespace
