#pragma once
// "NMEA Test Page" {1, 31}: two lists, "PGN Send" and "PGN Received", and a
// "Test" button. LEFT and RIGHT choose a list, ENT empties it, UP and DOWN
// move its selection; MENU adds "1234" to "PGN Send" and takes the
// selection of "PGN Received" to its end. The page does nothing on the bus,
// and no step of the factory test opens it: made from a sequencer, EXIT goes
// on with the sequence, else EXIT only closes it.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "pages/test_sequencer.h"
#include "ui/page_factory.h"
#include "ui/window.h"

class ListBox;

class NmeaTestPage : public Window {
 public:
  // Widget ids (descriptor ids).
  enum WidgetId : int16_t { kTestButton = 0, kSendList = 1, kReceivedList = 2, kTitle = 3 };
  static constexpr int kWidgets = 4;
  // The active list.
  static constexpr uint8_t kReceivedActive = 0;
  static constexpr uint8_t kSendActive = 1;

  // Made by the page factory: no sequencer.
  explicit NmeaTestPage(const PageArguments& arguments);
  // Made by the sequencer.
  explicit NmeaTestPage(const RefPtr<TestSequencer>& sequencer);

  void CreateWidgets() override;
  // "PGN Send" active.
  void Populate() override;

  void OnKeyLeft(uint8_t pressed) override;
  void OnKeyRight(uint8_t pressed) override;
  void OnKeyEnter(uint8_t pressed) override;
  void OnKeyUp(uint8_t pressed) override;
  void OnKeyDown(uint8_t pressed) override;
  void OnKeyMenu(uint8_t pressed) override;
  void OnKeyZoomOut(uint8_t pressed) override;
  void OnKeyExit(uint8_t pressed) override;

  uint8_t ActiveList() const { return active_; }
  // A list by its id; null when it was not made.
  ListBox* List(int16_t id) const;

 private:
  ListBox* Active() const { return List(active_ == kSendActive ? kSendList : kReceivedList); }

  uint8_t active_ = kSendActive;
  RefPtr<TestSequencer> sequencer_;
  RefPtr<Widget> slots_[kWidgets];
};

RefPtr<Window> MakeNmeaTestPage(const PageArguments& arguments);
RefPtr<Window> MakeNmeaTestInSequence(const RefPtr<TestSequencer>& sequencer);
