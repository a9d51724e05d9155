#pragma once
// The fluid-level alarm settings that the maker's fluid devices report
// (130838): per device the two alarm levels and the states of its empty and
// full alarms; and the command that changes them on a device.
//
// Guarded by the EventGenerator mutex; the caller holds it.

#include <cstdint>

#include "nmea/data/data_sources.h"
#include "nmea/data_source_key.h"
#include "nmea/growable_array.h"

// Alarm states of a device's report.
constexpr uint32_t kFluidAlarmActive = 2;
constexpr uint32_t kFluidAlarmAcknowledged = 3;

struct FluidAlarm {
  DeviceKey key = kNullDevice;
  int8_t value_a = 0;        // byte 6 of the report
  uint32_t empty_state = 0;  // low nibble of byte 5
  int8_t value_b = 0;        // byte 7
  uint32_t full_state = 0;   // high nibble of byte 5
  friend bool operator==(const FluidAlarm&, const FluidAlarm&) = default;
};

class FluidAlarmList {
 public:
  explicit FluidAlarmList(DataSources* bus_list) : bus_(bus_list) {}

  int32_t Count() const { return alarms_.Count(); }
  // The device's entry; the null key and zero values when none.
  FluidAlarm Find(const DeviceKey& key) const;
  FluidAlarm At(int32_t i) const { return alarms_.At(i); }
  void Remove(const DeviceKey& key);
  // Replaces the entry of the alarm's device, or appends it; true when
  // anything changed.
  bool Store(const FluidAlarm& alarm);
  // Both states of every entry become acknowledged.
  void AcknowledgeAll();
  // For every entry of the key whose device is one of the maker's own
  // products, command 1 to the device with the alarm enables (1 on) and
  // levels, in the message of its product: fluid-level sender 130836,
  // fuel-flow sensor 130837, engine interface 130831.
  void SendToDevice(const DeviceKey& key, uint8_t enable_a, uint8_t enable_b, uint32_t level_a, uint32_t level_b);

 private:
  int32_t IndexOf(const DeviceKey& key) const;

  DataSources* bus_;
  GrowableArray<FluidAlarm> alarms_;
};
