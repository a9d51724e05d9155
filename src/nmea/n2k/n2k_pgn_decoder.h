#pragma once
// Turns the sixteen data PGNs that bus devices send into data values in the
// device's record of the bus device list, converted into the units the unit
// keeps (feet, knots, psi, degrees Celsius, US gallons, radians), and keeps
// the bookkeeping that follows from what a device sends: its product role,
// the fuel computation's sources and its status.
//
// Runs in the EventGenerator task with the EventGenerator mutex held.

#include <cstdint>

#include "foundation/byte_buffer.h"
#include "nmea/data_value.h"

// Decoder index 0..15 of a PGN, -1 when it is not decoded.
int32_t N2kPgnDecoderIndex(uint32_t pgn);
// Kind of a decoded PGN: 0 the GPS PGNs (the device manager requests them
// from GPS receivers), 1 or 2 the others; -1 when it is not decoded.
int32_t N2kPgnDecoderKind(uint32_t pgn);

// Decodes `payload` with decoder `decoder_index` into the values of record
// `device_index` of the bus list, then updates the record's product code,
// the fuel computation's sources and the status (0, or 5 when a trim tab
// jumped from one end to the other); a changed status raises event 2. An
// index outside 0..15 decodes nothing but still sets the status. Fields the
// payload is too short for are stored as not available. A device index that
// is not in the list is ignored.
void DecodeN2kPgn(int32_t decoder_index, const ByteBuffer& payload, int32_t device_index);

// Stores one value in the device's slot of its data id and instance; a value
// without a slot gets one only when it is available, so a value that never
// was available never appears.
void StoreN2kValue(int32_t device_index, const DataValue& value);
