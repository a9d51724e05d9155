/*
 * Builds both test pages through one helper, which joins the page number to a leading 1 as the
 * window key. Each page keeps the sequencer it was made from and calls it when EXIT is released.
 */
#include "pages/sequence_page_standins.h"

namespace {

RefPtr<Window> Make(const RefPtr<TestSequencer>& sequencer, uint32_t id, const char* name) {
  const uint32_t key[2] = {1, id};
  return MakeDialog<SequencePageStandIn>(sequencer, key, name);
}

}  // namespace

SequencePageStandIn::SequencePageStandIn(const RefPtr<TestSequencer>& sequencer, const uint32_t key[2],
                                         const char* name, uint32_t size)
    : LabelledWindow(sequencer, key, name, size), sequencer_(sequencer) {}

void SequencePageStandIn::OnKeyExit(uint8_t pressed) {
  // Only the release counts, so one push of EXIT asks for one step.
  if (pressed) return;
  sequencer_->NextStep();
  Dismiss();
}

RefPtr<Window> MakeSerialPortTestInSequence(const RefPtr<TestSequencer>& s) { return Make(s, 17, "Serial Port Test"); }
RefPtr<Window> MakeCanTestInSequence(const RefPtr<TestSequencer>& s) { return Make(s, 30, "CAN Test Page"); }
