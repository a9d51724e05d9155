#pragma once
// "Backlight/Audio Test" {1, 16}: UP, DOWN, MENU and ENT step the backlight
// through full, half and off; LEFT and RIGHT step the volume, which is
// stored and applied at once. EXIT released restores the user's display
// settings and goes on with the factory test sequence.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "pages/test_sequencer.h"
#include "ui/window.h"

class BacklightAudioTestPage : public Window {
 public:
  enum State : int16_t { kFull = 0, kHalf = 1, kOff = 2 };
  static constexpr int16_t kVolumeStep = 102;
  static constexpr int16_t kFullBrightness = 10;
  static constexpr int16_t kHalfBrightness = 5;

  // The backlight's state is the display manager's at construction.
  explicit BacklightAudioTestPage(const RefPtr<TestSequencer>& sequencer);

  void CreateWidgets() override;
  // The stored volume with key and alarm sounds on, style 0, stored and
  // applied; the slider over 0..1024 in steps of 102.
  void Populate() override;
  // The frame and slider, then the backlight by state.
  void Draw() override;

  void OnKeyEnter(uint8_t pressed) override;
  void OnKeyUp(uint8_t pressed) override;
  void OnKeyDown(uint8_t pressed) override;
  void OnKeyMenu(uint8_t pressed) override;
  void OnKeyRight(uint8_t pressed) override { StepVolume(pressed, +1); }
  void OnKeyLeft(uint8_t pressed) override { StepVolume(pressed, -1); }
  void OnKeyExit(uint8_t pressed) override;

  int16_t BacklightState() const { return state_; }
  int16_t Volume() const { return volume_; }
  int16_t SliderValue() const;

 private:
  void SetState(int16_t state);
  void StepVolume(uint8_t pressed, int16_t direction);
  void StoreVolume();

  int16_t state_ = kFull;
  uint8_t backlight_on_ = 1;
  int16_t volume_ = 0;
  RefPtr<TestSequencer> sequencer_;
  RefPtr<Widget> slots_[2];
};

RefPtr<Window> MakeBacklightAudioTestInSequence(const RefPtr<TestSequencer>& sequencer);
