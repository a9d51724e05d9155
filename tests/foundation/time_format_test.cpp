/*
 * Loading and saving the clock format is checked on both sides, in the TimeFormat struct and in
 * the bytes kept by DataStorage. The record is two little-endian 16-bit words, clock_mode and then
 * second_setting. When it is missing or too short, the default depends on the product type, so
 * tests of defaults pick a model first. Stored items outlive a test, so each test deletes or saves
 * the item before it loads.
 */
#include <gtest/gtest.h>

#include <vector>

#include "build_settings.h"
#include "foundation/date_time.h"
#include "foundation/settings_stream.h"
#include "foundation/time_format.h"
#include "services/data_storage.h"
#include "services/product_identity.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes StoredBytes() {
  SettingsStream stream;
  // A failed read gives no bytes at all, which keeps a missing record apart from one of four
  // zeros.
  if (DataStorage::ReadField(&kTimeFormatItem, 0, &stream) != 0) return {};
  return Bytes(stream.Bytes(), stream.Bytes() + stream.ByteCount());
}

const char* ModelOfType(uint32_t type, bool wanted) {
  for (const auto& row : build_settings::kProductTable) {
    // With wanted false this finds the first row of some other type.
    if ((row.type == type) == wanted) return row.name;
  }
  return nullptr;
}

TEST(TimeFormatTest, MissingFormatDefaultsToTwelveHoursAndIsWrittenBack) {
  const char* model = ModelOfType(4, false);
  ASSERT_NE(model, nullptr);
  product_identity_testing::UseBaseName(model);
  DataStorage::DeleteItem(&kTimeFormatItem);
  TimeFormat format;
  // Neither default is 5, so a load that skips a field is noticed.
  format.clock_mode = 5;
  format.second_setting = 5;
  LoadTimeFormat(&format);
  EXPECT_EQ(format.clock_mode, static_cast<int32_t>(kClock12Hour));
  EXPECT_EQ(format.second_setting, 0);
  EXPECT_EQ(StoredBytes(), (Bytes{1, 0, 0, 0}));
}

TEST(TimeFormatTest, ModelsOfTypeFourDefaultToTwentyFourHours) {
  const char* model = ModelOfType(4, true);
  ASSERT_NE(model, nullptr) << "the product table has a type-4 model";
  product_identity_testing::UseBaseName(model);
  DataStorage::DeleteItem(&kTimeFormatItem);
  TimeFormat format;
  LoadTimeFormat(&format);
  EXPECT_EQ(format.clock_mode, static_cast<int32_t>(kClock24Hour));
  EXPECT_EQ(StoredBytes(), (Bytes{0, 0, 0, 0}));
}

TEST(TimeFormatTest, StoredFormatIsReadBackSignExtendedAndAShortOneIsReplaced) {
  TimeFormat chosen;
  chosen.clock_mode = kClock24Hour;
  chosen.second_setting = -1;
  SaveTimeFormat(&chosen);
  // -1 is stored as FF FF and must come back as -1, not 65535.
  EXPECT_EQ(StoredBytes(), (Bytes{0, 0, 0xFF, 0xFF}));
  TimeFormat loaded;
  LoadTimeFormat(&loaded);
  EXPECT_EQ(loaded.clock_mode, 0);
  EXPECT_EQ(loaded.second_setting, -1);

  product_identity_testing::UseBaseName(ModelOfType(4, false));
  DataStorage::DeleteItem(&kTimeFormatItem);
  SettingsStream short_record;
  // Two bytes are half a record. Their 0 would mean 24 hours, so the 12-hour result proves they
  // were not used.
  short_record.WriteU16(0);
  ASSERT_EQ(DataStorage::WriteField(&kTimeFormatItem, 0, &short_record), 0);
  LoadTimeFormat(&loaded);
  EXPECT_EQ(loaded.clock_mode, static_cast<int32_t>(kClock12Hour));
  EXPECT_EQ(StoredBytes(), (Bytes{1, 0, 0, 0}));
}

}  // namespace
