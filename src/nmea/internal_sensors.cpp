/*
 * Sets up the record of the unit's own sensors, with one slot for each data item.
 */
#include "nmea/internal_sensors.h"

#include <initializer_list>

InternalSensors::InternalSensors() : record_(kInternalSensorsKey) {
  record_.name = String("Internal Sensors");
  for (uint32_t item : {kInternalTemperatureItem, kThermistorResistanceItem, kVoltageItem}) {
    record_.values.Add(DataValue(item));
  }
}

// Copies both settings, so the caller's array need not outlive the call.
void InternalSensors::SetSettings(const MailboxAddress& own_mailbox, const int16_t settings[2]) {
  own_mailbox_ = own_mailbox;
  settings_[0] = settings[0];
  settings_[1] = settings[1];
}

int32_t InternalSensors::ProcessRecord(const uint8_t*) { return 0; }
