// A source list's devices by key: lookup through the address map, then a
// scan; what product information changes; removal and the silence steps of
// the expiry.

#include "kernel/clock.h"
#include "nmea/data/data_sources.h"
#include "nmea/data/device_data_event.h"

namespace {

constexpr uint8_t kFreeSlot = 255;
constexpr uint8_t kNoAddress = 255;
// A device not heard for this long (ms) goes one silence step further.
constexpr uint32_t kSilentMs = 4001;

}  // namespace

int32_t DataSources::FindDevice(const DeviceKey& key, int32_t* index) {
  *index = 255;
  if (key == kNullDevice || !loaded_) return kNotLoaded;
  if (count_ == 0) return kNotFound;
  int32_t mapped = address_map_[key.address >> 5].At(key.address & 31);
  if (mapped != kFreeSlot && mapped < count_ && records_[mapped].key.device_id == key.device_id) {
    records_[mapped].key.address = key.address;
    *index = mapped;
    return kFoundByAddress;
  }
  for (int32_t i = 0; i < count_; ++i) {
    if (records_[i].key.device_id == key.device_id) {
      *index = i;
      return kFoundByScan;
    }
  }
  return kNotFound;
}

void DataSources::UpdateAddressMap(const DeviceKey& key, int32_t index) {
  if (key.address == kNoAddress) return;
  GrowableArray<uint8_t>& group = address_map_[key.address >> 5];
  if (Has(index) && records_[index].key.device_id == key.device_id) {
    if (uint8_t* slot = group.Slot(key.address & 31)) *slot = static_cast<uint8_t>(index);
    return;
  }
  for (int32_t i = 0; i < count_; ++i) {
    if (records_[i].key.device_id != key.device_id) continue;
    if (uint8_t* slot = group.Slot(key.address & 31)) *slot = static_cast<uint8_t>(i);
  }
}

void DataSources::UpdateDeviceInfo(const DeviceRecord& record, uint8_t with_software_version) {
  int32_t index = 255;
  int32_t found = FindDevice(record.key, &index);
  if (found != kFoundByAddress && found != kFoundByScan) return;
  DeviceRecord& stored = records_[index];
  if (with_software_version) stored.software_version = record.software_version;
  stored.model_version = record.model_version;
  stored.product_code = record.product_code;
  stored.config_state = record.config_state;
  stored.own_product = record.own_product;
  stored.subtype = record.subtype;
  if (!stored.user_named) stored.name = record.name;
}

DeviceRecord DataSources::GetRecordAt(int32_t index) const { return Has(index) ? records_[index] : DeviceRecord(); }

void DataSources::TouchAt(int32_t index) {
  if (Has(index)) records_[index].last_seen_ms = SystemClock().NowMs();
}

uint8_t DataSources::GetSubtypeAt(int32_t index) const { return Has(index) ? records_[index].subtype : 255; }

void DataSources::SetSubtypeAt(int32_t index, uint8_t subtype) {
  if (Has(index)) records_[index].subtype = subtype;
}

int32_t DataSources::GetConfigStateAt(int32_t index) const {
  return Has(index) ? records_[index].config_state : kConfigStateNone;
}

void DataSources::SetConfigStateAt(int32_t index, int32_t state) {
  if (Has(index)) records_[index].config_state = state;
}

void DataSources::RemoveAt(int32_t index, SourceListListener* listener) {
  if (!Has(index)) return;
  DeviceKey key = records_[index].key;
  if (key.address != kNoAddress) {
    if (uint8_t* slot = address_map_[key.address >> 5].Slot(key.address & 31)) *slot = kFreeSlot;
  }
  for (int32_t i = index; i + 1 < count_; ++i) records_[i] = records_[i + 1];
  records_[--count_] = DeviceRecord();
  if (count_ == 0) Clear();
  RaiseDeviceDataChanged();
  if (listener) listener->OnDeviceRemoved(key);
}

void DataSources::Clear() {
  for (int32_t i = 0; i < count_; ++i) records_[i] = DeviceRecord();
  count_ = 0;
  for (GrowableArray<uint8_t>& group : address_map_) group.Clear();
}

// The device-busy flag of the calibration and reprogramming pages, which
// keeps a silent device from being polled, comes with those pages.
void DataSources::ExpireStep(SourceListListener* listener) {
  const uint32_t now = SystemClock().NowMs();
  for (int32_t i = 0; i < count_; ++i) {
    DeviceRecord& record = records_[i];
    record.values.ExpireValues();
    if (record.key == DeviceKey{0, 0} || now - record.last_seen_ms < kSilentMs) continue;
    if (record.status == kDeviceNotResponding) {
      RemoveAt(i--, listener);
    } else if (record.status == kDevicePinging) {
      record.status = kDeviceNotResponding;
    } else {
      record.last_seen_ms = now;
      record.status = kDevicePinging;
      if (listener) listener->OnDeviceSilent(record.key);
    }
  }
}

uint8_t DataSources::LocationToInstance(int32_t count, int32_t location) {
  switch (count) {
    case 1:
      return location == kCentre ? 0 : 255;
    case 2:
      return location == kPort ? 0 : location == kStarboard ? 1 : 255;
    case 3:
      return location >= kPort && location <= kStarboard ? static_cast<uint8_t>(location) : 255;
    default:
      return 255;
  }
}

int32_t DataSources::InstanceToLocation(int32_t count, uint8_t instance) {
  switch (count) {
    case 1:
      return instance == 0 ? kCentre : kNoLocation;
    case 2:
      return instance == 0 ? kPort : instance == 1 ? kStarboard : kNoLocation;
    case 3:
      return instance <= 2 ? static_cast<int32_t>(instance) : kNoLocation;
    default:
      return kNoLocation;
  }
}
