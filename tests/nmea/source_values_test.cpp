// The getters by catalogue group and the source-kind functions, on the
// unit's own lists: the live data's water and temperature lists, the
// internal sensors, the device manager's bus list and its computations.

#include "nmea/source_values.h"

#include <gtest/gtest.h>

#include <string>

#include "build_settings.h"
#include "kernel/mutex.h"
#include "nmea/device_events_fixture.h"
#include "nmea/source_kinds.h"
#include "services/event_generator.h"
#include "services/product_identity.h"

namespace {

using build_settings::OwnProductCode;
using build_settings::OwnProductRole;

constexpr DeviceKey kLocal{0, 0};
constexpr DeviceKey kGps{0x9301, 20};
constexpr DeviceKey kEngineA{0xE1, 30};
constexpr DeviceKey kEngineB{0xE2, 31};

class SourceValues : public ::testing::Test {
 protected:
  void SetUp() override {
    product_identity_testing::UseBaseName("sonar_emulator");
    // Gives each group of sources its own distinct numbers, so a getter that read the wrong list
    // would show in the value. The lists belong to the singleton and outlive the fixture, so they
    // are replaced and not added to.
    EventGenerator& generator = EventGenerator::Instance();
    MutexGuard guard(generator.TheMutex());
    Local(generator.Live().DepthSources(), {{10, 20.5}, {12, 7.0}, {13, 5.5}});
    Local(generator.Live().TemperatureSources(), {{14, 18.5}});
    generator.Sensors().Values().Store(DataValue(9, 0, 1, 12.5));

    DataSources& bus = generator.Devices().BusList();
    bus = DataSources();
    bus.SetLoaded(1);
    bus.SetConfigurationCode(2);  // two engines
    Device(kGps, OwnProductCode(OwnProductRole::kGpsReceiver), {{1, 0, 6.25}, {3, 0, 0.5}, {4, 0, -1.25}});
    // Engine A also carries water item 10, with 33.0 against the unit's 20.5, so the two lists can
    // be told apart.
    Device(kEngineA, 0, {{17, 0, 2400.0}, {24, 0, 3.0}, {10, 0, 33.0}});
    Device(kEngineB, 0, {{17, 1, 2500.0}, {24, 1, 4.5}});
    // Engine 0 takes its rate from device A and engine 1 from device B, so the vessel's rate, item
    // 57, is 3.0 + 4.5 = 7.5.
    generator.Devices().Fuel().SetEngineSource(kEngineA, 0);
    generator.Devices().Fuel().SetEngineSource(kEngineB, 1);
    generator.Devices().SetWaterDistance(1.25);
    generator.Devices().AddWaterDistance(0.0f);  // the first report only starts the clock
  }
  void TearDown() override { product_identity_testing::UseBaseName("sonar_emulator"); }

  struct Item {
    uint32_t id;
    double value;
  };
  struct InstanceItem {
    uint32_t id;
    uint8_t instance;
    double value;
  };
  static void Local(DataSources& list, std::initializer_list<Item> items) {
    list = DataSources();
    list.SetLoaded(1);
    list.AddDevice(DeviceRecord(kLocal));
    for (const Item& item : items) {
      list.AddDeviceValue(kLocal, DataValue(item.id));
      list.StoreDeviceValue(kLocal, DataValue(item.id, 1, item.value));
    }
  }
  static void Device(const DeviceKey& key, uint16_t product_code, std::initializer_list<InstanceItem> items) {
    DataSources& bus = EventGenerator::Instance().Devices().BusList();
    DeviceRecord record(key);
    record.product_code = product_code;
    record.name = String("Engine");
    bus.AddDevice(record);
    for (const InstanceItem& item : items) bus.AddDeviceValue(key, DataValue(item.id, item.instance, 1, item.value));
  }

