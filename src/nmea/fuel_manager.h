#pragma once
// The fuel computation: which bus devices report the fuel rate, fuel used,
// tank level and water speed of each location (0 port, 1 centre, 2
// starboard), the tank capacities, and once a second the fuel remaining,
// economy and range values (computed data items 49..60). Also the commands
// that the fuel pages send to the maker's fuel-flow devices.
//
// Guarded by the EventGenerator mutex; the caller holds it.

#include <cstdint>

#include "nmea/data/data_sources.h"
#include "nmea/data_source_key.h"
#include "nmea/data_value.h"

class FuelManager {
 public:
  static constexpr int32_t kLocations = 3;
  static constexpr int32_t kTanks = 4;
  // Commands of the fuel-added message (130837) and of the reset.
  static constexpr uint8_t kFuelAdded = 8;
  static constexpr uint8_t kRecalibrationVolume = 11;

  explicit FuelManager(DataSources* bus_list) : bus_(bus_list) {}

  // Decoder hooks: the device reports the fuel rate or fuel used of engine
  // `instance`, or the fuel level of tank `instance`; the location of the
  // instance takes the device as its source. An engine gateway does not
  // replace a fuel-flow sensor of the same instance.
  void SetEngineSource(const DeviceKey& key, uint8_t instance);
  void SetFlowSource(const DeviceKey& key, uint8_t instance);
  void SetTankSource(const DeviceKey& key, uint8_t instance);

  // The device whose water speed the computation uses (the null device when
  // none).
  const DeviceKey& SpeedSource() const { return speed_source_; }
  void SetSpeedSource(const DeviceKey& key) { speed_source_ = key; }
  // The flow device of a location; the null device out of range.
  DeviceKey GetFlowSource(int32_t location) const;

  // Tank slot 0..3 (slot = location of the tank) in US gallons, marked set.
  void StoreTankCapacity(int32_t tank, float gallons);
  float TankCapacity(int32_t tank) const;
  bool TankCapacitySet(int32_t tank) const;

  // The 1 s step: speeds, fuel remaining and economy per location.
  // `water_speed` is the unit's own water speed (knots), used while no bus
  // device is the speed source.
  void Compute(const DataValue& water_speed);
  // Computed items 49..60 of engine `instance` (per-engine items) or of the
  // vessel; a not-valid value of any other id.
  DataValue GetComputedValue(uint32_t data_id, uint8_t instance);

  // Commands to the flow devices. Volumes are sent in 0.1 L.
  // Fuel added to engine slot 0..2 (`command` 8, or 11 to recalibrate): 130837
  // with the command and the volume, then 130831 command 6 (1 for any other
  // command). Nothing without a flow device at the slot.
  void SendFuelAdded(int32_t slot, float gallons, uint8_t command);
  void SendCalibrationVolume(int32_t slot, float gallons, bool recalibrate);
  // Stores a tank capacity and, when `send`, gives it to the flow device
  // that keeps it (130837 command 1).
  void SetTankCapacity(int32_t tank, float gallons, bool send);
  // Every flow device: 130837 command 15 or 14, then 130831 command 9 or 8.
  void ResetFuelUsed(bool seasonal);
  // 130837 command 16 for slot 0..3, to its flow device or to all devices.
  void SendFlowCommand16(int32_t slot);

 private:
  struct Location {
    DeviceKey engine = kNullDevice;
    DeviceKey flow = kNullDevice;
    DeviceKey tank = kNullDevice;
    DataValue economy_water;
    DataValue economy_ground;
    DataValue remaining;
  };
  struct TankCapacitySlot {
    float gallons = 0.0f;
    uint8_t set = 0;
  };

  // The value of a device, not valid when the device or value is missing.
  DataValue DeviceValue(const DeviceKey& key, uint32_t data_id, uint8_t instance);
  uint8_t EngineInstance(int32_t location) const;
  uint8_t TankInstance(int32_t location) const;
  int32_t EngineLocation(uint8_t instance) const;
  // Sum over the locations of a source's value, valid with two sources.
  DataValue VesselSum(uint32_t data_id, bool of_flow);
  // Total fuel remaining, valid with two locations that have a source.
  DataValue TotalRemaining() const;
  void SendResetTo(const DeviceKey& device, uint8_t instance, bool seasonal);

  DataSources* bus_;
  DeviceKey speed_source_ = kNullDevice;
  Location locations_[kLocations];
  TankCapacitySlot capacities_[kTanks];
  DataValue water_speed_;
  DataValue ground_speed_;
};
