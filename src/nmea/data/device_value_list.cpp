/*
 * Keeps the latest values of one source in a growable array and finds them through small index
 * caches. A cached index is only a hint: it counts once the entry it names has been compared with
 * the wanted data id and instance. Storing, labelling and removing by id go through Find, but
 * adding looks for no existing entry, so a caller that wants one entry per id and instance must
 * try Store first. Expiry measures the age from the clock stamp that adding and storing leave.
 */
#include "nmea/data/device_value_list.h"

#include <algorithm>

#include "kernel/clock.h"
#include "nmea/data/device_data_event.h"

DeviceValueList::DeviceValueList(const DeviceValueList& other) { *this = other; }

DeviceValueList& DeviceValueList::operator=(const DeviceValueList& other) {
  if (this == &other) return *this;
  // Emptying first gives Grow nothing to carry over, and a refused Grow then leaves this list
  // empty, not half copied.
  Clear();
  if (!Grow(other.count_)) return *this;
  for (int32_t i = 0; i < other.count_; ++i) entries_[i] = other.entries_[i];
  count_ = other.count_;
  return *this;
}

ByteIndexTable& DeviceValueList::CacheOf(uint8_t instance) { return caches_[instance < 3 ? instance : 0]; }

bool DeviceValueList::Matches(int32_t index, uint32_t data_id, uint8_t instance) const {
  return index < count_ && entries_[index].data_id == data_id && entries_[index].instance == instance;
}

int32_t DeviceValueList::Find(uint32_t data_id, uint8_t instance) {
  if (count_ == 0 || !entries_) return -1;
  ByteIndexTable& cache = CacheOf(instance);
  int32_t cached = cache.Get(data_id);
  if (Matches(cached, data_id, instance)) return cached;
  for (int32_t i = 0; i < count_; ++i) {
    if (!Matches(i, data_id, instance)) continue;
    // A cache that cannot grow leaves the hit to the next scan.
    cache.Set(data_id, static_cast<uint8_t>(i));
    return i;
  }
  return -1;
}

DataValue DeviceValueList::GetValue(uint32_t data_id, uint8_t instance) {
  int32_t index = Find(data_id, instance);
  if (index >= 0) return entries_[index];
  return DataValue(data_id, instance, 0, 0.0);
}

DataValue DeviceValueList::GetAt(int32_t index) const {
  return index >= 0 && index < count_ ? entries_[index] : DataValue();
}

// The entry's data id and label stay as they are, so a label outlives new readings.
void DeviceValueList::CopyStamped(int32_t index, const DataValue& value) {
  DataValue& entry = entries_[index];
  entry.value = value.value;
  entry.valid = value.valid;
  entry.instance = value.instance;
  entry.last_update_ms = SystemClock().NowMs();
}

uint32_t DeviceValueList::Store(const DataValue& value) {
  int32_t index = Find(value.data_id, value.instance);
  return index >= 0 ? StoreAt(index, value) : 0;
}

uint32_t DeviceValueList::StoreAt(int32_t index, const DataValue& value) {
  if (index < 0 || index >= count_) return 0;
  CopyStamped(index, value);
  return entries_[index].last_update_ms;
}

// The larger block replaces the old one only once it is filled, so a refusal leaves the list
// untouched. The cap comes before the comparison: asking for 300 places when 255 are there
// succeeds without work.
bool DeviceValueList::Grow(int32_t capacity) {
  capacity = std::min(capacity, kMaxEntries);
  if (capacity <= capacity_) return true;
  RefPtr<DataValue> larger = MakeRefArray<DataValue>(static_cast<uint32_t>(capacity));
  if (!larger) return false;
  for (int32_t i = 0; i < count_; ++i) larger[i] = entries_[i];
  entries_ = larger;
  capacity_ = capacity;
  return true;
}

void DeviceValueList::Add(const DataValue& value) {
  if (value.data_id == kNoDataItem || count_ >= kMaxEntries) return;
  // Grows by half plus one: 0 places become 1, 4 become 7.
  if (count_ == capacity_ && !Grow(count_ + count_ / 2 + 1)) return;
  entries_[count_] = value;
  entries_[count_].last_update_ms = SystemClock().NowMs();
  ++count_;
}

void DeviceValueList::RemoveAt(int32_t index) {
  // Must be read before the shift below, which overwrites this entry.
  uint8_t instance = entries_[index].instance;
  for (int32_t i = index; i + 1 < count_; ++i) entries_[i] = entries_[i + 1];
  --count_;
  entries_[count_] = DataValue();
  // Indices of later entries moved; entries of other instances may stay
  // cached, as every hit is checked against the entry it names.
  CacheOf(instance).Clear();
}

void DeviceValueList::Remove(uint32_t data_id, uint8_t instance) {
  int32_t index = Find(data_id, instance);
  if (index >= 0) RemoveAt(index);
}

void DeviceValueList::SetLabel(uint32_t data_id, uint8_t instance, const String& label) {
  int32_t index = Find(data_id, instance);
  if (index < 0) return;
  // An empty label clears the label, so the value is named by its item again.
  entries_[index].text = label;
  entries_[index].text_set = label.Length() > 0 ? 1 : 0;
}

void DeviceValueList::Clear() {
  // The block and its capacity are kept for refilling.
  for (int32_t i = 0; i < count_; ++i) entries_[i] = DataValue();
  count_ = 0;
  for (ByteIndexTable& cache : caches_) cache.Clear();
}

void DeviceValueList::Reserve(int32_t capacity) { Grow(capacity); }

void DeviceValueList::ExpireValues() {
  uint32_t now = SystemClock().NowMs();
  for (int32_t i = 0; i < count_;) {
    const DataValue& entry = entries_[i];
    // Unsigned subtraction keeps the age right when the clock wraps: stamped at 0xFFFFFFF0 and
    // read at 0x10, it is 32 ms.
    if (entry.data_id != kNoDataItem && now - entry.last_update_ms >= kExpiryMs) {
      // The next entry has now moved to place i, so i advances only when nothing was removed.
      RemoveAt(i);
      RaiseDeviceDataChanged();
    } else {
      ++i;
    }
  }
}
