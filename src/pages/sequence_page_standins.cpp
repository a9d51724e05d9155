#include "pages/sequence_page_standins.h"

namespace {

constexpr const char* kContrastTestName = "ContrastTestPage";

RefPtr<Window> Make(const RefPtr<TestSequencer>& sequencer, uint32_t id, const char* name) {
  const uint32_t key[2] = {1, id};
  return MakeDialog<SequencePageStandIn>(sequencer, key, name);
}

}  // namespace

SequencePageStandIn::SequencePageStandIn(const RefPtr<TestSequencer>& sequencer, const uint32_t key[2],
                                         const char* name, uint32_t size)
    : LabelledWindow(sequencer, key, name, size), sequencer_(sequencer) {}

SequencePageStandIn::SequencePageStandIn(const PageArguments& a, const char* name)
    : LabelledWindow(a, name, kFullScreen) {}

void SequencePageStandIn::OnKeyExit(uint8_t pressed) {
  if (pressed) return;
  if (sequencer_) sequencer_->NextStep();
  Dismiss();
}

RefPtr<Window> MakeContrastTestInSequence(const RefPtr<TestSequencer>& s) { return Make(s, 15, kContrastTestName); }
RefPtr<Window> MakeKeyTestInSequence(const RefPtr<TestSequencer>& s) { return Make(s, 14, "Key Test"); }
RefPtr<Window> MakeBacklightAudioTestInSequence(const RefPtr<TestSequencer>& s) {
  return Make(s, 16, "Backlight/Audio Test");
}
RefPtr<Window> MakeSerialPortTestInSequence(const RefPtr<TestSequencer>& s) { return Make(s, 17, "Serial Port Test"); }
RefPtr<Window> MakeCanTestInSequence(const RefPtr<TestSequencer>& s) { return Make(s, 30, "CAN Test Page"); }

RefPtr<Window> MakeContrastTestStandIn(const PageArguments& a) {
  return MakeRef<SequencePageStandIn>(a, kContrastTestName);
}
