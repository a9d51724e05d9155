#pragma once
// The one place that knows the nibble order of 4-bit pixels: two pixels a
// byte, the even (left) pixel in the high nibble. A pixel is named by its
// nibble index from the start of its block (2 x byte index, plus 1 for the
// low nibble); a row of a bitmap starts at nibble 2 x stride x y.

#include <cstddef>
#include <cstdint>

inline uint8_t GetNibble(const uint8_t* block, size_t nibble) {
  uint8_t byte = block[nibble >> 1];
  return (nibble & 1) ? (byte & 0x0F) : (byte >> 4);
}

inline void SetNibble(uint8_t* block, size_t nibble, uint8_t grey) {
  uint8_t& byte = block[nibble >> 1];
  if (nibble & 1) {
    byte = static_cast<uint8_t>((byte & 0xF0) | (grey & 0x0F));
  } else {
    byte = static_cast<uint8_t>((byte & 0x0F) | (grey << 4));
  }
}

// A byte holding the same grey in both pixels.
inline uint8_t GreyPair(uint8_t grey) { return static_cast<uint8_t>((grey & 0x0F) * 0x11); }

// Pixels x1..x2 (x1 <= x2) of the row starting at `row`: the odd first and the
// even last pixel as nibbles, the bytes between written whole.
void FillNibbleRun(uint8_t* row, int x1, int x2, uint8_t grey);
