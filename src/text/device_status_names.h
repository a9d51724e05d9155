#pragma once
// The names of the statuses of an NMEA 2000 device in the bus list ("OK",
// "Configuring", "Not Found" ...), indexed by the status value that the
// device's record holds. The device pages show them.

#include <cstdint>

#include "foundation/localized_text.h"
#include "foundation/string.h"

constexpr int kDeviceStatusNameCount = 9;

// Status 0 OK, 1 Unconfigured, 2 Configuring, 3 Not Responding, 4 Pinging,
// 5 Uncalibrated, 6 Calibrating, 7 Unknown, 8 Not Found.
extern const LocalizedText kDeviceStatusNames[kDeviceStatusNameCount];

// The name of a status in a language; a status outside 0..8 is named as
// status 7, "Unknown".
String DeviceStatusName(int32_t status, int language);
