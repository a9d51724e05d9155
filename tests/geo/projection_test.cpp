/*
 * Compares the map projections with reference coordinates and with their own inverses. A forward
 * projection yields plain metres from an origin; the grid row then supplies the scale and the
 * false origin, and GridForward does the whole chain and rounds to metres. The ellipsoid comes
 * from the datum in the context, so a context without one must make the calls fail. The reference
 * cases use the datum of the grid itself, which keeps datum shifts out of the comparison.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "geo/grid_definition.h"
#include "geo/nzmg_projection.h"
#include "geo/swiss_projection.h"
#include "geo/transverse_mercator.h"
#include "geo_test_util.h"

namespace {

// Reference: PROJ 9.1.1 (cct), on the ellipsoid of the grid's own datum:
//   Swiss  +proj=somerc +lat_0=46.95240556 +lon_0=7.439583333 +k_0=1
//          +x_0=600000 +y_0=200000 +ellps=bessel
//   NZMG   +proj=nzmg +lat_0=-41 +lon_0=173 +x_0=2510000 +y_0=6023150 +ellps=intl
//   Sweden +proj=tmerc +lat_0=0 +lon_0=15.80827778 +k=1 +x_0=1500000 +ellps=bessel
//   Taiwan +proj=tmerc +lat_0=0 +lon_0=121 +k=0.9999 +x_0=250000 +ellps=intl
//   Greece +proj=tmerc +lat_0=0 +lon_0=24 +k=0.9996 +x_0=500000 +ellps=GRS80
//   German +proj=tmerc +lat_0=0 +lon_0=<zone x 3> +k=1
//          +x_0=<zone x 1000000 + 500000> +ellps=bessel
struct GridCase {
  uint32_t row;
  double latitude, longitude;  // degrees, in the grid's datum
  double easting, northing;    // metres
};

// The four German cases share row 3, yet their eastings begin with 4, 4, 2 and 3. That digit is
// the zone, the longitude divided by 3 and rounded: 13.405 / 3 = 4.47 gives 4, with its meridian
// at 12 degrees. It changes with the position, so it cannot come from the one false easting of the
// row.
const GridCase kGridCases[] = {
    {6, 46.948, 7.4474, 600595.0087, 199510.319},
    {6, 47.3769, 8.5417, 683220.7549, 247772.8481},
    {6, 46.2044, 6.1432, 499956.5363, 117683.8602},
    {6, 46.0037, 8.9511, 717073.7042, 95676.9244},
    {4, -41.2865, 174.7762, 2658777.2366, 5989819.7802},
    {4, -36.8485, 174.7633, 2667665.9324, 6482380.3138},
    {4, -43.5321, 172.6362, 2480614.5269, 5741827.0255},
    {4, -46.4132, 168.3538, 2152694.9797, 5411715.9104},
    {5, 59.3293, 18.0686, 1628638.2246, 6580847.4567},
    {5, 67.8558, 20.2253, 1685720.6498, 7535632.3354},
    {7, 25.033, 121.5654, 307059.209, 2769589.1557},
    {8, 37.9838, 23.7275, 476069.9439, 4204052.6209},
    {3, 52.52, 13.405, 4595356.4373, 5821533.5118},
    {3, 48.1351, 11.582, 4468891.9436, 5332990.0392},
    {3, 50.9375, 6.9603, 2567492.4686, 5644992.5613},
    {3, 53.5511, 9.9937, 3565852.6405, 5935799.7397},
};

// The unrounded projection of a grid row, with its scale and false origin.
PlanePair ProjectOnGrid(const PositionFormatContext& context, uint32_t row, const LatLon& p) {
  const GridDefinition* grid = GridAt(row);
  PlanePair plane;
  EXPECT_TRUE(grid->forward(context, grid->origin, p, plane));
  // The scale comes first. Scaling after the shift would shrink the false origin too: in Taiwan
  // 250000 x 0.9999 is 249975, an error of 25 m.
  plane.x = plane.x * grid->scale_factor + grid->false_easting;
  plane.y = plane.y * grid->scale_factor + grid->false_northing;
  return plane;
}

}  // namespace

TEST(Projections, AgreeWithTheReferenceWithinAMillimetre) {
  for (const GridCase& c : kGridCases) {
    PositionFormatContext context = ContextInDatum(GridAt(c.row)->datum);
    PlanePair plane = ProjectOnGrid(context, c.row, Deg(c.latitude, c.longitude));
    EXPECT_NEAR(plane.x, c.easting, 0.001) << "row " << c.row << " at " << c.latitude;
    EXPECT_NEAR(plane.y, c.northing, 0.001) << "row " << c.row << " at " << c.latitude;

    GridCoordinates grid;
    ASSERT_TRUE(GridForward(context, c.row, Deg(c.latitude, c.longitude), grid));
    // GridForward gives whole metres, rounded and not cut off: 499956.5363 must become 499957.
    EXPECT_EQ(grid.easting, std::lround(c.easting));
    EXPECT_EQ(grid.northing, std::lround(c.northing));
  }
}

TEST(Projections, InverseOfForwardIsWithinAMillimetre) {
  struct Projection {
    ForwardProjection forward;
    InverseProjection inverse;
    LatLon origin;
    LatLon position;
  };
  const Projection cases[] = {
      {TmForward, TmInverse, Deg(0, 9), Deg(47.1, 11.9)},
      {TmForward, TmInverse, Deg(49, -2), Deg(57.2, -4.9)},
      {TmForward, TmInverse, Deg(0, -177), Deg(-79.5, -179.99)},
      {SwissForward, SwissInverse, Deg(46.95240556, 7.439583333), Deg(46.0037, 8.9511)},
      {NzmgForward, NzmgInverse, Deg(-41, 173), Deg(-34.5, 172.7)},
      {NzmgForward, NzmgInverse, Deg(-41, 173), Deg(-47.2, 167.5)},
  };
  // One datum serves all the cases, because forward and inverse only have to agree with each other
  // on the same ellipsoid.
  PositionFormatContext context = ContextInDatum(14);
  for (const Projection& p : cases) {
    PlanePair plane;
    LatLon back;
    ASSERT_TRUE(p.forward(context, p.origin, p.position, plane));
    // The plane goes in as forward left it, without scale or false origin; the inverse expects the
    // same origin and the same plain metres.
    ASSERT_TRUE(p.inverse(context, p.origin, plane, back));
    EXPECT_LT(MetresBetween(back, p.position), 0.001) << p.position.latitude * kDegreesPerRadian;
  }
}

TEST(TransverseMercator, TheOriginIsZeroAndTheLongitudeDifferenceIsNormalised) {
  PositionFormatContext context = ContextInDatum(0);
  PlanePair at_origin;
  ASSERT_TRUE(TmForward(context, Deg(49, -2), Deg(49, -2), at_origin));
  EXPECT_EQ(at_origin.x, 0.0);
  EXPECT_EQ(at_origin.y, 0.0);

  // 359 degrees east of the meridian is one degree west of it.
  PlanePair wrapped, west;
  // 179.5 - (-179.5) is 359, which must be brought to -1, the same difference as -0.5 - 0.5 in the
  // second call.
  TmForward(context, Deg(0, -179.5), Deg(30, 179.5), wrapped);
  TmForward(context, Deg(0, 0.5), Deg(30, -0.5), west);
  EXPECT_NEAR(wrapped.x, west.x, 1e-6);
  EXPECT_NEAR(wrapped.y, west.y, 1e-6);
  // One degree at latitude 30 is about 96.5 km. The negative sign proves that the point is taken
  // as west of the meridian.
  EXPECT_LT(wrapped.x, -96000.0);
}

TEST(NewZealandMapGrid, TheNorthernHemisphereIsOutsideTheGrid) {
  PositionFormatContext context = ContextInDatum(68);
  for (LatLon p : {Deg(10, 173), Deg(-10, 173), Deg(51.5, -0.1)}) {
    PlanePair plane;
    // The projection reports success even here and marks the point with -2147483648, the lowest
    // 32-bit integer, in both coordinates. Code that calls it directly must test for that value;
    // GridForward turns it into a false. Latitude -10 is refused as well, so the limit lies south
    // of the equator.
    ASSERT_TRUE(NzmgForward(context, Deg(-41, 173), p, plane));
    EXPECT_EQ(plane.x, -2147483648.0);
    EXPECT_EQ(plane.y, -2147483648.0);
    GridCoordinates grid;
    EXPECT_FALSE(GridForward(context, kNewZealandGrid, p, grid));
  }
}

TEST(Projections, AContextWithoutADatumConvertsNothing) {
  PositionFormatContext empty;
  // Known values, so that the check of x below shows the refused projections wrote nothing into
  // it.
  PlanePair plane{1.0, 2.0};
  LatLon back;
  EXPECT_FALSE(TmForward(empty, Deg(0, 0), Deg(1, 1), plane));
  EXPECT_FALSE(SwissInverse(empty, Deg(46, 7), plane, back));
  EXPECT_FALSE(NzmgForward(empty, Deg(-41, 173), Deg(-41, 173), plane));
  EXPECT_EQ(plane.x, 1.0);
  GridCoordinates grid;
  EXPECT_FALSE(GridForward(empty, kSwissGrid, Deg(46.9, 7.4), grid));
}
