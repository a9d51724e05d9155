#pragma once
// The distance and initial azimuth between two positions on an ellipsoid by
// Sodano's non-iterative inverse formula (1965), with the second-order terms
// in the flattening. Against an exact geodesic it is good to a few
// millimetres over 100 km and to a few decimetres over 10000 km; it is not
// meant for nearly antipodal points.

#include "geo/ellipsoid.h"
#include "geo/lat_lon.h"

struct GeodesicLine {
  double distance = 0.0;  // metres
  double azimuth = 0.0;   // radians clockwise from north at `from`, 0 .. 2 pi
};

GeodesicLine SodanoInverse(const Ellipsoid& ellipsoid, const LatLon& from, const LatLon& to);
