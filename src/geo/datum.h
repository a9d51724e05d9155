#pragma once
// Map datums: each names a reference ellipsoid and the three-parameter shift
// (metres, from the datum to WGS 84) of the standard Molodensky method.
//
// Method: Molodensky, first order, height 0. It is good to a few metres
// against a seven-parameter shift within the datum's area; a shift to a
// datum and back returns within a few centimetres, not exactly. Near a pole
// the longitude shift is left out (it grows without bound there).

#include <cstdint>

#include "geo/ellipsoid.h"
#include "geo/lat_lon.h"

struct Datum {
  uint32_t ellipsoid;  // row of the ellipsoid table
  int16_t dx;          // metres, datum to WGS 84
  int16_t dy;
  int16_t dz;
  const char* name;
};

inline constexpr uint32_t kDatumCount = 192;
// Datum 0 is WGS 84 itself and is never shifted.
inline constexpr uint32_t kWgs84Datum = 0;

// Row `index`; null outside 0..191.
const Datum* DatumAt(uint32_t index);
// The ellipsoid of datum `index`; null for a datum outside the table.
const Ellipsoid* DatumEllipsoid(uint32_t index);

// Shifts `position` in place between WGS 84 and a datum whose ellipsoid is
// (a, 1/f) and whose shift to WGS 84 is (dx, dy, dz): towards WGS 84 when
// `to_wgs84` is non-zero, away from it otherwise. The result is fully
// normalised.
void MolodenskyShift(double a, double inverse_flattening, int dx, int dy, int dz,
                     LatLon& position, uint8_t to_wgs84);

// WGS 84 to datum `datum` and back. Datum 0 leaves the position untouched;
// a datum outside the table leaves it untouched and returns false.
bool ShiftFromWgs84(uint32_t datum, LatLon& position);
bool ShiftToWgs84(uint32_t datum, LatLon& position);
