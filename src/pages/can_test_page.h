#pragma once
// "CAN Test Page" {1, 30}, the factory test's CAN step on models with a CAN
// bus: a "Test" button, the "CAN Status" field that asks for ENT, and the
// transmit and receive buffer fields. The page does nothing on the bus: ENT,
// LEFT and RIGHT take no action, so the buffer fields stay empty. UP, DOWN
// and MENU redraw, ZOUT toggles the backlight, EXIT goes on with the
// sequence.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "pages/test_sequencer.h"
#include "ui/window.h"

class CanTestPage : public Window {
 public:
  // Widget ids (descriptor ids).
  enum WidgetId : int16_t {
    kTestButton = 0, kStatusField = 1, kTitle = 2, kTransmitBox = 3, kReceiveBox = 4,
    kTx0Field = 5, kTx1Field = 6, kTx2Field = 7, kRx0Field = 8, kRx1Field = 9,
  };
  static constexpr int kWidgets = 10;

  explicit CanTestPage(const RefPtr<TestSequencer>& sequencer);

  void CreateWidgets() override;
  // Both state words cleared; "Press ENT Key" in "CAN Status".
  void Populate() override;

  void OnKeyEnter(uint8_t) override {}
  void OnKeyLeft(uint8_t) override {}
  void OnKeyRight(uint8_t) override {}
  void OnKeyUp(uint8_t pressed) override;
  void OnKeyDown(uint8_t pressed) override;
  void OnKeyMenu(uint8_t pressed) override;
  void OnKeyZoomOut(uint8_t pressed) override;
  void OnKeyExit(uint8_t pressed) override;

  // The text of a field, empty for a missing one.
  String FieldText(int16_t field) const;

 private:
  // What a test on the bus would keep; nothing sets them.
  uint32_t state_[2] = {0, 0};
  RefPtr<TestSequencer> sequencer_;
  RefPtr<Widget> slots_[kWidgets];
};

RefPtr<Window> MakeCanTestInSequence(const RefPtr<TestSequencer>& sequencer);
