/*
 * Writes test values straight into the bus list of the unit's device manager, where the getters
 * under test look them up. A write marks the list loaded, finds the device by key or adds it, then
 * overwrites the value with the same data id and instance or adds a new one. The mutex is held for
 * one value at a time, so a position goes in as two separate writes.
 */
#include "nmea/source_table_fixture.h"

#include "kernel/mutex.h"
#include "nmea/n2k/device_record.h"
#include "services/event_generator.h"

namespace overlay_test {

namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295;

int32_t DeviceIndex(DataSources& bus, const DeviceKey& device) {
  for (int32_t index = 0; index < bus.Count(); ++index) {
    if (bus.GetKeyAt(index) == device) return index;
  }
  bus.AddDevice(DeviceRecord(device));
  return bus.Count() - 1;
}

}  // namespace

void SourceTable::Set(const DeviceKey& device, const DataValue& value) {
  MutexGuard guard(EventGenerator::Instance().TheMutex());
  DataSources& bus = EventGenerator::Instance().Devices().BusList();
  bus.SetLoaded(1);
  int32_t index = DeviceIndex(bus, device);
  int32_t value_index = -1;
  if (bus.FindValueAt(index, value.data_id, value.instance, &value_index)) {
    bus.StoreValueAt(index, value_index, value);
  } else {
    bus.AddValueAt(index, value);
  }
}

void SourceTable::SetPosition(const DeviceKey& device, double latitude_degrees, double longitude_degrees,
                              bool valid) {
  // The list holds radians: 90 degrees is stored as about 1.5708.
  Set(device, DataValue(3, 0, valid ? 1 : 0, latitude_degrees * kRadiansPerDegree));
  Set(device, DataValue(4, 0, valid ? 1 : 0, longitude_degrees * kRadiansPerDegree));
}

}  // namespace overlay_test
