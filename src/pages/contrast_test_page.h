#pragma once
// The LCD contrast test {1, 15}: four full-screen patterns (crosshair,
// stripes with text samples, plain, moving stripes) that the tester steps
// through with UP, DOWN and MENU, while LEFT and RIGHT move the contrast
// potentiometer with growing steps inside -300..300 and ENT switches the
// backlight. Made by the factory test sequencer (EXIT then goes on with the
// sequence) or by the page factory for "LCDTEST" (EXIT only closes it).

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "graphics/bitmap8.h"
#include "pages/test_sequencer.h"
#include "ui/page_factory.h"
#include "ui/window.h"

class ContrastTestPage : public Window {
 public:
  static constexpr int32_t kFirstMode = 1;
  static constexpr int32_t kLastMode = 4;
  static constexpr int16_t kPotLimit = 300;  // the pot stays inside -300..300
  static constexpr uint16_t kFirstStep = 3;
  static constexpr uint16_t kStepGrowth = 3;
  static constexpr uint16_t kStepGrowsBelow = 10;
  static constexpr uint32_t kAnimationMs = 100;
  static constexpr int32_t kPatternImage = 260;  // of image list 0
  static constexpr int32_t kPatternSize = 32;

  // Made by the page factory: not in sequence.
  explicit ContrastTestPage(const PageArguments& arguments);
  // Made by the sequencer.
  explicit ContrastTestPage(const RefPtr<TestSequencer>& sequencer);

  void Populate() override;
  // Starts the animation: event 0 in 100 ms.
  void Activate() override;
  // Event 0: the counter advances and the next event is asked for.
  void OnDeviceDatabaseNotice(uint32_t event) override;
  void Draw() override;

  void OnKeyEnter(uint8_t pressed) override;
  void OnKeyUp(uint8_t pressed) override;
  void OnKeyDown(uint8_t pressed) override;
  void OnKeyMenu(uint8_t pressed) override;
  void OnKeyLeft(uint8_t pressed) override;
  void OnKeyRight(uint8_t pressed) override;
  void OnKeyPages(uint8_t) override {}
  void OnKeyZoomIn(uint8_t) override {}
  void OnKeyZoomOut(uint8_t) override {}
  void OnKeyExit(uint8_t pressed) override;

  // Row k of the stripe pattern: 0xFF turned right by k bits in 32 (bit c
  // set: pixel c of the row is black).
  static uint32_t PatternRow(int32_t k);
  // The 32 x 32 pattern, its rows starting at `shift` (palette index 0 for a
  // set bit, 15 for a clear one).
  static void FillPattern(Bitmap8* image, uint32_t shift);

  int32_t Mode() const { return mode_; }
  uint16_t Counter() const { return counter_; }
  uint16_t StepSize() const { return step_; }
  uint8_t InSequence() const { return in_sequence_; }
  uint8_t BacklightState() const { return backlight_; }
  int16_t SliderValue() const;

 private:
  void SwitchBacklight(uint8_t on);
  void SetMode(int32_t mode);
  // One press of LEFT (+1) or RIGHT (-1): the pot moves by the step.
  void MovePot(int16_t direction);
  void DrawStripes(uint32_t shift);
  void DrawSamples();

  int32_t mode_ = 2;
  uint8_t in_sequence_ = 0;
  uint16_t counter_ = 0;
  uint8_t backlight_ = 1;
  Bitmap8 pattern_;
  uint16_t step_ = 0;
  int16_t direction_ = 0;  // +1 after LEFT, -1 after RIGHT
  uint8_t down_latch_ = 0;
  uint8_t menu_latch_ = 0;
  RefPtr<TestSequencer> sequencer_;
  RefPtr<Widget> slots_[1];
};

RefPtr<Window> MakeContrastTestPage(const PageArguments& arguments);
RefPtr<Window> MakeContrastTestInSequence(const RefPtr<TestSequencer>& sequencer);
