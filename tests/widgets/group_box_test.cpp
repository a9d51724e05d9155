// Group boxes: the caption set into the frame, cut when it is too wide, and
// the plain frame of a box without a caption.

#include <gtest/gtest.h>

#include "graphics/box_draw.h"
#include "widgets/group_box.h"
#include "widgets/widget_fixture.h"

namespace {

using widget_test::MakeWidget;
using widget_test::WidgetCanvas;

// "Alarm" fits a 40-pixel box in font 9, 38 pixels wide: the gap in the
// frame would reach past the box's right edge.
TEST(GroupBox, ACaptionWiderThanTheBoxIsCut) {
  WidgetCanvas canvas(60, 40);
  RefPtr<GroupBox> group = MakeWidget<GroupBox>(canvas, 5, 5, 40, 30);
  group->SetCaption(String("Alarm"));
  ASSERT_GE(group->text_width + 5, group->width);
  DrawClipped(*group, 1);
  EXPECT_EQ(group->text_width, 40 - 6);
  Rect drawn = canvas.DrawnBox();
  EXPECT_EQ(drawn.x1, 5);
  EXPECT_EQ(drawn.x2, 44) << "nothing right of the box";
}

TEST(GroupBox, CaptionSitsInTheTopEdge) {
  WidgetCanvas canvas(100, 40);
  RefPtr<GroupBox> group = MakeWidget<GroupBox>(canvas, 0, 0, 100, 40);
  group->SetCaption(String("Alarm"));
  DrawClipped(*group, 1);
  const int frame_top = group->text_height / 2;
  const Bitmap4& pixels = canvas.context().target();
  EXPECT_EQ(canvas.DrawnBox().y1, 0) << "the caption reaches the top";
  // The groove's top line runs left of the caption and right of its gap.
  EXPECT_EQ(pixels.PixelAt(2, frame_top), 4);
  EXPECT_EQ(pixels.PixelAt(group->text_width + 6, frame_top), 4);
  EXPECT_EQ(pixels.PixelAt(group->text_width + 5, frame_top), 11) << "the gap is the fill colour";
}

// An empty caption (as the widget builder gives records without text)
// measures minus one spacing, and draws the plain frame.
TEST(GroupBox, WithoutCaptionDrawsThePlainFrame) {
  WidgetCanvas canvas(30, 20);
  RefPtr<GroupBox> group = MakeWidget<GroupBox>(canvas, 2, 2, 26, 16);
  group->SetCaption(String());
  DrawClipped(*group, 1);
  WidgetCanvas plain(30, 20);
  plain.port.DrawBox(2, 2, 27, 17, kBoxGroove);
  EXPECT_EQ(canvas.Picture(), plain.Picture());
}

}  // namespace
