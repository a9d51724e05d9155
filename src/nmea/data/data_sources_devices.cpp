// A source list's devices by key: lookup through the cache, the address map
// and a scan; what product information changes; removal, the silence steps
// of the expiry and the status that opens the Device Status popup.

#include <atomic>
#include <cinttypes>

#include "foundation/debug_trace.h"
#include "kernel/clock.h"
#include "nmea/data/data_sources.h"
#include "nmea/data/device_data_event.h"
#include "nmea/source_config.h"
#include "ui/group_manager_proxy.h"

namespace {

constexpr uint8_t kFreeSlot = 255;
constexpr uint8_t kNoAddress = 255;
// A device not heard for this long (ms) goes one silence step further.
constexpr uint32_t kSilentMs = 4001;
// The Device Status popup.
constexpr uint32_t kDeviceStatusPopup[2] = {1, 44};

std::atomic<uint8_t> device_busy{0};

// The record's name as plain text for the trace: bus texts may hold any
// byte, and only printable ones are passed on.
void TraceDevice(const char* what, const DeviceRecord& record) {
  char name[33] = "";
  RefPtr<char> markup = record.name.ToMarkupText();
  // The last round has n = 31 and puts the terminator in name[32], the final byte of the buffer.
  // Without markup text the name stays empty.
  for (int n = 0; markup && markup.get()[n] != 0 && n < 32; ++n) {
    const char c = markup.get()[n];
    // Bytes from 0x80 up fail one of the two tests whether char is signed or not.
    name[n] = c >= 0x20 && c < 0x7F ? c : '?';
    name[n + 1] = 0;
  }
  DbgPrintf("N2K device %u id %08" PRIX32 " %s: %s, status %" PRIi32, record.key.address, record.key.device_id,
            name, what, record.status);
}

}  // namespace

uint8_t DeviceBusyFlag() { return device_busy.load(); }

void SetDeviceBusyFlag(uint8_t busy) { device_busy.store(busy); }

// Only the index is dropped: the lookup still fills the cache and may change the record's address.
int32_t DataSources::FindResult(const DeviceKey& key) {
  int32_t index = 255;
  return FindDevice(key, &index);
}

int32_t DataSources::FindDevice(const DeviceKey& key, int32_t* index) {
  *index = 255;
  if (key == kNullDevice || !loaded_) return kNotLoaded;
  // The cached index is trusted without looking at the record's device id, so whatever moves or
  // removes records must call ResetCache.
  if (key.device_id == cached_device_id_ && key.address == cached_address_ && Has(int32_t(cached_index_))) {
    *index = static_cast<int32_t>(cached_index_);
    return kFoundByAddress;
  }
  if (count_ == 0) return kNotFound;
  // Address 75 is slot 11 of group 2 (75 >> 5 = 2, 75 & 31 = 11).
  const int32_t mapped = address_map_[key.address >> 5].At(key.address & 31);
  int32_t found = -1;
  int32_t code = kNotFound;
  // Entries go stale when RemoveAt moves records down. With A, B, C at 0, 1, 2 and A removed, B's
  // entry 1 now names C and fails the id test, while C's entry 2 is no longer below the count;
  // both are then found by the scan. The count test must come before the record is read.
  if (mapped != kFreeSlot && mapped < count_ && records_[mapped].key.device_id == key.device_id) {
    // UpdateAddressMap changes only the map; a device that moved to a new address gets it into its
    // record here, at the next lookup that misses the cache.
    records_[mapped].key.address = key.address;
    found = mapped;
    code = kFoundByAddress;
  } else {
    for (int32_t i = 0; i < count_ && found < 0; ++i) {
      if (records_[i].key.device_id == key.device_id) found = i;
    }
    if (found < 0) return kNotFound;
    code = kFoundByScan;
  }
  cached_index_ = static_cast<uint32_t>(found);
  cached_device_id_ = key.device_id;
  // The address cached is the one asked for, even after a scan that left the record with another.
  // The same key asked again therefore gives kFoundByAddress.
  cached_address_ = key.address;
  *index = found;
  return code;
}

