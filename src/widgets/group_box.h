#pragma once
// A frame with its caption set into the top edge.

#include "widgets/widget.h"

class GroupBox : public Widget {
 public:
  using Widget::Widget;

  WidgetKind GetKind() const override { return kKindGroupBox; }
  void Draw(uint8_t active) override;
};
