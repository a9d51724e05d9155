/*
 * Checks that SonarChartPane's own static load and save complete an absent or short display
 * options record, write it back, and return saved values unchanged. The one test empties the store
 * and then uses a different chart number for each of the three situations, so none sees another's
 * record.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/settings_stream.h"
#include "services/data_storage.h"
#include "sonar/sonar_chart_pane_standin.h"

namespace {

std::vector<uint8_t> Stored(uint32_t chart) {
  SettingsStream stream;
  uint32_t item = kChartDisplayOptionsItem;
  if (DataStorage::ReadField(&item, static_cast<int32_t>(chart), &stream) != 0) return {};
  return std::vector<uint8_t>(stream.Bytes(), stream.Bytes() + stream.ByteCount());
}

TEST(ChartDisplayOptions, MissingOrShortRecordsAreCompletedAndSavedOnesReadBack) {
  DataStorage::ResetItems();
  ChartDisplayOptions options;
  // Zero cannot pass for the expected word, so 0x2A4 has to come from the load.
  options.flags = 0;
  SonarChartPane::LoadDisplayOptions(kNoMailbox, 2, &options);
  EXPECT_EQ(options.depth_size, 3);
  EXPECT_EQ(options.flags, 0x2A4) << "water temperature, zoom bar, spare and amplitude scope";
  EXPECT_EQ(Stored(2), (std::vector<uint8_t>{3, 0, 0xA4, 0x02}));

  SettingsStream shorter;
  shorter.WriteU16(0xFFFE);  // a size of -2, no flag word
  uint32_t item = kChartDisplayOptionsItem;
  ASSERT_EQ(DataStorage::WriteField(&item, 1, &shorter), 0);
  SonarChartPane::LoadDisplayOptions(kNoMailbox, 1, &options);
  EXPECT_EQ(options.depth_size, -2) << "read back signed";
  EXPECT_EQ(options.flags, 0x2A4);
  // The size keeps its stored bytes FE FF and the completed flag word follows it.
  EXPECT_EQ(Stored(1), (std::vector<uint8_t>{0xFE, 0xFF, 0xA4, 0x02}));

  options.depth_size = 1;
  options.flags = kShowWaterSpeed | kZoneAlarmAdjusting;
  SonarChartPane::SaveDisplayOptions(kNoMailbox, 0, &options);
  ChartDisplayOptions back;
  SonarChartPane::LoadDisplayOptions(kNoMailbox, 0, &back);
  EXPECT_EQ(back.depth_size, 1);
  EXPECT_EQ(back.flags, kShowWaterSpeed | kZoneAlarmAdjusting);
}

}  // namespace
