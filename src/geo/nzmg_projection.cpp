/*
 * Converts between latitude and longitude and New Zealand Map Grid plane coordinates by evaluating
 * power series, partly with complex arguments. A complex number carries the north-south part in
 * its real half and the east-west part in its imaginary half, both before and after the
 * polynomial. NzmgForward runs the series directly; NzmgInverse takes a first estimate from
 * kInverse and refines it against kForward, the table the forward direction uses, so that the two
 * directions agree. Plane values are offsets from the caller's origin, scaled by the semi-major
 * axis, with no false easting or northing added here.
 */
#include "geo/nzmg_projection.h"

#include <cmath>
#include <complex>

#include "geo/datum.h"
#include "geo/geo_math.h"

namespace {

using Complex = std::complex<double>;

constexpr double kNorthernLimit = -0.17453292519943295;  // 10 degrees south
// Radians to units of 1e5 arc-seconds, and back.
constexpr double kToSeriesUnits = 2.0626480624709638;
constexpr double kFromSeriesUnits = kGeoPi / 6.48;
constexpr int kMaxNewtonRounds = 20;
constexpr double kNewtonTolerance = 1e-10;

// The published coefficient tables.
constexpr double kLatitudeToIsometric[10] = {
    0.6399175073, -0.1358797613, 0.063294409, -0.02526853, 0.0117879,
    -0.0055161,   0.0026906,     -0.001333,   0.00067,     -0.00034};
const Complex kForward[6] = {{0.7557853228, 0.0},        {0.249204646, 0.003371507},
                             {-0.001541739, 0.041058560}, {-0.10162907, 0.01727609},
                             {-0.26623489, -0.36249218},  {-0.6870983, -1.1651967}};
const Complex kInverse[6] = {{1.3231270439, 0.0},        {-0.577245789, -0.007809598},
                             {0.508307513, -0.112208952}, {-0.15094762, 0.18200602},
                             {1.01418179, 1.64497696},    {1.9660549, 2.5127645}};
constexpr double kIsometricToLatitude[9] = {1.5627014243, 0.5185406398, -0.03333098,
                                            -0.1052906,   -0.0368594,   0.007317,
                                            0.01220,      0.00394,      -0.0013};

// sum of c[i] t^(i+1), i = 0..n-1, in Horner order.
template <class T, class C, int n>
T PowerSeries(const C (&c)[n], T t) {
  T sum = c[n - 1];
  for (int i = n - 2; i >= 0; --i) sum = sum * t + c[i];
  return sum * t;
}

}  // namespace

bool NzmgForward(const PositionFormatContext& context, const LatLon& origin,
                 const LatLon& position, PlanePair& out) {
  const Ellipsoid* ellipsoid = DatumEllipsoid(context.datum);
  if (ellipsoid == nullptr) return false;
  // The negated test also sends a NaN latitude here, and exactly 10 degrees south counts as
  // outside. The result is still true: false is kept for a datum without an ellipsoid.
  if (!(position.latitude < kNorthernLimit)) {
    out.x = kNzmgOutside;
    out.y = kNzmgOutside;
    return true;
  }
  double dphi = (position.latitude - origin.latitude) * kToSeriesUnits;
  double psi = PowerSeries(kLatitudeToIsometric, dphi);
  // Only the latitude goes through the real series and its scaled units; the longitude difference
  // stays in radians.
  Complex z(psi, NormaliseLongitudeStep(position.longitude - origin.longitude));
  Complex zeta = PowerSeries(kForward, z);
  out.x = ellipsoid->semi_major_axis * zeta.imag();
  out.y = ellipsoid->semi_major_axis * zeta.real();
  return true;
}

bool NzmgInverse(const PositionFormatContext& context, const LatLon& origin, const PlanePair& in,
                 LatLon& out) {
  const Ellipsoid* ellipsoid = DatumEllipsoid(context.datum);
  if (ellipsoid == nullptr) return false;
  double a = ellipsoid->semi_major_axis;
  Complex zeta(in.y / a, in.x / a);

  // Start from the published inverse series, then polish by Newton:
  // z' = (zeta + sum (n-1) B_n z^n) / sum n B_n z^(n-1).
  Complex z = PowerSeries(kInverse, zeta);
  for (int round = 0; round < kMaxNewtonRounds; ++round) {
    Complex numerator = zeta;
    Complex denominator = 0.0;
    Complex power = 1.0;  // z^(n-1)
    for (int n = 1; n <= 6; ++n) {
      denominator += static_cast<double>(n) * kForward[n - 1] * power;
      // Raising the power between the two sums gives the denominator z^(n-1) and the numerator z^n
      // from one running product.
      power *= z;
      numerator += static_cast<double>(n - 1) * kForward[n - 1] * power;
    }
    Complex next = numerator / denominator;
    Complex correction = next - z;
    z = next;
    if (std::fabs(correction.real()) + std::fabs(correction.imag()) < kNewtonTolerance) break;
  }

  out.latitude = origin.latitude + PowerSeries(kIsometricToLatitude, z.real()) * kFromSeriesUnits;
  out.longitude = origin.longitude + z.imag();
  NormaliseLongitude(out);
  return true;
}
