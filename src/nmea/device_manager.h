#pragma once
// The device manager: the unit's picture of the NMEA 2000 bus. It takes every
// received message (address claims, product information, the maker's own
// configuration and alarm reports, the data PGNs for the decoder), polls the
// devices it does not know well enough, sends the unit's depth and speed as
// a sensor once a second, and owns the bus device list, the fuel computation
// and the fluid alarm list.
//
// A member of EventGenerator: every entry runs under the EventGenerator
// mutex (the tick and the network callback hold it; the pages take it).

#include <cstdint>

#include "kernel/mailbox_address.h"
#include "nmea/data/data_sources.h"
#include "nmea/data_source_key.h"
#include "nmea/data_value.h"
#include "nmea/fluid_alarm_list.h"
#include "nmea/fuel_manager.h"
#include "nmea/growable_array.h"

class DeviceManager : private SourceListListener {
 public:
  // Tick periods (5 ms ticks).
  static constexpr int32_t kPollTicks = 60;
  static constexpr int32_t kSensorOutputTicks = 200;
  static constexpr int32_t kDeviceDataTicks = 200;
  static constexpr int32_t kExpiryTicks = 600;
  // A device that did not answer this many product-information polls is
  // no longer asked.
  static constexpr int32_t kMaxPolls = 6;

  // One device waiting for its product information.
  struct ProductPoll {
    uint8_t address = 255;
    uint8_t answered = 0;
    int32_t requests = 0;
    friend bool operator==(const ProductPoll&, const ProductPoll&) = default;
  };

  // The listener of reprogramming replies from other devices.
  using ReprogramListener = void (*)(uint32_t pgn, uint8_t source, uint16_t length, const uint8_t* data,
                                     void* context);

  DeviceManager();
  DeviceManager(const DeviceManager&) = delete;
  DeviceManager& operator=(const DeviceManager&) = delete;

  // When the settings store is ready, under the EventGenerator mutex: the
  // sonar's source device, the stored bus list (each device polled and in
  // the address map), the own mailbox and the settings pair.
  void Init(const MailboxAddress& own_mailbox, const int16_t settings[2]);
  // The periodic work of one EventGenerator tick (only while CAN is
  // enabled).
  void OnTick();
  // One completed message from the bus (PDU1 PGNs without their destination;
  // `own_address` 255 while the unit has none).
  void OnN2kMessage(uint32_t pgn, uint8_t source, uint8_t own_address, uint16_t length, const uint8_t* data);

  // Adds the distance run at a bus device's water speed (knots) since the
  // last report and stores it (settings item 13).
  void AddWaterDistance(float knots);
  // Computed item 12: the distance in nautical miles.
  DataValue GetWaterDistance() const;
  double WaterDistance() const { return water_distance_; }
  // The live data's reset and load set it.
  void SetWaterDistance(double distance) { water_distance_ = distance; }
  // Computed items 12 and 49..60.
  DataValue GetComputedValue(uint32_t data_id, uint8_t instance);

  // Kept for the reprogramming of bus devices (the listener gets the replies
  // of other devices while it is set); null clears it.
  void SetReprogramListener(ReprogramListener listener, void* context);

  DataSources& BusList() { return bus_list_; }
  FuelManager& Fuel() { return fuel_; }
  FluidAlarmList& FluidAlarms() { return fluid_alarms_; }

  // The key the address map holds for a bus address (the null device when
  // none).
  DeviceKey KeyAtAddress(uint8_t address) const;
  // Poll lists and flags, for the pages and for inspection.
  int32_t ProductPollCount() const { return product_polls_.Count(); }
  ProductPoll ProductPollAt(int32_t i) const { return product_polls_.At(i); }
  int32_t ClaimPollCount() const { return claim_polls_.Count(); }
  uint32_t ClaimPollAt(int32_t i) const { return claim_polls_.At(i); }
  int32_t VersionedCount() const { return versioned_.Count(); }
  // The mode a GPS receiver reported (bits 4..5 of its mode report).
  uint8_t GpsMode() const { return gps_mode_; }
  uint8_t GpsRequestFlag() const { return gps_request_; }
  // Set when a bus configuration report changed the code or a capacity.
  uint8_t ConfigurationChanged() const { return configuration_changed_; }
  void ClearConfigurationChanged() { configuration_changed_ = 0; }
  // Set while a reprogramming transfer runs (none yet).
  uint8_t TransferActive() const { return transfer_active_; }

