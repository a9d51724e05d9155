/*
 * Decides item availability by a fixed switch on the id; DataItemAvailable fills in the unit's
 * present inputs and leaves the decision to DataItemAvailableOn, which can also be given made-up
 * inputs.
 */
#include "nmea/data/data_item_availability.h"

#include "kernel/mutex.h"
#include "services/event_generator.h"
#include "services/product_identity.h"

namespace {

uint8_t g_sensor_items = 0;

// The speed input belongs to the live data the EventGenerator mutex guards.
uint32_t SpeedInputOfUnit() {
  // The guard is held until the return value has been read.
  MutexGuard guard(EventGenerator::Instance().TheMutex());
  return GetSpeedInputPresent();
}

}  // namespace

uint8_t SensorItemsFlag() { return g_sensor_items; }
void SetSensorItemsFlag(uint8_t on) { g_sensor_items = on; }

bool DataItemAvailableOn(uint32_t id, int32_t context, const ItemAvailabilityInputs& unit) {
  // Ids 0, 1 and those from 80 up are accepted without any rule; 79 still reaches the switch and
  // is refused.
  if (id < 2 || id > 79) return true;
  switch (id) {
    case 2:
    case 4:
    case 48:
    case 79:
      return false;
    // Refused in context 3 alone.
    case 3: return context != 3;
    case 7:  // internal temperature
    case 8:  // thermistor resistance
      return unit.sensor_items != 0;
    case 9: return unit.voltage_input != 0;
    case 11: return unit.sonar_frequencies >= 2;  // the second frequency's depth
    case 12:  // water distance
    case 13:  // water speed
      return unit.speed_input() != 0;
    case 15: return unit.temperature_inputs >= 2;
    case 16: return unit.temperature_inputs >= 3;
    case 75: return context == kOverlayDataContext;  // trim tabs
    default: return true;
  }
}

bool DataItemAvailable(uint32_t id, int32_t context) {
  // The speed input goes in as a function, not a value, so other items never take the mutex.
  const ItemAvailabilityInputs unit = {g_sensor_items, GetProductVoltageInput(), GetProductSonarFrequencies(),
                                       GetProductTempInputs(), SpeedInputOfUnit};
  return DataItemAvailableOn(id, context, unit);
}
