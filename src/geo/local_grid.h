#pragma once
// A local grid of units around an origin the user chose: Mercator units
// scaled to ground units at the origin's latitude and divided by the unit
// divisor of the context.

#include "geo/mercator_position.h"
#include "geo/position_format_context.h"

struct LocalGridOffset {
  double east = 0.0;   // units
  double north = 0.0;  // units
};

// True when the context holds a divisor and an origin inside the Mercator
// range.
bool LocalGridIsSetUp(const PositionFormatContext& context);
// False, with (0, 0), for a divisor below 1.
bool LocalGridForward(const PositionFormatContext& context, const MercatorPosition& position,
                      LocalGridOffset& out);
// False for a divisor of 0.
bool LocalGridInverse(const PositionFormatContext& context, MercatorPosition& out, double east,
                      double north);
