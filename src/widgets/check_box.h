#pragma once
// A check box: ENT toggles it when the key comes up.

#include <cstdint>

#include "widgets/marked_control.h"

class CheckBox : public MarkedControl {
 public:
  using MarkedControl::MarkedControl;

  WidgetKind GetKind() const override { return kKindCheckBox; }
  void OnKeyEnter(uint8_t key_down) override;

  uint8_t is_checked = 0;

 protected:
  int32_t MarkImage() const override;
};
