#pragma once
// The NMEA 2000 device manager as the EventGenerator tick drives it: it gets
// every completed bus message and a step on every tick. Keeping the devices
// and their values comes with the instrument data; until then the calls have
// nothing to do.

#include <cstdint>

#include "kernel/mailbox_address.h"

class DeviceManager {
 public:
  // Keeps the EventGenerator mailbox for the manager's own timers and mails.
  void Init(const MailboxAddress& own_mailbox) { own_mailbox_ = own_mailbox; }
  // The periodic work of one tick, with the EventGenerator mutex held.
  void OnTick() {}
  // One completed message from the bus.
  void OnN2kMessage(uint32_t, uint8_t, uint8_t, uint16_t, const uint8_t*) {}

 private:
  MailboxAddress own_mailbox_ = kNoMailbox;
};
