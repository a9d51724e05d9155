#include "geo/datum.h"

#include <gtest/gtest.h>

#include <cstring>

#include "geo_test_util.h"

TEST(DatumTable, RowsAreTheOnesTheUnitHasAlwaysShipped) {
  // Sums over all 192 rows, each weighted by its index, so that a changed,
  // dropped or swapped row shows.
  int64_t dx = 0, dy = 0, dz = 0, ellipsoids = 0, name_chars = 0;
  for (uint32_t i = 0; i < kDatumCount; ++i) {
    const Datum* row = DatumAt(i);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(EllipsoidAt(row->ellipsoid), nullptr) << i;
    dx += int64_t{i} * row->dx;
    dy += int64_t{i} * row->dy;
    dz += int64_t{i} * row->dz;
    ellipsoids += int64_t{i} * row->ellipsoid;
    name_chars += static_cast<int64_t>(std::strlen(row->name));
  }
  EXPECT_EQ(dx, -783791);
  EXPECT_EQ(dy, 1186375);
  EXPECT_EQ(dz, 435955);
  EXPECT_EQ(ellipsoids, 185766);
  EXPECT_EQ(name_chars, 7136);
  EXPECT_EQ(DatumAt(192), nullptr);

  EXPECT_STREQ(DatumAt(0)->name, "WGS 84 - Default");
  EXPECT_STREQ(DatumAt(132)->name,
               "Ord. Survey G. Britain 1936 - Mean for England, Isle of Man, Scotland, Shetland "
               "Islands, Wales");
  const Datum* ch1903 = DatumAt(44);
  EXPECT_EQ(ch1903->ellipsoid, 3u);
  EXPECT_EQ(ch1903->dx, 674);
  EXPECT_EQ(ch1903->dy, 15);
  EXPECT_EQ(ch1903->dz, 405);
  EXPECT_STREQ(DatumAt(191)->name, "Zanderij - Suriname");
}

TEST(EllipsoidTable, RowsAreTheClassicalEllipsoids) {
  double axes = 0.0, inverse_flattenings = 0.0;
  for (uint32_t i = 0; i < kEllipsoidCount; ++i) {
    axes += EllipsoidAt(i)->semi_major_axis;
    inverse_flattenings += EllipsoidAt(i)->inverse_flattening;
  }
  EXPECT_NEAR(axes, 165825465.021, 1e-6);
  EXPECT_NEAR(inverse_flattenings, 7760.9891986640005, 1e-9);
  EXPECT_EQ(EllipsoidAt(20)->semi_major_axis, 6378137.0);
  EXPECT_EQ(EllipsoidAt(20)->inverse_flattening, 298.257223563);
  EXPECT_EQ(EllipsoidAt(0)->semi_major_axis, 6377563.396);
  EXPECT_EQ(EllipsoidAt(26), nullptr);
}

// Reference: PROJ 9.1.1, cct with +proj=molodensky (the standard form) on
// the WGS 84 ellipsoid of f = 0.0033528107 (from WGS 84) or the datum's own
// ellipsoid (to WGS 84), with da and df as the datum table gives them.
struct MolodenskyCase {
  uint32_t datum;
  int to_wgs84;
  double latitude, longitude;                  // degrees, before
  double shifted_latitude, shifted_longitude;  // degrees, after
};

const MolodenskyCase kMolodenskyCases[] = {
    {1, 0, 40.7128, -74.006, 40.712799700611, -74.006430719947},
    {1, 1, 40.7128, -74.006, 40.712800265366, -74.005569291564},
    {52, 0, 48.8566, 2.3522, 48.857514502506, 2.353485700121},
    {52, 1, 48.8566, 2.3522, 48.855685464497, 2.350914360826},
    {181, 0, 35.6762, 139.6503, 35.672935871266, 139.653509575129},
    {181, 1, 35.6762, 139.6503, 35.679464350113, 139.647090041580},
    {132, 0, 51.4779, -0.0015, 51.477438769668, 0.000097576482},
    {132, 1, 51.4779, -0.0015, 51.478361148815, -0.003097731875},
    {189, 0, -33.8688, 151.2093, -33.868798283436, 151.209300000000},
    {189, 1, -33.8688, 151.2093, -33.868801716564, 151.209300000000},
    {15, 0, -15.4167, 28.2833, -15.415348262914, 28.283407113364},
    {15, 1, -15.4167, 28.2833, -15.418051865641, 28.283192888932},
};

