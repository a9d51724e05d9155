/*
 * Predicts the two Loran time differences at a position and solves the reverse problem by
 * iteration. Both directions look up the transmitters in the context's datum, build a Chain with
 * its baselines, and evaluate positions through ComputeAt. The inverse starts from FirstGuess,
 * then repeatedly turns the remaining time errors into a move in metres and applies it. Results
 * reach the caller's output only on success.
 */
#include "geo/loran.h"

#include <cmath>

#include "geo/datum.h"
#include "geo/geo_math.h"
#include "geo/loran_chain.h"
#include "geo/sodano_inverse.h"

namespace {

// This and the next constant are reciprocals; changing one alone would make the inverse's steps
// disagree with the predicted times.
constexpr double kMicrosecondsPerMetre = 0.0033367683986232906;
constexpr double kMetresPerMicrosecond = 299.69116238711314;
constexpr double kNauticalMilesPerMicrosecond = 0.16182028206697394;
constexpr double kRadiansPerNauticalMile = kGeoPi / 10800.0;
constexpr int kMaxRounds = 25;
constexpr double kConvergedMetres = 2.0;

LatLon FromDegrees(double latitude, double longitude) {
  return LatLon{latitude * kRadiansPerDegree, longitude * kRadiansPerDegree};
}

// The secondary phase correction over sea water, by the two empirical fits
// for long and short paths.
double WithSecondaryPhase(double t) {
  // The limits are tested from the largest down, and times up to 11 microseconds return unchanged,
  // so the divisions never meet zero. For example, 1000 becomes about 1000.37.
  if (t > 537.0) return 1.00064576438 * t + 129.04398 / t - 0.40758;
  if (t > 11.0) return 2.7412979 / t + 1.00032774624 * t - 0.011402;
  return t;
}

// The point `distance` radians of arc from `start` along `azimuth` on a
// sphere.
LatLon SphericalDestination(const LatLon& start, double azimuth, double distance) {
  double sin_lat = GeoSin(start.latitude), cos_lat = GeoCos(start.latitude);
  double sin_d = GeoSin(distance), cos_d = GeoCos(distance);
  LatLon result;
  result.latitude = GeoAsin(sin_lat * cos_d + cos_lat * sin_d * GeoCos(azimuth));
  // Needs the new latitude computed above. atan2 keeps the quadrant, so destinations in every
  // direction from the start come out right.
  result.longitude = start.longitude + std::atan2(GeoSin(azimuth) * sin_d * cos_lat,
                                                  cos_d - sin_lat * GeoSin(result.latitude));
  NormaliseLongitude(result);
  return result;
}

struct TimeDifferencesAt {
  LoranTimeDifferencePair td;
  double azimuth_master = 0.0;
  double azimuth1 = 0.0;
  double azimuth2 = 0.0;
};

// A chain with its two baselines measured once.
struct Chain {
  // Held by reference, so the ellipsoid must outlive the Chain.
  const Ellipsoid& ellipsoid;
  LoranTransmitters transmitters;
  // Measured from the master, so the azimuth is the direction at the master that FirstGuess needs;
  // ComputeAt uses only the time.
  LoranPropagation baseline1;  // master to secondary 1
  LoranPropagation baseline2;

  Chain(const Ellipsoid& e, const LoranTransmitters& t)
      : ellipsoid(e),
        transmitters(t),
        baseline1(LoranPropagationTime(e, t.master, t.secondary1)),
        baseline2(LoranPropagationTime(e, t.master, t.secondary2)) {}
};

// A secondary transmits one baseline time plus its coding delay after the master, so the
// difference is that wait plus the secondary's travel time minus the master's. With delay 11000,
// baseline 3000, and travel times 2000 and 2500, it is 13500. The azimuths are those at the
// position, since it is passed as the first point.
TimeDifferencesAt ComputeAt(const Chain& chain, const LatLon& position) {
  const LoranTransmitters& t = chain.transmitters;
  LoranPropagation to_master = LoranPropagationTime(chain.ellipsoid, position, t.master);
  LoranPropagation to_s1 = LoranPropagationTime(chain.ellipsoid, position, t.secondary1);
  LoranPropagation to_s2 = LoranPropagationTime(chain.ellipsoid, position, t.secondary2);
  TimeDifferencesAt at;
  at.td.td1 = t.coding_delay1 + chain.baseline1.time + to_s1.time - to_master.time;
  at.td.td2 = t.coding_delay2 + chain.baseline2.time + to_s2.time - to_master.time;
  at.azimuth_master = to_master.azimuth;
  at.azimuth1 = to_s1.azimuth;
  at.azimuth2 = to_s2.azimuth;
  return at;
}

// Where the search starts: on the bisector of the two baselines, as far from
// the master as the nearer secondary.
LatLon FirstGuess(const Chain& chain) {
  const LoranPropagation& to_s1 = chain.baseline1;
  const LoranPropagation& to_s2 = chain.baseline2;
  double azimuth = (to_s1.azimuth + to_s2.azimuth) / 2.0;
  // When the azimuths lie on either side of north, their plain mean points the opposite way: 350
  // and 20 degrees average to 185, and half a turn more gives 365, which is 5.
  if (std::fabs(to_s1.azimuth - to_s2.azimuth) > kGeoPi) azimuth += kGeoPi;
  double miles = std::fmin(to_s1.time, to_s2.time) * kNauticalMilesPerMicrosecond;
  return SphericalDestination(chain.transmitters.master, azimuth, miles * kRadiansPerNauticalMile);
}

}  // namespace

