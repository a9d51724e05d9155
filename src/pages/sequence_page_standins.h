#pragma once
// First forms of the factory test pages that the sequencer opens (the
// serial port and CAN tests): each a 480 x 480 labelled window
// (ui/labelled_window.h) titled with its page's name, holding a counted
// reference to the sequencer; EXIT released asks the sequencer for the next
// step, then the page dismisses itself.

#include "foundation/ref_ptr.h"
#include "pages/test_sequencer.h"
#include "ui/labelled_window.h"

class SequencePageStandIn : public LabelledWindow {
 public:
  static constexpr uint32_t kFullScreen = 480 | (480u << 16);

  // Made by the sequencer: a dialog of it of `size`, centred.
  SequencePageStandIn(const RefPtr<TestSequencer>& sequencer, const uint32_t key[2], const char* name,
                      uint32_t size = kFullScreen);
  void OnKeyExit(uint8_t pressed) override;

 private:
  RefPtr<TestSequencer> sequencer_;
};

RefPtr<Window> MakeSerialPortTestInSequence(const RefPtr<TestSequencer>& sequencer);
RefPtr<Window> MakeCanTestInSequence(const RefPtr<TestSequencer>& sequencer);
