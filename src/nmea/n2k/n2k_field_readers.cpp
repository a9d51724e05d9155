/*
 * Each public reader hands its type's first reserved value to one shared template, which joins the
 * bytes and then judges availability. The type therefore sets both the width read and the cut-off.
 * Nothing is kept between calls.
 */
#include "nmea/n2k/n2k_field_readers.h"

namespace {

// The field's bits, or nothing when it does not fit in the payload.
template <class T>
bool ReadBits(const ByteBuffer& payload, uint32_t offset, T& out) {
  // The offset is checked first so that the unsigned subtraction cannot wrap. Four bytes at offset
  // 6 of an 8-byte payload leave 2, so the read is refused.
  if (!payload.bytes || offset > payload.length || payload.length - offset < sizeof(T)) return false;
  uint64_t bits = 0;
  for (uint32_t i = 0; i < sizeof(T); ++i) bits |= static_cast<uint64_t>(payload.bytes[offset + i]) << (8 * i);
  out = static_cast<T>(bits);
  return true;
}

template <class T>
N2kField<T> Read(const ByteBuffer& payload, uint32_t offset, T not_available) {
  T value;
  if (!ReadBits(payload, offset, value)) return {not_available, false};
  // Negative values of signed types count as available: FF FF read as int16_t is -1, while FD 7F
  // is 32765 and is not available.
  return {value, value < not_available};
}

}  // namespace

N2kField<int8_t> N2kReadI8(const ByteBuffer& payload, uint32_t offset) {
  return Read(payload, offset, kN2kI8NotAvailable);
}

N2kField<uint8_t> N2kReadU8(const ByteBuffer& payload, uint32_t offset) {
  return Read(payload, offset, kN2kU8NotAvailable);
}

N2kField<int16_t> N2kReadI16(const ByteBuffer& payload, uint32_t offset) {
  return Read(payload, offset, kN2kI16NotAvailable);
}

N2kField<uint16_t> N2kReadU16(const ByteBuffer& payload, uint32_t offset) {
  return Read(payload, offset, kN2kU16NotAvailable);
}

N2kField<int32_t> N2kReadI32(const ByteBuffer& payload, uint32_t offset) {
  return Read(payload, offset, kN2kI32NotAvailable);
}

N2kField<uint32_t> N2kReadU32(const ByteBuffer& payload, uint32_t offset) {
  return Read(payload, offset, kN2kU32NotAvailable);
}

// "High word 0x7FFFFFFF and low word at least 0xFFFFFFFD" are exactly the
// values from kN2kI64NotAvailable up.
N2kField<int64_t> N2kReadI64(const ByteBuffer& payload, uint32_t offset) {
  return Read(payload, offset, kN2kI64NotAvailable);
}
