#pragma once
// The source list of the unit's own sensors. For now it only keeps their
// values (the supply voltage that EventGenerator publishes once a second);
// reading the sensors comes with the instrument data.

#include "kernel/mailbox_address.h"
#include "nmea/data/device_value_list.h"

// Data item of the supply voltage.
constexpr uint32_t kVoltageItem = 9;

class InternalSensors {
 public:
  // A slot for the voltage, instance 0.
  InternalSensors();

  // Keeps the EventGenerator mailbox for later mails.
  void SetSettings(const MailboxAddress& own_mailbox) { own_mailbox_ = own_mailbox; }
  // The periodic step of the tick; nothing to do yet.
  void Update() {}

  DeviceValueList& Values() { return values_; }
  const DeviceValueList& Values() const { return values_; }

 private:
  DeviceValueList values_;
  MailboxAddress own_mailbox_ = kNoMailbox;
};
