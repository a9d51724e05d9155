/*
 * Both directions expand in powers of the distance from the central meridian and share
 * MeridianSeries for arc lengths along it. The origin's latitude enters only as an arc length
 * subtracted from or added to the northing, its longitude only as an offset. TmForward expands
 * about the position's own latitude, while TmInverse first finds the latitude on the central
 * meridian with the same northing and expands about that. All constants are recomputed from the
 * datum's ellipsoid on each call.
 */
#include "geo/transverse_mercator.h"

#include <cmath>

#include "geo/datum.h"
#include "geo/geo_math.h"

namespace {

// sin 2x, 4x, 6x and 8x from sin x and cos x.
struct MultipleAngles {
  double sin2, sin4, sin6, sin8;

  // The arguments must be the sine and cosine of the same angle; the higher multiples follow by
  // angle addition, without further trigonometric calls.
  MultipleAngles(double s, double c) {
    sin2 = 2.0 * s * c;
    double cos2 = c * c - s * s;
    sin4 = 2.0 * sin2 * cos2;
    double cos4 = cos2 * cos2 - sin2 * sin2;
    sin6 = sin4 * cos2 + cos4 * sin2;
    sin8 = 2.0 * sin4 * cos4;
  }
};

// The constants of the meridian arc series for one ellipsoid.
struct MeridianSeries {
  double a;
  double e2;
  double c0, c2, c4, c6;

  explicit MeridianSeries(const Ellipsoid& ellipsoid) {
    a = ellipsoid.semi_major_axis;
    e2 = ellipsoid.EccentricitySquared();
    double e4 = e2 * e2;
    double e6 = e4 * e2;
    // The series stops at the third power of e2. The sine terms vanish at the pole, so c0 alone
    // fixes the quarter meridian: with a = 6378137 and e2 = 0.00669438 it is about 0.99832, giving
    // some 10002 km.
    c0 = 1.0 - e2 / 4.0 - 3.0 * e4 / 64.0 - 5.0 * e6 / 256.0;
    c2 = 3.0 * e2 / 8.0 + 3.0 * e4 / 32.0 + 45.0 * e6 / 1024.0;
    c4 = 15.0 * e4 / 256.0 + 45.0 * e6 / 1024.0;
    c6 = 35.0 * e6 / 3072.0;
  }

  // Distance along the meridian from the equator to latitude phi, metres.
  // The multiple angles come from the sine and cosine of phi by the
  // double-angle identities.
  double Arc(double phi) const {
    // UTM origins all lie on the equator, so this spares them the sine and cosine.
    if (phi == 0.0) return 0.0;
    return ArcOf(phi, GeoSin(phi), GeoCos(phi));
  }

  // For callers that already hold the sine and cosine of phi, as TmForward does.
  double ArcOf(double phi, double sin_phi, double cos_phi) const {
    MultipleAngles m(sin_phi, cos_phi);
    return a * (c0 * phi - c2 * m.sin2 + c4 * m.sin4 - c6 * m.sin6);
  }
};

}  // namespace

bool TmForward(const PositionFormatContext& context, const LatLon& origin, const LatLon& position,
               PlanePair& out) {
  const Ellipsoid* ellipsoid = DatumEllipsoid(context.datum);
  if (ellipsoid == nullptr) return false;
  MeridianSeries series(*ellipsoid);
  double e2 = series.e2;
  double ep2 = e2 / (1.0 - e2);

  double phi = position.latitude;
  double sin_phi = GeoSin(phi);
  double cos_phi = GeoCos(phi);
  double tan_phi = sin_phi / cos_phi;
  double dlambda = NormaliseLongitudeStep(position.longitude - origin.longitude);

  double n = series.a / std::sqrt(1.0 - e2 * sin_phi * sin_phi);
  double t = tan_phi * tan_phi;
  double c = ep2 * cos_phi * cos_phi;
  // The small quantity of the series: 3 degrees of longitude at latitude 60 give 0.0524 x 0.5 =
  // 0.0262, or roughly 167 km of easting once multiplied by n.
  double a1 = dlambda * cos_phi;
  double a2 = a1 * a1;
  double a3 = a2 * a1;
  double a4 = a2 * a2;
  double a5 = a4 * a1;
  double a6 = a4 * a2;

  out.x = n * (a1 + (1.0 - t + c) * a3 / 6.0 +
               (5.0 - 18.0 * t + t * t + 72.0 * c - 58.0 * ep2) * a5 / 120.0);
  // Only even powers of a1 appear, so points mirrored about the central meridian share a northing;
  // on the meridian itself just the arc difference remains.
  out.y = series.ArcOf(phi, sin_phi, cos_phi) - series.Arc(origin.latitude) +
          n * tan_phi *
              (a2 / 2.0 + (5.0 - t + 9.0 * c + 4.0 * c * c) * a4 / 24.0 +
               (61.0 - 58.0 * t + t * t + 600.0 * c - 330.0 * ep2) * a6 / 720.0);
  return true;
}

