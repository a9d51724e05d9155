#pragma once
// Small helpers of the coordinate tests: degrees in, metres out.

#include <cmath>

#include "geo/geo_math.h"
#include "geo/lat_lon.h"
#include "geo/position_format_context.h"

inline LatLon Deg(double latitude, double longitude) {
  return LatLon{latitude * kRadiansPerDegree, longitude * kRadiansPerDegree};
}

// Ground distance between two nearby positions, metres (sphere of 6371 km).
inline double MetresBetween(const LatLon& a, const LatLon& b) {
  double north = (a.latitude - b.latitude) * 6371000.0;
  double dlon = a.longitude - b.longitude;
  if (dlon > kGeoPi) dlon -= kGeoTwoPi;
  if (dlon < -kGeoPi) dlon += kGeoTwoPi;
  double east = dlon * 6371000.0 * std::cos(a.latitude);
  return std::hypot(north, east);
}

// A context that converts in `datum` (format and chain left at their
// defaults).
inline PositionFormatContext ContextInDatum(uint32_t datum) {
  PositionFormatContext context;
  context.datum = datum;
  return context;
}
