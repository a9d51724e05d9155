/*
 * Turns the readings of bus devices into fuel remaining, economy and range, and sends fuel
 * commands to the flow devices. The source setters record which device serves each location;
 * Compute then reads those devices through DeviceValue and stores the two speeds and the results
 * per location. GetComputedValue hands out the stored results, but works out ranges and vessel
 * sums when asked, so Compute must have run before its answers mean anything. The commands go to
 * the same recorded flow devices, except for the broadcast form of SendFlowCommand16.
 */
#include "nmea/fuel_manager.h"

#include "build_settings.h"
#include "nmea/n2k/n2k_senders.h"
#include "nmea/own_products.h"

namespace {

using build_settings::OwnProductRole;

// Data ids read and computed here.
constexpr uint32_t kSpeedOverGround = 1;
constexpr uint32_t kFuelRate = 24;
constexpr uint32_t kFuelLevel = 31;
// The three used items and the three vessel used items below must stay in the same order without
// gaps: GetComputedValue maps one range to the other by offset.
constexpr uint32_t kFuelUsed = 45;
constexpr uint32_t kFuelUsedTrip = 46;
constexpr uint32_t kFuelUsedSeasonal = 47;
constexpr uint32_t kBusWaterSpeed = 73;
constexpr uint32_t kEconomyWater = 49;
constexpr uint32_t kEconomyGround = 50;
constexpr uint32_t kRemaining = 51;
constexpr uint32_t kRangeWater = 52;
constexpr uint32_t kRangeGround = 53;
constexpr uint32_t kVesselFuelUsed = 54;
constexpr uint32_t kVesselFuelUsedTrip = 55;
constexpr uint32_t kVesselFuelUsedSeasonal = 56;
constexpr uint32_t kVesselFuelRate = 57;
constexpr uint32_t kVesselEconomyWater = 58;
constexpr uint32_t kVesselEconomyGround = 59;
constexpr uint32_t kVesselRemaining = 60;

// US gallons to the 0.1 L of the fuel messages, truncated.
uint16_t TenthsOfLitre(float gallons) { return static_cast<uint16_t>(gallons * 10000 * 0.0037854117891); }

// All bits set marks a field as not given, so a command changes only what it names.
constexpr uint16_t kNoVolume = 0xFFFF;
constexpr uint8_t kNoByte = 0xFF;
constexpr uint8_t kNoNibble = 0xF;
constexpr uint8_t kAllDevices = 255;
constexpr uint8_t kNoInstance = 127;

constexpr uint8_t kSetValues = 1;
constexpr uint8_t kFuelDeviceAdded = 6;
constexpr uint8_t kFlowResetTrip = 14;
constexpr uint8_t kFlowResetSeasonal = 15;
constexpr uint8_t kDeviceResetTrip = 8;
constexpr uint8_t kDeviceResetSeasonal = 9;
constexpr uint8_t kFlowConfirm = 16;
constexpr uint32_t kOneEngineTwoTanks = 1;

// 130837 with only the command, instance and the given volumes set.
void SendFlow(const DeviceKey& to, uint8_t command, uint8_t instance, uint16_t capacity1, uint16_t capacity2,
              uint16_t volume) {
  N2kSendFuelFlowCommand(to.address, command, instance, capacity1, capacity2, volume, kNoByte, kNoNibble, kNoNibble,
                         kNoByte, kNoByte);
}

// 130831 with only the command, instance and the volume set.
void SendFuelDevice(const DeviceKey& to, uint8_t command, uint8_t instance, uint16_t volume) {
  N2kSendFuelDeviceCommand(to.address, command, instance, 0x7FFF, volume, kNoVolume, kNoByte, kNoNibble, kNoByte,
                           kNoNibble, kNoNibble, kNoByte, kNoByte);
}

// The value is kept even when `valid` is false, so code that adds up values without testing the
// flag still sees it.
DataValue Computed(uint32_t data_id, uint8_t instance, bool valid, double value) {
  return DataValue(data_id, instance, valid ? 1 : 0, value);
}

// Speed over rate; 0 when the rate is 0.
double EconomyOf(double speed, double rate) { return rate == 0.0 ? 0.0 : speed / rate; }

}  // namespace

