#pragma once
// What the Screen and Sounds pages share: LEFT and RIGHT go straight to a
// focused slider, without edit mode; a key the slider does not use beeps
// once per press, a used press runs the page's action for the slider and
// redraws the page. ENT released on a slider beeps once. On any other
// control the base keys apply. Closing the page marks its settings item as
// changed; every change was stored when it was made.

#include <cstdint>

#include "ui/page_factory.h"
#include "ui/window.h"

class StepSlider;

class SliderKeysPage : public Window {
 public:
  // A popup of `size` (w | h << 16) centred on the screen, whose `Dismiss`
  // marks `item`.
  SliderKeysPage(const PageArguments& arguments, uint32_t size, uint32_t item);

  void OnKeyLeft(uint8_t pressed) override { SliderKey(pressed, kFocusLeft); }
  void OnKeyRight(uint8_t pressed) override { SliderKey(pressed, kFocusRight); }
  void OnKeyEnter(uint8_t pressed) override;
  // The base dismiss, then the item marked as changed (once).
  void Dismiss() override;

 protected:
  // The focused control when it is a slider, else null.
  StepSlider* FocusedSlider() const;

 private:
  void SliderKey(uint8_t pressed, uint32_t direction);

  uint32_t item_;
};
