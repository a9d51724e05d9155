#pragma once
// A number as the digital gauge faces show it.

#include <cstdint>

#include "foundation/string.h"

// The value with `decimals` digits after the point (halves rounded away from
// zero), right-aligned in `width` characters with the fill character on the
// left; with the fill '0' a '-' stays in front of the zeros. A longer text is
// kept whole.
String FloatToString(float value, uint32_t width, int32_t decimals, int32_t fill);