// Looks the device up by key on each call, because its index in the bus list is not stored
// anywhere here. A missing device or value leaves the initial result: not valid, 0.0.
DataValue FuelManager::DeviceValue(const DeviceKey& key, uint32_t data_id, uint8_t instance) {
  DataValue value(data_id, instance, 0, 0.0);
  int32_t index = 255;
  int32_t value_index = -1;
  int32_t found = bus_->FindDevice(key, &index);
  if (found == DataSources::kFoundByAddress || found == DataSources::kFoundByScan) {
    if (bus_->FindValueAt(index, data_id, instance, &value_index)) value = bus_->GetValueAt(index, value_index);
  }
  return value;
}

// The mapping takes the current engine count, so it is worked out at each use and no instance is
// stored with a location.
uint8_t FuelManager::EngineInstance(int32_t location) const {
  return DataSources::LocationToInstance(bus_->GetEngineCount(), location);
}

uint8_t FuelManager::TankInstance(int32_t location) const {
  return DataSources::LocationToInstance(bus_->GetTankCount(), location);
}

// A result of kLocations or more means that the instance has no slot here; callers test for that
// before indexing.
int32_t FuelManager::EngineLocation(uint8_t instance) const {
  return DataSources::InstanceToLocation(bus_->GetEngineCount(), instance);
}

void FuelManager::SetEngineSource(const DeviceKey& key, uint8_t instance) {
  int32_t location = EngineLocation(instance);
  if (location < kLocations) locations_[location].engine = key;
}

void FuelManager::SetFlowSource(const DeviceKey& key, uint8_t instance) {
  int32_t location = EngineLocation(instance);
  if (location >= kLocations) return;
  int32_t index = 255;
  int32_t found = bus_->FindDevice(key, &index);
  // Only a gateway has to give way. A fuel-flow sensor skips the search below and replaces
  // whatever source the location had.
  bool gateway = (found == DataSources::kFoundByAddress || found == DataSources::kFoundByScan) &&
                 IsOwnProduct(bus_->GetProductCodeAt(index), OwnProductRole::kEngineGateway);
  if (gateway) {
    const uint16_t sensor = build_settings::OwnProductCode(OwnProductRole::kFuelFlowSensor);
    // Searches the bus list, not the recorded source, so the sensor takes precedence as soon as it
    // is listed, even before it has reported through this hook.
    for (int32_t i = 0; i < bus_->Count(); ++i) {
      if (bus_->GetProductCodeAt(i) == sensor && bus_->GetInstanceAt(i) == instance) return;
    }
  }
  locations_[location].flow = key;
}

void FuelManager::SetTankSource(const DeviceKey& key, uint8_t instance) {
  int32_t location = DataSources::InstanceToLocation(bus_->GetTankCount(), instance);
  if (location < kLocations) locations_[location].tank = key;
}

DeviceKey FuelManager::GetFlowSource(int32_t location) const {
  return location >= 0 && location < kLocations ? locations_[location].flow : kNullDevice;
}

void FuelManager::StoreTankCapacity(int32_t tank, float gallons) {
  if (tank < 0 || tank >= kTanks) return;
  capacities_[tank].gallons = gallons;
  // Tells a stored capacity of 0 from one that was never stored; TankCapacity returns 0 for both.
  capacities_[tank].set = 1;
}

float FuelManager::TankCapacity(int32_t tank) const {
  return tank >= 0 && tank < kTanks ? capacities_[tank].gallons : 0.0f;
}

bool FuelManager::TankCapacitySet(int32_t tank) const { return tank >= 0 && tank < kTanks && capacities_[tank].set; }

