// The stored bus list, settings item 107: its bytes, a round trip through
// the settings store, the field of each kind and model, and damaged or
// hostile items that must load bounded (the sanitizers watch every read).

#include "nmea/source_config.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "foundation/settings_stream.h"
#include "kernel/mutex.h"
#include "nmea/data/data_sources_stream.h"
#include "nmea/device_events_fixture.h"
#include "services/data_storage.h"
#include "services/event_generator.h"
#include "services/product_identity.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Gives an empty vector when the field cannot be read, which no expected list equals, since even
// an empty list is stored as a four-byte count.
Bytes Stored(uint32_t field) {
  SettingsStream stream;
  const uint32_t item = kSourceConfigItem;
  if (DataStorage::ReadField(&item, static_cast<int32_t>(field), &stream) != 0) return {};
  return Bytes(stream.Bytes(), stream.Bytes() + stream.Size());
}

// The item holds exactly these bytes (a field never shrinks: the item goes
// first).
void Store(const Bytes& bytes) {
  SettingsStream stream;
  stream.SetContents(bytes.data(), static_cast<int32_t>(bytes.size()));
  const uint32_t item = kSourceConfigItem;
  DataStorage::DeleteItem(&item);
  ASSERT_EQ(DataStorage::WriteField(&item, 0, &stream), 0);
}

// The records a stored list gives.
DataSources Read(const Bytes& bytes) {
  SettingsStream stream;
  stream.SetContents(bytes.data(), static_cast<int32_t>(bytes.size()));
  DataSources list;
  ReadDataSources(stream, list);
  return list;
}

// Little-endian pieces of a stored list.
struct Wire {
  Wire& U8(uint8_t v) {
    bytes.push_back(v);
    return *this;
  }
  Wire& U16(uint16_t v) { return U8(v & 0xFF).U8(v >> 8); }
  Wire& U32(uint32_t v) { return U16(v & 0xFFFF).U16(v >> 16); }
  Wire& Text(const char* text) {
    U32(static_cast<uint32_t>(std::strlen(text)));
    for (const char* c = text; *c; ++c) U8(static_cast<uint8_t>(*c));
    return *this;
  }
  // A record with `values` unlabelled values of ids 17.. and no name.
  Wire& Record(uint32_t id, uint32_t address, uint16_t values) {
    // A value takes four bytes: a 16-bit id, the instance and a label flag of 0; the closing 0 is
    // the name flag. Ids repeat after 40 values while the instance goes up, so the pairs stay
    // distinct in the sizes used here: value 45 is id 22, instance 1.
    U32(id).U32(address).U16(values);
    for (uint16_t i = 0; i < values; ++i) U16(static_cast<uint16_t>(17 + i % 40)).U8(static_cast<uint8_t>(i / 40)).U8(0);
    return U8(0);
  }
  Bytes bytes;
};

class SourceConfig : public ::testing::Test {
 protected:
  void SetUp() override {
    product_identity_testing::UseBaseName("sonar_emulator");
    const uint32_t item = kSourceConfigItem;
    DataStorage::DeleteItem(&item);
    // The model name, the stored item and the bus list outlive a test, so they are reset here; the
    // list is replaced under the event generator's mutex.
    MutexGuard guard(EventGenerator::Instance().TheMutex());
    Bus() = DataSources();
    Bus().SetLoaded(1);
  }
  void TearDown() override {
    product_identity_testing::UseBaseName("sonar_emulator");
    Bus() = DataSources();
  }

  static DataSources& Bus() { return EventGenerator::Instance().Devices().BusList(); }

  // The bus list holds device {0x12345678, 0x23} named "Main" by the user,
  // with a value of id 17, instance 1, labelled "Port".
  static void AddMain() {
    const DeviceKey key{0x12345678, 0x23};
    DeviceRecord record(key);
    record.name = String("Main");
    record.user_named = 1;
    record.product_code = 9305;
    Bus().AddDevice(record);
    Bus().AddDeviceValue(key, DataValue(17, 1, 1, 2400.0));
    Bus().SetValueLabel(DataSourceKey{key, 17, 1}, String("Port"));
  }

  static DataSources Loaded() {
    DataSources list;
    LoadSourceConfig(list, kBusSourceKind);
    return list;
  }

  n2k_test::DeviceEvents events_;
};

TEST_F(SourceConfig, AnEmptyBusListIsAZeroCount) {
  ASSERT_EQ(SaveSourceConfig(kBusSourceKind), 0);
  EXPECT_EQ(Stored(0), (Bytes{0, 0, 0, 0}));
}

