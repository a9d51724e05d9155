// Storing and reading one device value in a source list of 60 devices with
// 20 values each, the keys taken in a shuffled order, through the members
// the decoder and the getters use (their caller holds the EventGenerator
// mutex; this benchmark is the only thread, so it takes none). Beside two
// floors measured in the same run: a flat array indexed by bus address and
// data id that holds the same values (the least a lookup can cost), and a
// plain scan of records and values (what the cache, the address map and the
// value index replace).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "floor_ratio.h"
#include "kernel/clock.h"
#include "nmea/data/data_sources.h"

namespace {

constexpr int kDevices = 60;
constexpr int kValues = 20;
constexpr uint32_t kFirstId = 17;
constexpr int kAddresses = 256;
constexpr int kIds = 80;

DeviceKey KeyOf(int device) { return DeviceKey{0x00A00000u + static_cast<uint32_t>(device) * 977, static_cast<uint8_t>(3 + device * 4)}; }

// Every (device, data id) pair in a fixed shuffled order.
const std::vector<DataSourceKey>& ShuffledKeys() {
  static const std::vector<DataSourceKey> keys = [] {
    std::vector<DataSourceKey> all;
    for (int d = 0; d < kDevices; ++d) {
      for (int v = 0; v < kValues; ++v) all.push_back(DataSourceKey{KeyOf(d), kFirstId + static_cast<uint32_t>(v), 0});
    }
    std::shuffle(all.begin(), all.end(), std::mt19937(53));
    return all;
  }();
  return keys;
}

// The list as the device manager leaves it: every device claimed (in the
// address map) and its values added.
DataSources& List() {
  static DataSources list = [] {
    DataSources built;
    built.SetLoaded(1);
    for (int d = 0; d < kDevices; ++d) {
      built.AddDevice(DeviceRecord(KeyOf(d)));
      built.UpdateAddressMap(KeyOf(d), d);
      for (int v = 0; v < kValues; ++v) built.AddDeviceValue(KeyOf(d), DataValue(kFirstId + v, 0, 1, d + v * 0.5));
    }
    return built;
  }();
  return list;
}

// The floor of every lookup: the value sits at [address][data id].
struct FlatTable {
  FlatTable() : values(kAddresses * kIds) {
    for (int d = 0; d < kDevices; ++d) {
      for (int v = 0; v < kValues; ++v) At(KeyOf(d).address, kFirstId + v) = DataValue(kFirstId + v, 0, 1, d + v * 0.5);
    }
  }
  DataValue& At(uint8_t address, uint32_t id) { return values[address * kIds + id]; }
  std::vector<DataValue> values;
};

// The floor the list's indexes replace: records and their values scanned.
struct ScannedList {
  struct Device {
    DeviceKey key;
    std::vector<DataValue> values;
  };
  ScannedList() {
    for (int d = 0; d < kDevices; ++d) {
      Device device{KeyOf(d), {}};
      for (int v = 0; v < kValues; ++v) device.values.emplace_back(kFirstId + v, 0, 1, d + v * 0.5);
      devices.push_back(device);
    }
  }
  DataValue* Find(const DataSourceKey& key) {
    for (Device& device : devices) {
      if (!(device.key == key.device)) continue;
      for (DataValue& value : device.values) {
        if (value.data_id == key.data_id && value.instance == key.instance) return &value;
      }
      return nullptr;
    }
    return nullptr;
  }
  std::vector<Device> devices;
};

// What a store copies into an entry, as DeviceValueList::Store does.
void CopyStamped(DataValue& entry, const DataValue& value) {
  entry.value = value.value;
  entry.valid = value.valid;
  entry.instance = value.instance;
  entry.last_update_ms = SystemClock().NowMs();
}

void BM_StoreDeviceValue(benchmark::State& state) {
  DataSources& list = List();
  const std::vector<DataSourceKey>& keys = ShuffledKeys();
  size_t next = 0;
  for (auto _ : state) {
    const DataSourceKey& key = keys[next];
    next = next + 1 == keys.size() ? 0 : next + 1;
    benchmark::DoNotOptimize(list.StoreDeviceValue(key.device, DataValue(key.data_id, 0, 1, 2.5)));
  }
}
BENCHMARK(BM_StoreDeviceValue);

void BM_GetSourceValue(benchmark::State& state) {
  DataSources& list = List();
  const std::vector<DataSourceKey>& keys = ShuffledKeys();
  size_t next = 0;
  DataValue out;
  for (auto _ : state) {
    list.GetSourceValue(out, keys[next]);
    next = next + 1 == keys.size() ? 0 : next + 1;
    benchmark::DoNotOptimize(out.value);
  }
}
BENCHMARK(BM_GetSourceValue);

void BM_FloorFlatStore(benchmark::State& state) {
  FlatTable table;
  const std::vector<DataSourceKey>& keys = ShuffledKeys();
  size_t next = 0;
  for (auto _ : state) {
    const DataSourceKey& key = keys[next];
    next = next + 1 == keys.size() ? 0 : next + 1;
    CopyStamped(table.At(key.device.address, key.data_id), DataValue(key.data_id, 0, 1, 2.5));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FloorFlatStore);

void BM_FloorFlatGet(benchmark::State& state) {
  FlatTable table;
  const std::vector<DataSourceKey>& keys = ShuffledKeys();
  size_t next = 0;
  DataValue out;
  for (auto _ : state) {
    const DataSourceKey& key = keys[next];
    next = next + 1 == keys.size() ? 0 : next + 1;
    out = table.At(key.device.address, key.data_id);
    benchmark::DoNotOptimize(out.value);
  }
}
BENCHMARK(BM_FloorFlatGet);

void BM_FloorScanStore(benchmark::State& state) {
  ScannedList scanned;
  const std::vector<DataSourceKey>& keys = ShuffledKeys();
  size_t next = 0;
  for (auto _ : state) {
    const DataSourceKey& key = keys[next];
    next = next + 1 == keys.size() ? 0 : next + 1;
    if (DataValue* entry = scanned.Find(key)) CopyStamped(*entry, DataValue(key.data_id, 0, 1, 2.5));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FloorScanStore);

void BM_FloorScanGet(benchmark::State& state) {
  ScannedList scanned;
  const std::vector<DataSourceKey>& keys = ShuffledKeys();
  size_t next = 0;
  DataValue out;
  for (auto _ : state) {
    const DataSourceKey& key = keys[next];
    next = next + 1 == keys.size() ? 0 : next + 1;
    const DataValue* entry = scanned.Find(key);
    out = entry ? *entry : DataValue(key.data_id, key.instance, 0, 0.0);
    benchmark::DoNotOptimize(out.value);
  }
}
BENCHMARK(BM_FloorScanGet);

}  // namespace

int main(int argc, char** argv) {
  return RunBenchmarksWithRatios(argc, argv,
                                 {{"BM_StoreDeviceValue", "BM_FloorFlatStore", 5.0},
                                  {"BM_GetSourceValue", "BM_FloorFlatGet", 5.0},
                                  {"BM_StoreDeviceValue", "BM_FloorScanStore", 1.0},
                                  {"BM_GetSourceValue", "BM_FloorScanGet", 1.0}});
}
