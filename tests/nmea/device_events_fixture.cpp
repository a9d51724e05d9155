/*
 * Takes the event generator's place as mail receiver and installs the manual clock for as long as
 * the object lives.
 */
#include "nmea/device_events_fixture.h"

#include "nmea/data/device_data_event.h"
#include "services/component_registry.h"
#include "services/event_generator.h"

namespace n2k_test {

DeviceEvents::DeviceEvents(uint32_t start_ms) : clock(start_ms) {
  ComponentRegistry::Subscribe(kComponentEventGenerator, ComponentRegistry::kServerPriority, box_.Address(), {});
  SetSystemClock(&clock);
}

DeviceEvents::~DeviceEvents() {
  // This body runs before the members are destroyed, so neither the clock pointer nor the mailbox
  // registration outlives them.
  SetSystemClock(nullptr);
  ComponentRegistry::Unsubscribe(box_.Address());
}

int DeviceEvents::TakeDataChanged() {
  int count = 0;
  RefPtr<Mail> mail;
  while (box_.Take(&mail) == 0) {
    if (mail->component_id == kComponentEventGenerator && mail->message_id == kRaiseEvent &&
        static_cast<const RaiseEventMail&>(*mail).event_id == kDeviceDataChangedEvent) {
      ++count;
    }
  }
  return count;
}

}  // namespace n2k_test
