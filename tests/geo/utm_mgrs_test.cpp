#include <gtest/gtest.h>

#include <string>

#include "geo/mgrs.h"
#include "geo/utm.h"
#include "geo_test_util.h"

namespace {

// Reference: GeographicLib 2.1.2, GeoConvert -u -p 3 (UTM to the
// millimetre, rounded here to the nearest metre, halves away from zero) and
// GeoConvert -m for the square letters (its digits are truncated, ours are
// the rounded UTM metres).
struct UtmCase {
  double latitude, longitude;  // WGS 84, degrees
  uint16_t zone;
  bool northern;
  int32_t easting, northing;
  const char* mgrs;  // zone, band, column, row, easting, northing
};

const UtmCase kUtmCases[] = {
    {60.0, 5.0, 32, true, 276980, 6658157, "32VKM7698058157"},  // 276979.926 6658157.202
    {78.0, 10.0, 33, true, 384085, 8663320, "33XUG8408563320"},  // 384085.475 8663320.201
    {-33.8688, 151.2093, 56, false, 334369, 6250948, "56HLH3436950948"},
    {40.7128, -74.0060, 18, true, 583959, 4507351, "18TWL8395907351"},  // 4507350.998
    {-22.9068, -43.1729, 23, false, 687395, 7465634, "23KPQ8739565634"},  // 687394.593
    {-33.9249, 18.4241, 34, false, 261882, 6243182, "34HBH6188243182"},
    {35.6762, 139.6503, 54, true, 377856, 3948874, "54SUE7785648874"},
    {-16.5, 179.9, 60, false, 809604, 8173529, "60KZG0960473529"},
    {-0.1807, -78.4678, 17, false, 781861, 9980008, "17MQV8186180008"},  // 9980007.567
    {61.2181, -149.9003, 6, true, 344247, 6790537, "06VUN4424790537"},
    {64.1466, -21.9426, 27, true, 454138, 7113690, "27WVM5413813690"},
    {83.9, -29.9, 26, true, 465609, 9317796, "26XMU6560917796"},  // 9317795.753
    {-79.9, 0.5, 31, false, 451071, 1128525, "31CDM5107128525"},  // 451070.715 1128524.572
    {51.4779, -0.0015, 30, true, 708213, 5707236, "30UYC0821307236"},  // 708213.495
};

std::string Text(const MgrsReference& r) {
  char text[32];
  std::snprintf(text, sizeof text, "%02u%c%c%c%05d%05d", r.zone, r.band, r.column, r.row,
                r.easting, r.northing);
  return text;
}

const PositionFormatContext kWgs84 = ContextInDatum(0);

}  // namespace

TEST(Utm, AgreesWithTheReferenceOnSeveralContinents) {
  for (const UtmCase& c : kUtmCases) {
    UtmResult utm;
    ASSERT_TRUE(UtmForward(kWgs84, Deg(c.latitude, c.longitude), utm)) << c.latitude;
    EXPECT_EQ(utm.zone, c.zone) << c.latitude;
    EXPECT_EQ(utm.northern != 0, c.northern) << c.latitude;
    EXPECT_EQ(utm.easting, c.easting) << c.latitude;
    EXPECT_EQ(utm.northing, c.northing) << c.latitude;

    LatLon back;
    ASSERT_TRUE(UtmInverse(kWgs84, utm.zone, utm.easting, utm.northing, utm.northern, back));
    EXPECT_LT(MetresBetween(back, Deg(c.latitude, c.longitude)), 0.71) << c.latitude;
  }
}

TEST(UtmZone, NorwayAndSvalbardExceptionsUseStrictBounds) {
  struct ZoneCase {
    double latitude, longitude;
    uint16_t zone;
  };
  const ZoneCase cases[] = {
      {78.0, 10.0, 33},  {78.0, 8.99, 31},   {78.0, 9.0, 33},  {78.0, 21.0, 35},
      {78.0, 33.0, 37},  {78.0, 41.9, 37},   {72.0, 10.0, 32}, {84.0, 10.0, 32},
      {60.0, 5.0, 32},   {60.0, 3.0, 32},    {60.0, 2.99, 31}, {56.0, 5.0, 31},
      {64.0, 5.0, 31},   {60.0, 0.0, 31},    {0.0, -180.0, 1}, {0.0, 179.99, 60},
      {0.0, 180.0, 1},  // normalised first: not zone 61
      {-45.0, -0.01, 30}, {-45.0, 0.0, 31},
  };
  for (const ZoneCase& c : cases) {
    EXPECT_EQ(UtmZone(Deg(c.latitude, c.longitude)), c.zone)
        << c.latitude << ", " << c.longitude;
  }
}

TEST(Utm, LimitsAreEightyFourNorthAndEightySouth) {
  UtmResult utm;
  EXPECT_TRUE(UtmForward(kWgs84, Deg(84.0, 10.0), utm));
  EXPECT_FALSE(UtmForward(kWgs84, Deg(84.0001, 10.0), utm));
  EXPECT_TRUE(UtmForward(kWgs84, Deg(-80.0, 10.0), utm));
  EXPECT_FALSE(UtmForward(kWgs84, Deg(-80.0001, 10.0), utm));

  ASSERT_TRUE(UtmForward(kWgs84, Deg(0.0, 180.0), utm));
  EXPECT_EQ(utm.zone, 1);
  EXPECT_EQ(utm.easting, 166021);  // the western edge of zone 1

  LatLon out;
  EXPECT_FALSE(UtmInverse(kWgs84, 0, 500000, 0, 1, out));
  EXPECT_FALSE(UtmInverse(kWgs84, 61, 500000, 0, 1, out));
}

