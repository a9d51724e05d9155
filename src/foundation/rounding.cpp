/*
 * Adds a half away from zero and truncates; NaN and out-of-range values are caught first because
 * casting them is undefined.
 */
#include "foundation/rounding.h"

#include <cmath>

int32_t RoundDoubleToInt(double value) {
  double shifted = value >= 0 ? value + 0.5 : value - 0.5;
  if (std::isnan(shifted)) return 0;
  if (shifted >= 2147483648.0) return INT32_MAX;
  if (shifted <= -2147483649.0) return INT32_MIN;
  return static_cast<int32_t>(shifted);
}
