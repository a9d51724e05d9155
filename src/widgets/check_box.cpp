/*
 * Flips a flag when the key is released; the flag picks the image.
 */
#include "widgets/check_box.h"

#include "graphics/builtin_images.h"

void CheckBox::OnKeyEnter(uint8_t key_down) {
  if (!key_down) is_checked = !is_checked;
}

int32_t CheckBox::MarkImage() const { return is_checked ? kImageCheckBoxOn : kImageCheckBoxOff; }
