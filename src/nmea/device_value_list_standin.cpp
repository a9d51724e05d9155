/*
 * Keeps the latest readings of one source in a vector, found by a linear search on data id and
 * instance. A slot has to be added before a value can be stored, since storing never creates one;
 * lookups hand out copies.
 */
#include "nmea/device_value_list_standin.h"

#include "kernel/clock.h"

DataValue* DeviceValueList::Find(uint32_t data_id, uint8_t instance) {
  for (DataValue& entry : entries_) {
    if (entry.data_id == data_id && entry.instance == instance) return &entry;
  }
  return nullptr;
}

void DeviceValueList::Add(const DataValue& value) {
  if (Count() >= kMaxEntries || Find(value.data_id, value.instance)) return;
  // Only the data id and instance are taken over; the reading itself waits for Store.
  DataValue slot(value.data_id);
  slot.instance = value.instance;
  entries_.push_back(slot);
}

uint32_t DeviceValueList::Store(const DataValue& value) {
  DataValue* entry = Find(value.data_id, value.instance);
  if (!entry) return 0;
  entry->value = value.value;
  entry->valid = value.valid;
  // A value without text leaves the slot's earlier text in place.
  if (value.text_set) {
    entry->text = value.text;
    entry->text_set = 1;
  }
  entry->last_update_ms = SystemClock().NowMs();
  return entry->last_update_ms;
}

DataValue DeviceValueList::GetValue(uint32_t data_id, uint8_t instance) const {
  for (const DataValue& entry : entries_) {
    if (entry.data_id == data_id && entry.instance == instance) return entry;
  }
  DataValue missing(data_id);
  missing.instance = instance;
  return missing;
}
