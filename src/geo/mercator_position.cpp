/*
 * Converts between latitude and longitude and the integer Mercator form, does wrapping arithmetic
 * on that form, and streams both. The conversions leave x unwrapped, so callers use WrapX where a
 * position may cross the end of the turn. Each read operator must take its fields in the order its
 * write operator puts them.
 */
#include "geo/mercator_position.h"

#include <cmath>

#include "foundation/stream.h"
#include "geo/geo_math.h"

namespace {

int32_t WrappingAdd(int32_t a, int32_t b) {
  // Unsigned arithmetic wraps modulo 2^32, whereas signed overflow would be undefined.
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

int32_t WrappingSubtract(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

}  // namespace

MercatorPosition& MercatorPosition::operator+=(const MercatorPosition& other) {
  y = WrappingAdd(y, other.y);
  x = WrappingAdd(x, other.x);
  return *this;
}

MercatorPosition& MercatorPosition::operator-=(const MercatorPosition& other) {
  y = WrappingSubtract(y, other.y);
  x = WrappingSubtract(x, other.x);
  return *this;
}

// One call suffices for x within one and a half turns of zero. 19970326 becomes -19970324, while
// both ends, 19970325 and -19970325, stay as they are although they are one turn apart.
int32_t MercatorPosition::WrapX() {
  if (x > kMercatorMaxX) {
    x -= kMercatorTurn;
  } else if (x < -kMercatorMaxX) {
    x += kMercatorTurn;
  }
  return x;
}

MercatorPosition LatLonToMercator(const LatLon& position) {
  MercatorPosition result;
  // A longitude of pi gives 19970326, one past kMercatorMaxX.
  result.x = GeoRound(position.longitude * kMercatorRadius);
  // The poles are handled first because the logarithm below runs to infinity there. At the equator
  // the tangent is 1 and y is 0.
  if (position.latitude >= kGeoHalfPi) {
    result.y = kMercatorNorthPoleY;
  } else if (position.latitude <= -kGeoHalfPi) {
    result.y = kMercatorSouthPoleY;
  } else {
    result.y = GeoRound(kMercatorRadius * std::log(GeoTan((position.latitude + kGeoHalfPi) / 2.0)));
  }
  return result;
}

LatLon MercatorToLatLon(const MercatorPosition& position) {
  LatLon result;
  result.longitude = position.x * kMercatorInverseRadius;
  // Inverts the logarithm and tangent of LatLonToMercator; the y stored for a pole is so large
  // that the result is the pole to within rounding.
  result.latitude = 2.0 * GeoAtan(std::exp(position.y / kMercatorRadius)) - kGeoHalfPi;
  return result;
}

Stream& operator<<(Stream& stream, const MercatorPosition& position) {
  stream.WriteU32(static_cast<uint32_t>(position.y));
  return stream.WriteU32(static_cast<uint32_t>(position.x));
}

Stream& operator>>(Stream& stream, MercatorPosition& position) {
  // The locals start with the current words, so a read that leaves its argument alone leaves that
  // word of the position unchanged.
  uint32_t y = static_cast<uint32_t>(position.y);
  uint32_t x = static_cast<uint32_t>(position.x);
  stream.ReadU32(y).ReadU32(x);
  position.y = static_cast<int32_t>(y);
  position.x = static_cast<int32_t>(x);
  return stream;
}

Stream& operator<<(Stream& stream, const LatLon& position) {
  stream.WriteF64(position.latitude);
  return stream.WriteF64(position.longitude);
}

Stream& operator>>(Stream& stream, LatLon& position) {
  return stream.ReadF64(position.latitude).ReadF64(position.longitude);
}
