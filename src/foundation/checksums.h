#pragma once
// Checksums of the serial service protocol, the settings file and the
// NMEA 2000 code. A length below 1 (below 2 for the word sums) gives 0.

#include <cstdint>

// CRC-8/MAXIM: reflected polynomial 0x8C, initial 0, no final XOR
// ("123456789" gives 0xA1).
uint8_t Crc8(const uint8_t* bytes, int32_t length);
// CRC-16/ARC: reflected polynomial 0xA001, initial 0, no final XOR
// ("123456789" gives 0xBB3D).
uint16_t Crc16(const uint8_t* bytes, int32_t length);
// Sum of the bytes as unsigned values; the settings file stores its NOT.
uint32_t ByteSum32(const uint8_t* bytes, int32_t length);
uint16_t ByteSum16(const uint8_t* bytes, int32_t length);
// Sum of length / 2 little-endian 16-bit words (length in bytes).
uint32_t WordSum32(const uint8_t* bytes, int32_t length);
uint16_t WordSum16(const uint8_t* bytes, int32_t length);
