#pragma once
// The built-in alarm sounds: three variants for each of the 17 alarm kinds
// (the user picks the variant in the sound settings).

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "servers/tone_records.h"
#include "servers/tone_sequence.h"

constexpr uint32_t kAlarmKindCount = 17;
constexpr uint32_t kAlarmSoundVariantCount = 3;

// The static list of a kind's variant; a kind outside 0..16 or a variant
// outside 0..2 is taken as 0.
const ToneRecord* AlarmSoundRecords(uint32_t kind, uint32_t variant);

// A new sequence holding that list's steps (null when the heap is exhausted).
void BuildAlarmSound(uint32_t kind, uint32_t variant, RefPtr<ToneSequence>* out);
