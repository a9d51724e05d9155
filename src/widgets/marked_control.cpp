/*
 * Draws a mark with the caption to its right, and a focus box behind the caption when focused.
 */
#include "widgets/marked_control.h"

#include <algorithm>

namespace {

// The caption starts right of the 15-pixel mark.
constexpr int kCaptionLeft = 18;
constexpr int kFocusLeft = 16;
constexpr int kCaptionEnd = 19;

}  // namespace

void MarkedControl::Draw(uint8_t active) {
  if (!visible) return;
  uint32_t flags = TextFlags();
  if (focused) {
    const FocusLook look = FocusLookFor(active);
    // The box reaches 2 pixels past the caption on both sides: a 50-pixel caption covers x1 + 18
    // to x1 + 67, the box x1 + 16 to x1 + 69, unless the control ends sooner.
    port.DrawBox(x1 + kFocusLeft, y1, std::min<int32_t>(x1 + text_width + kCaptionEnd, x2),
                 std::min<int32_t>(y1 + text_height + 3, y2), look.box_style);
    flags |= look.text_flags;
  }
  port.DrawImage(x1, y1 + body_height / 2 - 5, MarkImage(), false, false);
  port.SetFont(font);
  port.DrawText(x1 + kCaptionLeft, y1 + 2, caption, flags);
}

void MarkedControl::ShowHelp() { ShowHelpAt(x1 + text_width + kCaptionEnd, y1); }
