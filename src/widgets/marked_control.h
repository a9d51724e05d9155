#pragma once
// What check boxes and radio buttons share: a mark image before the caption,
// a focus box around the caption, and the help callout anchored at the end
// of the caption.

#include <cstdint>

#include "widgets/control.h"

class MarkedControl : public Control {
 public:
  using Control::Control;

  void Draw(uint8_t active) override;
  void ShowHelp() override;

 protected:
  // The image of the mark in its current state.
  virtual int32_t MarkImage() const = 0;
};
