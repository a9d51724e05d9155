#pragma once
// The Swiss oblique conformal cylindrical projection, by the rigorous
// formulas of the Swiss federal survey: the ellipsoid is mapped conformally
// onto a sphere, the sphere is rotated so that the origin lies on its
// equator, and the rotated sphere is projected by Mercator. Good to well
// below a millimetre over Switzerland; it is meant for nothing wider.

#include "geo/projection.h"

bool SwissForward(const PositionFormatContext& context, const LatLon& origin,
                  const LatLon& position, PlanePair& out);
// The latitude comes from at most 6 rounds of fixed-point iteration.
bool SwissInverse(const PositionFormatContext& context, const LatLon& origin, const PlanePair& in,
                  LatLon& out);
