#pragma once
// The nine national grids that the position formats 8..16 show: each a
// projection about an origin, a scale factor, a false easting and northing
// and the range of coordinates it is valid for. The conversions work in the
// datum of the position format context, into which the caller has shifted
// the position; `datum` is the grid's own datum, which a user would choose.

#include <cstdint>

#include "geo/lat_lon.h"
#include "geo/projection.h"

struct GridDefinition {
  LatLon origin;  // radians
  int32_t false_easting;
  int32_t false_northing;
  double scale_factor;
  int32_t min_easting;
  int32_t min_northing;
  int32_t max_easting;
  int32_t max_northing;
  uint32_t datum;
  ForwardProjection forward;
  InverseProjection inverse;

  bool Contains(int32_t easting, int32_t northing) const {
    return easting >= min_easting && easting <= max_easting && northing >= min_northing &&
           northing <= max_northing;
  }
};

enum GridRow : uint32_t {
  kBritishGrid = 0,
  kIrishGrid = 1,
  kFinnishGrid = 2,
  kGermanGrid = 3,
  kNewZealandGrid = 4,
  kSwedishGrid = 5,
  kSwissGrid = 6,
  kTaiwanGrid = 7,
  kGreekGrid = 8,
};
inline constexpr uint32_t kGridCount = 9;

// Row `row`; null outside 0..8.
const GridDefinition* GridAt(uint32_t row);

struct GridCoordinates {
  int32_t easting = 0;   // metres
  int32_t northing = 0;  // metres
};

// Projects, scales, adds the false origin and rounds to the metre (halves
// away from zero). False when the result lies outside the row's range or
// the row or the context's datum is unknown.
bool GridForward(const PositionFormatContext& context, uint32_t row, const LatLon& position,
                 GridCoordinates& out);
// False for coordinates outside the row's range.
bool GridInverse(const PositionFormatContext& context, uint32_t row, int32_t easting,
                 int32_t northing, LatLon& out);

// German Gauss-Krueger 3-degree zones: transverse Mercator about the nearest
// zone meridian east of the origin's, with a million metres of easting per
// zone, so that the easting's first digit is the zone number.
bool GaussKruegerForward(const PositionFormatContext& context, const LatLon& origin,
                         const LatLon& position, PlanePair& out);
bool GaussKruegerInverse(const PositionFormatContext& context, const LatLon& origin,
                         const PlanePair& in, LatLon& out);
