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

#include "foundation/ref_ptr.h"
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
  // The periodic work of one EventGenerator tick (without CAN only the
  // reprogramming step runs).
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

  // The listener of the replies of a device being reprogrammed; it counts
  // only with both callback and context, and may clear itself (or close its
  // page) from inside its call. Null clears it.
  void SetReprogramListener(ReprogramListener listener, void* context);
  // The context the listener was set with, null when none: a page that
  // closes clears only a listener it set itself.
  void* ReprogramContext() const { return reprogram_context_; }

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
  // Set while an image for the unit is being received: the manager then
  // takes only the reprogramming messages and runs only its reprogramming
  // step.
  uint8_t TransferActive() const { return transfer_active_; }
  // The Software Update page clears it when it leaves, and in its
  // reprogramming mode.
  void ClearTransferActive() { transfer_active_ = 0; }

  // ---- Receiving an image for the unit (read by the Software Update page) ----
  // A transfer with no new block for this long has failed.
  static constexpr uint32_t kStallMs = 25000;
  static constexpr int32_t kWindowBlocks = 32;
  static constexpr int32_t kBlockBytes = 128;
  static constexpr int32_t kReprogramTicks = 20;
  // Missing blocks are asked for on every 6th reprogramming step.
  static constexpr uint32_t kMissingBlockSteps = 6;

  uint8_t Receiving() const { return receiver_.receiving; }
  uint8_t TransferFailed() const { return receiver_.failed; }
  uint8_t FlashScreenShown() const { return receiver_.flash_screen_shown; }
  uint32_t BytesToProgram() const { return receiver_.bytes_to_program; }
  uint32_t WindowsCompleted() const { return receiver_.windows_completed; }
  uint16_t WindowBase() const { return receiver_.window_base; }
  uint32_t ImageLength() const { return receiver_.image_length; }
  uint16_t ImageChecksum() const { return receiver_.checksum; }
  uint8_t ImageFlag() const { return receiver_.flag; }
  // Bytes of the image buffer held (0 when none).
  uint32_t ImageBufferBytes() const { return receiver_.buffer_bytes; }
  // The operation flag handed to EventGenerator when a transfer ends; the
  // Software Update page loads it.
  uint8_t OperationFlagCopy() const { return operation_flag_copy_; }
  void SetOperationFlagCopy(uint8_t flag) { operation_flag_copy_ = flag; }

  // ---- Sending an image to a device of the maker (the Software Update page) ----
  // While sending is set, the queued blocks go out every 100 ms, in order;
  // a block the bus refuses stays queued with those after it.
  void SetSendTarget(uint16_t product_code, RefPtr<uint8_t> image, int32_t image_length);
  void SetSending(uint8_t on) { sender_.sending = on; }
  uint8_t Sending() const { return sender_.sending; }
  bool QueueBlock(uint32_t block) { return sender_.queue.Append(block); }
  void ClearSendQueue() { sender_.queue.Clear(); }
  int32_t QueuedBlocks() const { return sender_.queue.Count(); }
  uint32_t QueuedBlockAt(int32_t i) const { return sender_.queue.At(i); }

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
  void OnReprogramCommand(uint8_t source, uint16_t length, const uint8_t* data);
  void OnReprogramBlock(uint8_t source, uint16_t length, const uint8_t* data);
  void OnReprogramReply(uint32_t pgn, uint8_t source, uint16_t length, const uint8_t* data);
  void StoreWindow();
  void CompleteImage();
  void FailTransfer(const char* why);
  void AskForMissingBlocks();
  void SendQueuedBlocks();
  void ReprogramStep();
  // The flash-programming screen over whatever is shown, then the bytes to
  // program and the sound notice.
  void DrawFlashProgrammingStatus();

  // One block slot of the window.
  struct BlockSlot {
    uint8_t received = 0;
    uint16_t block = 0;
    uint8_t bytes[kBlockBytes] = {};
  };
  struct UpdateReceiver {
    uint8_t receiving = 0;
    uint8_t source = 255;  // the address the accepted command came from
    uint16_t product_code = 0;
    uint8_t header[3] = {};
    uint16_t checksum = 0;
    uint32_t image_length = 0;
    uint8_t flag = 0;
    RefPtr<uint8_t> image;
    uint32_t buffer_bytes = 0;
    uint16_t window_base = 0;
    uint16_t window_end = 0;
    BlockSlot slots[kWindowBlocks];
    uint32_t windows_completed = 0;
    uint8_t failed = 0;
    uint8_t flash_screen_shown = 0;
    uint32_t bytes_to_program = 0;
    uint32_t reply_period_counter = 0;
    uint32_t last_progress_ms = 0;
  };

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
  UpdateReceiver receiver_;
  struct UpdateSender {
    uint8_t sending = 0;
    uint16_t product_code = 0;
    RefPtr<uint8_t> image;
    int32_t image_length = 0;
    GrowableArray<uint32_t> queue;
  };
  UpdateSender sender_;
  Period reprogram_period_{kReprogramTicks, kReprogramTicks};
  uint8_t operation_flag_copy_ = 0;
  uint8_t update_notice_shown_ = 0;
  MailboxAddress own_mailbox_ = kNoMailbox;
  int16_t settings_[2] = {0, 0};
};
