/*
 * Chains the single-value reads and writes of Stream into small groups, stored in argument or
 * index order with no count or padding. Each value is checked against the buffer by itself, so a
 * group is not read or written as a unit and may end up partly done.
 */
#include "foundation/stream_value_groups.h"

Stream& operator<<(Stream& stream, uint16_t value) { return stream.WriteU16(value); }
Stream& operator>>(Stream& stream, uint16_t& value) { return stream.ReadU16(value); }

// The values 1 and 2 are stored as the bytes 01 00 02 00.
Stream& WriteU16Pair(Stream& stream, uint16_t first, uint16_t second) {
  return stream.WriteU16(first).WriteU16(second);
}

Stream& ReadU16Pair(Stream& stream, uint16_t& first, uint16_t& second) {
  return stream.ReadU16(first).ReadU16(second);
}

Stream& WriteU16Triple(Stream& stream, uint16_t first, uint16_t second, uint16_t third) {
  return stream.WriteU16(first).WriteU16(second).WriteU16(third);
}

Stream& ReadU16Triple(Stream& stream, uint16_t& first, uint16_t& second, uint16_t& third) {
  return stream.ReadU16(first).ReadU16(second).ReadU16(third);
}

// Once one value finds no room the stream ignores the rest, so no later value can land in an
// earlier one's place.
Stream& WriteU16Quad(Stream& stream, const uint16_t values[4]) {
  for (int i = 0; i < 4; ++i) stream.WriteU16(values[i]);
  return stream;
}

Stream& ReadU16Quad(Stream& stream, uint16_t values[4]) {
  for (int i = 0; i < 4; ++i) stream.ReadU16(values[i]);
  return stream;
}

Stream& WriteU32Pair(Stream& stream, uint32_t first, uint32_t second) {
  return stream.WriteU32(first).WriteU32(second);
}

Stream& ReadU32Pair(Stream& stream, uint32_t& first, uint32_t& second) {
  return stream.ReadU32(first).ReadU32(second);
}

// With 10 bytes left and no more supplied, the first two values are read, the last two keep what
// they held and 2 bytes remain unread.
Stream& ReadU32Quad(Stream& stream, uint32_t values[4]) {
  for (int i = 0; i < 4; ++i) stream.ReadU32(values[i]);
  return stream;
}

Stream& WriteF32Pair(Stream& stream, float first, float second) { return stream.WriteF32(first).WriteF32(second); }

Stream& ReadF32Pair(Stream& stream, float& first, float& second) { return stream.ReadF32(first).ReadF32(second); }
