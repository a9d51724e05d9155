#include "nmea/data/data_item_catalog.h"

#include "text/unit_texts.h"

namespace {

// By data id: source kind, unit category, field width, decimals.
constexpr DataItemInfo kCatalog[kDataItemCount] = {
    {kSourceGps, kUnitLength, 5, 0},                // 0 Altitude
    {kSourceGps, kUnitSpeed, 4, 2},                 // 1 Ground Speed
    {kSourceGps, kUnitPosition, 8, 0},              // 2 Position
    {kSourceGps, kUnitPosition, 8, 0},              // 3 Position
    {kSourceGps, kUnitPosition, 8, 0},              // 4 Position
    {kSourceGps, kUnitShortDistance, 4, 1},         // 5 Position Error
    {kSourceGps, kUnitHeadingReference, 3, 1},      // 6 Track
    {kSourceInternal, kUnitTemperature, 3, 1},      // 7 Internal Temp.
    {kSourceInternal, kUnitVoltage, 3, 1},          // 8 Thermistor Resistance
    {kSourceInternal, kUnitVoltage, 3, 1},          // 9 Voltage
    {kSourceWater, kUnitDepth, 4, 1},               // 10 Depth (first frequency)
    {kSourceWater, kUnitDepth, 4, 1},               // 11 Depth (second frequency)
    {kSourceWater, kUnitDistance, 4, 2},            // 12 Water Distance
    {kSourceWater, kUnitSpeed, 3, 1},               // 13 Water Speed
    {kSourceTemperature, kUnitTemperature, 3, 1},   // 14 Water Temp
    {kSourceTemperature, kUnitTemperature, 3, 1},   // 15 Temperature 2
    {kSourceTemperature, kUnitTemperature, 3, 1},   // 16 Temperature 3
    {kSourceBusDevice, kUnitEngineSpeed, 6, 0},     // 17 Engine RPM
    {kSourceBusDevice, kUnitPressure, 5, 2},        // 18 Boost Pressure
    {kSourceBusDevice, kUnitSignedPercent, 3, 0},   // 19 Engine Trim
    {kSourceBusDevice, kUnitPressure, 5, 2},        // 20 Oil Pressure
    {kSourceBusDevice, kUnitTemperature, 3, 1},     // 21 Oil Temp
    {kSourceBusDevice, kUnitTemperature, 3, 1},     // 22 Engine Temp
    {kSourceBusDevice, kUnitVoltage, 3, 1},         // 23 Alternator Voltage
    {kSourceBusDevice, kUnitFlow, 3, 1},            // 24 Fuel Rate
    {kSourceBusDevice, kUnitPercent, 3, 0},         // 25 Percent Engine Load
    {kSourceBusDevice, kUnitPercent, 3, 0},         // 26 Percent Engine Torque
    {kSourceBusDevice, kUnitHours, 6, 2},           // 27 Engine Hours
    {kSourceBusDevice, kUnitPressure, 5, 2},        // 28 Coolant Pressure
    {kSourceBusDevice, kUnitPressure, 5, 2},        // 29 Fuel Pressure
    {kSourceBusDevice, kUnitEngineSpeed, 6, 0},     // 30 Rated RPM
    {kSourceBusDevice, kUnitPercent, 3, 0},         // 31 Fuel Level
    {kSourceBusDevice, kUnitVolume, 3, 2},          // 32 Fuel Capacity
    {kSourceBusDevice, kUnitPercent, 3, 0},         // 33 Fresh Water Level
    {kSourceBusDevice, kUnitVolume, 3, 2},          // 34 Fresh Water Capacity
    {kSourceBusDevice, kUnitPercent, 3, 0},         // 35 Gray Water Level
    {kSourceBusDevice, kUnitVolume, 3, 2},          // 36 Gray Water Capacity
    {kSourceBusDevice, kUnitPercent, 3, 0},         // 37 Live Well Level
    {kSourceBusDevice, kUnitVolume, 3, 2},          // 38 Live Well Capacity
    {kSourceBusDevice, kUnitPercent, 3, 0},         // 39 Oil Level
    {kSourceBusDevice, kUnitVolume, 3, 2},          // 40 Oil Capacity
    {kSourceBusDevice, kUnitPercent, 3, 0},         // 41 Black Water Level
    {kSourceBusDevice, kUnitVolume, 3, 2},          // 42 Black Water Capacity
    {kSourceBusDevice, kUnitPercent, 3, 0},         // 43 Unknown Fluid Level
    {kSourceBusDevice, kUnitVolume, 3, 2},          // 44 Unknown Fluid Capacity
    {kSourceBusDevice, kUnitVolume, 3, 2},          // 45 Fuel Used
    {kSourceBusDevice, kUnitVolume, 3, 2},          // 46 Fuel Used : Trip
    {kSourceBusDevice, kUnitVolume, 3, 2},          // 47 Fuel Used : Seasonal
    {kSourceBusDevice, kUnitPlainNumber, 3, 2},     // 48 K-Value
    {kSourceFuelComputation, kUnitEconomy, 3, 2},   // 49 Fuel Economy: WTR
    {kSourceFuelComputation, kUnitEconomy, 3, 2},   // 50 Fuel Economy: GPS
    {kSourceFuelComputation, kUnitVolume, 3, 2},    // 51 Fuel Remaining
    {kSourceFuelComputation, kUnitDistance, 3, 2},  // 52 Fuel Range: WTR
    {kSourceFuelComputation, kUnitDistance, 3, 2},  // 53 Fuel Range: GPS
    {kSourceFuelComputation, kUnitVolume, 3, 2},    // 54 Vessel Fuel Used
    {kSourceFuelComputation, kUnitVolume, 3, 2},    // 55 Vessel Fuel Used : Trip
    {kSourceFuelComputation, kUnitVolume, 3, 2},    // 56 Vessel Fuel Used : Seasonal
    {kSourceFuelComputation, kUnitFlow, 3, 1},      // 57 Vessel Fuel Rate
    {kSourceFuelComputation, kUnitEconomy, 3, 2},   // 58 Vessel Economy: WTR
    {kSourceFuelComputation, kUnitEconomy, 3, 2},   // 59 Vessel Economy: GPS
    {kSourceFuelComputation, kUnitVolume, 3, 2},    // 60 Vessel Fuel Remaining
    {kSourceBusDevice, kUnitVoltage, 3, 1},         // 61 Voltage
    {kSourceBusDevice, kUnitCurrent, 3, 1},         // 62 Battery Current
    {kSourceBusDevice, kUnitTemperature, 3, 1},     // 63 Battery Case Temp
    {kSourceBusDevice, kUnitTemperature, 3, 1},     // 64 Water Temp
    {kSourceBusDevice, kUnitTemperature, 3, 1},     // 65 Air Temp
    {kSourceBusDevice, kUnitPressure, 5, 2},        // 66 Atmospheric Pressure
    {kSourceBusDevice, kUnitPressure, 5, 2},        // 67 Manifold Pressure
    {kSourceBusDevice, kUnitPressure, 5, 2},        // 68 Engine Barometric Pressure
    {kSourceBusDevice, kUnitTemperature, 3, 1},     // 69 Cylinder Temp
    {kSourceBusDevice, kUnitTemperature, 3, 1},     // 70 Intake Air Temp
    {kSourceBusDevice, kUnitTemperature, 3, 1},     // 71 Water Temp
    {kSourceBusDevice, kUnitTemperature, 3, 1},     // 72 Temperature
    {kSourceBusDevice, kUnitSpeed, 3, 1},           // 73 Water Speed
    {kSourceBusDevice, kUnitSpeed, 4, 2},           // 74 Ground Speed
    {kSourceBusDevice, kUnitSignedPercent, 3, 0},   // 75 Trim Tabs
    {kSourceBusDevice, kUnitSignedPercent, 3, 0},   // 76 PORT Trim Tab
    {kSourceBusDevice, kUnitSignedPercent, 3, 0},   // 77 STBD Trim Tab
};

// What every accessor answers for "no item".
constexpr DataItemInfo kNoItem = {kSourceNone, kUnitNone, 3, 1};

const DataItemInfo& RowOrNone(uint32_t id) { return id < kDataItemCount ? kCatalog[id] : kNoItem; }

}  // namespace