bool LoranChainLookup(const PositionFormatContext& context, LoranTransmitters& out) {
  const LoranChain* chain = FindLoranChain(context.loran_gri);
  if (chain == nullptr) return false;
  const LoranSecondary* s1 = FindLoranSecondary(*chain, context.secondary1);
  const LoranSecondary* s2 = FindLoranSecondary(*chain, context.secondary2);
  if (s1 == nullptr || s2 == nullptr) return false;
  LoranTransmitters result;
  result.master = FromDegrees(chain->master_latitude_degrees, chain->master_longitude_degrees);
  result.secondary1 = FromDegrees(s1->latitude_degrees, s1->longitude_degrees);
  result.secondary2 = FromDegrees(s2->latitude_degrees, s2->longitude_degrees);
  result.coding_delay1 = s1->coding_delay_us;
  result.coding_delay2 = s2->coding_delay_us;
  // The table holds WGS 84 positions; the distances are only meaningful when transmitters and
  // receiver share the context's datum.
  if (!ShiftFromWgs84(context.datum, result.master) ||
      !ShiftFromWgs84(context.datum, result.secondary1) ||
      !ShiftFromWgs84(context.datum, result.secondary2)) {
    return false;
  }
  out = result;
  return true;
}

LoranPropagation LoranPropagationTime(const Ellipsoid& ellipsoid, const LatLon& from,
                                      const LatLon& to) {
  GeodesicLine line = SodanoInverse(ellipsoid, from, to);
  LoranPropagation result;
  // Converts the distance to microseconds before the correction, whose limits of 11 and 537 are
  // times, not metres.
  result.time = WithSecondaryPhase(line.distance * kMicrosecondsPerMetre);
  result.azimuth = line.azimuth;
  return result;
}

bool LoranTimeDifferences(const PositionFormatContext& context, const LatLon& position,
                          LoranTimeDifferencePair& out) {
  const Ellipsoid* ellipsoid = DatumEllipsoid(context.datum);
  LoranTransmitters transmitters;
  if (ellipsoid == nullptr || !LoranChainLookup(context, transmitters)) return false;
  // The baselines are measured anew on each call, so a caller with many positions pays for them
  // every time.
  out = ComputeAt(Chain(*ellipsoid, transmitters), position).td;
  return true;
}

// Newton's method in two unknowns, north and east. An unknown chain, a singular system or a guess
// that is no longer finite returns early and leaves `rounds` unwritten.
bool LoranInverse(const PositionFormatContext& context, double td1, double td2, LatLon& out,
                  int* rounds) {
  const Ellipsoid* ellipsoid = DatumEllipsoid(context.datum);
  LoranTransmitters transmitters;
  if (ellipsoid == nullptr || !LoranChainLookup(context, transmitters)) return false;
  Chain chain(*ellipsoid, transmitters);
  double e2 = ellipsoid->EccentricitySquared();
  double a = ellipsoid->semi_major_axis;

  LatLon guess = FirstGuess(chain);
  for (int round = 1; round <= kMaxRounds; ++round) {
    TimeDifferencesAt at = ComputeAt(chain, guess);
    // Time still missing at the guess, in metres, so that the system below yields a move in
    // metres.
    double r1 = (td1 - at.td.td1) * kMetresPerMicrosecond;
    double r2 = (td2 - at.td.td2) * kMetresPerMicrosecond;
    // Moving the guess by (north, east) metres changes each time difference
    // by minus the move's component along the difference of the unit
    // vectors towards the secondary and the master.
    double a11 = GeoCos(at.azimuth_master) - GeoCos(at.azimuth1);
    double a12 = GeoSin(at.azimuth_master) - GeoSin(at.azimuth1);
    double a21 = GeoCos(at.azimuth_master) - GeoCos(at.azimuth2);
    double a22 = GeoSin(at.azimuth_master) - GeoSin(at.azimuth2);
    // Cramer's rule. The determinant vanishes when the two differences of unit vectors are
    // parallel or one is zero, as on the extension of a baseline, where master and secondary lie
    // in the same direction; no unique move exists there.
    double determinant = a11 * a22 - a12 * a21;
    if (determinant == 0.0 || !std::isfinite(determinant)) return false;
    double north = (r1 * a22 - a12 * r2) / determinant;
    double east = (a11 * r2 - a21 * r1) / determinant;

    // Metres become radians through the ellipsoid's two radii of curvature at the guess: the
    // meridian radius for north, and the prime vertical radius times the cosine of the latitude
    // for east, because parallels shrink towards the poles.
    double sin_lat = GeoSin(guess.latitude);
    double w2 = 1.0 - e2 * sin_lat * sin_lat;
    double meridian_radius = a * (1.0 - e2) / std::pow(w2, 1.5);
    double prime_vertical_radius = a / std::sqrt(w2);
    guess.latitude += north / meridian_radius;
    guess.longitude += east / (prime_vertical_radius * GeoCos(guess.latitude));
    NormaliseLongitude(guess);
    if (!std::isfinite(guess.latitude) || !std::isfinite(guess.longitude)) return false;

    // Tests the move just applied, so the accepted guess already includes it.
    if (std::fabs(north) <= kConvergedMetres && std::fabs(east) <= kConvergedMetres) {
      if (rounds != nullptr) *rounds = round;
      // Convergence in round 25 still counts as failure, so a successful search uses at most 24
      // rounds.
      if (round >= kMaxRounds) return false;
      out = guess;
      return true;
    }
  }
  if (rounds != nullptr) *rounds = kMaxRounds;
  return false;
}
