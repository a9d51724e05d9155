#pragma once
// Constants and the small numeric helpers shared by the coordinate code.
// Every sine, cosine, tangent and their inverses of the coordinate code goes
// through the Geo* functions below, so the whole library changes its source
// of trigonometry in one place.

#include <cmath>
#include <cstdint>

inline constexpr double kGeoPi = 3.14159265358979323846;
inline constexpr double kGeoTwoPi = 2.0 * kGeoPi;
inline constexpr double kGeoHalfPi = 0.5 * kGeoPi;
inline constexpr double kRadiansPerDegree = kGeoPi / 180.0;
inline constexpr double kDegreesPerRadian = 180.0 / kGeoPi;

inline double GeoSin(double radians) { return std::sin(radians); }
inline double GeoCos(double radians) { return std::cos(radians); }
inline double GeoTan(double radians) { return std::tan(radians); }
inline double GeoAsin(double value) { return std::asin(value); }
inline double GeoAcos(double value) { return std::acos(value); }
inline double GeoAtan(double value) { return std::atan(value); }

// Nearest integer, halves away from zero, saturated at the i32 limits (and 0
// for NaN) so that a position far outside any grid cannot overflow.
inline int32_t GeoRound(double value) {
  if (!(value == value)) return 0;
  if (value >= 2147483647.0) return INT32_MAX;
  if (value <= -2147483648.0) return INT32_MIN;
  return static_cast<int32_t>(value >= 0.0 ? value + 0.5 : value - 0.5);
}
