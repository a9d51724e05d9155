#pragma once
// Payloads written field by field from a PGN's wire layout (little-endian,
// as on the bus), and one device in the bus list to decode them for.

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "nmea/data_source_key.h"
#include "nmea/data_value.h"
#include "nmea/device_events_fixture.h"

namespace n2k_test {

class Wire {
 public:
  Wire& U8(uint8_t v) { return Put(v, 1); }
  Wire& I8(int8_t v) { return Put(static_cast<uint8_t>(v), 1); }
  Wire& U16(uint16_t v) { return Put(v, 2); }
  Wire& I16(int16_t v) { return Put(static_cast<uint16_t>(v), 2); }
  Wire& U32(uint32_t v) { return Put(v, 4); }
  Wire& I32(int32_t v) { return Put(static_cast<uint32_t>(v), 4); }
  Wire& I64(int64_t v) { return Put(static_cast<uint64_t>(v), 8); }
  // `count` bytes of 0xFF, as reserved and unused fields are sent.
  Wire& Fill(int count) {
    bytes_.insert(bytes_.end(), static_cast<size_t>(count), 0xFF);
    return *this;
  }
  // The first `count` bytes only.
  Wire& Cut(size_t count) {
    bytes_.resize(count);
    return *this;
  }
  const std::vector<uint8_t>& Bytes() const { return bytes_; }

 private:
  Wire& Put(uint64_t value, int count) {
    for (int i = 0; i < count; ++i) bytes_.push_back(static_cast<uint8_t>(value >> (8 * i)));
    return *this;
  }
  std::vector<uint8_t> bytes_;
};

// The proprietary word of another maker (code 1851, marine).
constexpr uint16_t kOtherMakersWord = 1851 | 4u << 13;
// The unit's own proprietary word.
uint16_t OwnProprietaryWord();

// A fresh bus list holding one device, with the events counted.
class DecodeBench {
 public:
  explicit DecodeBench(DeviceKey key = DeviceKey{0x00A3F123, 0x23});

  // Decodes one message of that PGN for the device (index 0); returns the
  // event-2 mails it raised.
  int Decode(uint32_t pgn, const std::vector<uint8_t>& payload);
  int DecodeWithIndex(int32_t decoder_index, const std::vector<uint8_t>& payload);
  std::vector<DataValue> Values();

  DeviceEvents events;
};

}  // namespace n2k_test
