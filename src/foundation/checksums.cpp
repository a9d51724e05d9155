#include "foundation/checksums.h"

#include <array>

namespace {

// Entry v: v put through eight steps of "XOR with 0x118 when the low bit is
// set, then shift right", which is the reflected polynomial 0x8C.
constexpr std::array<uint8_t, 256> BuildCrc8Table() {
  std::array<uint8_t, 256> table{};
  for (uint32_t v = 0; v < 256; ++v) {
    uint32_t crc = v;
    for (int step = 0; step < 8; ++step) {
      if (crc & 1) crc ^= 0x118;
      crc >>= 1;
    }
    table[v] = static_cast<uint8_t>(crc);
  }
  return table;
}

// Entry v: the XOR of c_k over the set bits k of v, with c_0 = 0xC0C1 and
// c_(k+1) = 2 c_k XOR 0x4003 (low 16 bits): the CRC-16/ARC table.
constexpr std::array<uint16_t, 256> BuildCrc16Table() {
  std::array<uint16_t, 8> bit_values{};
  uint32_t c = 0xC0C1;
  for (int k = 0; k < 8; ++k) {
    bit_values[k] = static_cast<uint16_t>(c);
    c = ((c << 1) ^ 0x4003) & 0xFFFF;
  }
  std::array<uint16_t, 256> table{};
  for (uint32_t v = 0; v < 256; ++v) {
    uint16_t entry = 0;
    for (int k = 0; k < 8; ++k) {
      if (v & (1u << k)) entry ^= bit_values[k];
    }
    table[v] = entry;
  }
  return table;
}

constexpr std::array<uint8_t, 256> kCrc8Table = BuildCrc8Table();
constexpr std::array<uint16_t, 256> kCrc16Table = BuildCrc16Table();

// The reflected CRC-16/ARC step for one bit-serial byte, to check the table.
constexpr uint16_t SerialCrc16Step(uint16_t crc, uint8_t byte) {
  crc ^= byte;
  for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? static_cast<uint16_t>((crc >> 1) ^ 0xA001) : crc >> 1;
  return crc;
}
static_assert(kCrc16Table[1] == SerialCrc16Step(0, 1) && kCrc16Table[0x80] == SerialCrc16Step(0, 0x80) &&
              kCrc16Table[0xFF] == SerialCrc16Step(0, 0xFF));

}  // namespace

uint8_t Crc8(const uint8_t* bytes, int32_t length) {
  uint8_t crc = 0;
  for (int32_t i = 0; i < length; ++i) crc = kCrc8Table[bytes[i] ^ crc];
  return crc;
}

uint16_t Crc16(const uint8_t* bytes, int32_t length) {
  uint16_t crc = 0;
  for (int32_t i = 0; i < length; ++i) crc = static_cast<uint16_t>((crc >> 8) ^ kCrc16Table[(bytes[i] ^ crc) & 0xFF]);
  return crc;
}

uint32_t ByteSum32(const uint8_t* bytes, int32_t length) {
  uint32_t sum = 0;
  for (int32_t i = 0; i < length; ++i) sum += bytes[i];
  return sum;
}

uint16_t ByteSum16(const uint8_t* bytes, int32_t length) { return static_cast<uint16_t>(ByteSum32(bytes, length)); }

uint32_t WordSum32(const uint8_t* bytes, int32_t length) {
  uint32_t sum = 0;
  for (int32_t i = 0; i + 1 < length; i += 2) sum += static_cast<uint32_t>(bytes[i] | bytes[i + 1] << 8);
  return sum;
}

uint16_t WordSum16(const uint8_t* bytes, int32_t length) { return static_cast<uint16_t>(WordSum32(bytes, length)); }
