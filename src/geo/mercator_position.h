#pragma once
// The compact stored form of a position: integer metres on a spherical
// Mercator projection of radius 6356752.3142 m (the WGS 84 polar radius).
// There is no ellipsoidal Mercator here; the conversions are the plain
// spherical formulas and do not wrap x (callers that add distances do).

#include <cstdint>

#include "geo/lat_lon.h"

class Stream;

inline constexpr double kMercatorRadius = 6356752.3142;
inline constexpr double kMercatorInverseRadius = 1.5731303511168036e-7;
// One turn of x, and its two ends (one turn is 2.7 m short of 2 pi R).
inline constexpr int32_t kMercatorTurn = 39940650;
inline constexpr int32_t kMercatorMaxX = 19970325;
// y stored for a latitude at or beyond a pole.
inline constexpr int32_t kMercatorNorthPoleY = 0x3FFFFFFF;
inline constexpr int32_t kMercatorSouthPoleY = -0x3FFFFFFF;

struct MercatorPosition {
  int32_t y = 0;  // northing
  int32_t x = 0;  // easting

  friend bool operator==(const MercatorPosition&, const MercatorPosition&) = default;
  // Word by word, wrapping as 32-bit integers.
  MercatorPosition& operator+=(const MercatorPosition& other);
  MercatorPosition& operator-=(const MercatorPosition& other);
  // One step of wrap of x into -19970325 .. 19970325; returns the new x.
  int32_t WrapX();
};

// x rounds to the nearest unit (halves away from zero); a latitude at or
// beyond a pole gives the pole's y.
MercatorPosition LatLonToMercator(const LatLon& position);
LatLon MercatorToLatLon(const MercatorPosition& position);

// Stream forms: y then x as u32; a `LatLon` as two f64, latitude first.
Stream& operator<<(Stream& stream, const MercatorPosition& position);
Stream& operator>>(Stream& stream, MercatorPosition& position);
Stream& operator<<(Stream& stream, const LatLon& position);
Stream& operator>>(Stream& stream, LatLon& position);
