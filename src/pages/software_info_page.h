#pragma once
// The last page of the factory test sequence {1, 18}: the software identity
// in large type (the serial line only on models with NMEA 2000), on the
// card-test page's widgets with both fields hidden and the title
// "Software Information". EXIT released goes on with the sequence (back to
// its first step); ZOUT pressed resets the unit to its factory state and
// powers it off.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "pages/test_sequencer.h"
#include "ui/window.h"

class SoftwareInfoPage : public Window {
 public:
  static constexpr int32_t kLineFont = 19;
  static constexpr int16_t kCentreX = 240;

  explicit SoftwareInfoPage(const RefPtr<TestSequencer>& sequencer);

  void CreateWidgets() override;
  // Both fields hidden, the title in the window's language, no focus.
  void Populate() override;
  void Draw() override;
  void OnActivate() override { InvalidateAll(); }
  void OnKeyExit(uint8_t pressed) override;
  void OnKeyZoomOut(uint8_t pressed) override;
  void OnKeyUp(uint8_t pressed) override { RedrawOnRelease(pressed); }
  void OnKeyDown(uint8_t pressed) override { RedrawOnRelease(pressed); }
  void OnKeyRight(uint8_t pressed) override { RedrawOnRelease(pressed); }
  void OnKeyMenu(uint8_t pressed) override { RedrawOnRelease(pressed); }
  void OnKeyLeft(uint8_t) override {}
  void OnKeyPages(uint8_t) override {}
  void OnKeyEnter(uint8_t) override {}

  // The tops of the lines for a software name `height` pixels high in the
  // line font: serial, name, version, build text, build date.
  static void LineTops(int16_t height, int16_t tops[5]);

 private:
  static constexpr int kWidgets = 3;

  void RedrawOnRelease(uint8_t pressed);

  RefPtr<TestSequencer> sequencer_;
  RefPtr<Widget> slots_[kWidgets];
};

RefPtr<Window> MakeSoftwareInfoPage(const RefPtr<TestSequencer>& sequencer);
