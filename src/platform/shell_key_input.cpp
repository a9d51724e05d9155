/*
 * Turns PC key and mouse events into firmware key calls. The keyboard's held rows and the one row
 * held by the mouse are kept apart, and Pressed combines them for drawing. State changes first,
 * then Send passes the key's codes to the firmware.
 */
#include "platform/shell_key_input.h"

#include "kernel/task.h"
#include "platform/shell_link.h"

namespace shell {
namespace {

class LinkedFirmware final : public KeyFirmware {
 public:
  void EnterInterrupt() override { Kernel::EnterInterrupt(); }
  void LeaveInterrupt() override { Kernel::LeaveInterrupt(); }
  void KeyDown(int32_t code) override {
    // A hook that start-up left empty drops the key.
    if (TheFirmwareLink().key_down) TheFirmwareLink().key_down(code);
  }
  void KeyUp(int32_t code) override {
    if (TheFirmwareLink().key_up) TheFirmwareLink().key_up(code);
  }
};

}  // namespace

KeyFirmware& LinkedKeyFirmware() {
  static LinkedFirmware firmware;
  return firmware;
}

bool ShellKeyInput::PcKeyDown(int32_t pc_key, bool repeat) {
  if (repeat) return false;
  return SetKeyboard(pc_key, true);
}

bool ShellKeyInput::PcKeyUp(int32_t pc_key) { return SetKeyboard(pc_key, false); }

// Several rows may share a PC key; a row already in the wanted state (a
// repeat whose flag the system lost, an up without a down) sends nothing.
bool ShellKeyInput::SetKeyboard(int32_t pc_key, bool down) {
  const bezel::KeyButton* rows[kMaxKeys];
  int count = bezel::KeysForPcKey(layout_, pc_key, rows, kMaxKeys);
  bool changed = false;
  for (int i = 0; i < count; ++i) {
    // RowOf subtracts addresses, so these pointers must point into layout_.keys itself. The row
    // indexes keyboard_, so a layout may have at most kMaxKeys rows.
    int row = RowOf(*rows[i]);
    if (keyboard_[row] == down) continue;
    keyboard_[row] = down;
    Send(*rows[i], down);
    changed = true;
  }
  return changed;
}

bool ShellKeyInput::MouseDown(int x, int y) {
  // The mouse holds one key at a time; a further press is ignored until that key is released.
  if (mouse_row_ >= 0) return false;
  const bezel::KeyButton* key = bezel::KeyAt(layout_, x, y);
  if (!key) return false;
  mouse_row_ = RowOf(*key);
  Send(*key, true);
  return true;
}

bool ShellKeyInput::MouseMove(int x, int y) {
  if (mouse_row_ < 0 || layout_.keys[mouse_row_].rect.Contains(x, y)) return false;
  return MouseUp();
}

bool ShellKeyInput::MouseUp() {
  if (mouse_row_ < 0) return false;
  int row = mouse_row_;
  // Cleared before the key up is sent, so a second MouseUp finds nothing to release.
  mouse_row_ = -1;
  Send(layout_.keys[row], false);
  return true;
}

bool ShellKeyInput::ReleaseAll() {
  bool changed = MouseUp();
  for (size_t row = 0; row < layout_.keys.size(); ++row) {
    if (!keyboard_[row]) continue;
    keyboard_[row] = false;
    Send(layout_.keys[row], false);
    changed = true;
  }
  return changed;
}

void ShellKeyInput::Send(const bezel::KeyButton& key, bool down) {
  firmware_.EnterInterrupt();
  // Both codes go out within one interrupt bracket, in the same order for down and up. A negative
  // code means none: codes 7 and -1 send only 7.
  for (int32_t code : {key.code, key.second_code}) {
    if (code < 0) continue;
    if (down) {
      firmware_.KeyDown(code);
    } else {
      firmware_.KeyUp(code);
    }
  }
  firmware_.LeaveInterrupt();
}

}  // namespace shell
