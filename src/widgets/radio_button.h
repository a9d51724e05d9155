#pragma once
// A radio button. The window hands ENT to every member of the button's
// radio group, and each takes its own focus flag as its selection, so the
// focused member becomes selected and the others clear.

#include <cstdint>

#include "widgets/marked_control.h"

class RadioButton : public MarkedControl {
 public:
  using MarkedControl::MarkedControl;

  WidgetKind GetKind() const override { return kKindRadioButton; }
  void OnKeyEnter(uint8_t key_down) override;

  uint8_t selected = 0;

 protected:
  int32_t MarkImage() const override;
};
