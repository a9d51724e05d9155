#pragma once
// The gauge kind (the kind of a `GaugeStyle`) that a new gauge for a data
// item starts with, chosen by the item's unit category.

#include <cstdint>

// How a value is drawn as a gauge.
enum GaugeDisplayKind : int32_t {
  kDialDisplay = 1,
  kBarDisplay = 2,
};

// Gauge kind 14: the category has no gauge (distances and positions).
constexpr int32_t kNoGaugeKind = 14;

// The starting gauge kind of a unit category: on a bar 11 for a signed
// percent and 12 for everything else; otherwise by the category.
int32_t GaugeKindForCategory(int32_t display_kind, int32_t unit_category);

// The starting gauge kind of a data item; "no item" (category 24) gets no
// gauge on a dial.
int32_t DataItemGaugeStyle(int32_t display_kind, uint32_t id);
