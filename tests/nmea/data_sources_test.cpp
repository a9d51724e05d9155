/*
 * Checks the device list through records reached by index, by device key and by product code, and
 * through the values those records hold. In most tests a DeviceEvents object catches the mail that
 * added devices cause and supplies the manual clock behind the value stamps. AddDeviceValue and
 * StoreDeviceValue reach a device only after SetLoaded(1), while the index and product members
 * work without it. Failed lookups are checked for the default they hand back as well as for their
 * result.
 */
#include "nmea/data/data_sources.h"

#include <gtest/gtest.h>

#include "nmea/device_events_fixture.h"

namespace {

using n2k_test::DeviceEvents;

DeviceRecord Device(uint32_t id, uint8_t address) { return DeviceRecord(DeviceKey{id, address}); }

TEST(DeviceRecord, DefaultsNameNoDeviceAndUnknownEverything) {
  DeviceRecord record;
  EXPECT_EQ(record.key, kNullDevice);
  EXPECT_EQ(record.values.Count(), 0);
  EXPECT_EQ(record.config_state, 7);
  EXPECT_EQ(record.name, "Unknown Device");
  EXPECT_EQ(record.software_version, "Unknown");
  EXPECT_EQ(record.model_version, "Unknown");
  EXPECT_EQ(record.product_code, 0);
  EXPECT_EQ(record.instance, -1);
  EXPECT_EQ(record.status, 7);
  EXPECT_EQ(record.subtype, 255);
  EXPECT_EQ(record.own_product, 0);
  EXPECT_EQ(record.user_named, 0);
  EXPECT_EQ(DeviceRecord(DeviceKey{0x1234, 9}).key, (DeviceKey{0x1234, 9}));
}

TEST(DataSources, AddDeviceAppendsACopyAndRaisesEventTwo) {
  DeviceEvents events;
  DataSources list;
  DeviceRecord first = Device(0xA0000001, 10);
  first.product_code = 9302;
  first.own_product = 1;
  list.AddDevice(first);
  first.product_code = 1;  // the list holds its own copy
  // Adds ids 0xA0000002 to 0xA0000006 at addresses 12 to 16, so index 5 ends up as {0xA0000006,
  // 16}. With the first record that makes six AddDevice calls and six events.
  for (uint32_t i = 2; i <= 6; ++i) list.AddDevice(Device(0xA0000000 + i, static_cast<uint8_t>(10 + i)));
  EXPECT_EQ(events.TakeDataChanged(), 6);
  ASSERT_EQ(list.Count(), 6);
  EXPECT_EQ(list.GetKeyAt(0), (DeviceKey{0xA0000001, 10}));
  EXPECT_EQ(list.GetKeyAt(5), (DeviceKey{0xA0000006, 16}));
  EXPECT_EQ(list.GetProductCodeAt(0), 9302);
  EXPECT_EQ(list.IsOwnProductAt(0), 1);

  DataSources copy(list);
  list.SetProductCodeAt(0, 1);
  EXPECT_EQ(copy.GetProductCodeAt(0), 9302) << "a copy has records of its own";
  EXPECT_EQ(copy.GetKeyAt(5), (DeviceKey{0xA0000006, 16}));
}

TEST(DataSources, IndexMembersGiveDefaultsAndChangeNothingOutOfRange) {
  DeviceEvents events;
  DataSources list;
  list.AddDevice(Device(1, 1));
  // With one record only index 0 exists: -1 lies just below it, 1 equals Count() and 200 is far
  // past the end.
  for (int32_t index : {-1, 1, 200}) {
    list.SetProductCodeAt(index, 5);
    list.SetStatusAt(index, 0);
    list.SetInstanceAt(index, 3);
    list.AddValueAt(index, DataValue(10, 0, 1, 1.0));
    EXPECT_EQ(list.GetKeyAt(index), kNullDevice);
    EXPECT_EQ(list.GetProductCodeAt(index), 0);
    EXPECT_EQ(list.IsOwnProductAt(index), 0);
    EXPECT_EQ(list.GetStatusAt(index), 7);
    EXPECT_EQ(list.GetInstanceAt(index), 255);
    // Starts at 0 so that the -1 expected below proves a failed search writes the output.
    int32_t value_index = 0;
    EXPECT_FALSE(list.FindValueAt(index, 10, 0, &value_index));
    EXPECT_EQ(value_index, -1);
    EXPECT_EQ(list.GetValueAt(index, 0).data_id, kNoDataItem);
  }
  // The writes above must not have landed on the one real record: its code is still 0 rather than
  // 5, its status still 7 rather than 0.
  EXPECT_EQ(list.GetProductCodeAt(0), 0);
  EXPECT_EQ(list.GetStatusAt(0), 7);
}

TEST(DataSources, ValuesOfARecordAreFoundStoredAndAddedByIndex) {
  DeviceEvents events(2000);
  DataSources list;
  list.AddDevice(Device(1, 1));
  list.AddDevice(Device(2, 2));
  list.AddValueAt(1, DataValue(22, 1, 1, 80.5));
  int32_t value_index = -1;
  EXPECT_FALSE(list.FindValueAt(0, 22, 1, &value_index)) << "the other record has no values";
  ASSERT_TRUE(list.FindValueAt(1, 22, 1, &value_index));
  EXPECT_EQ(value_index, 0);
  events.clock.Advance(30);
  // Storing stamps the value with the clock, 2000 + 30 = 2030, and does so even for a value marked
  // not valid.
  list.StoreValueAt(1, value_index, DataValue(22, 1, 0, 81.0));
  DataValue stored = list.GetValueAt(1, 0);
  EXPECT_EQ(stored.value, 81.0);
  EXPECT_EQ(stored.valid, 0);
  EXPECT_EQ(stored.last_update_ms, 2030u);
  list.SetStatusAt(1, 5);
  // Instances read by index run from 0 to 255: 200 comes back unchanged, and the -1 of a fresh
  // record reads as 255.
  list.SetInstanceAt(1, 200);
  EXPECT_EQ(list.GetStatusAt(1), 5);
  EXPECT_EQ(list.GetInstanceAt(1), 200);
  EXPECT_EQ(list.GetInstanceAt(0), 255) << "a fresh record has instance -1";
}

TEST(DataSources, ANewListIsEmptyNotLoadedAndHasNoConfiguration) {
  DataSources list;
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Capacity(), 0);
  EXPECT_EQ(list.Loaded(), 0);
  EXPECT_EQ(list.ConfigurationCode(), 6u);
  DataSources copy;
  list.SetLoaded(1);
  // The target exists before the flag is set, so this exercises assignment rather than the copy
  // constructor; the loaded flag must travel along.
  copy = list;
  EXPECT_EQ(copy.Loaded(), 1);
}

