/*
 * Checks conversions between latitude and longitude and the national grids, the letters that name
 * 100 km squares, and the local grid. A WGS 84 position first goes through ShiftFromWgs84 into the
 * grid's datum, then through GridForward with a context in that same datum; the way back runs
 * GridInverse and then ShiftToWgs84. Grid coordinates are whole numbers, so round trips are held
 * to one metre and not to equality.
 */
#include "geo/grid_definition.h"

#include <gtest/gtest.h>

#include <cmath>

#include "geo/datum.h"
#include "geo/grid_letters.h"
#include "geo/local_grid.h"
#include "geo_test_util.h"

namespace {

// Reference: PROJ 9.1.1 (cct), a pipeline of +proj=molodensky from WGS 84
// (f = 0.0033528107) into the grid's datum, then +proj=tmerc:
//   British: datum 132, +lat_0=49 +lon_0=-2 +k=0.9996012717 +x_0=400000
//            +y_0=-100000 +ellps=airy
//   Irish:   datum 81, +lat_0=53.5 +lon_0=-8 +k=1.000035 +x_0=200000
//            +y_0=250000 +a=6377340.189 +rf=299.3249646
struct ThroughDatumCase {
  uint32_t row;
  double latitude, longitude;  // WGS 84, degrees
  double easting, northing;
};

const ThroughDatumCase kThroughDatumCases[] = {
    {kBritishGrid, 51.4779, -0.0015, 538881.1575, 177337.4571},
    {kBritishGrid, 55.9533, -3.1883, 325898.0974, 673996.1398},
    {kBritishGrid, 50.0663, -5.7148, 134265.6753, 25085.173},
    {kBritishGrid, 60.1546, -1.1493, 447325.8416, 1141413.6478},
    {kIrishGrid, 53.3498, -6.2603, 315902.767, 234671.6003},
    {kIrishGrid, 51.8985, -8.4756, 167311.9762, 71860.7892},
};

}  // namespace

TEST(GridForward, BritishAndIrishGridsThroughTheirDatums) {
  for (const ThroughDatumCase& c : kThroughDatumCases) {
    uint32_t datum = GridAt(c.row)->datum;
    LatLon p = Deg(c.latitude, c.longitude);
    ASSERT_TRUE(ShiftFromWgs84(datum, p));
    GridCoordinates grid;
    ASSERT_TRUE(GridForward(ContextInDatum(datum), c.row, p, grid));
    EXPECT_EQ(grid.easting, std::lround(c.easting)) << c.latitude;
    EXPECT_EQ(grid.northing, std::lround(c.northing)) << c.latitude;

    LatLon back;
    ASSERT_TRUE(GridInverse(ContextInDatum(datum), c.row, grid.easting, grid.northing, back));
    // GridInverse answers in the grid's datum; without this shift the comparison with the WGS 84
    // start would be off by the datum shift, which is more than a metre.
    ShiftToWgs84(datum, back);
    // Rounding both coordinates to whole metres can by itself move the point 0.71 m, half a metre
    // along each axis.
    EXPECT_LT(MetresBetween(back, Deg(c.latitude, c.longitude)), 1.0);
  }
}

TEST(GridForward, FinnishGridAddsItsSimilarityTransform) {
  // Reference: PROJ 9.1.1 +proj=tmerc +lon_0=27 +x_0=3500000 +ellps=WGS84
  // gives (3385565.5429, 6674788.2956); the similarity transform, whose
  // northing uses the already transformed easting, moves it to
  // (3385734.7121, 6674920.3824).
  PositionFormatContext context = ContextInDatum(0);
  GridCoordinates grid;
  ASSERT_TRUE(GridForward(context, kFinnishGrid, Deg(60.1699, 24.9384), grid));
  // 3385734.7121 rounds up and 6674920.3824 rounds down. Datum 0 is WGS 84 itself, so no shift
  // comes first.
  EXPECT_EQ(grid.easting, 3385735);
  EXPECT_EQ(grid.northing, 6674920);

  LatLon back;
  ASSERT_TRUE(GridInverse(context, kFinnishGrid, grid.easting, grid.northing, back));
  EXPECT_LT(MetresBetween(back, Deg(60.1699, 24.9384)), 1.0);
}

TEST(GridForward, PositionsOutsideTheGridRangeAreRefused) {
  PositionFormatContext british = ContextInDatum(132);
  GridCoordinates grid{7, 9};
  // West of Ireland: negative easting; New York: far outside.
  EXPECT_FALSE(GridForward(british, kBritishGrid, Deg(53.0, -11.5), grid));
  EXPECT_FALSE(GridForward(british, kBritishGrid, Deg(40.7, -74.0), grid));
  // North of Shetland, beyond 1200 km of northing.
  EXPECT_FALSE(GridForward(british, kBritishGrid, Deg(61.5, -1.0), grid));
  // Still the starting values: a refused conversion must not write to its output.
  EXPECT_EQ(grid.easting, 7);
  EXPECT_EQ(grid.northing, 9);
  // A pole gives no finite easting; it must not pass as 0.
  EXPECT_FALSE(GridForward(british, kBritishGrid, Deg(90, 0), grid));
  EXPECT_FALSE(GridForward(british, 9, Deg(51.5, 0), grid));

  LatLon out;
  // The upper limits belong to the grid: 700000 and 1200000 pass, 700001 and -1 do not.
  EXPECT_FALSE(GridInverse(british, kBritishGrid, 700001, 100000, out));
  EXPECT_FALSE(GridInverse(british, kBritishGrid, 100000, -1, out));
  EXPECT_TRUE(GridInverse(british, kBritishGrid, 700000, 1200000, out));
}