TEST_F(SourceConfig, ANamedDeviceWithALabelledValueIsStoredExactly) {
  AddMain();
  ASSERT_EQ(SaveSourceConfig(kBusSourceKind), 0);
  // Read in order: count 1, device id, address 0x23 in 32 bits, value count 1 in 16 bits, value id
  // 0x11, instance 1, label flag 1, length 4 and Port, name flag 1, length 4 and Main, 35 bytes
  // together. The product code and the reading 2400.0 do not appear.
  EXPECT_EQ(Stored(0), (Bytes{0x01, 0x00, 0x00, 0x00, 0x78, 0x56, 0x34, 0x12, 0x23, 0x00, 0x00, 0x00,
                              0x01, 0x00, 0x11, 0x00, 0x01, 0x01, 0x04, 0x00, 0x00, 0x00, 0x50, 0x6F,
                              0x72, 0x74, 0x01, 0x04, 0x00, 0x00, 0x00, 0x4D, 0x61, 0x69, 0x6E}));
}

TEST_F(SourceConfig, ARoundTripRestoresNamesAndLabelsWithValuesNotValid) {
  AddMain();
  DeviceRecord plain(DeviceKey{0xA1, 0x40});
  plain.name = String("Depth Sensor");  // from product information: not stored
  Bus().AddDevice(plain);
  Bus().AddDeviceValue(plain.key, DataValue(10, 0, 1, 3.5));
  Bus().SetConfigurationCode(3);
  ASSERT_EQ(SaveSourceConfig(kBusSourceKind), 0);

  // Moves the clock on from the time of saving, so that last_seen_ms below can be seen to hold the
  // time of loading.
  events_.clock.Advance(700);
  // Drops the changes counted while the list was built, so the 2 expected below comes from loading
  // alone.
  events_.TakeDataChanged();
  DataSources list = Loaded();
  EXPECT_EQ(list.Loaded(), 1);
  EXPECT_EQ(list.ConfigurationCode(), 6u) << "the device manager sets the code afterwards";
  EXPECT_EQ(events_.TakeDataChanged(), 2);
  ASSERT_EQ(list.Count(), 2);
  const DeviceRecord main = list.GetRecordAt(0);
  EXPECT_EQ(main.key, (DeviceKey{0x12345678, 0x23}));
  EXPECT_EQ(main.name, "Main");
  EXPECT_EQ(main.user_named, 1);
  EXPECT_EQ(main.product_code, 0) << "product information tells it again";
  EXPECT_EQ(main.last_seen_ms, events_.clock.NowMs());
  ASSERT_EQ(main.values.Count(), 1);
  const DataValue port = main.values.GetAt(0);
  EXPECT_EQ(port.data_id, 17u);
  EXPECT_EQ(port.instance, 1);
  EXPECT_EQ(port.text, "Port");
  EXPECT_EQ(port.text_set, 1);
  EXPECT_EQ(port.valid, 0);
  EXPECT_EQ(port.value, 0.0);
  const DeviceRecord depth = list.GetRecordAt(1);
  EXPECT_EQ(depth.name, "Unknown Device");
  EXPECT_EQ(depth.user_named, 0);
  EXPECT_EQ(depth.values.GetAt(0).text_set, 0);
  EXPECT_EQ(list.GetSourceName(DeviceKey{0x12345678, 0x23}, 0), "Main");
}

TEST_F(SourceConfig, FieldsOfEachKindAndModel) {
  struct Row {
    const char* model;
    int32_t kind;
    uint32_t field;
  };
  // Fields 1, 2 and 3 keep the lists of other kinds apart from the bus list in field 0. Kind 0
  // depends on the model: field 0 on sonar_emulator, field 1 on SF400.
  const Row rows[] = {{"sonar_emulator", 0, 0}, {"SF400", 0, 1}, {"sonar_emulator", 1, 2}, {"SF400", 2, 3},
                      {"SF400", 4, 0},          {"SF420", 4, 0}, {"SF420", 5, 0},           {"SF420", 3, 0}};
  for (const Row& row : rows) {
    product_identity_testing::UseBaseName(row.model);
    EXPECT_EQ(SourceConfigField(row.kind), row.field) << row.model << " kind " << row.kind;
  }
}

// The bus list still holds the device from AddMain, yet on SF400 the save writes a zero count in
// its place.
TEST_F(SourceConfig, OnlyTheBusListOfAModelWithTheBusIsWritten) {
  AddMain();
  product_identity_testing::UseBaseName("SF400");  // no NMEA 2000
  ASSERT_EQ(SaveSourceConfig(kBusSourceKind), 0);
  EXPECT_EQ(Stored(0), (Bytes{0, 0, 0, 0}));
  ASSERT_EQ(SaveSourceConfig(0), 0);
  EXPECT_EQ(Stored(1), (Bytes{0, 0, 0, 0}));
  product_identity_testing::UseBaseName("sonar_emulator");
  ASSERT_EQ(SaveSourceConfig(2), 0);
  EXPECT_EQ(Stored(3), (Bytes{0, 0, 0, 0})) << "the temperature kind writes an empty list";
}

