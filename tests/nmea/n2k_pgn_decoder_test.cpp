/*
 * Checks how the payloads of sixteen PGNs become stored device values in display units, together
 * with the side effects on status, product code, instance and speed source. Small builders lay out
 * the wire bytes, and a table of cases decodes them for one fresh device and compares its whole
 * value list. The tests after the table cover what a value list cannot show. The device list is
 * reached through a singleton, so each test sets up a bench before it looks at the list.
 */
#include "nmea/n2k/n2k_pgn_decoder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "build_settings.h"
#include "nmea/n2k_decode_fixture.h"
#include "services/event_generator.h"

namespace {

using n2k_test::DecodeBench;
using n2k_test::OwnProprietaryWord;
using n2k_test::Wire;

// NaN is unequal even to itself, so the check must use isnan and skip the comparison; EXPECT_NEAR
// against NaN would fail.
constexpr double kAny = std::numeric_limits<double>::quiet_NaN();  // value not compared

struct Message {
  uint32_t pgn;
  Wire payload;
};

// One expected slot of the value list. A slot whose field goes missing later stays in the list
// with valid 0, and depth then still shows its earlier value.
struct Stored {
  uint32_t data_id;
  uint8_t instance;
  uint8_t valid;
  double value;
};

struct DecodeRow {
  const char* name;
  std::vector<Message> messages;  // decoded in order for one fresh device
  // Compared entry by entry, so the order in which the decoder creates the slots is part of the
  // expectation.
  std::vector<Stored> values;     // the device's whole value list afterwards
  int32_t status = 0;
  // Compared just for rows with more than one message, because the first message to a fresh device
  // already causes a mail by changing its status.
  int last_mails = 0;             // event-2 mails of the last message
  double tolerance = 1e-9;
};

DataSources& BusList() { return EventGenerator::Instance().Devices().BusList(); }

// Wire layouts (byte offsets in the comments).
Wire Gnss(int64_t latitude, int64_t longitude, int64_t altitude, int32_t separation) {
  // Altitude is stored relative to the geoid in feet and needs both fields: 12.5 m less a
  // separation of 2000 x 0.01 = 20 m is -7.5 m, or -24.606 ft. With the separation at 0x7FFFFFFF,
  // not available, no altitude is stored. Latitude 605000000000000000 is 60.5 degrees, stored as
  // 1.0559 rad.
  return Wire()
      .U8(7).U16(19000).U32(432000000)   // 0 SID, 1 days, 3 time
      .I64(latitude).I64(longitude)      // 7, 15: 1e-16 degree
      .I64(altitude)                     // 23: 1e-6 m
      .U8(0x43).U8(0xFC).U8(9)           // 31 type and method, 32 integrity, 33 satellites
      .I16(110).I16(190)                 // 34 HDOP, 36 PDOP
      .I32(separation)                   // 38: 0.01 m
      .U8(0);                            // 42 reference stations
}

Wire CogSog(uint8_t reference, uint16_t cog, uint16_t sog) {
  // The reference sits in the low two bits, with the reserved bits above set to one. A speed of
  // 512 is 5.12 m/s, stored as 9.952 knots.
  return Wire().U8(1).U8(0xFC | reference).U16(cog).U16(sog).Fill(2);
}

Wire EngineDynamic(uint8_t instance, uint16_t oil_pressure, uint16_t fuel_pressure) {
  // The 26 bytes of the message in wire order. Oil pressure 3000 is 300000 Pa, stored as 43.51
  // psi; oil temperature 3632 is 363.2 K, stored as 90.05 degrees Celsius; 360000 s are stored as
  // 100 hours.
  return Wire()
      .U8(instance)
      .U16(oil_pressure)  // 1: 100 Pa
      .U16(3632)          // 3: oil temperature, 0.1 K
      .U16(35315)         // 5: engine temperature, 0.01 K
      .I16(1420)          // 7: alternator, 0.01 V
      .I16(254)           // 9: fuel rate, 0.1 L/h
      .U32(360000)        // 11: engine hours, s
      .U16(1500)          // 15: coolant pressure, 100 Pa
      .U16(fuel_pressure) // 17: fuel pressure, 1000 Pa
      .Fill(1)            // 19: reserved
      .U16(0).U16(0)      // 20, 22: discrete status
      .I8(55).I8(-10);    // 24 load, 25 torque, %
}

// Depth counts in 0.01 m and the offset in 0.001 m: 1234 and -500 give 12.34 - 0.5 = 11.84 m,
// stored as 38.845 ft. An offset that is not available counts as none, which leaves 12.34 m, or
// 40.486 ft.
Wire Depth(uint32_t depth, int16_t offset) { return Wire().U8(3).U32(depth).I16(offset).U8(10); }
Wire Speed(uint16_t water, uint16_t ground) { return Wire().U8(3).U16(water).U16(ground).U8(0).Fill(2); }
// Positions are percentages: 0 and 100 are the end stops between which a jump is detected, and 125
// is the first signed byte code that means not available.
Wire TrimTabs(int8_t port, int8_t starboard) { return Wire().I8(port).I8(starboard).Fill(6); }
Wire Temperature65285(uint8_t instance, uint16_t kelvin) {
  return Wire().U16(n2k_test::kOtherMakersWord).U8(instance).U16(kelvin).Fill(3);
}

// Listed in the order the decoder stores them, which is not the order of the ids: 27 to 29 come
// before 25 and 26.
const std::vector<Stored> kFullEngineDynamic = {
    {20, 1, 1, 43.51132131905243}, {21, 1, 1, 90.05},        {22, 1, 1, 80.0},
    {23, 1, 1, 14.2},              {24, 1, 1, 6.7099701208}, {27, 1, 1, 100.0},
    {28, 1, 1, 21.755660659526214}, {29, 1, 1, 7.251886886508738}, {25, 1, 1, 55.0},
    {26, 1, 1, -10.0}};

// Expected list after a message that ends before load and torque: both slots remain but turn
// invalid, and their values are not compared. The instance is fixed at 1 to match the rows that
// use it.
std::vector<Stored> WithLoadAndTorqueGone(std::vector<Stored> values) {
  for (Stored& v : values) {
    if (v.data_id == 25 || v.data_id == 26) v = {v.data_id, 1, 0, kAny};
  }
  return values;
}

// The rows copy kFullEngineDynamic, which must therefore stay defined above them. Rows with two or
// three messages check what a later one does to stored values. A cut to 20 bytes still holds the
// fuel pressure in bytes 17 and 18, but not load and torque at 24 and 25. A trim tab going from
// 100 straight to 0 sets status 5 and sends a mail; from 100 to 50 does not, nor does 100 to 0
// with a not available reading in between.
const DecodeRow kRows[] = {
    {"GnssPositionWithoutSeparationHasNoAltitude",
     {{129029, Gnss(605000000000000000, -1502500000000000000, 12500000, 0x7FFFFFFF)}},
     {{3, 0, 1, 1.0559241974565694}, {4, 0, 1, -2.62235720112148}}, 0, 1},
    {"GnssPositionAltitudeAboveTheGeoidInFeet",
     {{129029, Gnss(605000000000000000, -1502500000000000000, 12500000, 2000)}},
     {{3, 0, 1, 1.0559241974565694}, {4, 0, 1, -2.62235720112148}, {0, 0, 1, -24.606299212598426}}},
    {"CogSogTrueReference", {{129026, CogSog(0, 31416, 512)}}, {{6, 0, 1, 3.1416}, {1, 0, 1, 9.952483328}}},
    {"CogSogMagneticReferenceStoresOnlyTheSog", {{129026, CogSog(1, 31416, 512)}}, {{1, 0, 1, 9.952483328}}},
    {"GnssDopsAndSatellitesDecodeNothing",
     {{129539, Wire().U8(1).U8(0x3B).I16(110).I16(190).I16(150)}, {129540, Wire().U8(1).U8(0xFD).U8(0)}},
     {}},
    {"FluidTypeNineIsUnknownFluid",
     {{127505, Wire().U8(9 << 4 | 2).I16(12500).U32(2000).Fill(1)}},
     {{43, 2, 1, 50.0}, {44, 2, 1, 52.8344104}}},
    {"FluidGrayWater",
     {{127505, Wire().U8(2 << 4 | 0).I16(-4).U32(0xFFFFFFFF).Fill(1)}},
     {{35, 0, 1, -0.016}}},
    {"TemperatureSensorInstanceZeroIsWaterTemperature",
     {{65285, Temperature65285(0, 29315)}},
     {{71, 0, 1, 20.0}}},
    {"TemperatureSensorInstanceTwoIsTemperatureTwo",
     {{65285, Temperature65285(2, 27815)}},
     {{72, 2, 1, 5.0}}},
    {"EngineDynamicFull", {{127489, EngineDynamic(1, 3000, 50)}}, kFullEngineDynamic},
    {"EngineDynamicOf20BytesKeepsUpToFuelPressure",
     {{127489, EngineDynamic(1, 3000, 50)}, {127489, EngineDynamic(1, 3000, 50).Cut(20)}},
     WithLoadAndTorqueGone(kFullEngineDynamic)},
    {"ValueNeverAvailableCreatesNoSlot", {{128259, Speed(0xFFFF, 300)}}, {{74, 0, 1, 5.831533477339766}}},
    {"SpeedThroughWater", {{128259, Speed(250, 300)}}, {{73, 0, 1, 4.859611231116472}, {74, 0, 1, 5.831533477339766}}},
    {"DepthWithTransducerOffset", {{128267, Depth(1234, -500)}}, {{10, 0, 1, 38.84514435695539}}},
    {"DepthWithoutOffset", {{128267, Depth(1234, 0x7FFF)}}, {{10, 0, 1, 40.48556430446194}}},
    {"DepthMissingStoresThePreviousDepthNotAvailable",
     {{128267, Depth(1234, -500)}, {128267, Depth(0xFFFFFFFF, -500)}},
     {{10, 0, 0, 38.84514435695539}}},
    {"DepthMissingOnAFreshDeviceStoresNothing", {{128267, Depth(0xFFFFFFFF, 0)}}, {}},
    {"EngineRapid",
     {{127488, Wire().U8(1).U16(12001).U16(1000).I8(-5).Fill(2)}},
     {{17, 1, 1, 3000.0}, {18, 1, 1, 14.503773773017477}, {19, 1, 1, -5.0}}},
    {"EngineStatic", {{127498, Wire().U8(0).U16(24003).Fill(6)}}, {{30, 0, 1, 6000.0}}},
    {"Battery",
     {{127508, Wire().U8(3).I16(1275).I16(-125).U16(30815).U8(0)}},
     {{61, 3, 1, 12.75}, {62, 3, 1, -12.5}, {63, 3, 1, 35.0}}},
    {"Environment",
     {{130310, Wire().U8(0).U16(28815).U16(0xFFFF).U16(1013).Fill(1)}},
     {{64, 0, 1, 15.0}, {66, 0, 1, 14.692322832066703}}},
    {"OwnFuelFlow",
     {{130832, Wire().U16(OwnProprietaryWord()).U8(1).U32(123456).U32(0).U32(5000).U32(4000000).U8(0).I16(2500)}},
     {{45, 1, 1, 3.2613624851712}, {46, 1, 1, 0.132086026}, {47, 1, 1, 105.6688208}, {48, 1, 1, 10.0}}},
    {"OwnEngine",
     {{130830, Wire().U16(OwnProprietaryWord()).U8(2).U16(1500).U16(1013).U16(37315).U16(30315)}},
     {{67, 2, 1, 21.755660659526214}, {68, 2, 1, 14.692322832066703}, {69, 2, 1, 100.0}, {70, 2, 1, 30.0}}},
    {"PressuresInPsi",
     {{127489, EngineDynamic(0, 3000, 50)},
      {130310, Wire().U8(0).U16(0xFFFF).U16(0xFFFF).U16(1013).Fill(1)},
      {127488, Wire().U8(0).U16(0xFFFF).U16(1000).I8(127).Fill(2)}},
     {{20, 0, 1, 43.51}, {21, 0, 1, kAny}, {22, 0, 1, kAny}, {23, 0, 1, kAny}, {24, 0, 1, kAny},
      {27, 0, 1, kAny}, {28, 0, 1, kAny}, {29, 0, 1, 7.25}, {25, 0, 1, kAny}, {26, 0, 1, kAny},
      {66, 0, 1, 14.69}, {18, 0, 1, 14.50}},
     0, 0, 0.005},
    {"TrimTabJumpFromFullToZeroIsUncalibrated",
     {{130576, TrimTabs(100, 40)}, {130576, TrimTabs(0, 40)}},
     {{76, 0, 1, 0.0}, {77, 0, 1, 40.0}, {75, 0, 1, 0.0}}, 5, 1},
    {"TrimTabStarboardJumpFromZeroToFull",
     {{130576, TrimTabs(50, 0)}, {130576, TrimTabs(50, 100)}},
     {{76, 0, 1, 50.0}, {77, 0, 1, 100.0}, {75, 0, 1, 0.0}}, 5, 1},
    {"TrimTabFromFullToHalfStaysOk",
     {{130576, TrimTabs(100, 40)}, {130576, TrimTabs(50, 40)}},
     {{76, 0, 1, 50.0}, {77, 0, 1, 40.0}, {75, 0, 1, 0.0}}, 0, 0},
    {"TrimTabBackFromNotAvailableIsNoJump",
     {{130576, TrimTabs(100, 40)}, {130576, TrimTabs(125, 40)}, {130576, TrimTabs(0, 40)}},
     {{76, 0, 1, 0.0}, {77, 0, 1, 40.0}, {75, 0, 1, 0.0}}, 0, 0},
};

// Tests are listed by the case's name, not by a dump of its bytes.
void PrintTo(const DecodeRow& c, std::ostream* out) { *out << c.name; }

class N2kDecodeTable : public ::testing::TestWithParam<DecodeRow> {};

TEST_P(N2kDecodeTable, StoresTheValuesOfTheWireBytes) {
  const DecodeRow& row = GetParam();
  DecodeBench bench;
  int mails = 0;
  for (const Message& m : row.messages) {
    ASSERT_GE(N2kPgnDecoderIndex(m.pgn), 0) << m.pgn;
    // Overwritten on every pass, so that the mails of the last message are what remains to
    // compare.
    mails = bench.Decode(m.pgn, m.payload.Bytes());
  }
  std::vector<DataValue> values = bench.Values();
  // Must stop the test on a mismatch, since the loop below indexes the expected values by the
  // length of the stored list.
  ASSERT_EQ(values.size(), row.values.size());
  for (size_t i = 0; i < values.size(); ++i) {
    const Stored& want = row.values[i];
    SCOPED_TRACE("entry " + std::to_string(i) + ", data id " + std::to_string(want.data_id));
    EXPECT_EQ(values[i].data_id, want.data_id);
    EXPECT_EQ(values[i].instance, want.instance);
    EXPECT_EQ(values[i].valid, want.valid);
    if (!std::isnan(want.value)) { EXPECT_NEAR(values[i].value, want.value, row.tolerance); }
  }
  EXPECT_EQ(BusList().GetStatusAt(0), row.status);
  if (row.messages.size() > 1) { EXPECT_EQ(mails, row.last_mails); }
}

INSTANTIATE_TEST_SUITE_P(Rows, N2kDecodeTable, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The order of the array matters: a PGN's index is its position in the decoder table, and that
// index is what callers pass on to decode. PGNs without a decoder give -1 for both index and kind.
TEST(N2kPgnDecoder, IndicesAndKindsOfTheSixteenPgns) {
  const uint32_t pgns[] = {129539, 129029, 129540, 129026, 128267, 128259, 127488, 127489,
                           127498, 127505, 65285,  130832, 127508, 130310, 130830, 130576};
  const int32_t kinds[] = {0, 0, 0, 0, 1, 2, 2, 2, 2, 2, 1, 1, 1, 1, 2, 2};
  for (int32_t i = 0; i < 16; ++i) {
    EXPECT_EQ(N2kPgnDecoderIndex(pgns[i]), i) << pgns[i];
    EXPECT_EQ(N2kPgnDecoderKind(pgns[i]), kinds[i]) << pgns[i];
  }
  for (uint32_t other : {0u, 126996u, 129025u, 130831u}) {
    EXPECT_EQ(N2kPgnDecoderIndex(other), -1) << other;
    EXPECT_EQ(N2kPgnDecoderKind(other), -1) << other;
  }
}

TEST(N2kPgnDecoder, TheFirstMessageOfANewDeviceTakesItsStatusFromUnknownToOk) {
  DecodeBench bench;
  EXPECT_EQ(BusList().GetStatusAt(0), 7);
  // A fresh device has status 7. Its first message changes that to 0 and sends one mail; repeating
  // the same message changes nothing and sends none.
  EXPECT_EQ(bench.Decode(128267, Depth(1000, 0).Bytes()), 1);
  EXPECT_EQ(BusList().GetStatusAt(0), 0);
  EXPECT_EQ(bench.Decode(128267, Depth(1000, 0).Bytes()), 0) << "no change, no event";
}

TEST(N2kPgnDecoder, AnIndexOutsideTheTableDecodesNothingButSetsTheStatus) {
  // 16 is one past the last index and -1 is the answer for an unknown PGN. Either way the device
  // has spoken, so its status still becomes 0, but it gets no values and no product code.
  for (int32_t index : {16, -1}) {
    DecodeBench bench;
    EXPECT_EQ(bench.DecodeWithIndex(index, Depth(1000, 0).Bytes()), 1) << index;
    EXPECT_TRUE(bench.Values().empty());
    EXPECT_EQ(BusList().GetStatusAt(0), 0);
    EXPECT_EQ(BusList().GetProductCodeAt(0), 0);
  }
}

// A proprietary PGN number can be used by any maker, so the payload's first word decides. The
// manufacturer code in the low 11 bits and the industry group in bits 13 to 15 must match; the
// reserved bits 11 and 12 may differ.
TEST(N2kPgnDecoder, OwnProprietaryPgnsFromAnotherMakerStoreNothing) {
  struct Case {
    uint32_t pgn;
    uint16_t word;
    size_t values;
  };
  const uint16_t own = OwnProprietaryWord();
  const Case cases[] = {
      {130830, n2k_test::kOtherMakersWord, 0},
      {130832, n2k_test::kOtherMakersWord, 0},
      {130830, static_cast<uint16_t>(own & 0x1FFF), 0},       // industry group 0
      {130830, static_cast<uint16_t>(own | 0x1800), 4},       // bits 11..12 are not compared
      {130832, own, 2},  // fuel used and K-value; the rest of this payload is not available
  };
  for (const Case& c : cases) {
    DecodeBench bench;
    // One payload serves both PGNs: 2 + 1 + 4 x 2 + 11 fill bytes make 22, the full length of the
    // longer 130832.
    Wire payload = Wire().U16(c.word).U8(0).U16(1500).U16(1013).U16(37315).U16(30315).Fill(11);
    bench.Decode(c.pgn, payload.Bytes());
    EXPECT_EQ(bench.Values().size(), c.values) << c.pgn << " word " << std::hex << c.word;
    uint16_t role_code = c.pgn == 130830 ? build_settings::OwnProductCode(build_settings::OwnProductRole::kEngineInterface)
                                         : build_settings::OwnProductCode(build_settings::OwnProductRole::kFuelFlowSensor);
    // A message from another maker must not label the device as one of the own products, although
    // it does set the status.
    EXPECT_EQ(BusList().GetProductCodeAt(0), c.values ? role_code : 0) << c.pgn;
    EXPECT_EQ(BusList().GetStatusAt(0), 0) << "the device spoke";
  }
  DecodeBench bench;
  bench.Decode(130830, Wire().U8(0xD0).Bytes());
  EXPECT_TRUE(bench.Values().empty()) << "a word cut short is no word";
}

TEST(N2kPgnDecoder, APgnsRoleGivesItsProductCodeOnlyToDevicesWithoutOne) {
  using build_settings::OwnProductCode;
  using build_settings::OwnProductRole;
  const struct {
    uint32_t pgn;
    uint16_t code;
  } roles[] = {
      {129539, OwnProductCode(OwnProductRole::kGpsReceiver)},
      {128259, OwnProductCode(OwnProductRole::kSpeedSensor)},
      {127508, OwnProductCode(OwnProductRole::kEngineInterface)},
      {65285, OwnProductCode(OwnProductRole::kTemperatureSensor)},
      {130576, OwnProductCode(OwnProductRole::kTrimTabSensor)},
      {128267, 0},
      {127505, 0},
  };
  for (const auto& role : roles) {
    DecodeBench bench;
    // The payload is nothing but fill, so the product code can come from the PGN alone and not
    // from a decoded value.
    bench.Decode(role.pgn, Wire().Fill(8).Bytes());
    EXPECT_EQ(BusList().GetProductCodeAt(0), role.code) << role.pgn;
  }
  DecodeBench with_code;
  // The device now has a code of its own, which the role of 129539 must not replace.
  BusList().SetProductCodeAt(0, 4242);
  with_code.Decode(129539, Wire().Fill(8).Bytes());
  EXPECT_EQ(BusList().GetProductCodeAt(0), 4242);

  DeviceRecord own(DeviceKey{7, 7});
  own.own_product = 1;
  // The list is emptied first so that the own product takes index 0, the place the checks read.
  BusList() = DataSources();
  BusList().AddDevice(own);
  with_code.Decode(129539, Wire().Fill(8).Bytes());
  EXPECT_EQ(BusList().GetProductCodeAt(0), 0) << "an own product keeps its code";
}

TEST(N2kPgnDecoder, TheFirstDeviceWithAWaterSpeedBecomesTheSpeedSource) {
  FuelManager& fuel = EventGenerator::Instance().Devices().Fuel();
  fuel = FuelManager(&BusList());  // no speed source an earlier test chose
  DecodeBench first(DeviceKey{0x111, 0x11});
  // The water speed 0xFFFF is not available while the ground speed of 300 is good, so this message
  // must not choose a source.
  first.Decode(128259, Speed(0xFFFF, 300).Bytes());
  EXPECT_EQ(fuel.SpeedSource(), kNullDevice) << "only a water speed counts";
  first.Decode(128259, Speed(250, 300).Bytes());
  EXPECT_EQ(fuel.SpeedSource(), (DeviceKey{0x111, 0x11}));
  DecodeBench second(DeviceKey{0x222, 0x22});
  second.Decode(128259, Speed(250, 300).Bytes());
  EXPECT_EQ(fuel.SpeedSource(), (DeviceKey{0x111, 0x11})) << "a source once chosen stays";
}

// The device's instance follows the latest message, and a reported 0 replaces an earlier 2 instead
// of being taken for missing.
TEST(N2kPgnDecoder, TemperatureSensorTakesTheInstanceItReports) {
  DecodeBench bench;
  bench.Decode(65285, Temperature65285(2, 27815).Bytes());
  EXPECT_EQ(BusList().GetInstanceAt(0), 2);
  bench.Decode(65285, Temperature65285(0, 27815).Bytes());
  EXPECT_EQ(BusList().GetInstanceAt(0), 0);
}

// Each message adds three values, so 100 instances would need 300 slots. The list stops at 255 =
// 85 x 3, which ends exactly with the third value, id 19, of instance 84.
TEST(N2kPgnDecoder, AHundredEngineInstancesFillTheListTo255AndNoFurther) {
  DecodeBench bench;
  for (int instance = 0; instance < 100; ++instance) {
    bench.Decode(127488, Wire().U8(static_cast<uint8_t>(instance)).U16(4000).U16(1000).I8(3).Fill(2).Bytes());
  }
  std::vector<DataValue> values = bench.Values();
  ASSERT_EQ(values.size(), 255u);
  EXPECT_EQ(values.back().data_id, 19u) << "instances 0 to 84 fill the list";
  EXPECT_EQ(values.back().instance, 84);
  // Instance 0 already has its slots, so the full list does not stop the update: 8000 x 0.25 rpm
  // is 2000.
  bench.Decode(127488, Wire().U8(0).U16(8000).U16(1000).I8(3).Fill(2).Bytes());
  EXPECT_EQ(bench.Values()[0].value, 2000.0) << "values already held are still refreshed";
}

TEST(N2kPgnDecoder, ADeviceIndexNotInTheListIsIgnored) {
  DecodeBench bench;
  // The list holds one device, so index 1 is the first that does not exist. The temporary payload
  // lives until the end of this statement, which keeps the pointer good for the whole call.
  DecodeN2kPgn(N2kPgnDecoderIndex(128267), ByteBuffer(Depth(1000, 0).Bytes().data(), 8), 1);
  EXPECT_EQ(bench.events.TakeDataChanged(), 0);
  EXPECT_EQ(BusList().Count(), 1);
  EXPECT_TRUE(bench.Values().empty());
}

}  // namespace