bool TmInverse(const PositionFormatContext& context, const LatLon& origin, const PlanePair& in,
               LatLon& out) {
  const Ellipsoid* ellipsoid = DatumEllipsoid(context.datum);
  if (ellipsoid == nullptr) return false;
  MeridianSeries series(*ellipsoid);
  double e2 = series.e2;
  double ep2 = e2 / (1.0 - e2);
  double root = std::sqrt(1.0 - e2);
  double e1 = (1.0 - root) / (1.0 + root);
  double e1_2 = e1 * e1;
  double e1_3 = e1_2 * e1;
  double e1_4 = e1_2 * e1_2;

  // The arc length from the equator as an angle, as if latitude grew evenly along the meridian;
  // the sine series below corrects it to the true latitude phi1 of that arc.
  double mu = (series.Arc(origin.latitude) + in.y) / (series.a * series.c0);
  MultipleAngles m(GeoSin(mu), GeoCos(mu));
  double phi1 = mu + (3.0 * e1 / 2.0 - 27.0 * e1_3 / 32.0) * m.sin2 +
                (21.0 * e1_2 / 16.0 - 55.0 * e1_4 / 32.0) * m.sin4 +
                (151.0 * e1_3 / 96.0) * m.sin6 + (1097.0 * e1_4 / 512.0) * m.sin8;

  double sin_phi1 = GeoSin(phi1);
  double cos_phi1 = GeoCos(phi1);
  double tan_phi1 = sin_phi1 / cos_phi1;
  double w2 = 1.0 - e2 * sin_phi1 * sin_phi1;
  double n1 = series.a / std::sqrt(w2);
  double r1 = series.a * (1.0 - e2) / std::pow(w2, 1.5);
  double t1 = tan_phi1 * tan_phi1;
  double c1 = ep2 * cos_phi1 * cos_phi1;
  // The easting as an angle in radians; at d = 0 the result is phi1 on the origin's meridian.
  double d = in.x / n1;
  double d2 = d * d;
  double d3 = d2 * d;
  double d4 = d2 * d2;
  double d5 = d4 * d;
  double d6 = d4 * d2;

  out.latitude = phi1 - (n1 * tan_phi1 / r1) *
                            (d2 / 2.0 -
                             (5.0 + 3.0 * t1 + 10.0 * c1 - 4.0 * c1 * c1 - 9.0 * ep2) * d4 / 24.0 +
                             (61.0 + 90.0 * t1 + 298.0 * c1 + 45.0 * t1 * t1 - 252.0 * ep2 -
                              3.0 * c1 * c1) *
                                 d6 / 720.0);
  out.longitude = origin.longitude + (d - (1.0 + 2.0 * t1 + c1) * d3 / 6.0 +
                                      (5.0 - 2.0 * c1 + 28.0 * t1 - 3.0 * c1 * c1 + 8.0 * ep2 +
                                       24.0 * t1 * t1) *
                                          d5 / 120.0) /
                                         cos_phi1;
  // The sum can pass 180 degrees, for example east of a central meridian at 177.
  NormaliseLongitude(out);
  return true;
}