void DataSources::UpdateAddressMap(const DeviceKey& key, int32_t index) {
  if (key.address == kNoAddress) return;
  GrowableArray<uint8_t>& group = address_map_[key.address >> 5];
  if (Has(index) && records_[index].key.device_id == key.device_id) {
    // When no slot can be had the device is merely not mapped, and FindDevice falls back to its
    // scan.
    if (uint8_t* slot = group.Slot(key.address & 31)) *slot = static_cast<uint8_t>(index);
    return;
  }
  for (int32_t i = 0; i < count_; ++i) {
    if (records_[i].key.device_id != key.device_id) continue;
    if (uint8_t* slot = group.Slot(key.address & 31)) *slot = static_cast<uint8_t>(i);
  }
}

void DataSources::UpdateDeviceInfo(const DeviceRecord& record, uint8_t with_software_version) {
  const int32_t index = Found(record.key);
  if (index < 0) return;
  // Key, status, instance, values and last-seen time are left alone, as they do not come from
  // product information.
  DeviceRecord& stored = records_[index];
  if (with_software_version) stored.software_version = record.software_version;
  stored.model_version = record.model_version;
  stored.product_code = record.product_code;
  stored.config_state = record.config_state;
  stored.own_product = record.own_product;
  stored.subtype = record.subtype;
  if (!stored.user_named) stored.name = record.name;
}

void DataSources::SetDeviceStatus(const DeviceKey& key, int32_t status) {
  // Found gives -1 for an unknown device and SetStatusAt ignores that, so the popup below is
  // reached either way.
  SetStatusAt(Found(key), status);
  if (status != kDeviceConfiguring) return;
  const DataSourceKey options{key, kNoDataItem, 0};
  GroupManagerProxy().OpenPopupWithOptions(kDeviceStatusPopup, &options);
}

void DataSources::ResetCache() {
  cached_index_ = 255;
  cached_device_id_ = 0xFFFFFFFF;
  cached_address_ = 255;
}

void DataSources::RemoveAt(int32_t index) {
  if (!Has(index)) return;
  // A copy, because the shift below overwrites this record and the listener still needs the key
  // afterwards.
  const DeviceKey key = records_[index].key;
  TraceDevice("removed", records_[index]);
  if (key.address != kNoAddress) {
    if (uint8_t* slot = address_map_[key.address >> 5].Slot(key.address & 31)) *slot = kFreeSlot;
  }
  ResetCache();
  for (int32_t i = index; i + 1 < count_; ++i) records_[i] = records_[i + 1];
  // The count drops first, so it then indexes the old last record: of 3 records, slot 2 is reset.
  // This releases the duplicate the shift left behind.
  records_[--count_] = DeviceRecord();
  // Also drops map entries still held under other addresses.
  if (count_ == 0) Clear();
  if (listener_) {
    SaveSourceConfig(kBusSourceKind);
    listener_->OnDeviceRemoved(key);
  }
  RaiseDeviceDataChanged();
}

void DataSources::Clear() {
  for (int32_t i = 0; i < count_; ++i) records_[i] = DeviceRecord();
  count_ = 0;
  for (GrowableArray<uint8_t>& group : address_map_) group.Clear();
  ResetCache();
}

// A device with normal status last heard at 0 ms turns Pinging at the first step from 4001 ms on,
// which restarts its time. After another 4001 ms of silence it is Not Responding. That change does
// not restart the time, so the very next step removes it unless it was heard in between.
void DataSources::ExpireStep() {
  const uint32_t now = SystemClock().NowMs();
  for (int32_t i = 0; i < count_; ++i) {
    DeviceRecord& record = records_[i];
    record.values.ExpireValues();
    // Unsigned subtraction stays right when the millisecond clock wraps: last seen 0xFFFFF000 and
    // now 0x100 give 0x1100, or 4352 ms.
    if (record.key == DeviceKey{0, 0} || now - record.last_seen_ms < kSilentMs) continue;
    if (record.status == kDeviceNotResponding) {
      // The next record moves into this index, so i steps back or that record would miss this
      // pass. `record` must not be used after the call.
      RemoveAt(i--);
    } else if (record.status == kDevicePinging) {
      record.status = kDeviceNotResponding;
      TraceDevice("not responding", record);
    } else {
      record.last_seen_ms = now;
      // The time was already restarted above, so a busy spell puts off the ping by a full silence
      // period and leaves the status as it was.
      if (DeviceBusyFlag()) continue;
      record.status = kDevicePinging;
      TraceDevice("pinging", record);
      if (listener_) listener_->OnDeviceSilent(record.key);
    }
  }
}
