#pragma once
// The start page of the factory test ("TEST" on the command line shows the
// test group, whose page holds it): `TestSequencer` writes a known set of
// factory defaults into the settings once, then opens the first test page.
// Every test page holds a counted reference to it and, when the tester
// leaves it with EXIT, calls `NextStep`, which opens the next page:
//
//   0 LCD contrast test {1, 15}    4 "Serial Port Test" {1, 17}
//   1 "Key Test" {1, 14}           5 "CAN Test Page" {1, 30} (models with a CAN bus)
//   2 "Backlight/Audio Test" {1, 16}  6 software information {1, 18}
//   3 the Sonar Test page {1, 1015}
//
// after step 6 the sequence starts again with step 0.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "ui/page_factory.h"
#include "ui/window.h"

class TestSequencer : public Window {
 public:
  static constexpr int16_t kSteps = 7;
  static constexpr int16_t kCanStep = 5;

  // The page of `PageFactory` {0, 1}: 480 x 480, step 0 next.
  explicit TestSequencer(const PageArguments& arguments);

  // The factory defaults, then the first step.
  void Populate() override;
  // Opens the page of the step the counter names (none outside 0..6; the
  // CAN step is skipped on a model without a CAN bus), then counts on; 7
  // and more wrap to 0.
  void NextStep();

  int16_t Step() const { return step_; }
  // Tests start the counter anywhere.
  void SetStep(int16_t step) { step_ = step; }

 private:
  int16_t step_ = 0;
};

// Each sequence page's maker: the page is built with a counted reference
// to the sequencer and pushed as a popup; null when it could not be made.
using SequencePageMaker = RefPtr<Window> (*)(const RefPtr<TestSequencer>& sequencer);

// The records every factory test starts from (the active preset's sonar
// records): the chart stopped at speed 8 over 0..60 without auto range, at
// ping speed 0; the first six Sonar Debug and first four Sonar Features
// bytes 0; no keel offset or speed calibration; chart colour mode 0; key and
// alarm sounds on, style 0, full volume; the built-in units. Each record is
// read, changed and set through its owner, which also applies it.
void WriteFactoryDefaults();

// True on a model with a CAN bus (NMEA 2000 level 1 or 2).
bool ModelHasCanBus();

RefPtr<Window> MakeTestSequencer(const PageArguments& arguments);