TEST(MolodenskyShift, AgreesWithTheReferenceWithinACentimetre) {
  for (const MolodenskyCase& c : kMolodenskyCases) {
    LatLon p = Deg(c.latitude, c.longitude);
    ASSERT_TRUE(c.to_wgs84 ? ShiftToWgs84(c.datum, p) : ShiftFromWgs84(c.datum, p));
    EXPECT_LT(MetresBetween(p, Deg(c.shifted_latitude, c.shifted_longitude)), 0.01)
        << "datum " << c.datum << " to WGS 84 " << c.to_wgs84;
  }
}

TEST(MolodenskyShift, WgsSeventyTwoMovesOnlyTheLatitude) {
  LatLon p = Deg(-33.8688, 151.2093);
  double longitude = p.longitude;
  ShiftFromWgs84(189, p);
  EXPECT_EQ(p.longitude, longitude);
  EXPECT_NE(p.latitude, Deg(-33.8688, 0).latitude);
}

TEST(MolodenskyShift, DatumZeroLeavesEveryBitAlone) {
  for (LatLon p : {Deg(12.3456789, -98.7654321), Deg(90, 180), Deg(-90, -180), LatLon{0.3, 4.0}}) {
    LatLon to = p, from = p;
    EXPECT_TRUE(ShiftToWgs84(0, to));
    EXPECT_TRUE(ShiftFromWgs84(0, from));
    EXPECT_EQ(std::memcmp(&to, &p, sizeof p), 0);
    EXPECT_EQ(std::memcmp(&from, &p, sizeof p), 0);
  }
}

TEST(MolodenskyShift, ThereAndBackReturnsCloseButNotExactly) {
  // The method is first order: the error of a round trip grows with the
  // square of the shift, a few centimetres for shifts of a few hundred
  // metres, most of a metre for the largest shifts of the table.
  struct RoundTrip {
    uint32_t datum;
    double tolerance;  // metres
  };
  for (RoundTrip trip : {RoundTrip{1, 0.05}, RoundTrip{52, 0.05}, RoundTrip{132, 0.15},
                         RoundTrip{88, 1.0}, RoundTrip{156, 1.0}}) {
    for (LatLon start : {Deg(47.5, 8.2), Deg(-35.0, 150.0), Deg(62.0, -150.0)}) {
      LatLon p = start;
      ShiftFromWgs84(trip.datum, p);
      EXPECT_GT(MetresBetween(p, start), 0.5) << trip.datum;
      ShiftToWgs84(trip.datum, p);
      EXPECT_LT(MetresBetween(p, start), trip.tolerance) << trip.datum;
    }
  }
}

TEST(MolodenskyShift, APoleKeepsItsLongitude) {
  // At the south pole the NAD 27 shift moves the latitude north, and the
  // longitude shift, which grows without bound there, is left out.
  LatLon p = Deg(-90, 0);
  ShiftFromWgs84(1, p);
  EXPECT_GT(p.latitude, -kGeoHalfPi);
  EXPECT_EQ(p.longitude, 0.0);
}

TEST(MolodenskyShift, ADatumOutsideTheTableIsRefused) {
  LatLon p = Deg(10, 10);
  LatLon before = p;
  EXPECT_FALSE(ShiftFromWgs84(192, p));
  EXPECT_FALSE(ShiftToWgs84(0xFFFFFFFF, p));
  EXPECT_EQ(p, before);
}
