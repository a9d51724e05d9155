// A source list's devices by key: the address map before the scan, what
// product information changes, the silence steps, locations; the own
// products' classification and the internal sensors' record.

#include <gtest/gtest.h>

#include "build_settings.h"
#include "nmea/data/data_sources.h"
#include "nmea/device_events_fixture.h"
#include "nmea/internal_sensors.h"
#include "nmea/own_products.h"

namespace {

using build_settings::OwnProductCode;
using build_settings::OwnProductRole;

struct Heard : SourceListListener {
  void OnDeviceSilent(const DeviceKey& key) override { silent.push_back(key.address); }
  void OnDeviceRemoved(const DeviceKey& key) override { removed.push_back(key.address); }
  std::vector<uint8_t> silent;
  std::vector<uint8_t> removed;
};

TEST(DataSourcesDevices, FindThroughTheAddressMapThenByScan) {
  n2k_test::DeviceEvents events;
  DataSources list;
  int32_t index = 0;
  EXPECT_EQ(list.FindDevice(DeviceKey{7, 9}, &index), DataSources::kNotLoaded);  // never loaded
  list.SetLoaded(1);
  EXPECT_EQ(list.FindDevice(kNullDevice, &index), DataSources::kNotLoaded);
  EXPECT_EQ(list.FindDevice(DeviceKey{7, 9}, &index), DataSources::kNotFound);
  EXPECT_EQ(index, 255);
  list.AddDevice(DeviceRecord(DeviceKey{5, 40}));
  list.AddDevice(DeviceRecord(DeviceKey{7, 41}));
  // Not in the map yet: found by its id, keeping its stored address.
  EXPECT_EQ(list.FindDevice(DeviceKey{7, 99}, &index), DataSources::kFoundByScan);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(list.GetKeyAt(1).address, 41);
  // Mapped under a new address: found there, and the record takes it.
  list.UpdateAddressMap(DeviceKey{7, 99}, 1);
  EXPECT_EQ(list.FindDevice(DeviceKey{7, 99}, &index), DataSources::kFoundByAddress);
  EXPECT_EQ(list.GetKeyAt(1).address, 99);
  // A map entry of another id is passed over.
  EXPECT_EQ(list.FindDevice(DeviceKey{5, 99}, &index), DataSources::kFoundByScan);
  EXPECT_EQ(index, 0);
  // A copy keeps the map.
  DataSources copy(list);
  EXPECT_EQ(copy.FindDevice(DeviceKey{7, 99}, &index), DataSources::kFoundByAddress);
}

TEST(DataSourcesDevices, ProductInformationKeepsAUserGivenName) {
  n2k_test::DeviceEvents events;
  DataSources list;
  list.SetLoaded(1);
  DeviceRecord stored(DeviceKey{5, 40});
  stored.user_named = 1;
  stored.name = String("Port Tank");
  list.AddDevice(stored);
  DeviceRecord info(DeviceKey{5, 40});
  info.name = String("Fluid Level");
  info.software_version = String("1.2");
  info.model_version = String("B");
  info.product_code = 9303;
  info.config_state = 4;
  list.UpdateDeviceInfo(info, 0);
  DeviceRecord now = list.GetRecordAt(0);
  EXPECT_TRUE(now.name == "Port Tank");
  EXPECT_TRUE(now.software_version == "Unknown");
  EXPECT_TRUE(now.model_version == "B");
  EXPECT_EQ(now.product_code, 9303);
  EXPECT_EQ(now.config_state, 4);
}

TEST(DataSourcesDevices, ASilentDeviceIsPolledThenNotRespondingThenRemoved) {
  n2k_test::DeviceEvents events;
  DataSources list;
  list.SetLoaded(1);
  list.AddDevice(DeviceRecord(DeviceKey{5, 40}));
  list.AddDevice(DeviceRecord(DeviceKey{0, 0}));  // the unit's own record never expires
  list.UpdateAddressMap(DeviceKey{5, 40}, 0);
  events.TakeDataChanged();
  Heard heard;
  events.clock.Advance(4000);
  list.ExpireStep(&heard);
  EXPECT_EQ(list.GetStatusAt(0), kDeviceStatusUnknown);
  events.clock.Advance(1);
  list.ExpireStep(&heard);
  EXPECT_EQ(list.GetStatusAt(0), kDevicePinging);
  EXPECT_EQ(heard.silent, std::vector<uint8_t>{40});
  events.clock.Advance(4001);
  list.ExpireStep(&heard);
  EXPECT_EQ(list.GetStatusAt(0), kDeviceNotResponding);
  list.ExpireStep(&heard);
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(heard.removed, std::vector<uint8_t>{40});
  EXPECT_EQ(events.TakeDataChanged(), 1);
  int32_t index = 0;
  EXPECT_EQ(list.FindDevice(DeviceKey{5, 40}, &index), DataSources::kNotFound);
}

TEST(DataSourcesDevices, LocationsOfInstancesByCount) {
  struct Row {
    int32_t count;
    uint8_t instance;
    int32_t location;
  };
  const Row rows[] = {{1, 0, 1}, {1, 1, 4}, {2, 0, 0}, {2, 1, 2}, {2, 2, 4}, {3, 1, 1}, {3, 2, 2}, {3, 5, 4}, {0, 0, 4}};
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.count << " " << int(row.instance));
    EXPECT_EQ(DataSources::InstanceToLocation(row.count, row.instance), row.location);
    if (row.location != 4) EXPECT_EQ(DataSources::LocationToInstance(row.count, row.location), row.instance);
  }
  EXPECT_EQ(DataSources::LocationToInstance(2, DataSources::kCentre), 255);
}

