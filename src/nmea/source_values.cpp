/*
 * Reads a single value by its key, choosing the list or computation from the catalogue group of
 * the key's data id. GetSourceValue makes that choice and falls back to GetComputedValue for
 * groups without a list, while GetPositionValue reads two fixed items from the GPS list. Values
 * are copied out while the EventGenerator mutex is held.
 */
#include "nmea/source_values.h"

#include "kernel/mutex.h"
#include "nmea/data/data_item_catalog.h"
#include "nmea/source_kinds.h"
#include "services/event_generator.h"
#include "services/product_identity.h"

namespace {

constexpr uint32_t kWaterDistanceItem = 12;
// Data ids of the position's two halves.
constexpr uint32_t kLatitudeItem = 3;
constexpr uint32_t kLongitudeItem = 4;
// The key of the unit's own sources in its local lists.
constexpr DeviceKey kLocalDevice{0, 0};

bool HasBus() { return GetProductN2kLevel() != 0; }

// The list GPS values are read from; the mutex is held.
DataSources& GpsList(EventGenerator& generator) {
  return HasBus() ? generator.Devices().BusList() : LocalGpsSources();
}

}  // namespace

void GetComputedValue(DataValue& out, uint32_t data_id, uint8_t instance) {
  EventGenerator& generator = EventGenerator::Instance();
  MutexGuard guard(generator.TheMutex());
  out = generator.Devices().GetComputedValue(data_id, instance);
}

void GetSourceValue(DataValue& out, const DataSourceKey& key) {
  EventGenerator& generator = EventGenerator::Instance();
  MutexGuard guard(generator.TheMutex());
  // For the unit's own lists the key is rewritten to the all-zeros device and instance 0, so the
  // caller's device and instance do not affect the lookup there.
  const DataSourceKey local{kLocalDevice, key.data_id, 0};
  const bool bus_device = !(key.device == kNullDevice) && !(key.device == kLocalDevice);
  // Decided before the group is looked at. The same item with the null or all-zeros device goes on
  // to the switch. The nested call locks the mutex a second time, which its being recursive
  // allows.
  if (key.data_id == kWaterDistanceItem && bus_device) {
    GetComputedValue(out, key.data_id, key.instance);
    return;
  }
  DataSources& bus = generator.Devices().BusList();
  switch (DataItemGroup(key.data_id)) {
    case kSourceGps:
      if (HasBus()) {
        bus.GetSourceValue(out, key);
      } else {
        LocalGpsSources().GetSourceValue(out, local);
      }
      break;
    case kSourceWater:
      if (key.device == kLocalDevice) {
        generator.Live().DepthSources().GetSourceValue(out, local);
      } else {
        // The null device also comes here, since only the all-zeros device means the unit's own
        // input.
        bus.GetSourceValue(out, key);
      }
      break;
    case kSourceTemperature:
      generator.Live().TemperatureSources().GetSourceValue(out, local);
      break;
    case kSourceInternal:
      out = generator.Sensors().Values().GetValue(key.data_id, key.instance);
      break;
    case kSourceBusDevice:
      bus.GetSourceValue(out, key);
      break;
    default:
      GetComputedValue(out, key.data_id, key.instance);
      break;
  }
}

void GetPositionValue(PositionValue& out, const DataSourceKey& key, uint8_t& valid) {
  EventGenerator& generator = EventGenerator::Instance();
  MutexGuard guard(generator.TheMutex());
  DataSources& list = GpsList(generator);
  DataValue latitude, longitude;
  // Both halves are read under one guard, so the list cannot change between latitude and longitude
  // for code that honours the mutex.
  list.GetSourceValue(latitude, DataSourceKey{key.device, kLatitudeItem, key.instance});
  list.GetSourceValue(longitude, DataSourceKey{key.device, kLongitudeItem, key.instance});
  out.latitude = latitude.value;
  out.longitude = longitude.value;
  valid = latitude.valid;
}

DataSourceKey GetWaterTempSource() { return EventGenerator::Instance().Live().WaterTempSource(); }
