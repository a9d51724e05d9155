#include "geo/sodano_inverse.h"

#include <cmath>

#include "geo/geo_math.h"

namespace {

// Put in place of a zero denominator of the azimuth's tangent, so that a
// meridian line keeps its quadrant.
constexpr double kZeroTangentTerm = 5e-08;

}  // namespace

GeodesicLine SodanoInverse(const Ellipsoid& ellipsoid, const LatLon& from, const LatLon& to) {
  double f = ellipsoid.Flattening();
  double f2 = f * f;
  double b = ellipsoid.semi_major_axis * (1.0 - f);

  // Reduced latitudes, tan beta = (1 - f) tan phi.
  double beta1 = GeoAtan((1.0 - f) * GeoTan(from.latitude));
  double beta2 = GeoAtan((1.0 - f) * GeoTan(to.latitude));
  double sin_b1 = GeoSin(beta1), cos_b1 = GeoCos(beta1);
  double sin_b2 = GeoSin(beta2), cos_b2 = GeoCos(beta2);
  double l = NormaliseLongitudeStep(to.longitude - from.longitude);
  double sin_l = GeoSin(l), cos_l = GeoCos(l);

  double a = sin_b1 * sin_b2;
  double bb = cos_b1 * cos_b2;
  double cos_phi = a + bb * cos_l;
  double east = sin_l * cos_b2;
  double north = sin_b2 * cos_b1 - sin_b1 * cos_b2 * cos_l;
  double sin_phi = std::sqrt(east * east + north * north);

  GeodesicLine line;
  if (sin_phi < 1e-15 && cos_phi > 0.0) return line;  // the same point

  double phi = std::atan2(sin_phi, cos_phi);  // arc on the auxiliary sphere
  double phi2 = phi * phi;
  double c = bb * sin_l / sin_phi;
  double m = 1.0 - c * c;
  double csc = 1.0 / sin_phi;
  double cot = cos_phi / sin_phi;
  double sc = sin_phi * cos_phi;

  double s = (1.0 + f + f2) * phi + a * ((f + f2) * sin_phi - (f2 / 2.0) * phi2 * csc) +
             m * (-((f + f2) / 2.0) * (phi + sc) + (f2 / 2.0) * phi2 * cot) +
             a * a * (-(f2 / 2.0) * sc) +
             m * m *
                 ((f2 / 16.0) * (phi + sc) - (f2 / 2.0) * phi2 * cot -
                  (f2 / 8.0) * sc * cos_phi * cos_phi) +
             a * m * ((f2 / 2.0) * phi2 * csc + (f2 / 2.0) * sc * cos_phi);
  line.distance = b * s;

  // Longitude difference on the auxiliary sphere, then the azimuth there.
  double lambda = l + c * ((f + f2) * phi - (a * f2 / 2.0) * (sin_phi + 2.0 * phi2 * csc) +
                           (m * f2 / 4.0) * (sc - 5.0 * phi + 4.0 * phi2 * cot));
  double numerator = GeoSin(lambda) * cos_b2;
  double denominator = sin_b2 * cos_b1 - GeoCos(lambda) * sin_b1 * cos_b2;
  if (denominator == 0.0) denominator = kZeroTangentTerm;
  double azimuth = std::atan2(numerator, denominator);
  line.azimuth = azimuth < 0.0 ? azimuth + kGeoTwoPi : azimuth;
  return line;
}