TEST(OwnProducts, ClassificationByRole) {
  struct Row {
    OwnProductRole role;
    bool configurable;
    bool calibrated;
  };
  const Row rows[] = {
      {OwnProductRole::kGpsReceiver, true, false},      {OwnProductRole::kTemperatureSensor, true, false},
      {OwnProductRole::kFluidLevelSender, true, true},  {OwnProductRole::kTrimTabSensor, false, true},
      {OwnProductRole::kFuelFlowSensor, true, false},   {OwnProductRole::kEngineInterface, true, false},
      {OwnProductRole::kSpeedSensor, false, false},     {OwnProductRole::kCalibratable, false, true},
  };
  for (const Row& row : rows) {
    const uint16_t code = OwnProductCode(row.role);
    SCOPED_TRACE(code);
    EXPECT_EQ(IsNonConfigurableProduct(code), !row.configurable);
    EXPECT_EQ(ProductNeedsCalibration(code), row.calibrated);
  }
  EXPECT_TRUE(IsNonConfigurableProduct(0));
  EXPECT_EQ(FluidTypeOfDataItem(31), 0u);
  EXPECT_EQ(FluidTypeOfDataItem(36), 2u);
  EXPECT_EQ(FluidTypeOfDataItem(44), 6u);
  EXPECT_EQ(FluidTypeOfDataItem(45), 6u);
  EXPECT_EQ(OwnProductCodeOfId(7), OwnProductCode(OwnProductRole::kSpeedSensor));
  EXPECT_EQ(OwnProductCodeOfId(99), 0);
}

TEST(InternalSensors, OneRecordWithTemperatureResistanceAndVoltage) {
  InternalSensors sensors;
  EXPECT_TRUE(sensors.Record().name == "Internal Sensors");
  EXPECT_EQ(sensors.Record().key, (DeviceKey{0, 0}));
  ASSERT_EQ(sensors.Values().Count(), 3);
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(sensors.Values().GetAt(i).data_id, 7u + i);
  const uint8_t record[84] = {};
  EXPECT_EQ(sensors.ProcessRecord(record), 0);
}

}  // namespace