  n2k_test::DeviceEvents events_;
};

TEST_F(SourceValues, EachGroupReadsItsOwnListOrComputation) {
  struct Row {
    const char* what;
    DataSourceKey key;
    uint8_t valid;
    double value;
  };
  // The data id picks the group first, and the key matters just in some groups. Item 12 gives the
  // computed 1.25 for a bus device but 7.0 for the unit's key, while item 14 gives 18.5 for both
  // keys tried here. Rows without a value expect valid 0 and 0.0.
  const Row rows[] = {
      {"water distance of a bus device: computed", {kEngineA, 12, 0}, 1, 1.25},
      {"water distance of the unit: its water list", {kLocal, 12, 0}, 1, 7.0},
      {"GPS on a model with the bus", {kGps, 1, 0}, 1, 6.25},
      {"water with the zero key: the unit's own", {kLocal, 10, 0}, 1, 20.5},
      {"water with a bus key", {kEngineA, 10, 0}, 1, 33.0},
      {"water of a bus device that has none", {kEngineB, 13, 0}, 0, 0.0},
      {"temperature whatever the key", {kEngineA, 14, 3}, 1, 18.5},
      {"temperature of the null device", {kNullDevice, 14, 0}, 1, 18.5},
      {"internal sensors", {kNullDevice, 9, 0}, 1, 12.5},
      {"bus", {kEngineB, 17, 1}, 1, 2500.0},
      {"bus, another instance", {kEngineB, 17, 0}, 0, 0.0},
      {"fuel: the vessel's rate of two engines", {kNullDevice, 57, 0}, 1, 7.5},
      {"fuel per engine, not computed yet", {kNullDevice, 49, 1}, 0, 0.0},
      {"an id of no item", {kEngineA, 500, 2}, 0, 0.0},
  };
  for (const Row& row : rows) {
    DataValue value;
    // Starts from -99.0 so that a getter that left the value untouched would fail the rows that
    // expect 0.0.
    value.value = -99.0;
    GetSourceValue(value, row.key);
    EXPECT_EQ(value.valid, row.valid) << row.what;
    EXPECT_EQ(value.value, row.value) << row.what;
    EXPECT_EQ(value.data_id, row.key.data_id) << row.what;
  }
  DataValue none;
  GetSourceValue(none, DataSourceKey{kEngineA, 500, 2});
  EXPECT_EQ(none.instance, 2);
}

// The bus list still holds the receiver with 6.25, so the invalid result shows that the model
// decides which list is read. SF420 at the end has the bus, and the same key then finds the
// position.
TEST_F(SourceValues, GpsOfAModelWithoutTheBusComesFromTheEmptyLocalList) {
  product_identity_testing::UseBaseName("SF400");
  DataValue value;
  GetSourceValue(value, DataSourceKey{kGps, 1, 0});
  EXPECT_EQ(value.valid, 0);
  EXPECT_EQ(value.data_id, 1u);
  PositionValue position;
  uint8_t valid = 9;
  GetPositionValue(position, DataSourceKey{kGps, 2, 0}, valid);
  EXPECT_EQ(valid, 0);
  product_identity_testing::UseBaseName("SF420");
  // The key asks for item 2, and the answer is put together from items 3 and 4 of the receiver:
  // 0.5 and -1.25.
  GetPositionValue(position, DataSourceKey{kGps, 2, 0}, valid);
  EXPECT_EQ(valid, 1);
  EXPECT_EQ(position.latitude, 0.5);
  EXPECT_EQ(position.longitude, -1.25);
}

TEST_F(SourceValues, ComputedValuesCarryTheirIdInstanceAndValidity) {
  DataValue value;
  GetComputedValue(value, 57, 2);
  EXPECT_EQ(value.data_id, 57u);
  EXPECT_EQ(value.instance, 2);
  EXPECT_EQ(value.valid, 1);
  GetComputedValue(value, 12, 1);
  EXPECT_EQ(value.instance, 1);
  EXPECT_EQ(value.value, 1.25);
  GetComputedValue(value, 10, 0);
  EXPECT_EQ(value.data_id, 10u);
  EXPECT_EQ(value.valid, 0);
}

TEST_F(SourceValues, ValueRangesOfEachKind) {
  struct Row {
    int32_t kind;
    int32_t index;
    uint32_t first;
    uint32_t end;
  };
  // Ranges are half open. Kind 5 gives data ids, 49 to 60, for both indexes tried; the other kinds
  // give value indexes from 0, such as 0 to 2 for engine A's three values at kind 4, index 1. An
  // index or kind with no source gives 0 and 0, an empty range.
  const Row rows[] = {{5, 0, 49, 61}, {5, 3, 49, 61}, {3, 0, 0, 3}, {4, 1, 0, 3}, {4, 9, 0, 0},
                      {1, 0, 0, 3},   {2, 0, 0, 1},   {0, 0, 0, 3}, {0, 1, 0, 0}, {6, 0, 0, 0}};
  for (const Row& row : rows) {
    uint32_t first = 77, end = 77;
    GetSourceValueCount(row.kind, row.index, &first, &end);
    EXPECT_EQ(first, row.first) << "kind " << row.kind << " index " << row.index;
    EXPECT_EQ(end, row.end) << "kind " << row.kind << " index " << row.index;
  }
  DataValue value;
  // For kind 5 the fourth argument is the data id itself, here 57; for the kinds below it is a
  // position in the record, so 2 gives item 9 of the internal sensors.
  GetSourceValueAt(value, 5, 0, 57, 0);
  EXPECT_EQ(value.value, 7.5);
  GetSourceValueAt(value, 3, 0, 2, 0);
  EXPECT_EQ(value.value, 12.5);
  GetSourceValueAt(value, 4, 2, 0, 0);
  EXPECT_EQ(value.value, 2500.0);
  GetSourceValueAt(value, 0, 0, 0, 0);
  EXPECT_EQ(value.value, 6.25) << "the first GPS receiver";
  GetSourceValueAt(value, 7, 0, 0, 0);
  EXPECT_EQ(value.data_id, kNoDataItem);
}

// Kind 0 counts 0 sources although index 0 still gives the bus list's receiver through the key,
// value and range getters, so a caller cannot take the count as the limit for kind 0.
TEST_F(SourceValues, NoModelCountsAGpsSource) {
  for (const char* model : {"sonar_emulator", "SF400", "SF420", "SF700"}) {
    product_identity_testing::UseBaseName(model);
    EXPECT_EQ(GetSourceCount(0), 0) << model;
  }
  EXPECT_EQ(GetSourceCount(4), 3);
  EXPECT_EQ(GetSourceCount(1), 1);
  EXPECT_EQ(GetSourceCount(3), 1);
  EXPECT_EQ(GetSourceCount(5), 1);
}

TEST_F(SourceValues, KindsRouteKeysNamesAndRecords) {
  DeviceKey key;
  GetSourceKeyAt(key, 0, 0);
  EXPECT_EQ(key, kGps) << "the first GPS receiver of the bus list";
  GetSourceKeyAt(key, 0, 1);
  EXPECT_EQ(key, kNullDevice);
  GetSourceKeyAt(key, 4, 1);
  EXPECT_EQ(key, kEngineA);
  GetSourceKeyAt(key, 3, 0);
  EXPECT_EQ(key, kLocal);
  GetSourceKeyAt(key, 5, 0);
  EXPECT_EQ(key, kLocal);
  String name;
  GetSourceNameAt(name, 3, 0, 0);
  EXPECT_EQ(name, "Internal Sensors");
  GetSourceNameAt(name, 5, 0, 0);
  EXPECT_EQ(name, "Unknown Device");
  SetSourceDeviceName(4, DataSourceKey{kEngineB, 79, 0}, String("Starboard"));
  MarkSourceConfigured(4, kEngineB, 1);
  GetSourceName(name, 4, kEngineB, 0);
  EXPECT_EQ(name, "Starboard");
  SetSourceDeviceName(3, DataSourceKey{kLocal, 79, 0}, String("Inside"));
  // Kind 3 has one source, so its name is given even for the null device, and index 5 below gives
  // the same record.
  GetSourceName(name, 3, kNullDevice, 0);
  EXPECT_EQ(name, "Inside");
  SetSourceValueLabel(4, DataSourceKey{kEngineB, 17, 1}, String("Stbd RPM"));
  SetSourceValueLabel(3, DataSourceKey{kLocal, 9, 0}, String("House"));
  DeviceRecord record;
  GetSourceRecord(record, 4, kEngineB);
  EXPECT_EQ(record.values.GetValue(17, 1).text, "Stbd RPM");
  EXPECT_EQ(record.user_named, 1);
  GetSourceRecordAt(record, 3, 5);
  EXPECT_EQ(record.values.GetValue(9, 0).text, "House");
  GetSourceRecordAt(record, 1, 0);
  EXPECT_EQ(record.values.Count(), 3);
  // 0 means found and 4 not found. Kind 5 gives 4 even for the unit's own key, although
  // GetSourceKeyAt returns that key for it.
  EXPECT_EQ(FindSourceResult(3, kLocal), 0);
  EXPECT_EQ(FindSourceResult(3, kGps), 4);
  EXPECT_EQ(FindSourceResult(5, kLocal), 4);
  EXPECT_EQ(FindSourceResult(4, DeviceKey{0x77, 3}), 4);
  EXPECT_EQ(FindSourceIndex(4, kEngineB), 2);
  EXPECT_EQ(FindSourceIndex(0, kGps), 0);
  EXPECT_EQ(FindSourceIndex(0, kEngineA), 255) << "not a GPS receiver";
  EXPECT_EQ(GetSourceValueCountByKey(4, kEngineA), 3);
  // The key does not matter for this count: the three values of the internal sensors are counted
  // for a bus key too.
  EXPECT_EQ(GetSourceValueCountByKey(3, kGps), 3);
}

TEST_F(SourceValues, BusOnlyFunctionsGiveTheirDefaultsElsewhere) {
  const uint32_t configuring = kDeviceCalibrating;
  SetSourceInstance(4, kEngineB, 1);
  SetSourceStatus(4, kEngineB, &configuring);
  EXPECT_EQ(GetSourceStatus(4, kEngineB), kDeviceCalibrating);
  EXPECT_EQ(GetSourceInstance(4, kEngineB), 1);
  EXPECT_EQ(GetSourceInstanceAt(4, 2), 1);
  // The answer 7 does not show that a device exists: index 9 is past the three in the list and
  // gives 7 too.
  EXPECT_EQ(GetSourceConfigStateAt(4, 2), 7);
  EXPECT_EQ(GetSourceConfigStateAt(4, 9), 7);
  EXPECT_EQ(GetSourceLocation(4, kEngineB), DataSources::kNoLocation) << "no product of one engine";
  // Other kinds, and the bus kinds on a model without the bus.
  for (const char* model : {"sonar_emulator", "SF400"}) {
    product_identity_testing::UseBaseName(model);
    // The comparison is case sensitive: sonar_emulator starts with a small s and gets kind 1,
    // which is no bus kind, and SF400 gets kind 4, whose bus it lacks. The config state expected
    // below is then the kind itself, 1 or 4.
    const int32_t kind = model[0] == 'S' ? 4 : 1;
    EXPECT_EQ(GetSourceStatus(kind, kEngineB), 0) << model;
    EXPECT_EQ(GetSourceInstance(kind, kEngineB), -1) << model;
    EXPECT_EQ(GetSourceInstanceAt(kind, 2), -1) << model;
    EXPECT_EQ(GetSourceConfigStateAt(kind, 2), kind) << model;
    EXPECT_EQ(GetSourceLocation(kind, kEngineB), 1) << model;
    // Here 0 is the default and not a position, unlike kind 0 on a bus model, where a device that
    // is not a receiver gives 255.
    EXPECT_EQ(FindSourceIndex(kind, kEngineB), 0) << model;
  }
}

}  // namespace
