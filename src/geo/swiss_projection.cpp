/*
 * Each direction fetches the datum's ellipsoid, builds SwissConstants from it and the origin
 * latitude, and keeps nothing between calls. The forward path goes from ellipsoid to sphere,
 * rotates, then applies Mercator in closed form. The inverse undoes those steps in reverse order
 * and has to iterate for the last one, because the ellipsoidal latitude appears on both sides of
 * its equation.
 */
#include "geo/swiss_projection.h"

#include <cmath>

#include "geo/datum.h"
#include "geo/geo_math.h"

namespace {

constexpr int kMaxLatitudeRounds = 6;
// In radians, about 0.6 mm on the ground. Each round shrinks the correction by a factor of about e
// squared or less, so the error left after the last one is far smaller.
constexpr double kLatitudeTolerance = 1e-10;

// The constants of the projection for one ellipsoid and origin latitude.
struct SwissConstants {
  double e;      // first eccentricity
  double alpha;  // ratio of sphere to ellipsoid longitudes
  double b0;     // origin latitude on the sphere
  double k;      // isometric latitude constant
  double r;      // radius of the projection sphere, metres

  SwissConstants(const Ellipsoid& ellipsoid, double phi0) {
    double e2 = ellipsoid.EccentricitySquared();
    e = std::sqrt(e2);
    double sin_phi0 = GeoSin(phi0);
    double cos_phi0 = GeoCos(phi0);
    double cos2 = cos_phi0 * cos_phi0;
    // Never below 1, which keeps the arcsine's argument for b0 within -1..1.
    alpha = std::sqrt(1.0 + e2 * cos2 * cos2 / (1.0 - e2));
    b0 = GeoAsin(sin_phi0 / alpha);
    // Chosen so that the origin latitude maps exactly to b0; an origin position therefore comes
    // out of SwissForward as x = 0, y = 0.
    k = std::log(GeoTan(kGeoPi / 4.0 + b0 / 2.0)) -
        alpha * std::log(GeoTan(kGeoPi / 4.0 + phi0 / 2.0)) +
        alpha * (e / 2.0) * std::log((1.0 + e * sin_phi0) / (1.0 - e * sin_phi0));
    // The geometric mean of the ellipsoid's two principal radii of curvature at the origin.
    r = ellipsoid.semi_major_axis * std::sqrt(1.0 - e2) / (1.0 - e2 * sin_phi0 * sin_phi0);
  }

  // Half the log term that turns a latitude into an isometric latitude.
  double EccentricTerm(double phi) const {
    double es = e * GeoSin(phi);
    return (e / 2.0) * std::log((1.0 + es) / (1.0 - es));
  }
};

}  // namespace

bool SwissForward(const PositionFormatContext& context, const LatLon& origin,
                  const LatLon& position, PlanePair& out) {
  const Ellipsoid* ellipsoid = DatumEllipsoid(context.datum);
  if (ellipsoid == nullptr) return false;
  SwissConstants constants(*ellipsoid, origin.latitude);
  double dlambda = NormaliseLongitudeStep(position.longitude - origin.longitude);

  double phi = position.latitude;
  double s = constants.alpha * std::log(GeoTan(kGeoPi / 4.0 + phi / 2.0)) -
             constants.alpha * constants.EccentricTerm(phi) + constants.k;
  double b = 2.0 * GeoAtan(std::exp(s)) - kGeoHalfPi;
  double l = constants.alpha * dlambda;

  // Rotation to the sphere whose equator runs through the origin.
  double bb = GeoAsin(GeoCos(constants.b0) * GeoSin(b) -
                      GeoSin(constants.b0) * GeoCos(b) * GeoCos(l));
  double lb = GeoAsin(GeoCos(b) * GeoSin(l) / GeoCos(bb));

  out.x = constants.r * lb;
  out.y = constants.r * std::log(GeoTan(kGeoPi / 4.0 + bb / 2.0));
  return true;
}

bool SwissInverse(const PositionFormatContext& context, const LatLon& origin, const PlanePair& in,
                  LatLon& out) {
  const Ellipsoid* ellipsoid = DatumEllipsoid(context.datum);
  if (ellipsoid == nullptr) return false;
  SwissConstants constants(*ellipsoid, origin.latitude);

  double lb = in.x / constants.r;
  double bb = 2.0 * GeoAtan(std::exp(in.y / constants.r)) - kGeoHalfPi;
  // Inverse rotation back to the conformal sphere.
  double b = GeoAsin(GeoCos(constants.b0) * GeoSin(bb) +
                     GeoSin(constants.b0) * GeoCos(bb) * GeoCos(lb));
  // A plain arctangent is enough while the point lies within a quarter turn of the origin's
  // meridian, where the denominator is positive.
  double l = GeoAtan(GeoSin(lb) /
                     (GeoCos(constants.b0) * GeoCos(lb) - GeoSin(constants.b0) * GeoTan(bb)));

  // Solves the forward equation for s, leaving the log tangent of phi less EccentricTerm(phi); the
  // loop adds that term back from its latest phi, starting at the nearby sphere latitude.
  double isometric = (std::log(GeoTan(kGeoPi / 4.0 + b / 2.0)) - constants.k) / constants.alpha;
  double phi = b;
  for (int round = 0; round < kMaxLatitudeRounds; ++round) {
    double next = 2.0 * GeoAtan(std::exp(isometric + constants.EccentricTerm(phi))) - kGeoHalfPi;
    double correction = next - phi;
    phi = next;
    if (std::fabs(correction) < kLatitudeTolerance) break;
  }

  out.latitude = phi;
  out.longitude = origin.longitude + l / constants.alpha;
  NormaliseLongitude(out);
  return true;
}
