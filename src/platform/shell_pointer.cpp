#include "platform/shell_pointer.h"

namespace shell {

PressAction ActionForPress(const bezel::Layout& layout, bool plain_mode, bool menu_open, MouseButton button,
                           int clicks, int x, int y) {
  if (menu_open) return PressAction::kChooseMenu;
  if (button == MouseButton::kRight) return PressAction::kOpenMenu;
  if (button != MouseButton::kLeft) return PressAction::kNone;
  // A double click on a key is two presses of that key.
  if (!plain_mode && bezel::KeyAt(layout, x, y)) return PressAction::kPressKey;
  // Clicks pair up: a third quick click starts over, a fourth toggles again.
  return clicks % 2 == 0 ? PressAction::kToggleMode : PressAction::kDragWindow;
}

void WindowDrag::Start(int pointer_x, int pointer_y, int window_x, int window_y) {
  active_ = true;
  dx_ = window_x - pointer_x;
  dy_ = window_y - pointer_y;
  last_x_ = window_x;
  last_y_ = window_y;
}

bool WindowDrag::Follow(int pointer_x, int pointer_y, int* window_x, int* window_y) {
  if (!active_) return false;
  int x = pointer_x + dx_, y = pointer_y + dy_;
  if (x == last_x_ && y == last_y_) return false;
  last_x_ = *window_x = x;
  last_y_ = *window_y = y;
  return true;
}

}  // namespace shell
