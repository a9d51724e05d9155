/*
 * Checks where LayoutOverlayBoxes puts boxes whose sizes are set by hand, so no text is measured
 * and nothing is drawn. A test sets the pane, adds boxes and then runs the layout with the number
 * of corners to share them among. The layout writes positions and anchor flags, keeping 5 pixels
 * to the pane's edge and between neighbours in a column.
 */
#include <gtest/gtest.h>

#include "nmea/data/overlay_box_array.h"
#include "nmea/data/overlay_drawing.h"

namespace {

// Boxes of hand-set sizes laid out in a pane.
class OverlayLayout : public ::testing::Test {
 protected:
  void Pane(int x1, int y1, int x2, int y2) {
    list_.pane = Rect{static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x2),
                      static_cast<int16_t>(y2)};
  }
  OverlayBox& Add(int w, int h, uint32_t kind = kDigitalDisplay) {
    OverlayBox box(DataSourceKey{{0, 0}, 13, 0}, 2, kind, 0, 0, 0, 0);
    box.width = static_cast<int16_t>(w);
    box.height = static_cast<int16_t>(h);
    list_.Append(box);
    return list_.ElementAt(list_.Count() - 1);
  }
  void Layout(int corners) { LayoutOverlayBoxes(corners, &context_, &list_); }
  const OverlayBox& Box(int i) { return list_.ElementAt(i); }

  // The box's rectangle from its anchors: left, top, right, bottom.
  Rect Placed(int i) {
    const OverlayBox& b = Box(i);
    int left = b.right_anchored ? b.x - b.width : b.x;
    int top = b.bottom_anchored ? b.y - b.height : b.y;
    return Rect{static_cast<int16_t>(left), static_cast<int16_t>(top), static_cast<int16_t>(left + b.width),
                static_cast<int16_t>(top + b.height)};
  }

  OverlayBoxArray list_;
  OverlayContext context_;
};

TEST_F(OverlayLayout, TwoBoxesTakeTheTopCorners) {
  Pane(0, 0, 479, 479);
  Add(60, 30);
  Add(60, 30);
  Layout(4);
  EXPECT_EQ(Box(0).x, 5);
  EXPECT_EQ(Box(0).y, 5);
  EXPECT_EQ(Box(0).right_anchored, 0);
  // A right-anchored box is placed by its right edge, so x is 479 - 5 = 474 and the box covers 414
  // to 474.
  EXPECT_EQ(Box(1).x, 474);
  EXPECT_EQ(Box(1).y, 5);
  EXPECT_EQ(Box(1).right_anchored, 1);
  EXPECT_EQ(Box(1).bottom_anchored, 0);
}

TEST_F(OverlayLayout, AHiddenMissingBoxTakesNoRoom) {
  Pane(0, 0, 479, 479);
  Add(60, 30);
  OverlayBox& hidden = Add(40, 20);
  hidden.hide_when_missing = 1;
  hidden.texts.missing = 1;
  hidden.x = 300;
  Add(60, 30);
  Layout(1);
  EXPECT_EQ(Box(2).x, 5);
  EXPECT_EQ(Box(2).y, 5 + 30 + 5) << "straight below the first box";
  EXPECT_EQ(Box(1).x, 300) << "the hidden box is not placed";

  list_.ElementAt(1).needs_layout = 1;
  Layout(1);
  EXPECT_EQ(Box(1).y, 40) << "a box being edited keeps its room";
  EXPECT_EQ(Box(2).y, 40 + 20 + 5);
}

// The dial's middle is held within 0 to 480: 470 + 50 = 520 is too far, so x becomes 430, and y
// becomes -50 to bring the middle to 0. The digital box is held by its edges: anchored right at
// 30, its left edge would be 30 - 50 = -20, so x becomes 50.
TEST_F(OverlayLayout, FreeBoxesAreOnlyKeptOnTheScreen) {
  Pane(0, 0, 479, 479);
  OverlayBox& gauge = Add(100, 100, kDialDisplay);
  gauge.free_position = 1;
  gauge.x = 470;
  gauge.y = -80;
  OverlayBox& digital = Add(50, 20);
  digital.free_position = 1;
  digital.right_anchored = 1;
  digital.x = 30;
  digital.y = 475;
  Layout(4);
  EXPECT_EQ(Box(0).x, 430);
  EXPECT_EQ(Box(0).y, -50) << "by its middle";
  EXPECT_EQ(Box(1).x, 50) << "its left edge at 0";
  EXPECT_EQ(Box(1).y, 460) << "its bottom edge at 480";
}