// The speeds come first because the economies in the loop below use them. They are also kept for
// the vessel economies that GetComputedValue works out later.
void FuelManager::Compute(const DataValue& water_speed) {
  // Once a speed source is set there is no fallback: if that device is missing, the water speed is
  // not valid, whatever the unit itself measured.
  water_speed_ = speed_source_ == kNullDevice ? water_speed : DeviceValue(speed_source_, kBusWaterSpeed, 0);
  ground_speed_ = DataValue(kSpeedOverGround);
  const uint16_t gps = build_settings::OwnProductCode(OwnProductRole::kGpsReceiver);
  // The first GPS receiver of the own products in list order decides, and the search ends there
  // even if it has no speed. Without one, the empty value set above stays.
  for (int32_t i = 0; i < bus_->Count(); ++i) {
    if (bus_->GetProductCodeAt(i) != gps) continue;
    ground_speed_ = DeviceValue(bus_->GetKeyAt(i), kSpeedOverGround, 0);
    break;
  }
  for (int32_t l = 0; l < kLocations; ++l) {
    Location& at = locations_[l];
    const uint8_t engine = EngineInstance(l);
    const bool has_engine = !(at.engine == kNullDevice);
    DataValue rate = DeviceValue(at.engine, kFuelRate, engine);
    // Validity follows the engine source and the speed. A speed of 20 at a rate of 8 gives 2.5; a
    // missing rate reads 0, for which EconomyOf gives 0 instead of dividing.
    at.economy_water = Computed(kEconomyWater, engine, has_engine && water_speed_.valid,
                                EconomyOf(water_speed_.value, rate.value));
    at.economy_ground = Computed(kEconomyGround, engine, has_engine && ground_speed_.valid,
                                 EconomyOf(ground_speed_.value, rate.value));
    // A location takes the capacity of the tank slot with the same number.
    const double capacity = capacities_[l].gallons;
    // A flow device takes precedence over a tank sensor. With a capacity of 100 and 35 used, 65
    // remain.
    if (!(at.flow == kNullDevice)) {
      DataValue used = DeviceValue(at.flow, kFuelUsed, engine);
      at.remaining = Computed(kRemaining, engine, used.valid, capacity - used.value);
    } else if (!(at.tank == kNullDevice)) {
      DataValue level = DeviceValue(at.tank, kFuelLevel, TankInstance(l));
      // The level is a percentage: 25 with a capacity of 80 gives 20.
      at.remaining = Computed(kRemaining, engine, level.valid, level.value * 0.01 * capacity);
    } else {
      // Without a source the full capacity is stored but marked not valid; TotalRemaining adds the
      // value without testing that mark.
      at.remaining = Computed(kRemaining, engine, false, capacity);
    }
  }
}

// Validity counts the assigned sources, not the valid readings. Rates of 5 and 7 give a valid 12;
// a single engine at 5 gives 5, not valid. A source without a valid reading counts but adds
// nothing.
DataValue FuelManager::VesselSum(uint32_t data_id, bool of_flow) {
  double sum = 0.0;
  int32_t sources = 0;
  for (int32_t l = 0; l < kLocations; ++l) {
    const DeviceKey& source = of_flow ? locations_[l].flow : locations_[l].engine;
    if (source == kNullDevice) continue;
    ++sources;
    DataValue value = DeviceValue(source, data_id, EngineInstance(l));
    if (value.valid) sum += value.value;
  }
  return DataValue(data_id, 0, sources >= 2 ? 1 : 0, sum);
}

DataValue FuelManager::TotalRemaining() const {
  double sum = 0.0;
  int32_t sources = 0;
  for (const Location& at : locations_) {
    sum += at.remaining.value;
    // A location with both a flow device and a tank sensor counts once.
    if (!(at.flow == kNullDevice) || !(at.tank == kNullDevice)) ++sources;
  }
  return DataValue(kVesselRemaining, 0, sources >= 2 ? 1 : 0, sum);
}

DataValue FuelManager::GetComputedValue(uint32_t data_id, uint8_t instance) {
  const int32_t location = EngineLocation(instance);
  const bool located = location < kLocations;
  // The reference needs some slot to bind to, so an instance without a location gets slot 0; the
  // cases below test `located` before they read it.
  const Location& at = locations_[located ? location : 0];
  DataValue result(data_id, instance, 0, 0.0);
  switch (data_id) {
    case kEconomyWater:
    case kEconomyGround:
    case kRemaining:
      if (located) {
        result = data_id == kEconomyWater ? at.economy_water : data_id == kEconomyGround ? at.economy_ground
                                                                                           : at.remaining;
      }
      break;
    case kRangeWater:
    case kRangeGround: {
      if (!located) break;
      const DataValue& economy = data_id == kRangeWater ? at.economy_water : at.economy_ground;
      // Range combines the economy of this one engine with the fuel of the whole vessel: 2.5 times
      // a total of 120 gives 300. Both parts must be valid.
      DataValue total = TotalRemaining();
      result = Computed(data_id, instance, economy.valid && total.valid, economy.value * total.value);
      break;
    }
    case kVesselFuelUsed:
    case kVesselFuelUsedTrip:
    case kVesselFuelUsedSeasonal:
      // Item 55 minus 54 is 1, which selects item 46, the trip amount.
      result = VesselSum(kFuelUsed + (data_id - kVesselFuelUsed), true);
      break;
    case kVesselFuelRate:
      result = VesselSum(kFuelRate, false);
      break;
    case kVesselEconomyWater:
    case kVesselEconomyGround: {
      DataValue rate = VesselSum(kFuelRate, false);
      // The speed dates from the last Compute, while the rate is summed from the bus list now.
      const DataValue& speed = data_id == kVesselEconomyWater ? water_speed_ : ground_speed_;
      result = Computed(data_id, instance, rate.valid && speed.valid, EconomyOf(speed.value, rate.value));
      break;
    }
    case kVesselRemaining:
      result = TotalRemaining();
      break;
    default:
      break;
  }
  // VesselSum labels its result with the source item and instance 0, so both are set again to what
  // the caller asked for.
  result.data_id = data_id;
  result.instance = instance;
  return result;
}

