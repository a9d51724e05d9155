/*
 * A test page that steps the backlight through its states and the audio volume through its range,
 * then moves the test sequence on. Key handlers change state_ through SetState, which only asks
 * for a redraw; Draw then applies the state to the lamp and panel. Volume changes take effect at
 * once, through StoreVolume and the slider. Leaving the page puts the user's display settings back
 * before the sequencer advances.
 */
#include "pages/backlight_audio_test_page.h"

#include "graphics/display_api.h"
#include "graphics/display_panel.h"
#include "servers/audio_proxy.h"
#include "servers/audio_settings.h"
#include "text/test_page_texts.h"
#include "widgets/step_slider.h"
#include "widgets/widget_kind.h"

namespace {

constexpr uint32_t kPageKey[2] = {1, 16};
constexpr uint32_t kScreenSize = 480 | (480u << 16);
constexpr int8_t kFont = 12;
constexpr int16_t kSlider = 0;

constexpr WidgetDescriptor kWidgetTable[] = {
    {kKindStepSlider, kSlider, -1, -1, -1, -1, 0, kFont, 0, 36, 152, 409, 81, &kAudioVolumeCaption, nullptr},
    {kKindWindowTitle, 1, -1, -1, -1, -1, 0, kFont, 0, 0, 0, 0, 0, &kBacklightAudioTestTitle, nullptr},
};

}  // namespace

BacklightAudioTestPage::BacklightAudioTestPage(const RefPtr<TestSequencer>& sequencer)
    : Window(sequencer, kPageKey, 0, kScreenSize, 1), sequencer_(sequencer) {
  GetBacklight(&backlight_on_);
  // A lit lamp starts as kFull whatever its actual level, so the first draw may change the
  // brightness.
  state_ = backlight_on_ ? kFull : kOff;
}

void BacklightAudioTestPage::CreateWidgets() {
  widgets = slots_;
  // Must agree with the number of rows in kWidgetTable, and slots_ must have room for that many.
  widget_count = 2;
  BuildWidgets(kWidgetTable);
}

void BacklightAudioTestPage::Populate() {
  focus = kSlider;
  AudioSettings settings;
  LoadAudioSettings(&settings);
  volume_ = static_cast<int16_t>(settings.volume);
  // Sent back at once, so the other fixed audio settings in StoreVolume apply from the start and
  // not only after the first volume step.
  StoreVolume();
  if (auto* slider = static_cast<StepSlider*>(WidgetAt(kSlider))) {
    slider->SetRange(0, static_cast<int16_t>(kMaxVolume));
    slider->SetStep(kVolumeStep);
    slider->SetValue(volume_);
  }
}

int16_t BacklightAudioTestPage::SliderValue() const {
  const auto* slider = static_cast<const StepSlider*>(WidgetAt(kSlider));
  return slider ? slider->GetValue() : -1;
}

void BacklightAudioTestPage::StoreVolume() {
  AudioProxy().SetSettings(AudioSettings{1, 1, 0, static_cast<uint32_t>(volume_)});
}

void BacklightAudioTestPage::Draw() {
  Window::Draw();
  // Runs on every redraw, so a redraw caused by a volume step also applies the current state to
  // the hardware again.
  switch (state_) {
    case kFull:
      SetBacklight(1);
      panel::SetBrightness(kFullBrightness);
      break;
    case kHalf:
      SetBacklight(1);
      panel::SetBrightness(kHalfBrightness);
      break;
    default:
      SetBacklight(0);
      panel::SetBrightness(0);
      break;
  }
}

void BacklightAudioTestPage::SetState(int16_t state) {
  state_ = state;
  InvalidateAll();
}

void BacklightAudioTestPage::OnKeyEnter(uint8_t pressed) {
  if (pressed) return;
  backlight_on_ = backlight_on_ ? 0 : 1;
  SetState(backlight_on_ ? kFull : kOff);
}

void BacklightAudioTestPage::OnKeyUp(uint8_t pressed) {
  // The states are ordered with kFull lowest and kOff highest. Up moves one towards kFull and
  // wraps from there to kOff; OnKeyDown goes round the other way. Both handlers depend on that
  // order.
  if (pressed) SetState(static_cast<int16_t>(state_ <= kFull ? kOff : state_ - 1));
}

void BacklightAudioTestPage::OnKeyDown(uint8_t pressed) {
  if (pressed) SetState(static_cast<int16_t>(state_ >= kOff ? kFull : state_ + 1));
}

void BacklightAudioTestPage::OnKeyMenu(uint8_t pressed) {
  if (!pressed) SetState(kFull);
}

void BacklightAudioTestPage::StepVolume(uint8_t pressed, int16_t direction) {
  if (!pressed) {
    // Releasing the key clears the latch, so a new press at the end of the range can beep again.
    beep_latch = 0;
    return;
  }
  const int16_t end = direction > 0 ? static_cast<int16_t>(kMaxVolume) : 0;
  if (volume_ == end) {
    BeepOnce();
    return;
  }
  // Worked out in 32 bits and clamped before narrowing. From a volume smaller than one step, a
  // step down goes negative and is raised to 0; a step up past the maximum lands exactly on it.
  int32_t next = volume_ + direction * kVolumeStep;
  if (direction > 0 && next > end) next = end;
  if (direction < 0 && next < end) next = end;
  volume_ = static_cast<int16_t>(next);
  StoreVolume();
  if (auto* slider = static_cast<StepSlider*>(WidgetAt(kSlider))) slider->SetValue(volume_);
  InvalidateAll();
}

void BacklightAudioTestPage::OnKeyExit(uint8_t pressed) {
  if (pressed) return;
  ToggleBacklight();
  DisplaySettings settings;
  LoadDisplaySettings(&settings);
  SaveDisplaySettings(&settings);
  // Writing the settings back sets the level but switches the lamp only when
  // the level changes: the user's lamp comes back with their level.
  SetBacklight(settings.backlight != 0 ? 1 : 0);
  // The sequencer is called first because sequencer_ belongs to the page that Dismiss closes.
  sequencer_->NextStep();
  Dismiss();
}

RefPtr<Window> MakeBacklightAudioTestInSequence(const RefPtr<TestSequencer>& sequencer) {
  return MakeDialog<BacklightAudioTestPage>(sequencer);
}
