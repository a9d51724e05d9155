/*
 * Adds zones, scale and false origins to the transverse Mercator series. UtmForward picks the
 * zone, projects from the equator at its central meridian, then scales, shifts and rounds to whole
 * metres. UtmInverse takes the zone from the caller and removes the shifts before the scale.
 */
#include "geo/utm.h"

#include <cmath>

#include "geo/geo_math.h"
#include "geo/transverse_mercator.h"

namespace {

constexpr double kUtmScale = 0.9996;
constexpr double kFalseEasting = 500000.0;
constexpr double kSouthernFalseNorthing = 10000000.0;
constexpr double kNorthernLimit = 84.0 * kRadiansPerDegree;
constexpr double kSouthernLimit = -80.0 * kRadiansPerDegree;

LatLon ZoneOrigin(uint16_t zone) {
  // Zone 1 is centred on -177 degrees, zone 31 on 3 and zone 60 on 177.
  return LatLon{0.0, (6.0 * zone - 183.0) * kRadiansPerDegree};
}

}  // namespace

uint16_t UtmZone(const LatLon& position) {
  double latitude = position.latitude * kDegreesPerRadian;
  double longitude = NormaliseLongitudeStep(position.longitude) * kDegreesPerRadian;
  // Svalbard: four wide zones, 32, 34 and 36 unused.
  if (latitude > 72.0 && latitude < 84.0 && longitude > 0.0 && longitude < 42.0) {
    if (longitude < 9.0) return 31;
    if (longitude < 21.0) return 33;
    if (longitude < 33.0) return 35;
    return 37;
  }
  // South-western Norway: zone 32 widened westwards.
  if (latitude > 56.0 && latitude < 64.0 && longitude > 0.0 && longitude < 12.0) {
    return longitude >= 3.0 ? 32 : 31;
  }
  // Truncated below: 10 degrees gives 190 / 6 + 1 = 32.67, so zone 32.
  double zone = (longitude + 180.0) / 6.0 + 1.0;
  // Only a longitude still outside -180..180 after one step (or NaN) fails
  // these tests.
  if (!(zone >= 1.0)) return 1;
  if (zone >= 60.0) return 60;
  return static_cast<uint16_t>(zone);
}

bool UtmForward(const PositionFormatContext& context, const LatLon& position, UtmResult& out) {
  // Written as a negated range test so that a NaN latitude is refused too.
  if (!(position.latitude <= kNorthernLimit && position.latitude >= kSouthernLimit)) return false;
  if (!std::isfinite(position.longitude)) return false;
  uint16_t zone = UtmZone(position);
  PlanePair plane;
  if (!TmForward(context, ZoneOrigin(zone), position, plane)) return false;
  UtmResult result;
  result.zone = zone;
  result.easting = GeoRound(kUtmScale * plane.x + kFalseEasting);
  result.northing = GeoRound(kUtmScale * plane.y);
  result.northern = 1;
  // The rounded northing decides the hemisphere, not the latitude: 0.3 m south of the equator
  // rounds to 0 and stays northern, while -1 becomes 9999999 in the south.
  if (result.northing < 0) {
    result.northing += static_cast<int32_t>(kSouthernFalseNorthing);
    result.northern = 0;
  }
  out = result;
  return true;
}

bool UtmInverse(const PositionFormatContext& context, uint16_t zone, int32_t easting,
                int32_t northing, uint8_t northern, LatLon& out) {
  if (zone < 1 || zone > 60) return false;
  PlanePair plane;
  plane.x = (easting - kFalseEasting) / kUtmScale;
  double north = northing;
  if (northern == 0) north -= kSouthernFalseNorthing;
  plane.y = north / kUtmScale;
  return TmInverse(context, ZoneOrigin(zone), plane, out);
}
