/*
 * Looks values up by device key, data id and instance, trying the internal sensors or live lists
 * first where the item's group calls for it and the bus list otherwise. It defines the same
 * functions as nmea/source_values.cpp, so a program can link only one of the two.
 */
#include "nmea/source_values_standin.h"

#include "kernel/mutex.h"
#include "nmea/data/data_item_catalog.h"
#include "services/event_generator.h"

namespace {

// Data ids of the position's two halves.
constexpr uint32_t kLatitudeItem = 3;
constexpr uint32_t kLongitudeItem = 4;

// The value of one device of the bus list; the mutex is held.
DataValue BusValue(const DeviceKey& device, uint32_t data_id, uint8_t instance) {
  DataSources& bus = EventGenerator::Instance().Devices().BusList();
  for (int32_t index = 0; index < bus.Count(); ++index) {
    if (!(bus.GetKeyAt(index) == device)) continue;
    int32_t value_index = -1;
    if (bus.FindValueAt(index, data_id, instance, &value_index)) return bus.GetValueAt(index, value_index);
    // The search ends at the first record with this key, even if it lacks the value; a later
    // record with the same key is not tried.
    break;
  }
  return DataValue(data_id, instance, 0, 0.0);
}

}  // namespace

void GetSourceValue(DataValue& out, const DataSourceKey& key) {
  EventGenerator& generator = EventGenerator::Instance();
  MutexGuard guard(generator.TheMutex());
  const int32_t group = DataItemGroup(key.data_id);
  if (group == kSourceInternal) {
    out = generator.Sensors().Values().GetValue(key.data_id, key.instance);
    return;
  }
  // The sonar's own values are in the live data's lists.
  DataSources* live = group == kSourceWater         ? &generator.Live().DepthSources()
                      : group == kSourceTemperature ? &generator.Live().TemperatureSources()
                                                    : nullptr;
  // The live list is used only when it holds the key's device. Otherwise a water or temperature
  // item is looked up on the bus like the rest.
  if (live && live->IndexOf(key.device) >= 0) {
    live->GetSourceValue(out, key);
    return;
  }
  out = BusValue(key.device, key.data_id, key.instance);
}

void GetPositionValue(PositionValue& out, const DataSourceKey& key, uint8_t& valid) {
  MutexGuard guard(EventGenerator::Instance().TheMutex());
  // Instance 0 is read whatever instance the key carries.
  DataValue latitude = BusValue(key.device, kLatitudeItem, 0);
  DataValue longitude = BusValue(key.device, kLongitudeItem, 0);
  out.latitude = latitude.value;
  out.longitude = longitude.value;
  valid = latitude.valid;
}

DataSourceKey GetWaterTempSource() { return EventGenerator::Instance().Live().WaterTempSource(); }
