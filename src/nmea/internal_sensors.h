#pragma once
// The source of the unit's own sensors: one device record, "Internal
// Sensors", whose values are the internal temperature (data item 7), the
// thermistor resistance (8) and the supply voltage (9). EventGenerator's
// sampler stores the voltage once a second; this unit reads no other sensor.
//
// Guarded by the EventGenerator mutex; the caller holds it.

#include <cstdint>

#include "kernel/mailbox_address.h"
#include "nmea/data/device_value_list.h"
#include "nmea/n2k/device_record.h"

// Data items of the internal sensors.
constexpr uint32_t kInternalTemperatureItem = 7;
constexpr uint32_t kThermistorResistanceItem = 8;
constexpr uint32_t kVoltageItem = 9;

// The key of the internal sensors' record (all zeros, as the local lists').
constexpr DeviceKey kInternalSensorsKey{0, 0};

class InternalSensors {
 public:
  // The record with an empty value of each item, instance 0.
  InternalSensors();

  // Keeps the EventGenerator mailbox and the settings pair.
  void SetSettings(const MailboxAddress& own_mailbox, const int16_t settings[2]);
  // The periodic step of the tick: the sensors are read elsewhere.
  void Update() {}
  // A sensor record from outside (84 bytes): nothing on this unit; 0.
  int32_t ProcessRecord(const uint8_t* record);

  const DeviceRecord& Record() const { return record_; }
  // The name the user gave the unit's own sensors.
  void SetName(const String& name) { record_.name = name; }
  DeviceValueList& Values() { return record_.values; }
  const DeviceValueList& Values() const { return record_.values; }

 private:
  DeviceRecord record_;
  MailboxAddress own_mailbox_ = kNoMailbox;
  int16_t settings_[2] = {0, 0};
};
