#pragma once
// The unit's front panel as the emulator shows it: two bezel layouts (A for
// product type 0, B otherwise), their screen rectangles, and the key buttons
// with their PC keys and firmware key codes.

#include <cstdint>
#include <optional>
#include <span>

namespace bezel {

// Firmware key codes.
enum KeyCode : int32_t {
  kKeyUp = 0,
  kKeyDown = 1,
  kKeyLeft = 2,
  kKeyRight = 3,
  kKeyMenu = 4,
  kKeyExit = 5,
  kKeyEnter = 6,
  kKeyPages = 8,
  kKeyZoomOut = 9,
  kKeyZoomIn = 10,
  kKeyPower = 11,
  kKeyWaypoint = 12,
};

struct Rect {
  int x, y, w, h;
  bool Contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

struct KeyButton {
  const char* name;     // the key's own name
  const char* label;    // what the bezel prints on it
  uint32_t control_id;  // 1027..1038
  int32_t pc_key;       // SDL key codes that press it (0: none)
  int32_t second_pc_key;
  int32_t code;         // firmware key code
  int32_t second_code;  // -1: none
  Rect rect;            // bezel coordinates
};

struct Layout {
  char name;              // 'A' or 'B'
  int width, height;      // bezel size
  Rect screen;            // where the 480 x 480 frame is shown
  Rect logo;
  std::span<const KeyButton> keys;
};

const Layout& LayoutForProductType(uint32_t product_type);

// The rows pressed by a PC key (several rows may share a key; none: empty).
// Returns the number written to `out` (at most `capacity`).
int KeysForPcKey(const Layout& layout, int32_t pc_key, const KeyButton** out, int capacity);

// The key button under a bezel point, preferring the smaller of overlapping
// rocker buttons; null when none.
const KeyButton* KeyAt(const Layout& layout, int x, int y);

// The text of the "Key Help" box.
const char* KeyHelpText();

}  // namespace bezel
