/*
 * Draws a framed box with its caption centred on it, sunken while `pressed` is set. The key
 * handler only stores the key's state, so a press shows at the next Draw. The caption is drawn
 * last, over the focus box, with the text flags of the same focus look.
 */
#include "widgets/push_button.h"

#include <algorithm>

#include "graphics/box_draw.h"
#include "graphics/text_draw.h"

PushButton::PushButton(Point pos, uint32_t size, const GraphicsPort& port) : Control(pos, size, port) {
  framed = 1;
}

void PushButton::Draw(uint8_t active) {
  if (!visible) return;
  port.DrawBox(x1, y1, x2, y2, pressed ? kBoxSunken : kBoxRaised);
  uint32_t flags = TextFlags() | kTextCentreX;
  if (focused) {
    DrawFocusBox(active);
    flags |= FocusLookFor(active).text_flags;
  }
  port.SetFont(font);
  port.DrawText(x1 + (width - 1) / 2, y1 + (height - text_height) / 2, caption, flags);
}

// A box two pixels around the caption, kept inside the button.
void PushButton::DrawFocusBox(uint8_t active) {
  // A button 100 wide with a caption of 40 gets a box from x1 + 28 to x1 + 71, around text at 30
  // to 69.
  Rect box{static_cast<int16_t>(std::max<int32_t>(x1 + (width - text_width) / 2 - 2, x1)),
           static_cast<int16_t>(std::max<int32_t>(y1 + (height - text_height) / 2 - 2, y1)),
           static_cast<int16_t>(std::min<int32_t>(x1 + (width + text_width) / 2 + 1, x2)),
           static_cast<int16_t>(std::min<int32_t>(y1 + (height + text_height) / 2 + 1, y2))};
  port.DrawRectBox(&box, FocusLookFor(active).box_style);
}
