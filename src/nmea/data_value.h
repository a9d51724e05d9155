#pragma once
// One value of one data item as a source reported it: the number, whether it
// is valid, an optional label text, when it was last stored and which
// instance of the item (engine, tank, sensor) it belongs to.

#include <cstdint>

#include "foundation/string.h"

// The data id that names no data item.
constexpr uint32_t kNoDataItem = 79;

struct DataValue {
  // 0.0, not valid, no text, no data item.
  DataValue() = default;
  // An empty value of that data item.
  explicit DataValue(uint32_t data_id) : data_id(data_id) {}
  // A value of that data item, instance 0.
  DataValue(uint32_t data_id, uint8_t valid, double value) : value(value), valid(valid), data_id(data_id) {}
  // A value of that data item and instance, with no label.
  DataValue(uint32_t data_id, uint8_t instance, uint8_t valid, double value)
      : value(value), valid(valid), instance(instance), data_id(data_id) {}

  double value = 0.0;
  uint8_t valid = 0;
  String text;
  uint8_t text_set = 0;
  uint32_t last_update_ms = 0;
  uint8_t instance = 0;
  uint32_t data_id = kNoDataItem;
};
