#pragma once
// The calling shape shared by the projections under the national grids and
// UTM. Positions handed in are already in the context's datum, whose
// ellipsoid the projection uses. Plane pairs are metres from the projection
// origin, before the grid's scale factor and false easting and northing.

#include "geo/lat_lon.h"
#include "geo/position_format_context.h"

struct PlanePair {
  double x = 0.0;  // easting, metres
  double y = 0.0;  // northing, metres
};

// Both return false, with the output untouched, when the context's datum is
// not in the datum table.
using ForwardProjection = bool (*)(const PositionFormatContext& context, const LatLon& origin,
                                   const LatLon& position, PlanePair& out);
using InverseProjection = bool (*)(const PositionFormatContext& context, const LatLon& origin,
                                   const PlanePair& in, LatLon& out);
