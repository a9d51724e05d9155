#pragma once
// The New Zealand Map Grid, by the algorithm published by the New Zealand
// Department of Lands and Survey: a power series from the latitude
// difference (in units of 1e5 arc-seconds) to an isometric latitude, then a
// complex polynomial of degree 6. Good to about a millimetre over New
// Zealand's main islands, and defined for nothing else.

#include "geo/projection.h"

// The plane value of a position the grid does not cover.
inline constexpr double kNzmgOutside = -2147483648.0;

// Latitudes at or north of 10 degrees south give kNzmgOutside for both
// coordinates, which every grid range check rejects.
bool NzmgForward(const PositionFormatContext& context, const LatLon& origin,
                 const LatLon& position, PlanePair& out);
// Newton iteration of the polynomial, at most 20 rounds.
bool NzmgInverse(const PositionFormatContext& context, const LatLon& origin, const PlanePair& in,
                 LatLon& out);