TEST(DataSources, ValuesAreAddedStoredAndReadByDeviceKey) {
  DeviceEvents events(2000);
  DataSources list;
  // Key {0, 0} is an ordinary device, distinct from kNullDevice: storing to it later gives 0
  // (device found, no entry), whereas the null key gives 3.
  list.AddDevice(Device(0, 0));
  list.AddDevice(Device(7, 3));
  list.AddDeviceValue(DeviceKey{7, 3}, DataValue(14));
  EXPECT_EQ(list.GetValueCountAt(1), 0) << "a list not loaded finds no device";
  // The result is either a stamp or a small code: 3 for a list not loaded or the null key, 4 for
  // an unknown device, 0 for a missing entry. Starting the clock at 2000 keeps real stamps clear
  // of those codes.
  EXPECT_EQ(list.StoreDeviceValue(DeviceKey{7, 3}, DataValue(14, 1, 21.5)), 3u);
  list.SetLoaded(1);
  list.AddDeviceValue(DeviceKey{7, 3}, DataValue(14));
  list.AddDeviceValue(DeviceKey{8, 3}, DataValue(14));  // no such device: nothing

  events.clock.Advance(25);
  EXPECT_EQ(list.StoreDeviceValue(DeviceKey{7, 3}, DataValue(14, 1, 21.5)), 2025u) << "the stamp";
  EXPECT_EQ(list.StoreDeviceValue(DeviceKey{8, 3}, DataValue(14, 1, 21.5)), 4u) << "unknown device";
  EXPECT_EQ(list.StoreDeviceValue(kNullDevice, DataValue(14, 1, 21.5)), 3u);
  EXPECT_EQ(list.StoreDeviceValue(DeviceKey{7, 3}, DataValue(15, 1, 21.5)), 0u) << "no entry for item 15";
  EXPECT_EQ(list.StoreDeviceValue(DeviceKey{0, 0}, DataValue(14, 1, 21.5)), 0u) << "the entry is per device";

  DataValue value;
  list.GetSourceValue(value, DataSourceKey{{7, 3}, 14, 0});
  EXPECT_EQ(value.value, 21.5);
  EXPECT_EQ(value.valid, 1);
  // The same variable still holds the valid 21.5, so each miss has to overwrite it: not valid, but
  // carrying the item and instance that were asked for. The four keys miss by instance, item,
  // device and null device.
  for (const DataSourceKey& missing : {DataSourceKey{{7, 3}, 14, 1}, DataSourceKey{{7, 3}, 15, 0},
                                       DataSourceKey{{8, 3}, 14, 0}, DataSourceKey{kNullDevice, 14, 2}}) {
    list.GetSourceValue(value, missing);
    EXPECT_EQ(value.valid, 0);
    EXPECT_EQ(value.data_id, missing.data_id);
    EXPECT_EQ(value.instance, missing.instance);
  }
  list.SetValueLabel(DataSourceKey{{7, 3}, 14, 0}, String("Bait Tank"));
  EXPECT_EQ(list.GetValueAt(1, 0).text, "Bait Tank");
  list.ClearValuesAt(1);
  EXPECT_EQ(list.GetValueCount(DeviceKey{7, 3}), 0);
}

