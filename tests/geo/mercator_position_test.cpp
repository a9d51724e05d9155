/*
 * Checks how positions are held: MercatorPosition as whole units on a sphere, y before x, and
 * LatLon as radians in doubles. Conversions run both ways between the two, WrapX and the
 * normalising functions bring positions back into range, and both types pass through a
 * SettingsStream.
 */
#include "geo/mercator_position.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "foundation/settings_stream.h"

#include "geo/geo_math.h"
#include "geo_test_util.h"

TEST(MercatorPosition, PolesAreStoredAsTheReservedNorthings) {
  EXPECT_EQ(LatLonToMercator(Deg(90, 10)).y, 1073741823);
  EXPECT_EQ(LatLonToMercator(Deg(-90, 10)).y, -1073741823);
  // A latitude past the pole is stored as the pole, not reflected as NormaliseFully does.
  EXPECT_EQ(LatLonToMercator(Deg(95, 0)).y, 1073741823);
  // Back from the reserved values: at (or a hair short of) the poles.
  EXPECT_NEAR(MercatorToLatLon({1073741823, 0}).latitude, kGeoHalfPi, 1e-12);
  EXPECT_NEAR(MercatorToLatLon({-1073741823, 0}).latitude, -kGeoHalfPi, 1e-12);
}

TEST(MercatorPosition, ConvertsBothWaysOnTheSphere) {
  // 45 degrees: y = R ln(tan(67.5 deg)) = R x 0.881373587...
  MercatorPosition p = LatLonToMercator(Deg(45, -90));
  EXPECT_EQ(p.y, 5602674);  // R ln(tan 67.5 deg) = 5602673.59
  EXPECT_EQ(p.x, -9985163);  // -pi/2 R = -9985163.19
  LatLon back = MercatorToLatLon(p);
  // One unit is about 9e-6 degrees at the equator, so rounding to whole units stays below this
  // tolerance.
  EXPECT_NEAR(back.latitude * kDegreesPerRadian, 45.0, 1e-5);
  EXPECT_NEAR(back.longitude * kDegreesPerRadian, -90.0, 1e-5);
  EXPECT_EQ(LatLonToMercator(Deg(0, 0)), (MercatorPosition{0, 0}));
}

TEST(MercatorPosition, WrapTakesOneTurnOfFortyMillionUnits) {
  MercatorPosition p = LatLonToMercator(Deg(0, 180));
  EXPECT_EQ(p.x, 19970326);
  // 19970326 - 39940650 = -19970324; WrapX stores the new x as well as returning it.
  EXPECT_EQ(p.WrapX(), -19970324);
  EXPECT_EQ(p.x, -19970324);

  MercatorPosition edge{0, 19970325};
  EXPECT_EQ(edge.WrapX(), 19970325);
  MercatorPosition west{0, -19970326};
  EXPECT_EQ(west.WrapX(), 19970324);
  // One step only.
  MercatorPosition far{0, 19970326 + kMercatorTurn};
  // 59910976 less one turn of 39940650 is still one unit past the limit, and it stays there.
  EXPECT_EQ(far.WrapX(), 19970326);
}

TEST(MercatorPosition, ArithmeticWrapsAsThirtyTwoBitWords) {
  // A plain signed sum past these limits is undefined in C++, so the operators must compute
  // without signed overflow.
  MercatorPosition p{2147483647, -2147483647 - 1};
  p += MercatorPosition{1, -1};
  EXPECT_EQ(p, (MercatorPosition{-2147483647 - 1, 2147483647}));
  p -= MercatorPosition{1, -1};
  EXPECT_EQ(p, (MercatorPosition{2147483647, -2147483647 - 1}));
}

TEST(LatLonNormalisation, OneStepAndFullDiffer) {
  LatLon one{0.0, 3.0 * kGeoPi};
  NormaliseLongitude(one);
  EXPECT_DOUBLE_EQ(one.longitude, kGeoPi);

  LatLon full{0.0, 3.0 * kGeoPi};
  NormaliseFully(full);
  // Full normalisation turns pi into -pi, while the single step keeps both pi and -pi as they are.
  EXPECT_DOUBLE_EQ(full.longitude, -kGeoPi);

  LatLon west{0.0, -kGeoPi};
  NormaliseLongitude(west);
  EXPECT_EQ(west.longitude, -kGeoPi);
}

TEST(LatLonNormalisation, ALatitudePastThePoleIsReflected) {
  LatLon p = Deg(100, 30);
  NormaliseFully(p);
  // 180 - 100 = 80; crossing the pole also turns the longitude by half a turn: 30 + 180 - 360 =
  // -150.
  EXPECT_NEAR(p.latitude * kDegreesPerRadian, 80.0, 1e-12);
  EXPECT_NEAR(p.longitude * kDegreesPerRadian, -150.0, 1e-12);

  LatLon south = Deg(-95, -170);
  NormaliseFully(south);
  EXPECT_NEAR(south.latitude * kDegreesPerRadian, -85.0, 1e-12);
  EXPECT_NEAR(south.longitude * kDegreesPerRadian, 10.0, 1e-12);
}

TEST(LatLonNormalisation, AFarLongitudeIsReducedByTheRemainderFirst) {
  LatLon p{0.0, 1000.0 * kGeoTwoPi + 1.0};
  NormaliseFully(p);
  // A single step would still leave 999 turns here.
  EXPECT_NEAR(p.longitude, 1.0, 1e-9);
  LatLon q{0.0, -(1000.0 * kGeoTwoPi + 1.0)};
  NormaliseFully(q);
  EXPECT_NEAR(q.longitude, -1.0, 1e-9);
}

TEST(MercatorPosition, StreamFormsPutTheNorthingFirst) {
  SettingsStream out;
  out << MercatorPosition{-2, 0x01020304} << LatLon{0.25, -1.5};
  std::vector<uint8_t> bytes(out.Bytes(), out.Bytes() + out.ByteCount());
  ASSERT_EQ(bytes.size(), 24u);
  // -2 is the word 0xFFFFFFFE, stored low byte first.
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 8),
            (std::vector<uint8_t>{0xFE, 0xFF, 0xFF, 0xFF, 0x04, 0x03, 0x02, 0x01}));
  double latitude;
  std::memcpy(&latitude, bytes.data() + 8, sizeof latitude);
  EXPECT_EQ(latitude, 0.25);

  SettingsStream in;
  in.SetContents(bytes.data(), static_cast<int32_t>(bytes.size()));
  MercatorPosition mercator;
  LatLon position;
  in >> mercator >> position;
  EXPECT_FALSE(in.Failed());
  EXPECT_EQ(mercator, (MercatorPosition{-2, 0x01020304}));
  EXPECT_EQ(position, (LatLon{0.25, -1.5}));
}
