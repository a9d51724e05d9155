/*
 * Tests how the sonar settings are kept as byte records in the data store, addressed by item and
 * field. The Set and Get methods of Sonar are called on one side, while the fixture's Store and
 * Stored place and read raw bytes on the other, so both the values and the layout are pinned. The
 * cases go from an empty store through round trips to short records, values out of range and chart
 * limits that need mending. Reading is not passive: a Get that has to fill in or correct a value
 * also writes the record back. The last test checks the chart range conversions alone, without the
 * fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "services/data_storage.h"
#include "services/product_identity.h"
#include "sonar/sonar_fixture.h"

namespace sonar_test {
namespace {

// "01 08 00" as bytes.
Bytes Hex(const std::string& text) {
  // Splits on white space and reads each piece as a base-16 number; std::stoul throws on text that
  // is not hexadecimal.
  Bytes bytes;
  std::istringstream in(text);
  std::string pair;
  while (in >> pair) bytes.push_back(static_cast<uint8_t>(std::stoul(pair, nullptr, 16)));
  return bytes;
}

// Copies the float as it lies in memory, which is the stored order on a little-endian machine:
// 107.38255f gives DE C3 D6 42.
Bytes Le(float value) {
  Bytes bytes(4);
  std::memcpy(bytes.data(), &value, 4);
  return bytes;
}

Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes bytes;
  for (const Bytes& part : parts) bytes.insert(bytes.end(), part.begin(), part.end());
  return bytes;
}

// The chart record as stored, with these limits and the default rest.
Bytes ChartBytes(float upper, float lower, uint8_t speed = 8, float ping_speed = 0.0f) {
  // Gives 16 bytes: the speed at byte 1, the upper limit at 3, the lower limit at 7 and the ping
  // speed at 12. The two single 1 bytes and the 0 after the speed are the default rest.
  return Join({{1, speed, 0}, Le(upper), Le(lower), {1}, Le(ping_speed)});
}

// Fixes the model before each test, because some defaults depend on it. TearDown replaces the name
// again, so that SF500 does not carry over into tests of other classes.
class SonarRecordsTest : public SonarFixture {
 protected:
  void SetUp() override { product_identity_testing::UseBaseName("SF500"); }
  void TearDown() override { product_identity_testing::UseBaseName(""); }
};

// Each case calls one Get with nothing stored and then looks at the record it left behind. The
// values handed out are compared after the loop.
TEST_F(SonarRecordsTest, GetOnAnEmptyStoreGivesTheDefaultsAndLeavesThemStored) {
  Sonar& s = sonar();
  SonarChartSettings chart;
  SonarNoiseSettings noise200, noise50;
  SonarGrayline gray50, gray200;
  SonarChartMode mode;
  SonarFrequencyMode frequency, transducer;
  SonarDebugSettings debug;
  PaletteSource palette, set[3];
  // The scalar outputs start at 9, which is none of the expected defaults, so a Get that leaves
  // its output alone is noticed.
  uint32_t preset = 9;
  String names[Sonar::kPresets];
  uint8_t on = 9, position = 9;
  int32_t sim_chart = 9;
  const Bytes names_start = Hex("06 00 00 00 55 73 65 72 20 31");
  struct Case {
    uint32_t item;
    uint32_t field;
    std::function<void()> get;
    Bytes bytes;     // the whole record, or its start when `size` is given
    size_t size = 0;
  };
  // The field is the number passed to the Get, or 0 for the records whose Get takes none. The
  // lambdas capture by reference, so the variables above keep the results for the checks after the
  // loop.
  const Case cases[] = {
      {7, 3, [&] { s.GetChartSettings(3, &chart); }, Hex("01 08 00 00 00 00 00 DE C3 D6 42 01 00 00 00 00")},
      {6, 3, [&] { s.GetNoiseSettings200(3, &noise200); }, Hex("00 00 01 00 00 00 00 01 00 00 00")},
      {71, 3, [&] { s.GetNoiseSettings50(3, &noise50); }, Hex("00 00 01 00 00 00 00 01 00 00 00")},
      {8, 0, [&] { s.GetSimulatorSettings(&on, &sim_chart, &position); }, Hex("00 FF FF FF FF 01")},
      {70, 0, [&] { s.GetFrequencyMode(&frequency); }, Hex("03 00 00 00 00")},
      {72, 0, [&] { s.GetTransducerType(&transducer); }, Hex("02 00 00 00 00")},
      {94, 3, [&] { s.GetGrayline200(3, &gray200); }, Hex("20 00 20 00 20 00")},
      {95, 3, [&] { s.GetGrayline50(3, &gray50); }, Hex("20 00 20 00 20 00")},
      {12, 3, [&] { s.GetChartMode(3, &mode); }, Bytes(12, 0)},
      {16, 0, [&] { s.GetDebugSettings(&debug); }, Bytes(7, 0)},
      {108, 0, [&] { s.GetActivePreset(&preset); }, Bytes(4, 0)},
      {73, 0, [&] { s.GetCustomPalette1(&palette); }, Hex("FF FF 00 00"), 772},
      {74, 0, [&] { s.GetCustomPalette2(set); }, Hex("FF FF 00 00"), 2316},
      {109, 0, [&] { s.GetPresetNames(names); }, names_start, 118},
  };
  for (const Case& c : cases) {
    c.get();
    const Bytes stored = Stored(c.item, static_cast<int32_t>(c.field));
    if (c.size == 0) {
      EXPECT_EQ(stored, c.bytes) << "item " << c.item;
    } else {
      // Must hold before the next line, which would otherwise step past the end of a record
      // shorter than the expected start.
      ASSERT_EQ(stored.size(), c.size) << "item " << c.item;
      EXPECT_EQ(Bytes(stored.begin(), stored.begin() + c.bytes.size()), c.bytes) << "item " << c.item;
    }
  }
  EXPECT_EQ(chart, SonarChartSettings());
  EXPECT_EQ(noise200, (SonarNoiseSettings{1, 1, 0}));
  EXPECT_EQ(noise50, noise200);
  EXPECT_EQ(gray50, (SonarGrayline{{32, 32, 32}}));
  EXPECT_EQ(mode, SonarChartMode());
  EXPECT_EQ(frequency, (SonarFrequencyMode{3, 0}));
  EXPECT_EQ(transducer, (SonarFrequencyMode{2, 0}));
  EXPECT_EQ(on, 0);
  EXPECT_EQ(sim_chart, -1);
  EXPECT_EQ(position, 1);
  EXPECT_EQ(preset, 0u);
  EXPECT_EQ(palette.white_line_width, -1);
  EXPECT_EQ(set[0].white_line_width, -1);
  // The -1 for "not defined" is expected in the first palette of the set, while the second starts
  // at 0.
  EXPECT_EQ(set[1].white_line_width, 0);
  EXPECT_EQ(names[0], String("User 1"));
  EXPECT_EQ(names[7], String("Brackish water"));
  // The levels are not written back: the next processed ping stores them.
  sonar().LoadPresetLevels();
  EXPECT_TRUE(Stored(kSonarLevelsItem, 0).empty());
}

// The values differ from the defaults where it matters, so a Get that ignored the stored record
// would fail here.
TEST_F(SonarRecordsTest, TheRecordsReadBackWhatWasSet) {
  SonarChartSettings chart{0, 5, 10.0f, 64.42953f, 0, -0.5f};
  sonar().SetChartSettings(1, chart);
  SonarChartSettings chart_read;
  sonar().GetChartSettings(1, &chart_read);
  EXPECT_EQ(chart_read, chart);
  const SonarNoiseSettings noise{0, 3, 2};
  sonar().SetNoiseSettings50(6, noise);
  // The first value sits at byte 2, the second (3) at bytes 7 and 8, the third (2) at bytes 9 and
  // 10, low byte first.
  EXPECT_EQ(Stored(kSonarNoise50Item, 6), Hex("00 00 00 00 00 00 00 03 00 02 00"));
  SonarNoiseSettings noise_read;
  sonar().GetNoiseSettings50(6, &noise_read);
  EXPECT_EQ(noise_read, noise);
  sonar().SetSimulatorSettings(1, 4, 0);
  // One byte for the switch, four for the chart number, one for the position.
  EXPECT_EQ(Stored(kSonarSimulatorItem, 0), Hex("01 04 00 00 00 00"));
  sonar().SetActivePreset(5);
  uint32_t preset = 0;
  sonar().GetActivePreset(&preset);
  EXPECT_EQ(preset, 5u);
  String names[Sonar::kPresets];
  sonar().GetPresetNames(names);
  // Names are written as a whole set, so the present ones are read first and a single one is
  // changed; "Deep water" at index 3 must survive that.
  names[2] = String("Reef");
  sonar().SetPresetNames(names);
  String read[Sonar::kPresets];
  sonar().GetPresetNames(read);
  EXPECT_EQ(read[2], String("Reef"));
  EXPECT_EQ(read[3], String("Deep water"));
  PaletteSource set[3];
  set[1].white_line_width = 3;
  // The last colour byte of the last palette shows that the record is carried through to its end.
  set[2].rgb[255][2] = 0x7F;
  sonar().SetCustomPalette2(set);
  PaletteSource set_read[3];
  sonar().GetCustomPalette2(set_read);
  EXPECT_EQ(set_read[0].white_line_width, 0);
  EXPECT_EQ(set_read[1].white_line_width, 3);
  EXPECT_EQ(set_read[2].rgb[255][2], 0x7F);
}

// Stored 2, 0, 1, 4, 3, 5, 6.
TEST_F(SonarRecordsTest, TheDebugRecordKeepsItsStoredOrder) {
  // Each value is 10 plus its index, so the stored bytes show directly which member went where: 12
  // first means index 2 comes first. Get has to undo the same order for the final comparison to
  // hold.
  const SonarDebugSettings debug{{10, 11, 12, 13, 14, 15, 16}};
  sonar().SetDebugSettings(debug);
  EXPECT_EQ(Stored(kSonarDebugItem, 0), (Bytes{12, 10, 11, 14, 13, 15, 16}));
  SonarDebugSettings read;
  sonar().GetDebugSettings(&read);
  EXPECT_EQ(read, debug);
}

// Three of the five feature bytes are stored. Get keeps those, takes the last two from the
// defaults of the current model, and stores the completed five.
TEST_F(SonarRecordsTest, AShortFeaturesRecordKeepsItsBytesAndTakesTheModelsDefaults) {
  struct Case {
    const char* model;
    Bytes completed;
  };
  const Case cases[] = {
      {"SF500", {0, 1, 0, 1, 0}},  // one frequency, type 1: {1, 0} follow
      {"SF520", {0, 1, 0, 0, 0}},  // two frequencies: no fish labels
      {"SF400", {0, 1, 0, 0, 0}},  // type 0
  };
  for (const Case& c : cases) {
    product_identity_testing::UseBaseName(c.model);
    // Removes the record completed for the previous model, so that the next one starts again from
    // three bytes.
    DataStorage::DeleteItem(&kSonarFeaturesItem);
    Store(kSonarFeaturesItem, 4, {0, 1, 0});
    SonarFeatures features;
    sonar().GetFeatures(4, &features);
    EXPECT_EQ(Bytes(features.bytes, features.bytes + 5), c.completed) << c.model;
    EXPECT_EQ(Stored(kSonarFeaturesItem, 4), c.completed) << c.model;
  }
}

// A value out of its range reads as its default and the record is written
// back; the values in range stay.
TEST_F(SonarRecordsTest, AValueOutOfRangeReadsAsItsDefaultAndIsRewritten) {
  SonarFeatures features;
  SonarNoiseSettings noise;
  SonarChartSettings chart;
  SonarChartMode mode;
  SonarGrayline gray;
  SonarFrequencyMode frequency;
  uint32_t preset = 0;
  Sonar& s = sonar();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* what;
    uint32_t item;
    Bytes stored;
    std::function<void()> get;
    Bytes rewritten;
  };
  // Many cases pair a bad value with a good one that is not the default, to show that only the bad
  // one is replaced. In the grayline case 0x33 (51) and FF FF (-1) both become 32, while 10 stays.
  // The NaN case matters because ordered comparisons with NaN are false, so a plain "below or
  // above" test would let it through.
  const Case cases[] = {
      {"frequency code 2", 5, {0, 2, 1, 0, 1}, [&] { s.GetFeatures(1, &features); }, {0, 0, 1, 0, 1}},
      {"noise rejection 4", 6, Hex("00 00 00 00 00 00 00 04 00 02 00"), [&] { s.GetNoiseSettings200(1, &noise); },
       Hex("00 00 00 00 00 00 00 01 00 02 00")},
      {"surface clarity 4", 6, Hex("00 00 01 00 00 00 00 02 00 04 00"), [&] { s.GetNoiseSettings200(1, &noise); },
       Hex("00 00 01 00 00 00 00 02 00 00 00")},
      {"noise rejection -1", 71, Hex("00 00 01 00 00 00 00 FF FF 03 00"), [&] { s.GetNoiseSettings50(1, &noise); },
       Hex("00 00 01 00 00 00 00 01 00 03 00")},
      {"chart speed 9", 7, ChartBytes(0, 50, 9), [&] { s.GetChartSettings(1, &chart); }, ChartBytes(0, 50, 8)},
      {"ping speed 1.5", 7, ChartBytes(0, 50, 3, 1.5f), [&] { s.GetChartSettings(1, &chart); }, ChartBytes(0, 50, 3)},
      {"ping speed NaN", 7, ChartBytes(0, 50, 3, nan), [&] { s.GetChartSettings(1, &chart); }, ChartBytes(0, 50, 3)},
      {"colour mode 9", 12, Hex("09 00 00 00 05 00 00 00 00 00 00 00"), [&] { s.GetChartMode(1, &mode); },
       Hex("00 00 00 00 05 00 00 00 00 00 00 00")},
      {"grayline 51", 94, Hex("33 00 0A 00 FF FF"), [&] { s.GetGrayline200(1, &gray); }, Hex("20 00 0A 00 20 00")},
      {"active preset 8", 108, Hex("08 00 00 00"), [&] { s.GetActivePreset(&preset); }, Hex("00 00 00 00")},
      {"frequency mode 4", 70, Hex("04 00 00 00 01"), [&] { s.GetFrequencyMode(&frequency); }, Hex("03 00 00 00 01")},
      {"transducer type 3", 72, Hex("03 00 00 00 01"), [&] { s.GetTransducerType(&frequency); },
       Hex("02 00 00 00 01")},
  };
  for (const Case& c : cases) {
    // Items 108, 70 and 72 have a Get without a field argument and live in field 0; the others are
    // read from field 1 by the lambdas.
    Store(c.item, c.item == 108 || c.item == 70 || c.item == 72 ? 0 : 1, c.stored);
    c.get();
    EXPECT_EQ(Stored(c.item, c.item == 108 || c.item == 70 || c.item == 72 ? 0 : 1), c.rewritten) << c.what;
  }
  // These variables hold the result of the last case that used them: noise from "noise rejection
  // -1", chart from "ping speed NaN".
  EXPECT_EQ(noise.surface_clarity, 3) << "in range: kept";
  EXPECT_EQ(chart.speed, 3);
  EXPECT_EQ(chart.pingSpeed, 0.0f);
  EXPECT_EQ(preset, 0u);

  // LoadPresetLevels takes no argument and reads the field of the active preset, so this must
  // match the field stored next.
  state().ActivePreset() = 1;
  // Twelve signed 16-bit numbers, low byte first: six levels (101, 70, 70, 95, 95, 95), then six
  // offsets (129, 128, -128, 0, 0, 0). The offsets 128 and -128 lie just inside the range.
  Store(kSonarLevelsItem, 1, Hex("65 00 46 00 46 00 5F 00 5F 00 5F 00 81 00 80 00 80 FF 00 00 00 00 00 00"));
  sonar().LoadPresetLevels();
  EXPECT_EQ(state().Levels()[0][0], 70) << "101 is out of range";
  EXPECT_EQ(state().Offsets()[0][0], 0) << "129 is out of range";
  EXPECT_EQ(state().Offsets()[0][1], 128);
  EXPECT_EQ(state().Offsets()[0][2], -128);
}

// The same rules apply on both ways in: field 2 goes through SetChartSettings, field 4 gets the
// raw bytes and is mended by GetChartSettings.
TEST_F(SonarRecordsTest, ChartLimitsAreMendedWhenSetAndWhenRead) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    float upper, lower;
    float stored_upper, stored_lower;
  };
  // The lower limit is capped at 10000 first, then the upper is brought to at least 5 ft above it
  // but not below 0. So 40 and 3 give 3 - 5 = -2, which becomes 0. A lower limit of 0 or a number
  // that is not finite cannot be mended and brings back the default pair.
  const Case cases[] = {
      {0.0f, 12000.0f, 0.0f, 10000.0f},      // deeper than 10000 ft
      {16404.0f, 19927.0f, 9995.0f, 10000.0f},  // 5000 and 6000 m: the least span above 10000 ft
      {-20.0f, 50.0f, 0.0f, 50.0f},           // above the surface
      {30.0f, 30.0f, 25.0f, 30.0f},           // no span
      {40.0f, 3.0f, 0.0f, 3.0f},              // upside down, near the surface
      {10.0f, 0.0f, 0.0f, 107.38255f},        // a lower limit at the surface: the default pair
      {nan, 50.0f, 0.0f, 107.38255f},
      {0.0f, std::numeric_limits<float>::infinity(), 0.0f, 107.38255f},
  };
  for (const Case& c : cases) {
    SonarChartSettings chart;
    chart.upper = c.upper;
    chart.lower = c.lower;
    sonar().SetChartSettings(2, chart);
    EXPECT_EQ(Stored(kSonarChartItem, 2), ChartBytes(c.stored_upper, c.stored_lower)) << c.upper << " " << c.lower;
    // Setting also changes the running chart, which must get the mended limit and not the one
    // passed in.
    EXPECT_EQ(state().Chart().lower, c.stored_lower) << "applied as stored";
    Store(kSonarChartItem, 4, ChartBytes(c.upper, c.lower));
    SonarChartSettings read;
    sonar().GetChartSettings(4, &read);
    EXPECT_EQ(read.upper, c.stored_upper) << c.upper << " " << c.lower;
    EXPECT_EQ(read.lower, c.stored_lower);
    EXPECT_EQ(Stored(kSonarChartItem, 4), ChartBytes(c.stored_upper, c.stored_lower));
  }
}

TEST(ChartRangeTest, TheDrawnSpanAndTheRangeSettingConvertInDoubles) {
  // The span is divided by 0.93125 and added to the upper limit: 100 / 0.93125 = 107.38255. An
  // empty span stays empty.
  EXPECT_DOUBLE_EQ(ExpandChartRange(0.0f, 100.0f), 107.38255);
  EXPECT_DOUBLE_EQ(ExpandChartRange(10.0f, 10.0f), 10.0);
  // The argument reaches the function as a float, so the expected product has to start from the
  // same rounded value, not from the double 107.38255.
  EXPECT_DOUBLE_EQ(ChartSpanToRange(0.0f, 107.38255f), static_cast<double>(107.38255f) * 0.93125);
  EXPECT_DOUBLE_EQ(ChartSpanToRange(20.0f, 40.0f), 20.0 + 20.0 * 0.93125);
  // The drawn limit passes through a float on the way back, which costs precision, hence the
  // tolerance instead of equality in doubles.
  EXPECT_NEAR(ChartSpanToRange(0.0f, static_cast<float>(ExpandChartRange(0.0f, 60.0f))), 60.0, 1e-5);
}

}  // namespace
}  // namespace sonar_test
