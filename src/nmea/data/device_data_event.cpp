/*
 * Raises the event through the generator's proxy, not by direct call.
 */
#include "nmea/data/device_data_event.h"

#include "services/event_generator.h"

void RaiseDeviceDataChanged() { EventGeneratorProxy().RaiseEvent(kDeviceDataChangedEvent); }
