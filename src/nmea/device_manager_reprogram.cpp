// The reprogramming of bus devices (receiving an image for the unit itself,
// sending one to a device of the maker) is not built yet: its messages and
// its tick step do nothing, and no transfer is ever active.

#include "nmea/device_manager.h"

void DeviceManager::OnReprogramMessage(uint32_t, uint8_t, uint16_t, const uint8_t*) {}

void DeviceManager::ReprogramStep() {}
