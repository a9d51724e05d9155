/*
 * Tests how the sonar chart's depth range follows the measured depth. The first tests call the
 * pure functions: the range table, the stepping through it and the band that decides when to step.
 * The fixture tests then run AdjustAutoRange against a real settings store: they save a unit and a
 * chart record, pass a depth in feet, and compare the stored bytes and the posted events.
 * DataStorage and ComponentRegistry are shared by the whole process, so each test sets up its own
 * state first.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "foundation/settings_stream.h"
#include "foundation/unit_settings.h"
#include "kernel/mailbox.h"
#include "services/auto_depth_range.h"
#include "services/component_registry.h"
#include "services/data_storage.h"
#include "services/event_generator.h"
#include "services/settings_file_fixture.h"
#include "sonar/sonar.h"

namespace {

using settings_test::TempDir;

// The usable count also serves as the last usable index, so indexes 0 to 15 can be chosen. The
// table rows are feet, fathoms and metres.
TEST(AutoDepthRangeTest, TheUsableRangesEndAt4000Feet) {
  EXPECT_EQ(kUsableAutoRangeCount, 15);
  EXPECT_EQ(kAutoDepthRangeTable[0][kUsableAutoRangeCount], 4000);
  EXPECT_EQ(kAutoDepthRangeTable[1][kUsableAutoRangeCount], 500);
  EXPECT_EQ(kAutoDepthRangeTable[2][kUsableAutoRangeCount], 1000);
  EXPECT_EQ(TrimAutoRangeCount(14), 14) << "a count already at a small range stays";
}

// Span and depth are in the unit of the row. A range fits when the depth lies between 40% and 95%
// of it: 97 is past the 95 of range 100, and the next range, 150, covers 60 to 142.5. At either
// end of the table the last range is kept even if the depth is still outside its band, as with
// 5000 at 4000.
TEST(AutoDepthRangeTest, TheRangeStepsUntilTheDepthIsInItsBand) {
  struct Case {
    float span, depth;
    uint32_t row;
    double range;
  } const cases[] = {
      {100, 45, 0, 100},     // in band: no change
      {100, 30, 0, 60},      // 24 <= 30 <= 57
      {100, 97, 0, 150},
      {100, 5000, 0, 4000},  // index 15 is the last that may be chosen
      {9000, 3000, 0, 4000}, // a span above every usable range starts at index 15
      {10, 1, 0, 5},         // index 0 cannot go lower
      {16.666f, 5, 1, 10},   // fathoms
      {30.48f, 9.144f, 2, 20},
      {100, 30, 7, 60},      // a row outside the table is feet
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AutoDepthRange(c.span, c.depth, c.row), c.range) << c.span << " " << c.depth << " row " << c.row;
  }
}

TEST(AutoDepthRangeTest, TheBandIncludesItsEnds) {
  EXPECT_TRUE(IsDepthInRangeBand(100, 40));
  EXPECT_TRUE(IsDepthInRangeBand(100, 95));
  EXPECT_FALSE(IsDepthInRangeBand(100, 39.99f));
  EXPECT_FALSE(IsDepthInRangeBand(100, 95.01f));
}

// The chart record of preset 0 and the units settings in a settings store on
// a temporary file, with a mailbox standing in for EventGenerator.
class AdjustAutoRangeTest : public ::testing::Test {
 protected:
  // The path has to be set before Load, and the reset comes after it so that no loaded or earlier
  // value survives into the test.
  void SetUp() override {
    DataStorage::SetFilePath(dir_.Path("unit.dat"));
    DataStorage::Load();
    DataStorage::ResetItems();  // what an earlier test in this process stored
    ComponentRegistry::Subscribe(kComponentEventGenerator, ComponentRegistry::kServerPriority,
                                 event_generator_.Address(), {1, 0});
  }

  // The unit is the third of the eight words in the units record.
  static void StoreDepthUnit(uint16_t unit) {
    SettingsStream stream;
    for (uint16_t word : {uint16_t{0}, uint16_t{0}, unit, uint16_t{0}, uint16_t{0}, uint16_t{1}, uint16_t{2},
                          uint16_t{1}}) {
      stream.WriteU16(word);
    }
    ASSERT_EQ(DataStorage::WriteField(&kUnitSettingsItem, 0, &stream), 0);
  }

  // The record is packed: upper depth at offset 3, lower depth at offset 7, 16 bytes in all.
  static void StoreChart(float upper, float lower) {
    SettingsStream stream;
    stream.WriteU8(1).WriteU16(8).WriteF32(upper).WriteF32(lower).WriteU8(1).WriteF32(0.0f);
    ASSERT_EQ(DataStorage::WriteField(&kSonarChartItem, 0, &stream), 0);
  }

  // Reads the stored field of preset 0; a failed read gives an empty vector.
  static std::vector<uint8_t> ChartBytes() {
    SettingsStream stream;
    if (DataStorage::ReadField(&kSonarChartItem, 0, &stream) != 0) return {};
    return std::vector<uint8_t>(stream.Bytes(), stream.Bytes() + stream.ByteCount());
  }

  // Offsets 3 and 7 are not aligned for a float, so the value is copied out rather than read
  // through a cast pointer.
  static float FloatAt(const std::vector<uint8_t>& bytes, size_t offset) {
    float value = 0;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
  }

  // The events posted to EventGenerator.
  std::vector<uint32_t> PostedEvents() {
    // Taking mail until none is left empties the mailbox, so each case sees just its own events.
    std::vector<uint32_t> events;
    RefPtr<Mail> mail;
    while (event_generator_.Take(&mail) == 0) {
      if (mail->component_id == kComponentEventGenerator && mail->message_id == kRaiseEvent) {
        events.push_back(static_cast<RaiseEventMail&>(*mail).event_id);
      }
    }
    return events;
  }

  TempDir dir_;
  Mailbox event_generator_;
};

TEST_F(AdjustAutoRangeTest, ANewRangeIsWrittenFromTheSurfaceAndAnnouncedAsEvent8) {
  // The stored lower depth is the range in feet times about 1.0738: 100 ft gives 107.38255 and 60
  // ft gives 64.42953. Ten fathoms are 60 ft as well, while 20 m are 65.617 ft and give 70.46099.
  struct Case {
    const char* name;
    uint16_t unit;
    float upper, depth;
    bool written;
    float lower;
  } const cases[] = {
      {"feet, in band", 0, 0, 45, false, 107.38255f},
      {"feet, shallower", 0, 0, 30, true, 64.42953f},        // 60 ft
      {"fathoms", 1, 0, 30, true, 64.42953f},                // 10 fathoms
      {"metres", 2, 0, 30, true, 70.46099f},                 // 20 m
      {"unit 7 is feet", 7, 0, 30, true, 64.42953f},
      {"off the surface", 0, 5, 45, true, 107.38255f},       // in band, but the upper depth goes to 0
  };
  for (const Case& c : cases) {
    StoreDepthUnit(c.unit);
    StoreChart(c.upper, 107.38255f);
    std::vector<uint8_t> before = ChartBytes();
    AdjustAutoRange(c.depth);
    std::vector<uint8_t> after = ChartBytes();
    ASSERT_EQ(after.size(), 16u) << c.name;
    EXPECT_EQ(FloatAt(after, 3), 0.0f) << c.name;
    EXPECT_NEAR(FloatAt(after, 7), c.lower, 1e-4) << c.name;
    if (c.written) {
      // One change must post exactly one event.
      EXPECT_EQ(PostedEvents(), std::vector<uint32_t>{8}) << c.name;
    } else {
      EXPECT_EQ(after, before) << c.name;
      EXPECT_TRUE(PostedEvents().empty()) << c.name;
    }
  }
}

TEST_F(AdjustAutoRangeTest, AtTheEndsOfTheTableNothingIsWritten) {
  StoreDepthUnit(0);
  // The lower depths stand for 4000 ft and 5 ft, the last and first ranges. Both depths lie
  // outside the band, but there is no further range to step to.
  for (auto [lower, depth] : {std::pair{4295.302f, 5000.0f}, std::pair{5.3691275f, 1.0f}}) {
    StoreChart(0, lower);
    std::vector<uint8_t> before = ChartBytes();
    AdjustAutoRange(depth);
    EXPECT_EQ(ChartBytes(), before) << lower;
    EXPECT_TRUE(PostedEvents().empty()) << lower;
  }
}

TEST_F(AdjustAutoRangeTest, TheActivePresetsRecordIsTheOneChanged) {
  StoreDepthUnit(0);
  const uint32_t preset_item = kSonarActivePresetItem;
  SettingsStream preset;
  preset.WriteU32(3);
  ASSERT_EQ(DataStorage::WriteField(&preset_item, 0, &preset), 0);
  AdjustAutoRange(30);
  SonarChartSettings chart;
  Sonar::Instance().GetChartSettings(3, &chart);
  EXPECT_NEAR(chart.lower, 64.42953f, 1e-4);
  // This test stores no chart for preset 0, so bytes here would mean that the adjustment wrote to
  // the wrong preset.
  EXPECT_EQ(ChartBytes().size(), 0u) << "preset 0's field is left alone";
}

}  // namespace
