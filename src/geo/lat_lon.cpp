/*
 * Brings longitudes, and latitudes pushed past a pole, back into range; the single step suits
 * values at most one turn out, while the full form loops.
 */
#include "geo/lat_lon.h"

#include <cmath>

#include "geo/geo_math.h"

double NormaliseLongitudeStep(double longitude) {
  if (longitude >= kGeoPi) return longitude - kGeoTwoPi;
  if (longitude < -kGeoPi) return longitude + kGeoTwoPi;
  return longitude;
}

void NormaliseLongitude(LatLon& position) {
  position.longitude = NormaliseLongitudeStep(position.longitude);
}

void NormaliseFully(LatLon& position) {
  // 91 degrees north becomes 89 with half a turn of longitude. This comes first because the added
  // pi may need the wrapping below.
  if (position.latitude >= kGeoHalfPi) {
    position.latitude = kGeoPi - position.latitude;
    position.longitude += kGeoPi;
  } else if (position.latitude < -kGeoHalfPi) {
    position.latitude = -kGeoPi - position.latitude;
    position.longitude += kGeoPi;
  }
  if (position.longitude > 100.0 || position.longitude < -100.0) {
    // The remainder is under one turn, so each loop below then runs at most once.
    position.longitude = std::fmod(position.longitude, kGeoTwoPi);
  }
  // NaN fails both tests and leaves the loops at once.
  while (position.longitude >= kGeoPi) position.longitude -= kGeoTwoPi;
  while (position.longitude < -kGeoPi) position.longitude += kGeoTwoPi;
}
