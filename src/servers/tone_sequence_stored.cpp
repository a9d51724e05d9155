/*
 * Converts tone sequences to and from their stored words. Reading takes a kind, then as many words
 * as the parameter table gives for it, builds the step, and passes it through a loop check before
 * it joins the sequence. Writing walks the steps and must emit the parameters in the order in
 * which StepOfWords takes them.
 */
#include "servers/tone_sequence_stored.h"

#include <utility>

namespace {

// Stored u16 parameters per step kind.
constexpr int kParameterCount[] = {2, 0, 1, 5, 3};
// Size of the word buffer in ReadToneSequence; it must not be less than the largest entry of
// kParameterCount.
constexpr int kMostParameters = 5;

// True when all n words were read (a stream that runs out leaves them).
bool ReadWords(Stream& stream, uint16_t* words, int n) {
  // Success is judged by how far the position moved, 2 bytes for each word. With n = 0, as for a
  // loop start, nothing moves and the result is true.
  int32_t before = stream.ReadPosition();
  for (int i = 0; i < n; ++i) stream.ReadU16(words[i]);
  return stream.ReadPosition() - before == 2 * n;
}

RefPtr<ToneStep> StepOfWords(uint16_t kind, const uint16_t* w) {
  switch (kind) {
    case kToneStepTone:
      return MakeRef<ToneStepTone>(w[0], w[1]);
    case kToneStepLoopStart:
      return MakeRef<ToneStepLoopStart>();
    case kToneStepLoopEnd:
      return MakeRef<ToneStepLoopEnd>(w[0]);
    case kToneStepEnvelope:
      return MakeRef<ToneStepEnvelope>(w[0], static_cast<int16_t>(w[1]), w[2], static_cast<int16_t>(w[3]), w[4]);
    // Only sweeps get here, because ReadToneSequence skips larger kinds first. A new kind needs
    // its own case.
    default:
      return MakeRef<ToneStepSweep>(w[0], w[1], w[2]);
  }
}

// Watches the loop sections of a list as it is read: a loop that repeats for
// ever over steps that keep no time (envelopes, marks, 0 ms rests) would
// spin at run time without ever producing a buffer.
class SilentLoopCheck {
 public:
  // False when the step closes such a loop.
  bool Accept(const ToneStep& step) {
    if (step.Kind() == kToneStepLoopStart) {
      // A new loop start discards what was noted before it, since a loop end goes back to the
      // latest start only.
      in_loop_ = true;
      keeps_time_ = false;
    } else if (const auto* end = step.As<ToneStepLoopEnd>()) {
      // Loops with a finite count pass even when silent, because they come to an end.
      return !(in_loop_ && !keeps_time_ && RepeatsForEver(end->count));
    } else if (KeepsTime(step)) {
      keeps_time_ = true;
    }
    return true;
  }

 private:
  static bool RepeatsForEver(uint16_t count) { return count <= 1 || count == kLoopForEver; }
  static bool KeepsTime(const ToneStep& step) {
    if (const auto* tone = step.As<ToneStepTone>()) return tone->frequency != 0 || tone->duration != 0;
    // The duration needs no test here: ReadToneSequence drops sweeps of 0 ms before it calls
    // Accept.
    return step.Kind() == kToneStepSweep;
  }

  bool in_loop_ = false;
  bool keeps_time_ = false;
};

bool IsEmptySweep(const ToneStep& step) {
  const auto* sweep = step.As<ToneStepSweep>();
  return sweep && sweep->duration == 0;
}

void WriteStep(Stream& stream, const ToneStep& step) {
  stream.WriteU16(static_cast<uint16_t>(step.Kind()));
  if (const auto* tone = step.As<ToneStepTone>()) {
    stream.WriteU16(tone->frequency).WriteU16(tone->duration);
  } else if (const auto* end = step.As<ToneStepLoopEnd>()) {
    stream.WriteU16(end->count);
  } else if (const auto* envelope = step.As<ToneStepEnvelope>()) {
    stream.WriteU16(envelope->attack).WriteI16(envelope->peak).WriteU16(envelope->decay);
    stream.WriteI16(envelope->sustain).WriteU16(envelope->release);
  } else if (const auto* sweep = step.As<ToneStepSweep>()) {
    stream.WriteU16(sweep->start).WriteU16(sweep->end).WriteU16(sweep->duration);
  }
}

}  // namespace

int32_t ReadToneSequence(Stream& stream, RefPtr<ToneSequence>* out) {
  RefPtr<ToneSequence> sequence = MakeToneSequence();
  SilentLoopCheck check;
  uint16_t kind = 0;
  uint16_t words[kMostParameters] = {};
  while (sequence && ReadWords(stream, &kind, 1) && kind != kToneListEnd) {
    // Also keeps the index into kParameterCount within its five entries.
    if (kind > kToneStepSweep) continue;
    if (!ReadWords(stream, words, kParameterCount[kind])) break;
    RefPtr<ToneStep> step = StepOfWords(kind, words);
    // Dropped before the check, so that an empty sweep cannot make a loop look timed: loop start,
    // sweep of 0 ms, loop end 65535 is still refused.
    if (!step || IsEmptySweep(*step)) continue;
    if (!check.Accept(*step)) {
      *out = nullptr;
      return kToneListSilentLoop;
    }
    sequence->Append(std::move(step));
  }
  *out = std::move(sequence);
  return 0;
}

Stream& WriteToneSequence(Stream& stream, const RefPtr<ToneSequence>& sequence) {
  if (sequence) {
    for (const ToneStep* step = sequence->First(); step; step = step->NextStep()) WriteStep(stream, *step);
  }
  // A null sequence is stored as the end mark alone and reads back as an empty sequence, not as
  // null.
  return stream.WriteU16(kToneListEnd);
}
