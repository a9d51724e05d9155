#include "geo/loran.h"

#include <gtest/gtest.h>

#include <cmath>

#include "geo/datum.h"
#include "geo/loran_chain.h"
#include "geo/sodano_inverse.h"
#include "geo_test_util.h"

namespace {

PositionFormatContext ChainContext(uint16_t gri, char secondary1, char secondary2,
                                   uint32_t datum = 0) {
  PositionFormatContext context = ContextInDatum(datum);
  context.loran_gri = gri;
  context.secondary1 = secondary1;
  context.secondary2 = secondary2;
  return context;
}

// Reference: GeographicLib 2.1.2, GeodSolve -i -p 6 (WGS 84 unless named).
struct DistanceCase {
  uint32_t ellipsoid;
  double lat1, lon1, lat2, lon2;  // degrees
  double distance;                // metres
  double azimuth;                 // degrees at the first point
};

const DistanceCase kDistanceCases[] = {
    {20, 42.71409, -76.82592, 46.80758, -67.92699, 837862.392204, 54.07168486713},
    {20, 42.71409, -76.82592, 41.25335, -69.97737, 590091.948323, 103.64315390290},
    {20, 54.80833, 8.29357, 49.14867, -1.50473, 920305.029627, -129.13835349923},
    {20, 42.3601, -71.0589, 42.71409, -76.82592, 475298.340293, -83.30895207684},
    {20, 42.3601, -71.0589, 41.25335, -69.97737, 152274.839021, 143.46625137931},
    {20, -33.8688, 151.2093, 35.6762, 139.6503, 7792174.827115, -10.00248221203},
    {20, 0.0, 0.0, 0.0, 0.001, 111.319491, 90.0},
    // -e 6378206.4 1/294.9786982 (Clarke 1866)
    {4, 42.71409, -76.82592, 46.80758, -67.92699, 837877.638052, 54.07267038527},
    {4, 54.80833, 8.29357, 49.14867, -1.50473, 920324.036491, -129.13754289962},
};

}  // namespace

TEST(SodanoInverse, DistancesAgreeWithAnExactGeodesic) {
  for (const DistanceCase& c : kDistanceCases) {
    GeodesicLine line = SodanoInverse(*EllipsoidAt(c.ellipsoid), Deg(c.lat1, c.lon1),
                                      Deg(c.lat2, c.lon2));
    // Second order in the flattening: about 4e-8 of the distance.
    EXPECT_NEAR(line.distance, c.distance, 0.001 + 5e-8 * c.distance) << c.lat1;
    double azimuth = c.azimuth < 0.0 ? c.azimuth + 360.0 : c.azimuth;
    // Along the equator the azimuth's denominator is zero and the stand-in
    // 5e-08 tilts a short line by a fraction of a degree; elsewhere the
    // azimuth is good to a few 1e-7 degrees.
    double tolerance = c.lat1 == 0.0 && c.lat2 == 0.0 ? 0.2 : 1e-5;
    EXPECT_NEAR(line.azimuth * kDegreesPerRadian, azimuth, tolerance) << c.lat1;
  }
  GeodesicLine same = SodanoInverse(*EllipsoidAt(20), Deg(10, 20), Deg(10, 20));
  EXPECT_EQ(same.distance, 0.0);
}

TEST(LoranTimeDifferences, AgreeWithDistancesFromTheReference) {
  // Time differences built from GeodSolve distances with the same travel
  // time and phase correction.
  struct TdCase {
    uint16_t gri;
    char s1, s2;
    double latitude, longitude;
    double td1, td2;
  };
  const TdCase cases[] = {
      {9960, 'W', 'X', 42.3601, -71.0589, 14057.1624, 25891.5376},
      {7499, 'X', 'Y', 56.0, 3.0, 15636.9554, 30293.0704},
      {9610, 'W', 'X', 33.0, -110.0, 27794.2534, 40557.4381},
  };
  for (const TdCase& c : cases) {
    LoranTimeDifferencePair td;
    ASSERT_TRUE(LoranTimeDifferences(ChainContext(c.gri, c.s1, c.s2), Deg(c.latitude, c.longitude),
                                     td));
    // 0.001 microseconds is 0.3 m.
    EXPECT_NEAR(td.td1, c.td1, 0.001) << c.gri;
    EXPECT_NEAR(td.td2, c.td2, 0.001) << c.gri;
  }
}