TEST(Mgrs, LettersAndRoundedDigitsAgreeWithTheReference) {
  for (const UtmCase& c : kUtmCases) {
    MgrsReference reference;
    ASSERT_TRUE(MgrsForward(kWgs84, Deg(c.latitude, c.longitude), false, reference));
    EXPECT_EQ(Text(reference), c.mgrs);
  }
}

TEST(Mgrs, RowLettersShiftByFiveInEvenZonesAndByTenInTheAlternativeLettering) {
  // The same northing of 4350 km in zones 31 and 32, both letterings.
  auto row = [](double longitude, bool alternative) {
    MgrsReference reference;
    LatLon p = Deg(39.3, longitude);
    EXPECT_TRUE(MgrsForward(kWgs84, p, alternative, reference));
    return reference.row;
  };
  // Odd zone row 43 mod 20 = 3 -> 'D'; even zone 3 + 5 -> 'J' (I skipped).
  EXPECT_EQ(row(3.0, false), 'D');
  EXPECT_EQ(row(9.0, false), 'J');
  EXPECT_EQ(row(3.0, true), 'P');   // 3 + 10
  EXPECT_EQ(row(9.0, true), 'U');   // 3 + 5 + 10
}

TEST(Mgrs, ReadsBackBothLetteringsToTheSamePosition) {
  for (bool alternative : {false, true}) {
    for (const UtmCase& c : kUtmCases) {
      LatLon p = Deg(c.latitude, c.longitude);
      MgrsReference reference;
      ASSERT_TRUE(MgrsForward(kWgs84, p, alternative, reference));
      LatLon back;
      ASSERT_TRUE(MgrsInverse(kWgs84, reference, alternative, back)) << c.mgrs << alternative;
      EXPECT_LT(MetresBetween(back, p), 0.71) << c.mgrs << alternative;
    }
  }
}

TEST(Mgrs, TheBandLetterChoosesTheTwoThousandKilometreCycle) {
  MgrsReference reference{18, 'T', 'W', 'L', 83959, 7351};
  LatLon back;
  ASSERT_TRUE(MgrsInverse(kWgs84, reference, false, back));
  EXPECT_NEAR(back.latitude * kDegreesPerRadian, 40.7128, 1e-4);

  reference.band = 'Q';  // 16..24 degrees north: the cycle 2000 km further south
  ASSERT_TRUE(MgrsInverse(kWgs84, reference, false, back));
  // GeoConvert: 18n 583959 2507351 is 22.67117954 -74.18272601.
  EXPECT_LT(MetresBetween(back, Deg(22.67117954, -74.18272601)), 0.01);

  // 'R' (24..32 degrees) holds no northing of this cycle.
  reference.band = 'R';
  EXPECT_FALSE(MgrsInverse(kWgs84, reference, false, back));

  // Southern hemisphere: the candidate below zero is read as a southern
  // northing.
  MgrsReference south{56, 'H', 'L', 'H', 34369, 50948};
  ASSERT_TRUE(MgrsInverse(kWgs84, south, false, back));
  EXPECT_LT(MetresBetween(back, Deg(-33.8688, 151.2093)), 0.71);
}

TEST(Mgrs, AReadBackMustStayInItsZone) {
  // 30 degrees west is the western edge of zone 26; whole metres put the
  // read-back a hair west of it, in zone 25, and the Part's check refuses it.
  MgrsReference reference;
  ASSERT_TRUE(MgrsForward(kWgs84, Deg(83.9, -30.0), false, reference));
  EXPECT_EQ(reference.zone, 26);
  LatLon back;
  EXPECT_FALSE(MgrsInverse(kWgs84, reference, false, back));
}

TEST(Mgrs, RefusesLettersThatDoNotBelong) {
  LatLon back;
  const MgrsReference good{18, 'T', 'W', 'L', 83959, 7351};
  ASSERT_TRUE(MgrsInverse(kWgs84, good, false, back));
  MgrsReference bad = good;
  bad.column = 'A';  // zone 18 uses the third set, S..Z
  EXPECT_FALSE(MgrsInverse(kWgs84, bad, false, back));
  bad = good;
  bad.band = 'B';
  EXPECT_FALSE(MgrsInverse(kWgs84, bad, false, back));
  bad.band = 'Y';
  EXPECT_FALSE(MgrsInverse(kWgs84, bad, false, back));
  bad = good;
  bad.row = 'W';  // rows use only A..V
  EXPECT_FALSE(MgrsInverse(kWgs84, bad, false, back));
  bad = good;
  bad.row = 'I';
  EXPECT_FALSE(MgrsInverse(kWgs84, bad, false, back));
  bad = good;
  bad.zone = 61;
  EXPECT_FALSE(MgrsInverse(kWgs84, bad, false, back));

  MgrsReference out;
  EXPECT_FALSE(MgrsForward(kWgs84, Deg(84.01, 0.0), false, out));
  EXPECT_FALSE(MgrsForward(kWgs84, Deg(-80.01, 0.0), false, out));
  EXPECT_TRUE(MgrsForward(kWgs84, Deg(84.0, 0.5), false, out));
  EXPECT_EQ(out.band, 'X');
}
