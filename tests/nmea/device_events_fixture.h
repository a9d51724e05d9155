#pragma once
// Stands in for the EventGenerator task: a mailbox registered as its
// provider, so that the events the source lists and the decoder post (mail
// 46) can be counted. Time comes from a manual clock installed for the test.

#include <cstdint>

#include "kernel/clock.h"
#include "kernel/mailbox.h"

namespace n2k_test {

class DeviceEvents {
 public:
  // Registers the mailbox and installs a manual clock at `start_ms`.
  explicit DeviceEvents(uint32_t start_ms = 50000);
  ~DeviceEvents();

  // Event-2 mails posted since the last call; other mails are dropped.
  int TakeDataChanged();

  ManualClock clock;

 private:
  Mailbox box_;
};

}  // namespace n2k_test
