#pragma once
// The static form of the built-in sounds: arrays of 12-byte records ended by
// a record of kind 5. A tone takes its frequency from `a` and its length from
// `c`, a loop end its count from `d`, a sweep `a` to `b` in `c` ms. There is
// no room for an envelope's five values, so an envelope record is skipped.

#include <cstdint>

#include "servers/tone_sequence.h"

struct ToneRecord {
  uint32_t kind;
  uint16_t a;
  uint16_t b;
  uint16_t c;
  uint16_t d;
};
static_assert(sizeof(ToneRecord) == 12);

namespace tone_records {

constexpr ToneRecord Tone(uint16_t frequency, uint16_t ms) { return {kToneStepTone, frequency, 0, ms, 0}; }
constexpr ToneRecord Rest(uint16_t ms) { return Tone(0, ms); }
constexpr ToneRecord Loop() { return {kToneStepLoopStart, 0, 0, 0, 0}; }
constexpr ToneRecord Again(uint16_t count = kLoopForEver) { return {kToneStepLoopEnd, 0, 0, 0, count}; }
constexpr ToneRecord Sweep(uint16_t from, uint16_t to, uint16_t ms) { return {kToneStepSweep, from, to, ms, 0}; }
constexpr ToneRecord End() { return {kToneListEnd, 0, 0, 0, 0}; }

}  // namespace tone_records

// Appends the steps of a record list up to its end record.
void AppendToneRecords(const ToneRecord* records, ToneSequence* sequence);

// The three composed tunes (variant 2 of the deep, shallow and zone alarms).
extern const ToneRecord kSlowTune[];
extern const ToneRecord kRunningTune[];
extern const ToneRecord kLowTune[];
