#pragma once
// Transverse Mercator with scale factor 1, by the series of the USGS manual
// "Map Projections: A Working Manual" (Professional Paper 1395, equations
// 3-21 and 8-9 to 8-18). Good to well below a millimetre within a few
// degrees of the central meridian; the error grows quickly beyond about ten
// degrees, and the forward series breaks down at the poles.

#include "geo/projection.h"

bool TmForward(const PositionFormatContext& context, const LatLon& origin, const LatLon& position,
               PlanePair& out);
bool TmInverse(const PositionFormatContext& context, const LatLon& origin, const PlanePair& in,
               LatLon& out);
