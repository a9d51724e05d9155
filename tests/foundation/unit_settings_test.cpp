/*
 * The unit choices are saved to and loaded from DataStorage, and both the struct and the raw
 * record are compared. A record is eight little-endian 16-bit words, 16 bytes in all. A missing or
 * short record gives the defaults, which are also written back. Stored data outlives a test, so
 * each one first puts the item into a known state.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/settings_stream.h"
#include "foundation/unit_settings.h"
#include "services/data_storage.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes StoredBytes() {
  SettingsStream stream;
  if (DataStorage::ReadField(&kUnitSettingsItem, 0, &stream) != 0) return {};
  return Bytes(stream.Bytes(), stream.Bytes() + stream.ByteCount());
}

void Store(const Bytes& bytes) {
  DataStorage::DeleteItem(&kUnitSettingsItem);
  SettingsStream stream;
  stream.WriteBytes(bytes.data(), static_cast<int32_t>(bytes.size()));
  // A failed ASSERT leaves only this helper; the calling test goes on.
  ASSERT_EQ(DataStorage::WriteField(&kUnitSettingsItem, 0, &stream), 0);
}

// Words 5, 6 and 7 are not zero: heading_reference 1, pressure 2 and volume 1.
const Bytes kDefaultBytes = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 2, 0, 1, 0};

TEST(UnitSettingsTest, MissingItemGivesTheDefaultsAndWritesThemBack) {
  DataStorage::DeleteItem(&kUnitSettingsItem);
  UnitSettings loaded;
  loaded.depth = 2;
  LoadUnitSettings(&loaded);
  EXPECT_EQ(loaded, GetDefaultUnitSettings());
  EXPECT_EQ(loaded.heading_reference, 1);
  EXPECT_EQ(loaded.pressure, 2);
  EXPECT_EQ(loaded.volume, 1);
  EXPECT_EQ(StoredBytes(), kDefaultBytes);

  UnitSettings again;
  again.speed_distance = 2;
  // This load finds the record written back by the first one.
  LoadUnitSettings(&again);
  EXPECT_EQ(again, loaded);
}

TEST(UnitSettingsTest, SavedChoicesAreEightLittleEndianWordsReadBackSignExtended) {
  UnitSettings chosen;
  chosen.speed_distance = 1;
  chosen.temperature = 1;
  chosen.depth = 2;
  chosen.length = 1;
  chosen.unused = -2;
  chosen.heading_reference = 0;
  chosen.pressure = 3;
  // Two different bytes show the order: 0x102 is stored as 2, 1.
  chosen.volume = 0x102;
  SaveUnitSettings(&chosen);
  EXPECT_EQ(StoredBytes(), (Bytes{1, 0, 1, 0, 2, 0, 1, 0, 0xFE, 0xFF, 0, 0, 3, 0, 2, 1}));
  UnitSettings loaded;
  LoadUnitSettings(&loaded);
  EXPECT_EQ(loaded, chosen);
}

TEST(UnitSettingsTest, ShortRecordFallsBackToTheDefaults) {
  // Four of the 16 bytes are there. The 2 in the first word must not survive, as the fallback
  // replaces the whole set.
  Store({2, 0, 1, 0});
  UnitSettings loaded;
  loaded.speed_distance = 7;
  LoadUnitSettings(&loaded);
  EXPECT_EQ(loaded, GetDefaultUnitSettings());
  EXPECT_EQ(StoredBytes(), kDefaultBytes);
}

}  // namespace