const DataItemInfo* FindDataItem(uint32_t id) { return id < kDataItemCount ? &kCatalog[id] : nullptr; }

int32_t DataItemGroup(uint32_t id) { return RowOrNone(id).group; }
int32_t DataItemUnitCategory(uint32_t id) { return RowOrNone(id).unit_category; }
uint8_t DataItemFieldWidth(uint32_t id) { return RowOrNone(id).field_width; }
uint8_t DataItemDecimals(uint32_t id) { return RowOrNone(id).decimals; }

int32_t DataItemSlotCount(uint32_t id) { return id >= 49 && id <= 51 ? 3 : 1; }

int32_t DataItemInstanceKind(uint32_t id) {
  switch (id) {
    case 17: case 18: case 19: case 20: case 21: case 22: case 23: case 24:
    case 25: case 26: case 27: case 28: case 29: case 30:  // engine data
    case 45: case 46: case 47:                             // fuel used
    case 49: case 50: case 51:                             // economy and fuel remaining
    case 67: case 68: case 69: case 70:                    // manifold to intake air
      return kPerEngineItem;
    case 31: case 32: case 39: case 40:  // fuel and oil level and capacity
      return kPerTankItem;
    default:
      return kSingleItem;
  }
}

void ComputedItemRange(int32_t source_kind, uint32_t* first, uint32_t* end) {
  if (source_kind != kSourceFuelComputation) return;
  *first = 49;
  *end = 61;
}
