#pragma once
// Constants and the small numeric helpers shared by the coordinate code.
// Every sine, cosine, tangent and their inverses of the coordinate code goes
// through the Geo* functions below, which take them from the firmware's
// shared memo of trigonometric results.

#include <cmath>
#include <cstdint>

#include "foundation/rounding.h"
#include "foundation/trigonometry.h"

inline constexpr double kGeoPi = 3.14159265358979323846;
inline constexpr double kGeoTwoPi = 2.0 * kGeoPi;
inline constexpr double kGeoHalfPi = 0.5 * kGeoPi;
inline constexpr double kRadiansPerDegree = kGeoPi / 180.0;
inline constexpr double kDegreesPerRadian = 180.0 / kGeoPi;

inline double GeoSin(double radians) { return CachedSin(radians); }
inline double GeoCos(double radians) { return CachedCos(radians); }
inline double GeoTan(double radians) { return CachedTan(radians); }
inline double GeoAsin(double value) { return CachedAsin(value); }
inline double GeoAcos(double value) { return CachedAcos(value); }
inline double GeoAtan(double value) { return CachedAtan(value); }

// Nearest integer, halves away from zero, saturated at the i32 limits (0 for
// NaN), so that a position far outside any grid cannot overflow.
inline int32_t GeoRound(double value) { return RoundDoubleToLong(value); }
