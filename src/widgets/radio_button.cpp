/*
 * Selection changes on the key's release, copied from the focus flag.
 */
#include "widgets/radio_button.h"

#include "graphics/builtin_images.h"

void RadioButton::OnKeyEnter(uint8_t key_down) {
  if (!key_down) selected = focused;
}

int32_t RadioButton::MarkImage() const { return selected ? kImageRadioOn : kImageRadioOff; }
