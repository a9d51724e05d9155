#include "widgets/group_box.h"

#include "graphics/box_draw.h"

void GroupBox::Draw(uint8_t) {
  if (!visible) return;
  if (text_width <= 0) {
    port.DrawBox(x1, y1, x2, y2, kBoxGroove);
    return;
  }
  // A caption wider than the box keeps the frame's right end.
  if (text_width + 5 >= width) text_width = static_cast<int16_t>(width - 6);
  const int32_t frame_top = y1 + text_height / 2;
  port.DrawBox(x1, frame_top, x2, y2, kBoxGroove);
  port.DrawBox(x1 + 4, frame_top, x1 + text_width + 5, frame_top + 2, kBoxFill);
  port.SetFont(font);
  port.DrawText(x1 + 5, y1 + 1, caption, TextFlags());
}
