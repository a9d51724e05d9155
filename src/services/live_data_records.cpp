/*
 * Writes and reads two small records field by field through a stream, and converts integers to and
 * from little-endian bytes with shifts, so the result doesn't depend on the processor's byte
 * order.
 */
#include "services/live_data_records.h"

#include "foundation/stream.h"

Stream& operator<<(Stream& stream, const SwitchedValuesRecord& record) {
  return stream.WriteBool(record.on).WriteU16(record.first).WriteU32(record.second).WriteU16(record.third);
}

// The fields carry no tags, so the order and widths must match the writer above exactly; a change
// to one side needs the same change in the other.
Stream& operator>>(Stream& stream, SwitchedValuesRecord& record) {
  return stream.ReadBool(record.on).ReadU16(record.first).ReadU32(record.second).ReadU16(record.third);
}

Stream& operator<<(Stream& stream, const SwitchPairRecord& record) {
  return stream.WriteBool(record.first).WriteBool(record.second).WriteU32(record.value);
}

Stream& operator>>(Stream& stream, SwitchPairRecord& record) {
  return stream.ReadBool(record.first).ReadBool(record.second).ReadU32(record.value);
}

void ReadSignedBytes(const uint8_t* bytes, int8_t out[8]) {
  for (int i = 0; i < 8; ++i) out[i] = static_cast<int8_t>(bytes[i]);
}

// 0x1234 becomes 0x3412; the cast drops the bits that the left shift pushes above 16.
uint16_t SwapBytes16(uint16_t value) { return static_cast<uint16_t>((value >> 8) | (value << 8)); }

uint16_t ReadU16Bytes(const uint8_t* bytes) { return static_cast<uint16_t>(bytes[0] | (bytes[1] << 8)); }

uint32_t ReadU32Bytes(const uint8_t* bytes) {
  // Each byte is widened before its shift, since a top byte of 0x80 or more would otherwise reach
  // the sign bit of an int.
  return static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8) |
         (static_cast<uint32_t>(bytes[2]) << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
}

void WriteU16Bytes(uint8_t* bytes, uint16_t value) {
  bytes[0] = static_cast<uint8_t>(value);
  bytes[1] = static_cast<uint8_t>(value >> 8);
}

void WriteU32Bytes(uint8_t* bytes, uint32_t value) {
  // 0x12345678 is stored as 78 56 34 12.
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(value >> (8 * i));
}

Stream& WriteU32Value(Stream& stream, uint32_t value) { return stream.WriteU32(value); }
Stream& ReadU32Value(Stream& stream, uint32_t& value) { return stream.ReadU32(value); }
