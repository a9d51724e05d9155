#pragma once
// Typed reads of little-endian fields from a received payload, with the
// NMEA 2000 "not available" range built in: the top values of each type are
// reserved, and a field that does not fit in the payload reads as the first
// reserved value. Offsets are byte offsets into the payload.

#include <cstdint>

#include "foundation/byte_buffer.h"

template <class T>
struct N2kField {
  T value;
  bool available;
};

// The first reserved value of each type: it and everything above it read
// as not available.
constexpr int8_t kN2kI8NotAvailable = 125;
constexpr uint8_t kN2kU8NotAvailable = 253;
constexpr int16_t kN2kI16NotAvailable = 32765;
constexpr uint16_t kN2kU16NotAvailable = 65533;
constexpr int32_t kN2kI32NotAvailable = 0x7FFFFFFD;
constexpr uint32_t kN2kU32NotAvailable = 0xFFFFFFFD;
// An i64 is not available when its high word is 0x7FFFFFFF and its low
// word at least 0xFFFFFFFD.
constexpr int64_t kN2kI64NotAvailable = 0x7FFFFFFFFFFFFFFD;

N2kField<int8_t> N2kReadI8(const ByteBuffer& payload, uint32_t offset);
N2kField<uint8_t> N2kReadU8(const ByteBuffer& payload, uint32_t offset);
N2kField<int16_t> N2kReadI16(const ByteBuffer& payload, uint32_t offset);
N2kField<uint16_t> N2kReadU16(const ByteBuffer& payload, uint32_t offset);
N2kField<int32_t> N2kReadI32(const ByteBuffer& payload, uint32_t offset);
N2kField<uint32_t> N2kReadU32(const ByteBuffer& payload, uint32_t offset);
N2kField<int64_t> N2kReadI64(const ByteBuffer& payload, uint32_t offset);
