/*
 * Converts between Mercator positions and offsets from a chosen origin by one factor, taken at the
 * origin's latitude and used for the whole grid. The forward direction subtracts the origin and
 * multiplies; the inverse divides and adds the origin back. Neither calls LocalGridIsSetUp: each
 * tests only the divisor.
 */
#include "geo/local_grid.h"

#include <cmath>

#include "geo/geo_math.h"

namespace {

MercatorPosition Origin(const PositionFormatContext& context) {
  return MercatorPosition{context.local_origin_y, context.local_origin_x};
}

// Ground units per Mercator unit at the origin.
double Scale(const PositionFormatContext& context) {
  // An origin at 60 degrees with a divisor of 1 gives 0.5. Callers must rule out a zero divisor
  // first.
  return GeoCos(MercatorToLatLon(Origin(context)).latitude) / context.local_divisor;
}

// Truncates towards zero into the i32 range (0 for NaN).
int32_t TruncateSaturated(double value) {
  if (!(value == value)) return 0;
  // Converting a double outside the int32_t range is undefined, so the limits are tested before
  // the cast.
  if (value >= 2147483647.0) return INT32_MAX;
  if (value <= -2147483648.0) return INT32_MIN;
  return static_cast<int32_t>(value);
}

}  // namespace

bool LocalGridIsSetUp(const PositionFormatContext& context) {
  return context.local_divisor != 0 && context.local_origin_y <= kMercatorNorthPoleY &&
         context.local_origin_x <= kMercatorTurn;
}

bool LocalGridForward(const PositionFormatContext& context, const MercatorPosition& position,
                      LocalGridOffset& out) {
  if (context.local_divisor < 1) {
    out = LocalGridOffset{};
    return false;
  }
  double k = Scale(context);
  out.east = (static_cast<double>(position.x) - context.local_origin_x) * k;
  out.north = (static_cast<double>(position.y) - context.local_origin_y) * k;
  return true;
}

bool LocalGridInverse(const PositionFormatContext& context, MercatorPosition& out, double east,
                      double north) {
  if (context.local_divisor == 0) return false;
  double k = Scale(context);
  // The offset is cut before the origin is added: origin 1000 and offset -2.7 give 998, not 997.
  out.x = TruncateSaturated(context.local_origin_x + std::trunc(east / k));
  out.y = TruncateSaturated(context.local_origin_y + std::trunc(north / k));
  return true;
}
