/*
 * Sends LEFT and RIGHT to the focused slider, and lets them move the focus when the focused
 * control is something else. A step the slider accepts is reported through OnControlAction, where
 * the derived page stores it; closing marks the page's settings item as changed, whether or not a
 * value was altered.
 */
#include "pages/settings/slider_keys_page.h"

#include "services/data_storage.h"
#include "widgets/step_slider.h"

SliderKeysPage::SliderKeysPage(const PageArguments& a, uint32_t size, uint32_t item)
    : Window(a.key, 0, size, 1, a.parent, a.mutex, a.port, a.factory, a.language), item_(item) {
  focusable = 1;
}

StepSlider* SliderKeysPage::FocusedSlider() const {
  Control* focused = FocusedControl();
  return focused && focused->GetKind() == kKindStepSlider ? static_cast<StepSlider*>(focused) : nullptr;
}

void SliderKeysPage::SliderKey(uint8_t pressed, uint32_t direction) {
  StepSlider* slider = FocusedSlider();
  if (!slider) {
    MoveFocus(pressed, direction);
    return;
  }
  // The slider's handlers return true for a key they did not use.
  const bool unused = direction == kFocusLeft ? slider->OnKeyLeft(pressed) : slider->OnKeyRight(pressed);
  if (unused) {
    BeepOnce();
    return;
  }
  beep_latch = 0;
  // The slider sees press and release, but only the press is reported, so one step is stored once.
  if (!pressed) return;
  OnControlAction(static_cast<uint16_t>(focus));
  Invalidate();
}

// A slider has no edit mode: ENT on it is refused, once per press.
void SliderKeysPage::OnKeyEnter(uint8_t pressed) {
  if (!FocusedSlider()) {
    Window::OnKeyEnter(pressed);
  } else if (pressed) {
    beep_latch = 0;
  } else {
    BeepOnce();
  }
}

void SliderKeysPage::Dismiss() {
  if (dismissed) return;
  Window::Dismiss();
  DataStorage::MarkItemChanged(&item_, 0);
}
