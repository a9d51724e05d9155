#pragma once
// The stored form of a tone sequence (the field of an alarm sound item): for
// each step a u16 kind and its parameters (tone: frequency, duration; loop
// start: none; loop end: count; envelope: attack, i16 peak, decay, i16
// sustain, release; sweep: start, end, duration), then the u16 value 5.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "foundation/stream.h"
#include "servers/tone_sequence.h"

// ReadToneSequence refused the list: a loop repeats for ever over a section
// that keeps no time.
constexpr int32_t kToneListSilentLoop = 1;

// Builds a new sequence from the stored form. Unknown kinds add nothing; a
// stream that ends inside a step keeps the steps before it; a sweep of 0 ms is
// dropped. Returns 0 with the sequence in `out`, or `kToneListSilentLoop`
// with `out` null: such a loop would spin at run time without producing
// sound, so the owner falls back to its built-in sound.
int32_t ReadToneSequence(Stream& stream, RefPtr<ToneSequence>* out);

// Writes the steps in list order, then the end mark.
Stream& WriteToneSequence(Stream& stream, const RefPtr<ToneSequence>& sequence);
