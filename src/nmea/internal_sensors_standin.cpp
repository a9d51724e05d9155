/*
 * Creates the value list with one slot, the supply voltage.
 */
#include "nmea/internal_sensors_standin.h"

InternalSensors::InternalSensors() { values_.Add(DataValue(kVoltageItem)); }
