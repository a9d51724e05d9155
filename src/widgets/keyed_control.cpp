/*
 * Holds what controls with an edit mode share: the edit flag, the room left for the caption, and
 * the caption drawn over a focus box or a plain one.
 */
#include "widgets/keyed_control.h"

KeyedControl::KeyedControl(Point pos, uint32_t size, const GraphicsPort& port) : Control(pos, size, port) {
  keyed = 1;
}

uint8_t KeyedControl::SetEditing(uint8_t on) {
  editing = on;
  return editing;
}

void KeyedControl::LimitCaptionBox(int32_t* max_width, int32_t* max_height) const {
  // A side label wins over caption_above when both are set. A 200-pixel control at 40 percent
  // gives 200 * 40 / 100 - 1 = 79.
  if (side_label) {
    *max_width = width * side_label_width / 100 - 1;
  } else if (caption_above) {
    *max_height >>= 1;
  }
}

void KeyedControl::DrawCaptionBox(uint8_t active, int32_t bottom, int32_t unfocused_style) {
  uint32_t flags = TextFlags();
  if (focused && focus_frame) {
    const FocusLook look = Look(active);
    port.DrawBox(x1, y1, x2, bottom, look.box_style);
    flags |= look.text_flags;
  } else {
    port.DrawBox(x1, y1, x2, bottom, unfocused_style);
  }
  port.SetFont(font);
  port.DrawText(x1 + 2, y1 + 2, caption, flags);
}
