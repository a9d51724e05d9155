#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "foundation/settings_stream.h"
#include "services/data_storage.h"
#include "sonar/sonar.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Stored(uint32_t item, int32_t field) {
  SettingsStream stream;
  if (DataStorage::ReadField(&item, field, &stream) != 0) return {};
  return Bytes(stream.Bytes(), stream.Bytes() + stream.ByteCount());
}

void Store(uint32_t item, uint32_t field, const Bytes& bytes) {
  SettingsStream stream;
  stream.WriteBytes(bytes.data(), static_cast<int32_t>(bytes.size()));
  ASSERT_EQ(DataStorage::WriteField(&item, field, &stream), 0);
}

Bytes Le(float value) {
  Bytes bytes(4);
  std::memcpy(bytes.data(), &value, 4);
  return bytes;
}

// {1, 8, 0.0, 107.38255, 1, 0.0} as stored.
Bytes DefaultChartBytes() {
  Bytes bytes = {1, 8, 0};
  for (const Bytes& part : {Le(0.0f), Le(107.38255f), Bytes{1}, Le(0.0f)}) {
    bytes.insert(bytes.end(), part.begin(), part.end());
  }
  return bytes;
}

class SonarRecordsTest : public ::testing::Test {
 protected:
  void SetUp() override { DataStorage::ResetItems(); }
  Sonar& sonar_ = Sonar::Instance();
};

TEST_F(SonarRecordsTest, AMissingChartRecordGivesTheDefaultAndIsWrittenBack) {
  SonarChartSettings chart;
  chart.speed = 3;
  sonar_.GetChartSettings(5, &chart);
  EXPECT_EQ(chart, SonarChartSettings());
  EXPECT_EQ(Stored(kSonarChartItem, 5), DefaultChartBytes());
}

TEST_F(SonarRecordsTest, AShortChartRecordKeepsWhatItHoldsAndIsCompleted) {
  Store(kSonarChartItem, 2, {0, 5, 0});  // stopped, speed 5, nothing more
  SonarChartSettings chart;
  sonar_.GetChartSettings(2, &chart);
  EXPECT_EQ(chart.running, 0);
  EXPECT_EQ(chart.speed, 5);
  EXPECT_EQ(chart.lower, 107.38255f);
  Bytes expected = DefaultChartBytes();
  expected[0] = 0;
  expected[1] = 5;
  EXPECT_EQ(Stored(kSonarChartItem, 2), expected);
}

TEST_F(SonarRecordsTest, TheSetChartIsWhatTheNextGetReads) {
  SonarChartSettings chart;
  chart.upper = 10.0f;
  chart.lower = 64.42953f;
  chart.autoRange = 0;
  sonar_.SetChartSettings(1, chart);
  SonarChartSettings read;
  sonar_.GetChartSettings(1, &read);
  EXPECT_EQ(read, chart);
  EXPECT_EQ(Stored(kSonarChartItem, 1).size(), 16u);
}

TEST_F(SonarRecordsTest, TheActivePresetIsZeroUntilStored) {
  uint32_t preset = 9;
  sonar_.GetActivePreset(&preset);
  EXPECT_EQ(preset, 0u);
  EXPECT_EQ(Stored(kSonarActivePresetItem, 0), (Bytes{0, 0, 0, 0}));
  Store(kSonarActivePresetItem, 0, {6, 0, 0, 0});
  sonar_.GetActivePreset(&preset);
  EXPECT_EQ(preset, 6u);
}

}  // namespace
