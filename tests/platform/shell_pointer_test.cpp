/*
 * Checks what a mouse press on the window does and where a dragged window goes. ActionForPress is
 * a pure choice from mode, menu state, button, click count and point, so a table covers it.
 * WindowDrag keeps state from Start to Stop, so its test is one drag whose steps depend on their
 * order.
 */
#include "platform/shell_pointer.h"

#include <gtest/gtest.h>

namespace {

using shell::MouseButton;
using shell::PressAction;

struct PressCase {
  bool plain_mode, menu_open;
  MouseButton button;
  int clicks, x, y;
  PressAction action;
};

// Layout A: PWR at (789, 510) 95 x 84; (60, 360) is bezel, (300, 300) screen.
TEST(ShellPointerTest, PressesOnTheWindowChooseTheirAction) {
  const bezel::Layout& layout = bezel::LayoutForProductType(0);
  // An open menu takes the press even on a key. Otherwise a left press on PWR presses it at one or
  // two clicks, but in plain mode the same point counts as background. There an odd click count
  // drags and an even one toggles the mode, so four quick clicks toggle twice.
  const PressCase cases[] = {
      {false, false, MouseButton::kLeft, 1, 830, 550, PressAction::kPressKey},
      {false, false, MouseButton::kLeft, 2, 830, 550, PressAction::kPressKey},
      {false, false, MouseButton::kLeft, 1, 60, 360, PressAction::kDragWindow},
      {false, false, MouseButton::kLeft, 1, 300, 300, PressAction::kDragWindow},
      {false, false, MouseButton::kLeft, 2, 300, 300, PressAction::kToggleMode},
      {false, false, MouseButton::kLeft, 2, 60, 360, PressAction::kToggleMode},
      {false, false, MouseButton::kLeft, 3, 60, 360, PressAction::kDragWindow},
      {false, false, MouseButton::kLeft, 4, 60, 360, PressAction::kToggleMode},
      {true, false, MouseButton::kLeft, 1, 830, 550, PressAction::kDragWindow},
      {true, false, MouseButton::kLeft, 2, 830, 550, PressAction::kToggleMode},
      {false, false, MouseButton::kRight, 1, 830, 550, PressAction::kOpenMenu},
      {true, false, MouseButton::kRight, 2, 300, 300, PressAction::kOpenMenu},
      {false, false, MouseButton::kOther, 1, 300, 300, PressAction::kNone},
      {false, true, MouseButton::kLeft, 2, 830, 550, PressAction::kChooseMenu},
  };
  for (const PressCase& c : cases) {
    EXPECT_EQ(shell::ActionForPress(layout, c.plain_mode, c.menu_open, c.button, c.clicks, c.x, c.y), c.action)
        << "plain " << c.plain_mode << " menu " << c.menu_open << " clicks " << c.clicks << " at " << c.x << ","
        << c.y;
  }
}

TEST(ShellPointerTest, DragKeepsThePointerOnTheSameSpotOfTheWindow) {
  shell::WindowDrag drag;
  int x = -1, y = -1;
  EXPECT_FALSE(drag.Follow(500, 500, &x, &y)) << "no drag running";
  // The pointer starts at (300, 200) and the window at (100, 50), an offset of (200, 150). Pointer
  // (340, 170) therefore puts the window at (140, 20), and (250, 150) at (50, 0).
  drag.Start(300, 200, 100, 50);
  EXPECT_FALSE(drag.Follow(300, 200, &x, &y)) << "pointer has not moved";
  ASSERT_TRUE(drag.Follow(340, 170, &x, &y));
  EXPECT_EQ(x, 140);
  EXPECT_EQ(y, 20);
  ASSERT_TRUE(drag.Follow(250, 150, &x, &y));
  EXPECT_EQ(x, 50);
  EXPECT_EQ(y, 0);
  drag.Stop();
  EXPECT_FALSE(drag.Follow(400, 400, &x, &y));
  EXPECT_FALSE(drag.Active());
}

}  // namespace
