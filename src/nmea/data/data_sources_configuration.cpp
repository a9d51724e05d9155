// The boat's engines and tanks: the counts the bus configuration code gives,
// the devices that belong to one engine or one tank, and the location of
// such a device's instance.

#include <iterator>

#include "build_settings.h"
#include "nmea/data/data_sources.h"
#include "nmea/own_products.h"

namespace {

using build_settings::OwnProductRole;

constexpr uint32_t kOilFluid = 4;
constexpr uint32_t kFuelFluid = 0;

}  // namespace

int32_t DataSources::GetEngineCount() const {
  static constexpr int32_t kEngines[] = {1, 1, 2, 2, 3, 3};
  // The code is unsigned, so this one test covers each code past the table: the 6 of a new list
  // gives 0. Code 4 gives 3 engines here and 1 tank in GetTankCount.
  return configuration_code_ < std::size(kEngines) ? kEngines[configuration_code_] : 0;
}

int32_t DataSources::GetTankCount() const {
  static constexpr int32_t kTanks[] = {1, 2, 1, 2, 1, 3};
  return configuration_code_ < std::size(kTanks) ? kTanks[configuration_code_] : 0;
}

// A fluid-level sender's fluid is that of the first value it reported.
bool DataSources::IsPerEngineAt(int32_t index) const {
  const uint16_t code = GetProductCodeAt(index);
  if (::IsOwnProduct(code, OwnProductRole::kFuelFlowSensor) || ::IsOwnProduct(code, OwnProductRole::kEngineInterface)) {
    return true;
  }
  // A level sender's kind rests on its first value alone, so the answer can change when the
  // device's values do.
  return ::IsOwnProduct(code, OwnProductRole::kFluidLevelSender) &&
         FluidTypeOfDataItem(GetValueAt(index, 0).data_id) == kOilFluid;
}

bool DataSources::IsFuelTankAt(int32_t index) const {
  return ::IsOwnProduct(GetProductCodeAt(index), OwnProductRole::kFluidLevelSender) &&
         FluidTypeOfDataItem(GetValueAt(index, 0).data_id) == kFuelFluid;
}

int32_t DataSources::LocationCountAt(int32_t index) const {
  if (IsPerEngineAt(index)) return GetEngineCount();
  if (IsFuelTankAt(index)) return GetTankCount();
  // A count of 0 takes the default branch of InstanceToLocation, so the device has no location
  // whatever its instance.
  return 0;
}

int32_t DataSources::GetLocationAt(int32_t index) const {
  if (!Has(index)) return kNoLocation;
  return InstanceToLocation(LocationCountAt(index), GetInstanceAt(index));
}

// Instances are numbered from port without gaps, so the same instance means different places on
// different boats. Instance 1 is starboard with a count of 2 but centre with a count of 3, and a
// single engine is the centre one with instance 0. InstanceToLocation must stay the exact inverse.
uint8_t DataSources::LocationToInstance(int32_t count, int32_t location) {
  switch (count) {
    case 1:
      return location == kCentre ? 0 : 255;
    case 2:
      return location == kPort ? 0 : location == kStarboard ? 1 : 255;
    case 3:
      // The range is tested before the cast, as kNoLocation (4) would otherwise come out as
      // instance 4.
      return location >= kPort && location <= kStarboard ? static_cast<uint8_t>(location) : 255;
    default:
      return 255;
  }
}

int32_t DataSources::InstanceToLocation(int32_t count, uint8_t instance) {
  switch (count) {
    case 1:
      return instance == 0 ? kCentre : kNoLocation;
    case 2:
      return instance == 0 ? kPort : instance == 1 ? kStarboard : kNoLocation;
    case 3:
      return instance <= 2 ? static_cast<int32_t>(instance) : kNoLocation;
    default:
      return kNoLocation;
  }
}
