/*
 * Runs the chart display options and the chart view through SonarChartRecords and DataStorage,
 * checking both the decoded structs and the raw bytes left in the store. Each test empties the
 * store, loads a record that is absent, then one that is too short, and ends with a save and a
 * load of its own values. The first test also counts change notices through g_marked, which is a
 * global: it is cleared before the observer is set, and the observer is removed at the end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/settings_stream.h"
#include "services/data_storage.h"
#include "sonar/sonar_chart_pane_records.h"

namespace {

std::vector<std::pair<uint32_t, uint32_t>> g_marked;
void Mark(uint32_t item, uint32_t field) { g_marked.emplace_back(item, field); }

// A failed read gives an empty vector, so an absent record shows up as a mismatch in the
// comparison.
std::vector<uint8_t> Stored(uint32_t chart, uint32_t item = kChartDisplayOptionsItem) {
  SettingsStream stream;
  if (DataStorage::ReadField(&item, static_cast<int32_t>(chart), &stream) != 0) return {};
  return std::vector<uint8_t>(stream.Bytes(), stream.Bytes() + stream.ByteCount());
}

TEST(ChartDisplayOptions, MissingOrShortRecordsAreCompletedAndSavedOnesReadBack) {
  DataStorage::ResetItems();
  g_marked.clear();
  DataStorage::SetChangeObserver(&Mark);
  ChartDisplayOptions options;
  options.flags = 0;
  SonarChartRecords::LoadDisplayOptions(kNoMailbox, 2, &options);
  EXPECT_EQ(options.depth_size, 3);
  EXPECT_EQ(options.flags, 0x2A4) << "water temperature, zoom bar, spare and amplitude scope";
  EXPECT_EQ(Stored(2), (std::vector<uint8_t>{3, 0, 0xA4, 0x02}));
  EXPECT_EQ(g_marked, (std::vector<std::pair<uint32_t, uint32_t>>{{15, 2}})) << "written back and marked changed";
  SonarChartRecords::LoadDisplayOptions(kNoMailbox, 2, &options);
  EXPECT_EQ(g_marked.size(), 1u) << "a whole record is not marked again";

  SettingsStream shorter;
  shorter.WriteU16(0xFFFE);  // a size of -2, no flag word
  uint32_t item = kChartDisplayOptionsItem;
  ASSERT_EQ(DataStorage::WriteField(&item, 1, &shorter), 0);
  SonarChartRecords::LoadDisplayOptions(kNoMailbox, 1, &options);
  EXPECT_EQ(options.depth_size, -2) << "read back signed";
  EXPECT_EQ(options.flags, 0x2A4);
  // The two stored bytes survive and the flag word follows low byte first: 0x2A4 becomes A4 02.
  EXPECT_EQ(Stored(1), (std::vector<uint8_t>{0xFE, 0xFF, 0xA4, 0x02}));

  options.depth_size = 1;
  options.flags = kShowWaterSpeed | kZoneAlarmAdjusting;
  SonarChartRecords::SaveDisplayOptions(kNoMailbox, 0, &options);
  ChartDisplayOptions back;
  SonarChartRecords::LoadDisplayOptions(kNoMailbox, 0, &back);
  EXPECT_EQ(back.depth_size, 1);
  EXPECT_EQ(back.flags, kShowWaterSpeed | kZoneAlarmAdjusting);
  EXPECT_EQ(g_marked.back(), (std::pair<uint32_t, uint32_t>{15, 0}));
  DataStorage::SetChangeObserver(nullptr);
}

TEST(SonarChartViewRecord, AMissingOrShortViewIsCompletedAndASavedOneReadsBack) {
  DataStorage::ResetItems();
  SonarChartView view;
  // Differs from the default level, so a load that left the struct alone would fail the
  // comparison.
  view.zoomLevel = 2;
  SonarChartRecords::LoadViewSettings(kNoMailbox, 0, &view);
  EXPECT_EQ(view, SonarChartView());
  // 15 bytes: level 2, cursor flag 1, cursor row 2, spare 4 and three first rows of 2 each.
  EXPECT_EQ(Stored(0, kSonarChartViewItem), std::vector<uint8_t>(15, 0));

  SettingsStream shorter;
  shorter.WriteU16(1).WriteU8(1).WriteU16(0x0123);  // zoom 1, cursor at row 0x123, nothing more
  uint32_t item = kSonarChartViewItem;
  ASSERT_EQ(DataStorage::WriteField(&item, 3, &shorter), 0);
  SonarChartRecords::LoadViewSettings(kNoMailbox, 3, &view);
  EXPECT_EQ(view.zoomLevel, 1);
  EXPECT_EQ(view.cursorShown, 1);
  EXPECT_EQ(view.cursorRow, 0x123);
  EXPECT_EQ(Stored(3, kSonarChartViewItem),
            (std::vector<uint8_t>{1, 0, 1, 0x23, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

  // Unequal bytes show the order within a field: 0x01020304 is stored as 4 3 2 1 and 300, or
  // 0x012C, as 2C 01.
  view.spare = 0x01020304;
  view.firstRow[0] = 7;
  view.firstRow[1] = 0x0A0B;
  view.firstRow[2] = 300;
  SonarChartRecords::SaveViewSettings(kNoMailbox, 0, &view);
  EXPECT_EQ(Stored(0, kSonarChartViewItem),
            (std::vector<uint8_t>{1, 0, 1, 0x23, 0x01, 4, 3, 2, 1, 7, 0, 0x0B, 0x0A, 0x2C, 0x01}));
  SonarChartView back;
  SonarChartRecords::LoadViewSettings(kNoMailbox, 0, &back);
  EXPECT_EQ(back, view);
}

}  // namespace
