/*
 * Builds tone sequences one step at a time. The typed adders share one template that allocates the
 * step and moves it into the list, while Append takes a step that already exists.
 */
#include "servers/tone_sequence.h"

#include <utility>

// Defined in this source and not in the header, so the adders that use it must be defined here
// too.
template <class T, class... Args>
bool ToneSequence::Add(Args... args) {
  RefPtr<T> step = MakeRef<T>(args...);
  if (!step) return false;
  steps_.PushBack(std::move(step));
  return true;
}

bool ToneSequence::AddTone(uint16_t frequency, uint16_t duration) {
  return Add<ToneStepTone>(frequency, duration);
}

bool ToneSequence::AddLoopStart() { return Add<ToneStepLoopStart>(); }

bool ToneSequence::AddLoopEnd(uint16_t count) { return Add<ToneStepLoopEnd>(count); }

bool ToneSequence::AddEnvelope(uint16_t attack, int16_t peak, uint16_t decay, int16_t sustain, uint16_t release) {
  return Add<ToneStepEnvelope>(attack, peak, decay, sustain, release);
}

bool ToneSequence::AddSweep(uint16_t start, uint16_t end, uint16_t duration) {
  return Add<ToneStepSweep>(start, end, duration);
}

void ToneSequence::Append(RefPtr<ToneStep> step) { steps_.PushBack(std::move(step)); }

RefPtr<ToneSequence> MakeToneSequence() { return MakeRef<ToneSequence>(); }
