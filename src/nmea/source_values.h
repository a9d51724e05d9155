#pragma once
// The getters that pages, gauges and overlays read values with. A value is
// found by its key's data item: the item's catalogue group names the list
// that holds it (the GPS receivers, the unit's water and temperature inputs,
// its internal sensors, the bus devices) or the computation that makes it.
// Every getter takes the EventGenerator mutex itself (it is recursive, so a
// caller may hold it already).

#include <cstdint>

#include "nmea/data_source_key.h"
#include "nmea/data_value.h"

// A position in radians, north and east positive.
struct PositionValue {
  double latitude = 0.0;
  double longitude = 0.0;
};

// The value the key names, by the group of its data id:
// - item 12 (water distance) of a device on the bus: computed;
// - GPS: the bus list by the key on models with NMEA 2000, else the local
//   GPS list (which stays empty);
// - water: the all-zeros device reads the unit's own water list, any other
//   key the bus list;
// - temperature: the unit's own temperature list, whatever the key's device
//   and instance;
// - internal sensors: their values by data id and instance;
// - bus devices: the bus list by the key;
// - the fuel computation and ids of no item: computed.
// A value that is not there is a not-valid value of the key's data id.
void GetSourceValue(DataValue& out, const DataSourceKey& key);

// Computed item 12 (the water distance from a bus device's speed) and
// 49..60 (the fuel computation) of that instance; a not-valid value of any
// other id.
void GetComputedValue(DataValue& out, uint32_t data_id, uint8_t instance);

// Items 3 and 4 (latitude and longitude) of the key's device and instance
// (the bus list on models with NMEA 2000, else the local GPS list); valid is
// item 3's valid flag (0 when the device or the item is missing).
void GetPositionValue(PositionValue& out, const DataSourceKey& key, uint8_t& valid);

// The source of the water temperature that the default overlays add
// (LiveData::WaterTempSource); {null device, 79, 0} when there is none.
DataSourceKey GetWaterTempSource();
