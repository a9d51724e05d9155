#pragma once
// A fixed-point fast Fourier transform on integer samples, with a Hann window.
//
// Twiddle factors come from a sine table of 2^18 entries in Q13 (8192 = 1.0),
// built on the first transform; the products are 64-bit and shifted back by
// 13, so a transform of n points grows its values by up to n.

#include <cstdint>

constexpr int kFftMaxLog2 = 18;

// In-place forward transform of n = 2^log2n complex values (re[k], im[k]).
// Returns 0, or -1 and changes nothing when log2n is negative or n exceeds 2^18.
int FixedFft(int32_t* re, int32_t* im, int32_t log2n);

// As FixedFft, but a stage that starts with some |re| or |im| at 4096 or more
// halves its twiddle products and its outputs. Returns the number of halved
// stages (the result is the transform divided by 2 to that power), or -1.
int FixedFftAutoScale(int32_t* re, int32_t* im, int32_t log2n);

// Multiplies sample k by the Hann weight (1 - cos(2 pi k / n)) / 2 in Q13;
// the second half takes the weights of the first, mirrored.
void ApplyFftWindow(int32_t* samples, int32_t n);

// Entry k of the sine table: round(sin(2 pi k / 2^18) x 8192).
int32_t FftSine(uint32_t index);