TEST(DataSources, ProductsAreCountedAndFoundInListOrder) {
  DeviceEvents events;
  DataSources list;
  const uint16_t codes[] = {9302, 1, 9302, 9302};
  for (uint32_t i = 0; i < 4; ++i) {
    DeviceRecord record = Device(100 + i, static_cast<uint8_t>(i));
    record.product_code = codes[i];
    // Instances become 0, 2, 4 and 6, and product 9302 sits at indexes 0, 2 and 3.
    record.instance = static_cast<int8_t>(i * 2);
    list.AddDevice(record);
  }
  EXPECT_EQ(list.CountProduct(9302), 3);
  DeviceKey key;
  // The position counts from 0 among matching records only, so 1 means the second 9302, at index
  // 2.
  ASSERT_TRUE(list.FindNthProduct(&key, 9302, 1));
  EXPECT_EQ(key, (DeviceKey{102, 2}));
  ASSERT_TRUE(list.FindNthProduct(&key, 9302, 2));
  EXPECT_EQ(key, (DeviceKey{103, 3}));
  EXPECT_FALSE(list.FindNthProduct(&key, 9302, 3));
  EXPECT_EQ(key, kNullDevice);
  EXPECT_TRUE(list.HasProductInstance(9302, 6));
  // Instance 2 does exist, but on the record with product code 1; both properties must match in
  // the same record.
  EXPECT_FALSE(list.HasProductInstance(9302, 2));
  list.SetLoaded(1);
  EXPECT_EQ(list.GetInstance(DeviceKey{103, 3}), 6);
  // Address 3 is in the list under id 103, so a matching address alone does not find a device.
  EXPECT_EQ(list.GetInstance(DeviceKey{104, 3}), -1);
}

}  // namespace
