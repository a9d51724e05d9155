#pragma once
// Universal Transverse Mercator: 6-degree zones with the Norway and Svalbard
// exceptions, scale 0.9996, false easting 500 km, and 10000 km false
// northing in the southern hemisphere. Works in the context's datum.

#include <cstdint>

#include "geo/lat_lon.h"
#include "geo/position_format_context.h"

struct UtmResult {
  int32_t easting = 0;   // metres
  int32_t northing = 0;  // metres
  uint16_t zone = 0;     // 1..60
  uint8_t northern = 0;  // 1 north of the equator
};

// The zone of a position (longitude normalised first, so +180 degrees is
// zone 1).
uint16_t UtmZone(const LatLon& position);

// Coordinates rounded to the metre (halves away from zero). False above 84
// degrees north, below 80 degrees south, or for an unknown datum.
bool UtmForward(const PositionFormatContext& context, const LatLon& position, UtmResult& out);
// `northern` non-zero reads the northing as a northern-hemisphere one.
bool UtmInverse(const PositionFormatContext& context, uint16_t zone, int32_t easting,
                int32_t northing, uint8_t northern, LatLon& out);