void FuelManager::SendFuelAdded(int32_t slot, float gallons, uint8_t command) {
  if (slot < 0 || slot >= kLocations || locations_[slot].flow == kNullDevice) return;
  const DeviceKey& device = locations_[slot].flow;
  // Converted once, so both messages carry the same volume.
  const uint16_t volume = TenthsOfLitre(gallons);
  const uint8_t instance = EngineInstance(slot);
  SendFlow(device, command, instance, kNoVolume, kNoVolume, volume);
  const bool added = command == kFuelAdded || command == kRecalibrationVolume;
  SendFuelDevice(device, added ? kFuelDeviceAdded : kSetValues, instance, volume);
}

void FuelManager::SendCalibrationVolume(int32_t slot, float gallons, bool recalibrate) {
  SendFuelAdded(slot, gallons, recalibrate ? kRecalibrationVolume : kFuelAdded);
}

void FuelManager::SetTankCapacity(int32_t tank, float gallons, bool send) {
  // The capacity is kept even when nothing is sent; StoreTankCapacity checks the slot itself.
  StoreTankCapacity(tank, gallons);
  if (!send || tank < 0 || tank >= kTanks) return;
  const uint16_t capacity = TenthsOfLitre(gallons);
  uint16_t first = kNoVolume;
  uint16_t second = kNoVolume;
  int32_t location = DataSources::kCentre;
  // With one engine and two tanks, the centre flow device keeps both capacities. For tank 2 at 50
  // gallons, `first` stays not given and `second` becomes 1892; the other slots fill `first`.
  if (bus_->ConfigurationCode() == kOneEngineTwoTanks) {
    (tank == 2 ? second : first) = capacity;
  } else {
    first = capacity;
    // With several tanks the slot is also the location. Tank 3 has no location, so it is stored
    // above but not sent.
    if (bus_->GetTankCount() > 1) location = tank;
  }
  if (location >= kLocations || locations_[location].flow == kNullDevice) return;
  SendFlow(locations_[location].flow, kSetValues, TankInstance(location), first, second, kNoVolume);
}

void FuelManager::SendResetTo(const DeviceKey& device, uint8_t instance, bool seasonal) {
  SendFlow(device, seasonal ? kFlowResetSeasonal : kFlowResetTrip, instance, kNoVolume, kNoVolume, kNoVolume);
  SendFuelDevice(device, seasonal ? kDeviceResetSeasonal : kDeviceResetTrip, instance, kNoVolume);
}

void FuelManager::ResetFuelUsed(bool seasonal) {
  for (int32_t l = 0; l < kLocations; ++l) {
    // Every location is addressed with its own engine instance, so a device that serves two
    // engines gets a reset for each.
    if (!(locations_[l].flow == kNullDevice)) SendResetTo(locations_[l].flow, EngineInstance(l), seasonal);
  }
}

void FuelManager::SendFlowCommand16(int32_t slot) {
  // Otherwise one broadcast covers everything and `slot` is ignored, even if it is out of range.
  const bool per_tank = bus_->GetTankCount() > 1 && bus_->ConfigurationCode() != kOneEngineTwoTanks;
  if (!per_tank) {
    // SendFlow uses only the address of the key, so the other part has no effect on the message.
    SendFlow(DeviceKey{0xFFFFFFFF, kAllDevices}, kFlowConfirm, kNoInstance, kNoVolume, kNoVolume, kNoVolume);
    return;
  }
  if (slot < 0 || slot >= kLocations || locations_[slot].flow == kNullDevice) return;
  SendFlow(locations_[slot].flow, kFlowConfirm, TankInstance(slot), kNoVolume, kNoVolume, kNoVolume);
}
