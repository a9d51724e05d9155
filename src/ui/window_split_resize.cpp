// The window-split resize mode's entries of the window, answered by the
// stand-in until the border moves are built.

#include "ui/split_resize_standin.h"
#include "ui/window.h"

SplitResizeStandIn& SplitResizeStandIn::Calls() {
  static SplitResizeStandIn* calls = new SplitResizeStandIn();
  return *calls;
}

bool Window::CanAdjustSplit() { return SplitResizeStandIn::Calls().can_adjust; }

bool Window::AdjustSplit(int16_t delta, int16_t minimum, uint8_t horizontal_keys) {
  SplitResizeStandIn& calls = SplitResizeStandIn::Calls();
  calls.moves.push_back({this, delta, minimum, horizontal_keys});
  return calls.accepts_moves;
}

void Window::DrawSplitArrows(uint8_t blink_phase) { SplitResizeStandIn::Calls().arrows.push_back(blink_phase); }
