#pragma once
// Stretches or shrinks an array of bytes onto another length.

#include <cstdint>

// Maps source_count bytes onto target_count 8.8 fixed-point values (the byte
// in the high 8 bits) by error stepping: shrinking picks evenly spaced source
// bytes, stretching repeats each source byte over evenly many targets.
// Returns the final error term of the stepping; counts
// below 1 write nothing and give 0.
int32_t ResampleBytes(int32_t source_count, const uint8_t* source, int32_t target_count, uint32_t* target);
