/*
 * Keeps the tables that tie bus addresses to devices, the poll lists filled from them, and the
 * distance run through the water. Init loads the stored devices into the map and the product
 * polls; after that the bus list's silent and removed notices restart or withdraw polls. Water
 * speed reports are integrated over time into one running distance, which is saved as it grows and
 * read back as a computed value.
 */
#include "nmea/device_manager.h"

#include "kernel/clock.h"
#include "nmea/source_config.h"
#include "services/event_generator.h"
#include "services/live_data_settings.h"
#include "sonar/sonar.h"

namespace {

constexpr uint32_t kWaterDistanceItem = 12;
// A water speed report later than this (ms) after the last one starts a new
// leg of the distance instead of adding the time between.
constexpr uint32_t kWaterDistanceGapMs = 5000;
constexpr double kMsPerHour = 3600000.0;

}  // namespace

DeviceManager::DeviceManager() {
  bus_list_.SetListener(this);
  // Each group gets the null device as its fill value, the key that KeyAtAddress reports for an
  // address without a device.
  for (GrowableArray<DeviceKey>& group : address_map_) group = GrowableArray<DeviceKey>(kNullDevice);
}

void DeviceManager::Init(const MailboxAddress& own_mailbox, const int16_t settings[2]) {
  Sonar::Instance().GetSourceDevice(&sonar_device_);
  LoadSourceConfig(bus_list_, kBusSourceKind);
  for (int32_t i = 0; i < bus_list_.Count(); ++i) {
    DeviceKey key = bus_list_.GetKeyAt(i);
    AddProductPoll(key.address);
    SetKeyAtAddress(key.address, key);
  }
  own_mailbox_ = own_mailbox;
  settings_[0] = settings[0];
  settings_[1] = settings[1];
}

// Address 70 is group 2 (70 >> 5), entry 6 (70 & 31).
DeviceKey DeviceManager::KeyAtAddress(uint8_t address) const { return address_map_[address >> 5].At(address & 31); }

void DeviceManager::SetKeyAtAddress(uint8_t address, const DeviceKey& key) {
  if (DeviceKey* slot = address_map_[address >> 5].Slot(address & 31)) *slot = key;
}

void DeviceManager::AddProductPoll(uint8_t address) {
  for (int32_t i = 0; i < product_polls_.Count(); ++i) {
    if (product_polls_.At(i).address == address) return;
  }
  ProductPoll poll;
  poll.address = address;
  product_polls_.Append(poll);
}

void DeviceManager::AddClaimPoll(uint8_t address) {
  // An address already asked and not heard since is not queued again; its claim takes it off both
  // lists.
  if (claim_polls_.IndexOf(address) >= 0 || claims_asked_.IndexOf(address) >= 0) return;
  claim_polls_.Append(address);
}

void DeviceManager::OnDeviceSilent(const DeviceKey& key) {
  // The poll list keeps a device it gave up on out until now.
  for (int32_t i = 0; i < product_polls_.Count(); ++i) {
    if (product_polls_.At(i).address != key.address) continue;
    *product_polls_.Slot(i) = ProductPoll{key.address, 0, 0};
    return;
  }
  AddProductPoll(key.address);
}

void DeviceManager::OnDeviceRemoved(const DeviceKey& key) {
  // Another device may have claimed the address meanwhile, so the slot is emptied only while it
  // still holds the removed key.
  if (KeyAtAddress(key.address) == key) SetKeyAtAddress(key.address, kNullDevice);
  for (int32_t i = 0; i < product_polls_.Count(); ++i) {
    // Stepping back makes the loop check the entry that moves into the freed place.
    if (product_polls_.At(i).address == key.address) product_polls_.RemoveAt(i--);
  }
  claim_polls_.RemoveAt(claim_polls_.IndexOf(key.address));
}

void DeviceManager::AddWaterDistance(float knots) {
  const uint32_t now = SystemClock().NowMs();
  // Unsigned subtraction gives the right interval even when the millisecond counter wraps.
  const uint32_t elapsed = now - water_distance_ms_;
  const bool counting = water_distance_started_ && elapsed <= kWaterDistanceGapMs;
  water_distance_ms_ = now;
  water_distance_started_ = 1;
  if (!counting) return;
  const double hours = elapsed / kMsPerHour;
  const int16_t calibration = EventGenerator::Instance().Live().SpeedCalibration();
  // Knots times hours is nautical miles, and the calibration is a percentage on top: 10 knots for
  // 1000 ms at +5 adds about 0.0029.
  water_distance_ += knots * hours * (100 + calibration) / 100.0;
  SaveWaterDistance(water_distance_);
}

DataValue DeviceManager::GetWaterDistance() const {
  // The started flag serves as the valid flag, so the value is valid from the first report on,
  // although that report only sets the start time.
  return DataValue(kWaterDistanceItem, 0, water_distance_started_, water_distance_);
}

DataValue DeviceManager::GetComputedValue(uint32_t data_id, uint8_t instance) {
  if (data_id == kWaterDistanceItem) {
    DataValue distance = GetWaterDistance();
    distance.instance = instance;
    return distance;
  }
  return fuel_.GetComputedValue(data_id, instance);
}

void DeviceManager::SetReprogramListener(ReprogramListener listener, void* context) {
  reprogram_listener_ = listener;
  reprogram_context_ = context;
}
