#pragma once
// "Key Test" {1, 14}: one button per key of the unit; each shows pressed
// while its key is down. EXIT released goes on with the factory test
// sequence.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "pages/test_sequencer.h"
#include "ui/window.h"

class KeyTestPage : public Window {
 public:
  // Button ids (descriptor ids) of the keys.
  enum Button : int16_t {
    kUpButton = 1, kLeftButton, kRightButton, kDownButton, kZoomOutButton, kZoomInButton, kPagesButton,
    kWaypointButton, kMenuButton, kExitButton, kEnterButton, kPowerButton,
  };
  static constexpr int kWidgets = 13;  // the title and the twelve buttons

  explicit KeyTestPage(const RefPtr<TestSequencer>& sequencer);

  void CreateWidgets() override;
  // No focus, no edit mode; the waypoint key's button reads "ALRM".
  void Populate() override;

  void OnKeyUp(uint8_t pressed) override { Show(kUpButton, pressed); }
  void OnKeyLeft(uint8_t pressed) override { Show(kLeftButton, pressed); }
  void OnKeyRight(uint8_t pressed) override { Show(kRightButton, pressed); }
  void OnKeyDown(uint8_t pressed) override { Show(kDownButton, pressed); }
  void OnKeyZoomOut(uint8_t pressed) override { Show(kZoomOutButton, pressed); }
  void OnKeyZoomIn(uint8_t pressed) override { Show(kZoomInButton, pressed); }
  void OnKeyPages(uint8_t pressed) override { Show(kPagesButton, pressed); }
  void OnKeyWaypoint(uint8_t pressed) override { Show(kWaypointButton, pressed); }
  void OnKeyMenu(uint8_t pressed) override { Show(kMenuButton, pressed); }
  void OnKeyEnter(uint8_t pressed) override { Show(kEnterButton, pressed); }
  void OnKeyPower(uint8_t pressed) override { Show(kPowerButton, pressed); }
  void OnKeyExit(uint8_t pressed) override;

  // Whether the button of `id` shows pressed.
  bool Pressed(int16_t id) const;

 private:
  void Show(int16_t button, uint8_t pressed);

  RefPtr<TestSequencer> sequencer_;
  RefPtr<Widget> slots_[kWidgets];
};

RefPtr<Window> MakeKeyTestInSequence(const RefPtr<TestSequencer>& sequencer);
