#pragma once
// Stands in for the source lists in tests of what shows data values: the
// values put here are what GetSourceValue and GetPositionValue answer (they
// go into the unit's bus list, devices added on first use). Time comes from
// a manual clock.

#include <cstdint>

#include "nmea/data_source_key.h"
#include "nmea/data_value.h"
#include "nmea/device_events_fixture.h"

namespace overlay_test {

class SourceTable {
 public:
  // Stores the value (its data id and instance) for the device.
  void Set(const DeviceKey& device, const DataValue& value);
  // A position in degrees as items 3 and 4 of the device.
  void SetPosition(const DeviceKey& device, double latitude_degrees, double longitude_degrees, bool valid);

  n2k_test::DeviceEvents events;
};

}  // namespace overlay_test
