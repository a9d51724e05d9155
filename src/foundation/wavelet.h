#pragma once
// An integer four-tap (Daubechies) wavelet transform, and the decoder of
// wavelet-compressed sample columns.
//
// Taps are in 1/256 and every sum is shifted right by 8, so a forward and an
// inverse step give back the input to within a few units of rounding (the
// rounded taps keep about 99.9 % of the energy).

#include <cstdint>

#include "foundation/ref_ptr.h"

class Stream;

// One periodic level on n values (n below 4 changes nothing). Forward puts
// the n/2 smooth values in the first half and the n/2 detail values in the
// second; inverse rebuilds the n values from the two halves.
void WaveletStep(int32_t* data, uint32_t n, bool forward);

// All levels: forward n, n/2 ... down to 4; inverse 4, 8 ... up to n.
void WaveletTransform(int32_t* data, uint32_t n, bool forward);

// The column's samples are transformed in blocks of this many values.
constexpr uint32_t kWaveletBlock = 1024;

// Decodes a column of `sample_count` bytes from `byte_count` bytes of the
// stream: a u32 quantiser q, then codes (bit 7 set: a run of (code & 127) + 1
// zero coefficients; else the coefficient (code - 64) x q), inverse
// transformed block by block and scaled down to bytes (below 8 gives 0, 256
// and up give 255). A column that is not a whole number of blocks is padded
// with zero coefficients. *out is the new byte block (null when the heap has
// no room); the same block is returned.
RefPtr<uint8_t> DecodeWaveletColumn(RefPtr<uint8_t>* out, Stream* stream, uint32_t byte_count, uint32_t sample_count);
