#pragma once
// The makers of NMEA 2000 devices by their 11-bit manufacturer code, for the
// device pages.

#include <cstdint>

#include "foundation/string.h"

// The first maker in the table with that code, or "Unknown Manufacturer".
// The own manufacturer code gives the unit's own maker.
void N2kManufacturerName(String& out, uint16_t code);