TEST(LoranTimeDifferences, PhaseCorrectionHasThreeRanges) {
  const Ellipsoid& wgs84 = *EllipsoidAt(20);
  // 1 km (3.34 us): no correction.
  LoranPropagation short_path = LoranPropagationTime(wgs84, Deg(0, 0), Deg(0, 0.0089831528));
  EXPECT_NEAR(short_path.time, 1000.0 * 0.0033367683986232906, 1e-5);
  // 100 km (333.7 us): the short-path fit.
  LoranPropagation medium = LoranPropagationTime(wgs84, Deg(0, 0), Deg(0, 0.89831528));
  double t = 100000.0 * 0.0033367683986232906;
  EXPECT_NEAR(medium.time, 2.7412979 / t + 1.00032774624 * t - 0.011402, 1e-3);
  // 1000 km: the long-path fit.
  LoranPropagation long_path = LoranPropagationTime(wgs84, Deg(0, 0), Deg(0, 8.9831528));
  t = 1000000.0 * 0.0033367683986232906;
  EXPECT_NEAR(long_path.time, 1.00064576438 * t + 129.04398 / t - 0.40758, 1e-2);
}

TEST(LoranInverse, FindsThePositionWithinTwoMetresInUnderTwentyFiveRounds) {
  struct Fix {
    uint16_t gri;
    char s1, s2;
    double latitude, longitude;
  };
  const Fix fixes[] = {
      {9960, 'W', 'X', 42.36, -71.06},  {7499, 'X', 'Y', 56.0, 3.0},
      {9610, 'W', 'X', 33.0, -110.0},   {7980, 'W', 'X', 29.0, -89.0},
      {9930, 'W', 'X', 34.5, 128.5},    {9940, 'W', 'X', 37.0, -121.0},
  };
  for (const Fix& f : fixes) {
    PositionFormatContext context = ChainContext(f.gri, f.s1, f.s2);
    LatLon p = Deg(f.latitude, f.longitude);
    LoranTimeDifferencePair td;
    ASSERT_TRUE(LoranTimeDifferences(context, p, td));
    LatLon back;
    int rounds = 0;
    ASSERT_TRUE(LoranInverse(context, td.td1, td.td2, back, &rounds)) << f.gri;
    EXPECT_LT(rounds, 25);
    EXPECT_LT(MetresBetween(back, p), 2.0) << f.gri;
  }
}

