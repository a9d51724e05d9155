#pragma once
// Key presses of the emulator window: PC keys and mouse presses on the bezel
// keys become firmware key downs and ups. Auto-repeats are ignored, a mouse
// press that slides off its key releases it, and losing the focus releases
// every key still held. Every call into the firmware is made inside the
// kernel's interrupt bracket.

#include <array>
#include <cstdint>

#include "platform/bezel.h"

namespace shell {

// The firmware side of key input: the interrupt bracket and the key calls
// made inside it.
class KeyFirmware {
 public:
  virtual ~KeyFirmware() = default;
  virtual void EnterInterrupt() = 0;
  virtual void LeaveInterrupt() = 0;
  virtual void KeyDown(int32_t code) = 0;
  virtual void KeyUp(int32_t code) = 0;
};

// The kernel's bracket and the key hooks of the firmware link.
KeyFirmware& LinkedKeyFirmware();

class ShellKeyInput {
 public:
  static constexpr int kMaxKeys = 12;

  ShellKeyInput(const bezel::Layout& layout, KeyFirmware& firmware) : layout_(layout), firmware_(firmware) {}

  // A PC key (SDL key code); `repeat` marks the keyboard's auto-repeat.
  // Each returns true when a key's pressed look changed.
  bool PcKeyDown(int32_t pc_key, bool repeat);
  bool PcKeyUp(int32_t pc_key);

  // Left mouse button at a bezel point. Returns true when it pressed a key.
  bool MouseDown(int x, int y);
  // The pointer moved to a bezel point: leaving the pressed key releases it.
  bool MouseMove(int x, int y);
  bool MouseUp();

  // The window lost the focus (or stopped taking bezel clicks): releases
  // every key held by the keyboard or the mouse.
  bool ReleaseAll();

  // Whether key row `row` of the layout is drawn pressed.
  bool Pressed(int row) const { return keyboard_[row] || mouse_row_ == row; }
  bool MouseHoldsKey() const { return mouse_row_ >= 0; }

 private:
  int RowOf(const bezel::KeyButton& key) const { return static_cast<int>(&key - layout_.keys.data()); }
  bool SetKeyboard(int32_t pc_key, bool down);
  void Send(const bezel::KeyButton& key, bool down);

  const bezel::Layout& layout_;
  KeyFirmware& firmware_;
  std::array<bool, kMaxKeys> keyboard_{};
  int mouse_row_ = -1;
};

}  // namespace shell
