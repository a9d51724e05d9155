#pragma once
// Small records and byte helpers kept beside the live data's stored records
// for the pages that will store them; nothing reads or writes them yet.

#include <cstdint>

class Stream;

// Stored as u8 (0 or 1), u16, u32, u16.
struct SwitchedValuesRecord {
  bool on = false;
  uint16_t first = 0;
  uint32_t second = 0;
  uint16_t third = 0;
  friend bool operator==(const SwitchedValuesRecord&, const SwitchedValuesRecord&) = default;
};

// Stored as u8, u8 (each 0 or 1), u32. Two records have this layout.
struct SwitchPairRecord {
  bool first = false;
  bool second = false;
  uint32_t value = 0;
  friend bool operator==(const SwitchPairRecord&, const SwitchPairRecord&) = default;
};

Stream& operator<<(Stream& stream, const SwitchedValuesRecord& record);
Stream& operator>>(Stream& stream, SwitchedValuesRecord& record);
Stream& operator<<(Stream& stream, const SwitchPairRecord& record);
Stream& operator>>(Stream& stream, SwitchPairRecord& record);

// Eight signed bytes from `bytes`.
void ReadSignedBytes(const uint8_t* bytes, int8_t out[8]);
// The two bytes of a u16 exchanged.
uint16_t SwapBytes16(uint16_t value);
// Little-endian values read from and written into byte buffers, byte by byte
// (no alignment needed).
uint16_t ReadU16Bytes(const uint8_t* bytes);
uint32_t ReadU32Bytes(const uint8_t* bytes);
void WriteU16Bytes(uint8_t* bytes, uint16_t value);
void WriteU32Bytes(uint8_t* bytes, uint32_t value);
// A u32 through a stream.
Stream& WriteU32Value(Stream& stream, uint32_t value);
Stream& ReadU32Value(Stream& stream, uint32_t& value);