// At 5, 5 the box would lie over the free box, which covers 0 to 100 by 0 to 40, so it moves down
// to 40 + 5.
TEST_F(OverlayLayout, BoxesStepAroundFreeBoxes) {
  Pane(0, 0, 479, 479);
  OverlayBox& free_box = Add(100, 40);
  free_box.free_position = 1;
  free_box.x = 0;
  free_box.y = 0;
  Add(60, 30);
  Layout(1);
  EXPECT_EQ(Box(1).x, 5);
  EXPECT_EQ(Box(1).y, 45) << "below the free box";
}

TEST_F(OverlayLayout, BottomCornersAfterTheRightColumnFills) {
  // Boxes 30 high fit at 5 and 40; a third at 75 would end at 105, past the pane's bottom of 100.
  // The last two boxes therefore go to the bottom corners, at 100 - 5 = 95.
  Pane(0, 0, 479, 100);
  for (int i = 0; i < 6; ++i) Add(60, 30);
  Layout(2);
  for (int i = 4; i < 6; ++i) {
    EXPECT_EQ(Box(i).bottom_anchored, 1) << i;
    EXPECT_EQ(Box(i).y, 95) << i;
    Rect r = Placed(i);
    EXPECT_GE(r.x1, 0) << i;
    EXPECT_LE(r.x2, 479) << i;
    EXPECT_GE(r.y1, 0) << i;
    EXPECT_LE(r.y2, 100) << i;
  }
  EXPECT_EQ(Box(4).x, 5);
  EXPECT_EQ(Box(5).x, 474);
  EXPECT_EQ(Box(5).right_anchored, 1);
  EXPECT_EQ(Box(2).x, 5);
  EXPECT_EQ(Box(3).x, 474);
}

// Second columns start one width and one gap further in: 5 + 60 + 5 = 70 on the left and 474 - 60
// - 5 = 409 on the right.
TEST_F(OverlayLayout, FourCornersWrapIntoSecondColumns) {
  Pane(0, 0, 479, 100);
  for (int i = 0; i < 8; ++i) Add(60, 30);
  Layout(4);
  EXPECT_EQ(Box(7).x, 409) << "the top-right corner's second column";
  EXPECT_EQ(Box(7).y, 5);
  EXPECT_EQ(Box(7).right_anchored, 1);
  EXPECT_EQ(Box(7).bottom_anchored, 0);
  EXPECT_EQ(Box(6).x, 70) << "the top-left corner's second column";
  EXPECT_EQ(Box(6).bottom_anchored, 0);
}

TEST_F(OverlayLayout, GaugeColumnsStandSideBySide) {
  Pane(2, 21, 479, 479);
  for (int i = 0; i < 6; ++i) Add(150, 150, kDialDisplay);
  Layout(1);
  // The pane starts at 2, 21, so the first gauge stands at 7, 26. Each step is 150 + 5 = 155. A
  // third gauge in a column would end at 336 + 150 = 486, below the pane, so the next column
  // begins at 7 + 155 = 162.
  const int xs[] = {7, 7, 162, 162, 317, 317};
  const int ys[] = {26, 181, 26, 181, 26, 181};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(Box(i).x, xs[i]) << i;
    EXPECT_EQ(Box(i).y, ys[i]) << i;
    EXPECT_EQ(Box(i).right_anchored, 0) << "gauges are never anchored";
  }
}

TEST_F(OverlayLayout, OverlapTestsAreBoundedPerRun) {
  Pane(0, 0, 479, 479);
  for (int i = 0; i < 60; ++i) {
    OverlayBox& free_box = Add(10, 10);
    free_box.free_position = 1;
    free_box.x = static_cast<int16_t>(i * 7);
    free_box.y = 400;
  }
  for (int i = 0; i < 40; ++i) Add(20, 5);
  Layout(4);  // finishes; the boxes past the test budget stand at their cursors
  EXPECT_EQ(Box(60).x, 5);
}

}  // namespace
