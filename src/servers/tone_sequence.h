#pragma once
// Every sound of the unit, from a key beep to an alarm tune, is a list of
// steps that the Audio server synthesises: tones, rests (tones of 0 Hz),
// frequency sweeps, envelope settings and loop marks.
//
// Steps are counted heap nodes linked in a `RefList`; a `ToneSequence` is
// shared through `RefPtr<ToneSequence>`, so a sound can go on playing while
// its builder lets go of it.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "kernel/ref_list.h"

// Step kinds, as stored. 5 only ends a stored or static list; no step has it.
enum ToneStepKind : uint32_t {
  kToneStepTone = 0,
  kToneStepLoopStart = 1,
  kToneStepLoopEnd = 2,
  kToneStepEnvelope = 3,
  kToneStepSweep = 4,
};
constexpr uint32_t kToneListEnd = 5;

// A loop end with this count repeats for ever (as do 0 and 1).
constexpr uint16_t kLoopForEver = 65535;

class ToneStep : public RefPairHolder {
 public:
  uint32_t Kind() const { return kind_; }
  ToneStep* NextStep() const { return static_cast<ToneStep*>(Next()); }

  // The step as its kind's class, or null when it is of another kind.
  template <class T>
  const T* As() const {
    return kind_ == T::kKind ? static_cast<const T*>(this) : nullptr;
  }

 protected:
  explicit ToneStep(uint32_t kind) : kind_(kind) {}

 private:
  uint32_t kind_;
};

// A sine tone with the current envelope; 0 Hz is a rest of the same length.
struct ToneStepTone : ToneStep {
  static constexpr uint32_t kKind = kToneStepTone;
  ToneStepTone(uint16_t f, uint16_t ms) : ToneStep(kKind), frequency(f), duration(ms) {}
  uint16_t frequency;  // Hz
  uint16_t duration;   // ms
};

struct ToneStepLoopStart : ToneStep {
  static constexpr uint32_t kKind = kToneStepLoopStart;
  ToneStepLoopStart() : ToneStep(kKind) {}
};

// Goes back to the latest loop start: counts of 2 and more play the section
// that many times; 0, 1 and `kLoopForEver` repeat it for ever.
struct ToneStepLoopEnd : ToneStep {
  static constexpr uint32_t kKind = kToneStepLoopEnd;
  explicit ToneStepLoopEnd(uint16_t n) : ToneStep(kKind), count(n) {}
  uint16_t count;
};

// The envelope of the tones that follow; levels are 0..1024 of full scale.
struct ToneStepEnvelope : ToneStep {
  static constexpr uint32_t kKind = kToneStepEnvelope;
  ToneStepEnvelope(uint16_t attack_ms, int16_t peak_level, uint16_t decay_ms, int16_t sustain_level,
                   uint16_t release_ms)
      : ToneStep(kKind),
        attack(attack_ms),
        peak(peak_level),
        decay(decay_ms),
        sustain(sustain_level),
        release(release_ms) {}
  uint16_t attack;  // ms
  int16_t peak;
  uint16_t decay;  // ms
  int16_t sustain;
  uint16_t release;  // ms
};

// A tone whose frequency moves linearly from `start` to `end` Hz.
struct ToneStepSweep : ToneStep {
  static constexpr uint32_t kKind = kToneStepSweep;
  ToneStepSweep(uint16_t from, uint16_t to, uint16_t ms) : ToneStep(kKind), start(from), end(to), duration(ms) {}
  uint16_t start;
  uint16_t end;
  uint16_t duration;  // ms
};

class ToneSequence {
 public:
  ToneSequence() = default;
  ToneSequence(const ToneSequence&) = delete;
  ToneSequence& operator=(const ToneSequence&) = delete;

  // Each adds one step at the end; false when the heap cannot hold it.
  bool AddTone(uint16_t frequency, uint16_t duration);
  bool AddRest(uint16_t duration) { return AddTone(0, duration); }
  bool AddLoopStart();
  bool AddLoopEnd(uint16_t count);
  bool AddEnvelope(uint16_t attack, int16_t peak, uint16_t decay, int16_t sustain, uint16_t release);
  bool AddSweep(uint16_t start, uint16_t end, uint16_t duration);
  // Adds a step built elsewhere (nothing for null).
  void Append(RefPtr<ToneStep> step);

  ToneStep* First() const { return static_cast<ToneStep*>(steps_.Head()); }
  // The step after `step`, or the first step when `step` is null.
  ToneStep* StepAfter(const ToneStep* step) const { return step ? step->NextStep() : First(); }
  int32_t Count() const { return steps_.Count(); }
  void Clear() { steps_.Clear(); }

 private:
  template <class T, class... Args>
  bool Add(Args... args);

  RefList steps_;
};

// A new empty sequence, or null when the heap is exhausted.
RefPtr<ToneSequence> MakeToneSequence();
