#include "widgets/keyed_control.h"

KeyedControl::KeyedControl(Point pos, uint32_t size, const GraphicsPort& port) : Control(pos, size, port) {
  keyed = 1;
}

uint8_t KeyedControl::SetEditing(uint8_t on) {
  editing = on;
  return editing;
}

void KeyedControl::LimitCaptionBox(int32_t* max_width, int32_t* max_height) const {
  if (side_label) {
    *max_width = width * side_label_width / 100 - 1;
  } else if (caption_above) {
    *max_height >>= 1;
  }
}
