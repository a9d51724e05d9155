/*
 * Converts between latitude/longitude and whole-metre national grid coordinates, driven by a table
 * with one row per grid. Forward runs the row's projection, applies scale and false origin, then
 * rounds and checks the grid's limits; inverse checks first and undoes the steps in reverse. One
 * row goes through the Gauss-Krueger pair, which picks a three-degree zone before handing over to
 * the transverse Mercator. Another gets an extra similarity transform, chosen by row number.
 */
#include "geo/grid_definition.h"

#include <cmath>

#include "geo/geo_math.h"
#include "geo/nzmg_projection.h"
#include "geo/swiss_projection.h"
#include "geo/transverse_mercator.h"

namespace {

constexpr LatLon Degrees(double latitude, double longitude) {
  return LatLon{latitude * kRadiansPerDegree, longitude * kRadiansPerDegree};
}

// The Finnish grid adds a small similarity transform to its transverse
// Mercator coordinates.
constexpr double kFinnishScale = 1.0000021251;
// The reciprocal of kFinnishScale; the two must change together, or a round trip drifts.
constexpr double kFinnishInverseScale = 0.9999978749045161;
constexpr double kFinnishRotation = 4.4173e-06;
constexpr double kFinnishShiftEast = 132.49;
constexpr double kFinnishShiftNorth = 132.858;

constexpr double kZoneWidth = 3.0 * kRadiansPerDegree;
constexpr double kZoneHalfWidth = 1.5 * kRadiansPerDegree;
constexpr double kZoneEasting = 1000000.0;
constexpr double kZoneHalfEasting = 500000.0;
// Offsets are multiples of 1000000, so the extra 1 still lets the loop step on at 9000000: at most
// ten steps, ending at 10000000.
constexpr double kLastZoneOffset = 9000001.0;

// The position in this table is the row number callers pass, and kFinnishGrid is compared with it,
// so rows cannot be reordered freely. The forward and inverse functions of a row must belong to
// the same projection.
const GridDefinition kGrids[kGridCount] = {
    {Degrees(49, -2), 400000, -100000, 0.9996012717, 0, 0, 700000, 1200000, 132, TmForward,
     TmInverse},
    {Degrees(53.5, -8), 200000, 250000, 1.000035, 0, 0, 500000, 500000, 81, TmForward, TmInverse},
    {Degrees(0, 27), 3500000, 0, 1.0, 2000000, 5000000, 5000000, 9000000, 0, TmForward,
     TmInverse},
    {Degrees(0, 0), 500000, 0, 1.0, 0, 4000000, 9999999, 8000000, 142, GaussKruegerForward,
     GaussKruegerInverse},
    {Degrees(-41, 173), 2510000, 6023150, 1.0, 1000000, 4000000, 3999999, 7999999, 68,
     NzmgForward, NzmgInverse},
    {Degrees(0, 15.80827778), 1500000, 0, 1.0, 0, 5000000, 3000000, 9000000, 158, TmForward,
     TmInverse},
    {Degrees(46.95240556, 7.439583333), 600000, 200000, 1.0, 0, 0, 999999, 999999, 44,
     SwissForward, SwissInverse},
    {Degrees(0, 121), 250000, 0, 0.9999, 0, 0, 500000, 9000000, 76, TmForward, TmInverse},
    {Degrees(0, 24), 500000, 0, 0.9996, 0, 3000000, 1000000, 5000000, 2, TmForward, TmInverse},
};

// Rounds a plane coordinate to whole metres; false for NaN, which a
// projection gives at a pole.
bool RoundCoordinate(double value, int32_t& out) {
  // GeoRound turns NaN into 0, which could pass for a real coordinate, so the test has to come
  // first.
  if (std::isnan(value)) return false;
  out = GeoRound(value);
  return true;
}

}  // namespace

const GridDefinition* GridAt(uint32_t row) { return row < kGridCount ? &kGrids[row] : nullptr; }

