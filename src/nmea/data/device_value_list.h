#pragma once
// The values one source has reported, one entry per (data id, instance), at
// most 255. Lookups go through a per-instance cache indexed by data id
// (instances 0, 1 and 2 each have one; higher instances share the first)
// before any scan, since a lookup is made for every received value.
//
// Guarded by the EventGenerator mutex; the caller holds it.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "foundation/string.h"
#include "nmea/data/byte_index_table.h"
#include "nmea/data_value.h"

class DeviceValueList {
 public:
  static constexpr int32_t kMaxEntries = 255;
  // A value not stored for this long (ms) or longer is dropped by the expiry.
  static constexpr uint32_t kExpiryMs = 10001;

  DeviceValueList() = default;
  // Copies the entries; the caches of the copy start empty.
  DeviceValueList(const DeviceValueList& other);
  DeviceValueList& operator=(const DeviceValueList& other);

  // The index of the entry with that data id and instance, or -1.
  int32_t Find(uint32_t data_id, uint8_t instance);
  // That entry, or a not-valid value of the data id and instance.
  DataValue GetValue(uint32_t data_id, uint8_t instance);
  // Entry `index`, or a default value when the index is not below the count.
  DataValue GetAt(int32_t index) const;
  // Copies value, valid flag and instance into the entry of the value's data
  // id and instance and stamps it with the millisecond clock. Returns the
  // stamp, or 0 when there is no such entry.
  uint32_t Store(const DataValue& value);
  // The same for entry `index`; 0 when the index is not below the count.
  uint32_t StoreAt(int32_t index, const DataValue& value);
  // Appends a copy stamped with the millisecond clock. Values of data id 79,
  // a 256th entry, and an entry for which no storage can be had are refused.
  void Add(const DataValue& value);
  // Removes that entry; later entries move down one place.
  void Remove(uint32_t data_id, uint8_t instance);
  // Gives the entry of that data id and instance a label; an empty label
  // clears it (label-set 0).
  void SetLabel(uint32_t data_id, uint8_t instance, const String& label);
  void Clear();
  // Room for `capacity` entries (at most 255); never shrinks.
  void Reserve(int32_t capacity);
  // Removes every entry stored 10001 ms ago or earlier, raising event 2 once
  // for each.
  void ExpireValues();

  int32_t Count() const { return count_; }
  int32_t Capacity() const { return capacity_; }

 private:
  ByteIndexTable& CacheOf(uint8_t instance);
  bool Matches(int32_t index, uint32_t data_id, uint8_t instance) const;
  bool Grow(int32_t capacity);
  void RemoveAt(int32_t index);
  void CopyStamped(int32_t index, const DataValue& value);

  RefPtr<DataValue> entries_;
  ByteIndexTable caches_[3];
  int32_t count_ = 0;
  int32_t capacity_ = 0;
};