 private:
  // A countdown of ticks that fires and reloads.
  struct Period {
    int32_t ticks;
    int32_t left;
    bool Step() {
      if (--left > 0) return false;
      left = ticks;
      return true;
    }
  };

  // SourceListListener: the expiry step's notices.
  void OnDeviceSilent(const DeviceKey& key) override;
  void OnDeviceRemoved(const DeviceKey& key) override;

  // device_manager_messages.cpp
  void OnAddressClaim(uint8_t source, uint16_t length, const uint8_t* data);
  void OnProductInformation(uint32_t pgn, uint8_t source, uint16_t length, const uint8_t* data);
  void OnSetSerialNumber(uint8_t source, uint8_t own_address, uint16_t length, const uint8_t* data);
  void OnGpsMode(uint16_t length, const uint8_t* data);
  void OnBusConfiguration(uint8_t source, uint16_t length, const uint8_t* data);
  void OnFluidAlarms(uint8_t source, uint16_t length, const uint8_t* data);
  void OnFluidAlarmsAcknowledged();
  void OnDataMessage(uint32_t pgn, uint8_t source, uint16_t length, const uint8_t* data);
  // The record index of the device the address map knows at `address`, -1
  // when the map or the list does not know it.
  int32_t MappedDevice(uint8_t address);

  // device_manager_tick.cpp
  void SensorOutput();
  void PollProductInformation();
  void PollAddressClaim();
  void RequestGpsData();

  // device_manager_reprogram.cpp: the reprogramming of bus devices.
  void OnReprogramMessage(uint32_t pgn, uint8_t source, uint16_t length, const uint8_t* data);
  void ReprogramStep();

  void SetKeyAtAddress(uint8_t address, const DeviceKey& key);
  void AddProductPoll(uint8_t address);
  void AddClaimPoll(uint8_t address);

  DataSources bus_list_;
  FuelManager fuel_{&bus_list_};
  FluidAlarmList fluid_alarms_{&bus_list_};
  ReprogramListener reprogram_listener_ = nullptr;
  void* reprogram_context_ = nullptr;
  // The key of each bus address: group address >> 5, entry address & 31.
  GrowableArray<DeviceKey> address_map_[8];
  GrowableArray<ProductPoll> product_polls_;
  GrowableArray<uint32_t> claim_polls_;
  // Addresses asked for their claim and not heard claiming since.
  GrowableArray<uint32_t> claims_asked_;
  GrowableArray<uint32_t> versioned_;
  int32_t poll_index_ = 0;
  double water_distance_ = 0.0;
  uint32_t water_distance_ms_ = 0;
  uint8_t water_distance_started_ = 0;
  DeviceKey sonar_device_ = kNullDevice;
  Period product_poll_period_{kPollTicks, kPollTicks};
  Period claim_poll_period_{kPollTicks, kPollTicks};
  Period sensor_period_{kSensorOutputTicks, kSensorOutputTicks};
  Period device_data_period_{kDeviceDataTicks, kDeviceDataTicks};
  Period expiry_period_{kExpiryTicks, kExpiryTicks};
  int32_t start_ticks_ = 0;
  uint8_t claim_request_done_ = 0;
  uint8_t configuration_request_done_ = 0;
  uint8_t gps_request_ = 0;
  uint8_t gps_mode_ = 0;
  uint8_t configuration_changed_ = 0;
  uint8_t transfer_active_ = 0;
  MailboxAddress own_mailbox_ = kNoMailbox;
  int16_t settings_[2] = {0, 0};
};
