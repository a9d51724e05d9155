#pragma once
// What a mouse press on the emulator window does, and the window drag that
// the shell runs itself (a drag left to the window system would swallow the
// press, and with it the double click that switches between skin and plain
// mode).

#include "platform/bezel.h"

namespace shell {

enum class PressAction {
  kNone,
  kPressKey,    // a bezel key (skin mode)
  kDragWindow,  // anywhere else: the whole window is a handle
  kToggleMode,  // double click beside the keys: skin <-> plain mode
  kOpenMenu,    // right button
  kChooseMenu,  // any press while the menu is open
};

enum class MouseButton { kLeft, kRight, kOther };

// `x`, `y` are bezel coordinates (only used in skin mode, where the keys are
// drawn); `clicks` counts the presses of a multiple click.
PressAction ActionForPress(const bezel::Layout& layout, bool plain_mode, bool menu_open, MouseButton button,
                           int clicks, int x, int y);

// Moves the window with the pointer, in desktop coordinates.
class WindowDrag {
 public:
  void Start(int pointer_x, int pointer_y, int window_x, int window_y);
  void Stop() { active_ = false; }
  bool Active() const { return active_; }
  // The window's place for the pointer at the given point; false when no
  // drag runs or the place did not change.
  bool Follow(int pointer_x, int pointer_y, int* window_x, int* window_y);

 private:
  bool active_ = false;
  int dx_ = 0, dy_ = 0;  // window corner minus pointer
  int last_x_ = 0, last_y_ = 0;
};

}  // namespace shell
