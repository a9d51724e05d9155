/*
 * Pins the starting values, copying and stored bytes of two small records: a data value, and the
 * key of device, data item and instance that says where a value comes from. A key is written to a
 * settings stream as eleven bytes and read back from them. A reader that runs out of bytes must
 * mark the stream as failed and leave the caller's key alone.
 */
#include "nmea/data_source_key.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/settings_stream.h"
#include "nmea/data_value.h"

namespace {

TEST(DataValueTest, ConstructorsGiveTheValueOfTheirItem) {
  DataValue none;
  EXPECT_EQ(none.value, 0.0);
  EXPECT_EQ(none.valid, 0);
  EXPECT_TRUE(none.text.IsEmpty());
  EXPECT_EQ(none.text_set, 0);
  EXPECT_EQ(none.instance, 0);
  // Id 79 means no item: the catalogue has no row for it and gives its defaults.
  EXPECT_EQ(none.data_id, 79u);

  DataValue empty_depth(10);
  EXPECT_EQ(empty_depth.data_id, 10u);
  EXPECT_EQ(empty_depth.valid, 0);
  EXPECT_EQ(empty_depth.value, 0.0);

  DataValue voltage(9, 1, 12.75);
  voltage.text = String("Battery");
  voltage.text_set = 1;
  voltage.instance = 2;
  voltage.last_update_ms = 4005;
  DataValue copy = voltage;
  voltage.text += 'X';  // the copy owns its own text
  EXPECT_EQ(copy.data_id, 9u);
  EXPECT_EQ(copy.valid, 1);
  EXPECT_EQ(copy.value, 12.75);
  EXPECT_TRUE(copy.text == "Battery");
  EXPECT_EQ(copy.text_set, 1);
  EXPECT_EQ(copy.instance, 2);
  EXPECT_EQ(copy.last_update_ms, 4005u);
  EXPECT_EQ(DataValue(9, 1, 1.0).instance, 0);
}

TEST(DataSourceKeyTest, DefaultIsTheNullDeviceAndEmptyIsAllZero) {
  DataSourceKey key;
  EXPECT_EQ(key.device, kNullDevice);
  EXPECT_EQ(key.device.device_id, 0xFFFFFFFFu);
  EXPECT_EQ(key.device.address, 255);
  EXPECT_EQ(key.data_id, 79u);
  EXPECT_EQ(key.instance, 0);
  // Empty and default keys share data id 79 and instance 0; they differ in the device, {0, 0}
  // against the null device.
  EXPECT_EQ(DataSourceKey::Empty(), (DataSourceKey{{0, 0}, 79, 0}));
  EXPECT_NE(DataSourceKey::Empty(), key);
}

TEST(DataSourceKeyTest, StoredFormIsIdAddressDataIdInstance) {
  SettingsStream stream;
  WriteDataSourceKey(stream, DataSourceKey{{0x12345678, 0x2A}, 0x1BC, 3});
  std::vector<uint8_t> bytes(stream.Bytes(), stream.Bytes() + stream.ByteCount());
  // Numbers are stored low byte first: 0x12345678 becomes 78 56 34 12. The one-byte address takes
  // four bytes and the data id two, which gives 4 + 4 + 2 + 1 = 11.
  EXPECT_EQ(bytes, (std::vector<uint8_t>{0x78, 0x56, 0x34, 0x12, 0x2A, 0, 0, 0, 0xBC, 0x01, 3}));

  SettingsStream stored;
  stored.SetContents(bytes.data(), static_cast<int32_t>(bytes.size()));
  DataSourceKey read;
  ReadDataSourceKey(stored, read);
  EXPECT_EQ(read, (DataSourceKey{{0x12345678, 0x2A}, 0x1BC, 3}));
}

TEST(DataSourceKeyTest, ShortRecordLeavesTheKeyAsItWas) {
  // Ten of the eleven bytes. Id, address and data id are complete, yet none of them may reach the
  // key.
  const uint8_t bytes[] = {1, 0, 0, 0, 2, 0, 0, 0, 9, 0};  // the instance is missing
  SettingsStream stored;
  stored.SetContents(bytes, sizeof(bytes));
  DataSourceKey key;
  ReadDataSourceKey(stored, key);
  EXPECT_EQ(key, DataSourceKey());
  EXPECT_TRUE(stored.Failed());
}

}  // namespace