TEST(LoranInverse, ReachesAFixOfTheGivenTimeDifferencesForEveryChain) {
  // Two hyperbolas may cross twice; the search finds the crossing nearer its
  // first guess, which need not be the position the differences came from,
  // but it must be a true fix.
  for (uint32_t i = 0; i < kLoranChainCount; ++i) {
    const LoranChain& chain = *LoranChainAt(i);
    for (int pair = 0; pair + 1 < chain.secondary_count; ++pair) {
      const LoranSecondary& s1 = chain.secondaries[pair];
      const LoranSecondary& s2 = chain.secondaries[pair + 1];
      // Near the middle of the secondaries' baseline, longitudes taken on the
      // master's side of the antimeridian.
      auto unwrap = [&](double longitude) {
        double d = longitude - chain.master_longitude_degrees;
        return d > 180.0 ? longitude - 360.0 : d < -180.0 ? longitude + 360.0 : longitude;
      };
      LatLon p = Deg(0.1 * chain.master_latitude_degrees + 0.45 * s1.latitude_degrees +
                         0.45 * s2.latitude_degrees,
                     0.1 * chain.master_longitude_degrees + 0.45 * unwrap(s1.longitude_degrees) +
                         0.45 * unwrap(s2.longitude_degrees));
      NormaliseLongitude(p);
      PositionFormatContext context = ChainContext(chain.gri, s1.letter, s2.letter);
      LoranTimeDifferencePair td;
      ASSERT_TRUE(LoranTimeDifferences(context, p, td));
      LatLon fix;
      int rounds = 0;
      ASSERT_TRUE(LoranInverse(context, td.td1, td.td2, fix, &rounds))
          << chain.gri << s1.letter << s2.letter << " rounds " << rounds;
      LoranTimeDifferencePair at_fix;
      ASSERT_TRUE(LoranTimeDifferences(context, fix, at_fix));
      // 2 m is 0.0067 microseconds.
      EXPECT_NEAR(at_fix.td1, td.td1, 0.0067) << chain.gri << s1.letter << s2.letter;
      EXPECT_NEAR(at_fix.td2, td.td2, 0.0067) << chain.gri << s1.letter << s2.letter;
    }
  }
}

TEST(LoranInverse, WorksInTheContextDatum) {
  // The transmitters are shifted into the datum, so a position in NAD 27
  // gives the time differences of the same place in WGS 84.
  LatLon wgs84 = Deg(42.3601, -71.0589);
  LatLon nad27 = wgs84;
  ShiftFromWgs84(1, nad27);
  LoranTimeDifferencePair in_wgs84, in_nad27;
  ASSERT_TRUE(LoranTimeDifferences(ChainContext(9960, 'W', 'X'), wgs84, in_wgs84));
  ASSERT_TRUE(LoranTimeDifferences(ChainContext(9960, 'W', 'X', 1), nad27, in_nad27));
  // Only the ellipsoid differs, by a few metres over these distances
  // (0.05 microseconds is 15 m; the datum shift itself is about 200 m).
  EXPECT_NEAR(in_wgs84.td1, in_nad27.td1, 0.05);
  EXPECT_NEAR(in_wgs84.td2, in_nad27.td2, 0.05);

  LatLon back;
  ASSERT_TRUE(LoranInverse(ChainContext(9960, 'W', 'X', 1), in_nad27.td1, in_nad27.td2, back));
  EXPECT_LT(MetresBetween(back, nad27), 2.0);
}

TEST(LoranChains, AnUnknownChainOrSecondaryFails) {
  LoranTimeDifferencePair td{1.0, 2.0};
  LatLon p = Deg(40, -100);
  EXPECT_FALSE(LoranTimeDifferences(ChainContext(9999, 'X', 'Y'), p, td));
  EXPECT_FALSE(LoranTimeDifferences(ChainContext(9610, 'X', 'Q'), p, td));
  // V is not a secondary of 9960.
  EXPECT_FALSE(LoranTimeDifferences(ChainContext(9960, 'V', 'W'), p, td));
  EXPECT_FALSE(LoranTimeDifferences(ChainContext(9610, 'X', 'Y', 500), p, td));
  EXPECT_EQ(td.td1, 1.0);
  LatLon out;
  EXPECT_FALSE(LoranInverse(ChainContext(1234, 'X', 'Y'), 10000.0, 20000.0, out));

  EXPECT_STREQ(FindLoranChain(7001)->name, "B\xF8");
  EXPECT_EQ(FindLoranChain(9610)->secondary_count, 5);
}

TEST(LoranInverse, TimeDifferencesOfNoPlaceFailAfterTwentyFiveRounds) {
  LatLon out = Deg(1, 2);
  int rounds = 0;
  EXPECT_FALSE(LoranInverse(ChainContext(9960, 'W', 'X'), 99999.0, -99999.0, out, &rounds));
  EXPECT_EQ(rounds, 25);
  EXPECT_EQ(out, Deg(1, 2));
}