// Writes out only on success; an unknown row, a failed projection, a NaN or a point beyond the
// grid returns false and leaves it as it was.
bool GridForward(const PositionFormatContext& context, uint32_t row, const LatLon& position,
                 GridCoordinates& out) {
  const GridDefinition* grid = GridAt(row);
  if (grid == nullptr) return false;
  PlanePair plane;
  if (!grid->forward(context, grid->origin, position, plane)) return false;
  double easting = plane.x * grid->scale_factor + grid->false_easting;
  double northing = plane.y * grid->scale_factor + grid->false_northing;
  if (row == kFinnishGrid) {
    easting = kFinnishScale * easting + kFinnishRotation * northing + kFinnishShiftEast;
    northing = kFinnishScale * northing - kFinnishRotation * easting + kFinnishShiftNorth;
  }
  GridCoordinates result;
  if (!RoundCoordinate(easting, result.easting) || !RoundCoordinate(northing, result.northing)) {
    return false;
  }
  // The limits are tested on the rounded metres, the same integers GridInverse tests, so a result
  // accepted here also passes the check there.
  if (!grid->Contains(result.easting, result.northing)) return false;
  out = result;
  return true;
}

bool GridInverse(const PositionFormatContext& context, uint32_t row, int32_t easting,
                 int32_t northing, LatLon& out) {
  const GridDefinition* grid = GridAt(row);
  if (grid == nullptr || !grid->Contains(easting, northing)) return false;
  double x = easting;
  double y = northing;
  if (row == kFinnishGrid) {
    // Forward adds the shifts last, so they come off first, before the scale and rotation are
    // undone.
    double e = easting - kFinnishShiftEast;
    double n = northing - kFinnishShiftNorth;
    x = kFinnishInverseScale * e - kFinnishRotation * n;
    y = kFinnishInverseScale * n + kFinnishRotation * x;
  }
  PlanePair plane;
  // The false origin was added after scaling, so it is subtracted before dividing.
  plane.x = (x - grid->false_easting) / grid->scale_factor;
  plane.y = (y - grid->false_northing) / grid->scale_factor;
  return grid->inverse(context, grid->origin, plane, out);
}

// Moves the central meridian east in 3-degree steps until the position lies less than 1.5 degrees
// east of it, adding 1000000 m per step. Longitude 10 from origin 0 takes three steps, to meridian
// 9 and offset 3000000. Positions west of the origin stay in the first zone.
bool GaussKruegerForward(const PositionFormatContext& context, const LatLon& origin,
                         const LatLon& position, PlanePair& out) {
  LatLon zone_origin = origin;
  double offset = 0.0;
  while (position.longitude - zone_origin.longitude >= kZoneHalfWidth &&
         offset < kLastZoneOffset) {
    zone_origin.longitude += kZoneWidth;
    offset += kZoneEasting;
  }
  if (!TmForward(context, zone_origin, position, out)) return false;
  out.x += offset;
  return true;
}

// Recovers the zone from the easting alone. GridInverse has already removed the false easting, so
// a grid easting of 3600000 arrives as 3100000: floor(2.6) + 1 = 3 zones, leaving 100000 m east of
// meridian 9.
bool GaussKruegerInverse(const PositionFormatContext& context, const LatLon& origin,
                         const PlanePair& in, LatLon& out) {
  LatLon zone_origin = origin;
  PlanePair plane = in;
  // An easting of exactly 500000 belongs to the next zone and becomes -500000 there, matching the
  // >= in GaussKruegerForward.
  if (plane.x >= kZoneHalfEasting) {
    // As many whole zones as take the easting below half a zone.
    double zones = std::floor((plane.x - kZoneHalfEasting) / kZoneEasting) + 1.0;
    plane.x -= zones * kZoneEasting;
    zone_origin.longitude += zones * kZoneWidth;
  }
  return TmInverse(context, zone_origin, plane, out);
}
