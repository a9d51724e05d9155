#pragma once
// Military grid reference letters on top of UTM: the latitude band, and the
// column and row letters of the 100 km square, in the standard lettering or
// the alternative one (row letters moved by ten), with the reading back that
// finds which 2000 km cycle of row letters the band means.

#include <cstdint>

#include "geo/lat_lon.h"
#include "geo/position_format_context.h"

struct MgrsReference {
  uint16_t zone = 0;  // 1..60
  char band = 0;      // 'C'..'X'
  char column = 0;
  char row = 0;
  int32_t easting = 0;   // within the square, 0..99999
  int32_t northing = 0;  // within the square, 0..99999
};

// False outside 80 degrees south .. 84 degrees north, for an unknown datum
// or where the UTM easting lies outside the lettered squares.
bool MgrsForward(const PositionFormatContext& context, const LatLon& position,
                 bool alternative_rows, MgrsReference& out);
// The position of a reference; false for letters that are not in the
// alphabet or not in the zone's column set, or when no candidate northing
// lies inside the band and converts back to the same zone.
bool MgrsInverse(const PositionFormatContext& context, const MgrsReference& reference,
                 bool alternative_rows, LatLon& out);
