// Push buttons: the pressed state follows ENT, and the focus box stays
// inside the button.

#include "widgets/push_button.h"

#include <gtest/gtest.h>

#include "widgets/widget_fixture.h"

namespace {

using widget_test::MakeWidget;
using widget_test::WidgetCanvas;

TEST(PushButton, PressedFollowsEnter) {
  WidgetCanvas canvas(8, 8);
  RefPtr<PushButton> button = MakeWidget<PushButton>(canvas, 0, 0, 80, 30);
  button->OnKeyEnter(1);
  EXPECT_EQ(button->pressed, 1);
  button->OnKeyEnter(0);
  EXPECT_EQ(button->pressed, 0);
}

TEST(PushButton, PressedLooksSunken) {
  WidgetCanvas canvas(30, 20);
  RefPtr<PushButton> button = MakeWidget<PushButton>(canvas, 0, 0, 30, 20);
  DrawClipped(*button, 1);
  const std::string raised = canvas.Rows(0, 0);
  button->OnKeyEnter(1);
  DrawClipped(*button, 1);
  EXPECT_EQ(raised, std::string(29, 'B') + ".\n") << "raised: the outer top in grey 11, the right edge black";
  EXPECT_EQ(canvas.Rows(0, 0), std::string(29, '4') + "B\n")
      << "sunken: the outer top in grey 4, the right edge grey 11";
}

// A one-line caption keeps its font's height even in a lower button; its
// focus box is cut to the button (boxes are not clipped).
TEST(PushButton, FocusBoxStaysInsideTheButton) {
  WidgetCanvas canvas(60, 40);
  RefPtr<PushButton> button = MakeWidget<PushButton>(canvas, 5, 10, 50, 16);
  button->SetCaption(String("OK"));
  ASSERT_GT(button->text_height, button->height - 4);
  for (uint8_t active : {uint8_t{1}, uint8_t{0}}) {
    button->focused = 1;
    DrawClipped(*button, active);
    Rect drawn = canvas.DrawnBox();
    EXPECT_GE(drawn.x1, button->x1);
    EXPECT_GE(drawn.y1, button->y1);
    EXPECT_LE(drawn.x2, button->x2);
    EXPECT_LE(drawn.y2, button->y2);
  }
}

}  // namespace
