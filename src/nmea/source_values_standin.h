#pragma once
// First forms of the source getters that the data boxes read, until the
// source lists land: a value is looked up in the bus list by its device key,
// data id and instance (the internal-sensor items in the internal sensors'
// list, the sonar's depth, water and temperature items in the live data's
// lists), and the water-temperature source is the live data's. Every
// getter takes the EventGenerator mutex itself (it is recursive, so a caller
// may already hold it).

#include <cstdint>

#include "nmea/data_source_key.h"
#include "nmea/data_value.h"

// A position in radians, north and east positive.
struct PositionValue {
  double latitude = 0.0;
  double longitude = 0.0;
};

// The value the key names; a not-valid value of the key's data id and
// instance when the device or the value is not in the list.
void GetSourceValue(DataValue& out, const DataSourceKey& key);

// Items 3 and 4 (latitude and longitude) of the key's device; valid is item
// 3's valid flag (0 when the device or the item is missing).
void GetPositionValue(PositionValue& out, const DataSourceKey& key, uint8_t& valid);

// The source of the water temperature that the default overlays add
// (LiveData::WaterTempSource); {null device, 79, 0} when there is none.
DataSourceKey GetWaterTempSource();
