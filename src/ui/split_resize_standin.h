#pragma once
// The least of the window-split resize that the key dispatcher needs before
// the resize mode's border moves exist: the answers are set by tests and the
// calls recorded. The resize mode's own code replaces it.

#include <cstdint>
#include <vector>

class Window;

struct SplitResizeStandIn {
  struct Move {
    Window* window;
    int16_t delta;
    int16_t minimum;
    uint8_t horizontal_keys;
  };

  static SplitResizeStandIn& Calls();
  void Clear() { *this = SplitResizeStandIn(); }

  bool can_adjust = false;      // what `Window::CanAdjustSplit` answers
  bool accepts_moves = false;   // what `Window::AdjustSplit` answers
  std::vector<Move> moves;
  std::vector<uint8_t> arrows;  // the blink phase of each `DrawSplitArrows`
};
