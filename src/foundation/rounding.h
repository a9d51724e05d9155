#pragma once
// Floating-point values to the nearest integer, halves away from zero
// (2.5 gives 3, -2.5 gives -3). Values beyond the i32 range saturate and NaN
// gives 0.

#include <cstdint>

int32_t RoundDoubleToInt(double value);
inline int32_t RoundDoubleToLong(double value) { return RoundDoubleToInt(value); }
inline int32_t RoundFloatToInt(float value) { return RoundDoubleToInt(value); }
inline int32_t RoundFloatToLong(float value) { return RoundDoubleToInt(value); }
