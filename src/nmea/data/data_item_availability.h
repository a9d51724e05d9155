#pragma once
// Whether a data item may be offered for selection on this unit: some items
// need hardware the emulated model may lack, some only make sense on one
// page.

#include <cstdint>

// The calling page's code: the Overlay Data Shown page passes 1, the Data
// Viewer its own layout code.
constexpr int32_t kOverlayDataContext = 1;

// The sensor-items flag: while it is set the internal temperature and the
// thermistor (items 7 and 8) are offered. 0 at start; the Internal System
// Information page's switch sets it.
uint8_t SensorItemsFlag();
void SetSensorItemsFlag(uint8_t on);

// What the rules ask of the unit. The speed input is read through a function
// because only items 12 and 13 need it, under the EventGenerator mutex.
struct ItemAvailabilityInputs {
  uint8_t sensor_items;
  uint32_t voltage_input;       // 0: none
  uint32_t sonar_frequencies;
  uint32_t temperature_inputs;
  uint32_t (*speed_input)();    // 0: none
};

// The rules in order; the first that matches decides.
bool DataItemAvailableOn(uint32_t id, int32_t context, const ItemAvailabilityInputs& unit);

// The same for the emulated model and the flag as they stand.
bool DataItemAvailable(uint32_t id, int32_t context);
