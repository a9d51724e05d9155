#pragma once
// The values one source has reported, one slot per data item and instance.
// This is the least the unit's own sensors need until the source lists of
// the instrument data arrive: slots are added, values stored and read back.

#include <cstdint>
#include <vector>

#include "nmea/data_value.h"

class DeviceValueList {
 public:
  static constexpr int kMaxEntries = 255;

  // Adds an empty slot for the value's data id and instance; a slot that
  // exists already, or a 256th one, is not added.
  void Add(const DataValue& value);
  // Stores value, valid and the text into the slot of the value's data id
  // and instance and stamps it with the millisecond clock. Returns the stamp,
  // or 0 when there is no such slot.
  uint32_t Store(const DataValue& value);
  // The slot of that data id and instance; a not-valid value of the data id
  // when there is none.
  DataValue GetValue(uint32_t data_id, uint8_t instance) const;
  int Count() const { return static_cast<int>(entries_.size()); }

 private:
  DataValue* Find(uint32_t data_id, uint8_t instance);

  std::vector<DataValue> entries_;
};
