// The bus list as the device manager runs it on the virtual bus: a device
// that falls silent is polled, marked and removed with the stored list
// rewritten; a stored list is loaded at start and its devices polled.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "device_manager_fixture.h"
#include "foundation/settings_stream.h"
#include "nmea/data/data_sources_stream.h"
#include "nmea/source_config.h"
#include "services/data_storage.h"

namespace {

using n2k_test::DeviceBus;
using n2k_test::ProductInformation;

constexpr uint8_t kSounder = 35;
constexpr uint32_t kSounderId = 0x00A1B2C3;
constexpr uint8_t kEngine = 36;
constexpr uint32_t kEngineId = 0x00E1E2E3;

// The bus list stored in item 107, read back.
DataSources StoredBusList() {
  SettingsStream stream;
  const uint32_t item = kSourceConfigItem;
  DataSources list;
  list.SetLoaded(1);
  if (DataStorage::ReadField(&item, 0, &stream) == 0) ReadDataSources(stream, list);
  return list;
}

TEST(SourceListsOnTheBus, ASilentDeviceIsPingedMarkedAndRemovedAndTheListSaved) {
  const uint32_t item = kSourceConfigItem;
  DataStorage::DeleteItem(&item);
  DeviceBus unit;
  unit.Claim(kSounder, kSounderId);
  unit.Claim(kEngine, kEngineId);
  unit.Tick();
  unit.Send(126996, kEngine, ProductInformation(1234, "Engine Link", "2.0", "B"));
  unit.Tick();
  unit.Bus().SetUserNamed(DeviceKey{kEngineId, kEngine}, 1);
  const uint32_t last_heard = unit.events.clock.NowMs();
  unit.events.TakeDataChanged();
  std::vector<int32_t> statuses;
  uint32_t removed_at = 0;
  for (int i = 0; i < 4000 && removed_at == 0; ++i) {
    // The engine keeps talking; the sounder is silent.
    if (i % 100 == 0) unit.Claim(kEngine, kEngineId);
    unit.Tick();
    const int32_t index = unit.IndexOf(kSounderId);
    if (index < 0) {
      removed_at = unit.events.clock.NowMs() - last_heard;
      break;
    }
    const int32_t status = unit.Bus().GetStatusAt(index);
    if (statuses.empty() || statuses.back() != status) statuses.push_back(status);
  }
  EXPECT_EQ(statuses, (std::vector<int32_t>{kDeviceStatusUnknown, kDevicePinging, kDeviceNotResponding}));
  // Expiry steps come every 3 s: Pinging 4..7 s after the last message, Not
  // Responding two steps later, removed on the step after: 13 to 16 s.
  EXPECT_GE(removed_at, 13001u);
  EXPECT_LE(removed_at, 16001u + 10);
  EXPECT_GE(unit.events.TakeDataChanged(), 1);
  EXPECT_EQ(unit.Devices().KeyAtAddress(kSounder), kNullDevice) << "the device manager forgot it";

  DataSources stored = StoredBusList();
  ASSERT_EQ(stored.Count(), 1);
  EXPECT_EQ(stored.GetKeyAt(0), (DeviceKey{kEngineId, kEngine}));
  EXPECT_EQ(stored.GetRecordAt(0).name, "Engine Link") << "user-named: the name is stored";
}

TEST(SourceListsOnTheBus, TheStoredListIsLoadedAtStartAndItsDevicesPolled) {
  {
    // A list stored by an earlier run.
    SettingsStream stream;
    DataSources earlier;
    DeviceRecord record(DeviceKey{kSounderId, kSounder});
    record.name = String("Sounder");
    record.user_named = 1;
    earlier.AddDevice(record);
    WriteDataSources(stream, earlier);
    const uint32_t item = kSourceConfigItem;
    ASSERT_EQ(DataStorage::WriteField(&item, 0, &stream), 0);
  }
  DeviceBus unit;
  ASSERT_EQ(unit.Bus().Count(), 1);
  EXPECT_EQ(unit.Bus().Loaded(), 1);
  EXPECT_EQ(unit.Bus().GetSourceName(DeviceKey{kSounderId, kSounder}, 0), "Sounder");
  EXPECT_EQ(unit.Devices().KeyAtAddress(kSounder), (DeviceKey{kSounderId, kSounder}));
  unit.Run(600);
  std::vector<std::string> requests = unit.Requests();
  EXPECT_NE(std::find(requests.begin(), requests.end(), "126996>35"), requests.end());
}

}  // namespace