TEST(GaussKrueger, TheZoneNumberLeadsTheEastingBothWays) {
  PositionFormatContext context = ContextInDatum(142);
  struct Zone {
    double longitude;
    int32_t zone;
  };
  // The zone is the longitude / 3, rounded: 7.49 / 3 = 2.497 gives 2, 7.51 / 3 = 2.503 gives 3. At
  // -3.0 the leading number still reads 0.
  for (Zone z : {Zone{-3.0, 0}, Zone{1.4, 0}, Zone{1.6, 1}, Zone{7.49, 2}, Zone{7.51, 3}, Zone{13.4, 4},
                 Zone{16.6, 6}}) {
    GridCoordinates grid;
    LatLon p = Deg(51.0, z.longitude);
    ASSERT_TRUE(GridForward(context, kGermanGrid, p, grid)) << z.longitude;
    EXPECT_EQ(grid.easting / 1000000, z.zone) << z.longitude;
    LatLon back;
    // The inverse is given no longitude, so it has to take the zone from the easting.
    ASSERT_TRUE(GridInverse(context, kGermanGrid, grid.easting, grid.northing, back));
    EXPECT_LT(MetresBetween(back, p), 1.0) << z.longitude;
  }
}

TEST(GridLetters, BritishAndIrishSquaresBothWays) {
  struct Square {
    int32_t easting, northing;
    const char* letters;
  };
  for (Square s : {Square{538881, 177337, "TQ"}, Square{325898, 673996, "NT"},
                   Square{134266, 25085, "SW"}, Square{447326, 1141414, "HU"},
                   Square{0, 0, "SV"}, Square{699999, 1199999, "JR"}}) {
    char letters[2];
    ASSERT_TRUE(BritishGridLetters(s.easting, s.northing, letters));
    EXPECT_EQ(letters[0], s.letters[0]) << s.letters;
    EXPECT_EQ(letters[1], s.letters[1]) << s.letters;
    int32_t easting, northing;
    ASSERT_TRUE(BritishGridLetterOffsets(letters[0], letters[1], easting, northing));
    // The letters give the south-west corner of the square, the remainder the place inside it: TQ
    // gives 500000, and 500000 + 538881 % 100000 = 538881.
    EXPECT_EQ(easting + s.easting % 100000, s.easting);
    EXPECT_EQ(northing + s.northing % 100000, s.northing);
  }

  char irish;
  // Column 3 from the west and row 2 from the south, both counted from 0: from the south the rows
  // read VWXYZ, QRSTU, LMNOP, so the letter is O.
  ASSERT_TRUE(IrishGridLetter(315903, 234672, irish));
  EXPECT_EQ(irish, 'O');  // Dublin
  int32_t easting, northing;
  ASSERT_TRUE(IrishGridLetterOffset('O', easting, northing));
  EXPECT_EQ(easting, 300000);
  EXPECT_EQ(northing, 200000);

  // The grid alphabet skips I, a digit is no letter, and 500000 is one past the last easting of
  // the Irish squares.
  EXPECT_FALSE(BritishGridLetterOffsets('I', 'V', easting, northing));
  EXPECT_FALSE(IrishGridLetterOffset('1', easting, northing));
  EXPECT_FALSE(IrishGridLetter(500000, 0, irish));
}

TEST(LocalGrid, ScalesMercatorUnitsAtTheOriginLatitude) {
  PositionFormatContext context = ContextInDatum(0);
  MercatorPosition origin = LatLonToMercator(Deg(60, 10));
  context.local_origin_y = origin.y;
  context.local_origin_x = origin.x;
  context.local_divisor = 2;
  ASSERT_TRUE(LocalGridIsSetUp(context));

  MercatorPosition p{origin.y + 3000, origin.x - 1000};
  LocalGridOffset offset;
  ASSERT_TRUE(LocalGridForward(context, p, offset));
  // cos 60 degrees / 2 = 0.25 units per Mercator unit.
  EXPECT_NEAR(offset.east, -250.0, 1e-3);
  EXPECT_NEAR(offset.north, 750.0, 1e-3);

  MercatorPosition back;
  ASSERT_TRUE(LocalGridInverse(context, back, offset.east, offset.north));
  EXPECT_LE(std::abs(back.x - p.x), 1);
  EXPECT_LE(std::abs(back.y - p.y), 1);
}

TEST(LocalGrid, WithoutADivisorThereIsNoGrid) {
  PositionFormatContext context = ContextInDatum(0);
  // Origin 0, 0 is a valid place on the equator, so the zero divisor alone makes the set-up fail.
  context.local_origin_y = 0;
  context.local_origin_x = 0;
  context.local_divisor = 0;
  EXPECT_FALSE(LocalGridIsSetUp(context));
  // Non-zero start values show that a refused LocalGridForward clears its output, where
  // GridForward leaves it alone.
  LocalGridOffset offset{5.0, 6.0};
  EXPECT_FALSE(LocalGridForward(context, MercatorPosition{100, 100}, offset));
  EXPECT_EQ(offset.east, 0.0);
  EXPECT_EQ(offset.north, 0.0);
  MercatorPosition out;
  EXPECT_FALSE(LocalGridInverse(context, out, 1.0, 1.0));

  // The empty context's origin lies outside the Mercator range.
  PositionFormatContext empty;
  empty.local_divisor = 1;
  EXPECT_FALSE(LocalGridIsSetUp(empty));
}
