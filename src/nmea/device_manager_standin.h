#pragma once
// The NMEA 2000 device manager as the EventGenerator tick drives it: it gets
// every completed bus message and a step on every tick, and holds the bus
// device list that the decoder fills. Keeping the devices and the fuel
// computation comes with the device manager itself; until then those calls
// have nothing to do.

#include <cstdint>

#include "kernel/mailbox_address.h"
#include "nmea/data/data_sources.h"
#include "nmea/data_source_key.h"

// The fuel computation as the decoder feeds it: which devices report the
// fuel rate, fuel used, tank level and water speed.
class FuelManager {
 public:
  // The device reports the fuel rate, fuel used or tank level of the engine
  // or tank `instance`.
  void SetEngineSource(const DeviceKey&, uint8_t) {}
  void SetFlowSource(const DeviceKey&, uint8_t) {}
  void SetTankSource(const DeviceKey&, uint8_t) {}

  // The device whose water speed the computation uses (the null device when
  // none).
  const DeviceKey& SpeedSource() const { return speed_source_; }
  void SetSpeedSource(const DeviceKey& key) { speed_source_ = key; }

 private:
  DeviceKey speed_source_ = kNullDevice;
};

class DeviceManager {
 public:
  // Keeps the EventGenerator mailbox for the manager's own timers and mails.
  void Init(const MailboxAddress& own_mailbox) { own_mailbox_ = own_mailbox; }
  // The periodic work of one tick, with the EventGenerator mutex held.
  void OnTick() {}
  // One completed message from the bus.
  void OnN2kMessage(uint32_t, uint8_t, uint8_t, uint16_t, const uint8_t*) {}
  // Adds the distance run at this water speed (knots) since the last call.
  void AddWaterDistance(float) {}
  // The distance integrated from the bus's water-speed reports (speed unit
  // x hours); the live data's reset sets it to 0.
  float WaterDistance() const { return water_distance_; }
  void SetWaterDistance(float distance) { water_distance_ = distance; }

  DataSources& BusList() { return bus_list_; }
  FuelManager& Fuel() { return fuel_; }

 private:
  DataSources bus_list_;
  FuelManager fuel_;
  float water_distance_ = 0.0f;
  MailboxAddress own_mailbox_ = kNoMailbox;
};
