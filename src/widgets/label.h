#pragma once
// A line of static text, left-aligned, centred or right-aligned in its box.

#include <cstdint>

#include "widgets/widget.h"

enum LabelAlignment : uint32_t { kAlignLeft = 0, kAlignCentre = 1, kAlignRight = 2 };

class Label : public Widget {
 public:
  using Widget::Widget;

  WidgetKind GetKind() const override { return kKindLabel; }
  void Draw(uint8_t active) override;

  uint32_t alignment = kAlignLeft;  // the descriptor's style byte
};