TEST_F(SourceConfig, AnAbsentItemLoadsAnEmptyLoadedList) {
  DataSources list = Loaded();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Loaded(), 1);
}

// Both {0, 0} and {0xFFFFFFFF, 255} stand for no device. The stored count is 1 although the bus
// list was given two records, so it counts what is written. On loading, the second skipped record
// carries a value that must be read past to reach device 0x66.
TEST_F(SourceConfig, KeysOfNoDeviceAreNeitherStoredNorLoaded) {
  Bus().AddDevice(DeviceRecord(DeviceKey{0, 0}));
  Bus().AddDevice(DeviceRecord(DeviceKey{0x55, 9}));
  ASSERT_EQ(SaveSourceConfig(kBusSourceKind), 0);
  EXPECT_EQ(Stored(0), Wire().U32(1).Record(0x55, 9, 0).bytes);
  Store(Wire().U32(3).Record(0, 0, 0).Record(0xFFFFFFFF, 255, 1).Record(0x66, 7, 0).bytes);
  DataSources list = Loaded();
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.GetKeyAt(0), (DeviceKey{0x66, 7}));
}

TEST_F(SourceConfig, DamagedItemsKeepTheRecordsReadWhole) {
  struct Case {
    const char* what;
    Bytes bytes;
    int32_t records;
  };
  // A record counts once it has been read to its end. In the 65535-value case the first record is
  // complete and the second has just one value id of two bytes behind its count, so one record
  // remains; a cut label or name loses the whole record.
  const Case cases[] = {
      {"a count of 0xFFFFFFFF and nothing more", Wire().U32(0xFFFFFFFF).bytes, 0},
      {"a count of 0xFFFFFFFF and one record", Wire().U32(0xFFFFFFFF).Record(0x10, 3, 2).bytes, 1},
      {"a value count of 65535", Wire().U32(2).Record(0x10, 3, 1).U32(0x11).U32(4).U16(65535).U16(17).bytes, 1},
      {"a 3-byte field", Bytes{1, 0, 0}, 0},
      {"a record cut in its key", Wire().U32(2).Record(0x10, 3, 0).U32(0x11).U16(4).bytes, 1},
      {"a label longer than any text", Wire().U32(1).U32(0x10).U32(3).U16(1).U16(17).U8(0).U8(1).U32(5000).bytes, 0},
      {"a name cut short", Wire().U32(1).U32(0x10).U32(3).U16(0).U8(1).U32(10).U8('M').bytes, 0},
  };
  for (const Case& c : cases) {
    Store(c.bytes);
    DataSources list = Loaded();
    EXPECT_EQ(list.Count(), c.records) << c.what;
    EXPECT_EQ(list.Loaded(), 1) << c.what;
  }
}

TEST_F(SourceConfig, AtMost255RecordsAnd255ValuesEachAreKept) {
  Wire many;
  many.U32(300);
  // Addresses repeat after 250 but the device ids do not, so the 300 keys all differ and the drop
  // to 255 comes from the limit. Records are kept in order: index 254 is id 0x10FE.
  for (uint32_t i = 0; i < 300; ++i) many.Record(0x1000 + i, i % 250, 0);
  DataSources list = Read(many.bytes);
  EXPECT_EQ(list.Count(), 255);
  EXPECT_EQ(list.GetKeyAt(254).device_id, 0x1000u + 254);

  // Values past the 255th are read and dropped: the next record still loads.
  Wire wide;
  // The 45 values over the limit take 180 bytes, and stopping before them would make the reader
  // take value bytes for the key of device 0x21.
  wide.U32(2).Record(0x20, 4, 300).Record(0x21, 5, 2);
  DataSources two = Read(wide.bytes);
  ASSERT_EQ(two.Count(), 2);
  EXPECT_EQ(two.GetValueCountAt(0), 255);
  EXPECT_EQ(two.GetValueCountAt(1), 2);
}

TEST_F(SourceConfig, RandomBytesLoadBounded) {
  // The fixed seed gives the same 3000 inputs in each run, so a failing round can be repeated.
  std::mt19937 random(20231217);
  for (int round = 0; round < 3000; ++round) {
    Bytes bytes(random() % 96);
    // About three bytes in four are 0, 1 or 2, so flags and the high bytes of counts are zero far
    // more often than in uniform data.
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(random() % 4 == 0 ? random() : random() % 3);
    SettingsStream stream;
    stream.SetContents(bytes.data(), static_cast<int32_t>(bytes.size()));
    DataSources list;
    ReadDataSources(stream, list);
    EXPECT_LE(list.Count(), 255);
    // The read position may reach the end of the input but not pass it, whatever the counts claim.
    EXPECT_LE(stream.ReadPosition(), static_cast<int32_t>(bytes.size()));
  }
}

}  // namespace
