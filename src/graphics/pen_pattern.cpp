/*
 * Step hands out bit 0 and shifts the register down; a short pattern refills it through reload, a
 * long one when counter reaches 0.
 */
#include "graphics/pen_pattern.h"

namespace {

uint32_t LowBits(uint32_t n) { return n >= 32 ? 0xFFFFFFFFu : (1u << n) - 1u; }

uint32_t SignificantBits(uint32_t v) { return v ? 32u - static_cast<uint32_t>(__builtin_clz(v)) : 0u; }

}  // namespace

void PenPattern::Set(uint32_t pattern_bits, int32_t pattern_length) {
  if (pattern_length <= 32) {
    bits = pattern_bits;
    // Bits 0x3 with length 4 give reload 8, and the register goes 3, 9, 12, 6 and back to 3.
    reload = pattern_length >= 1 ? 1u << (pattern_length - 1) : 0u;
    counter = 0;
    return;
  }
  length = static_cast<uint32_t>(pattern_length);
  bit_length = SignificantBits(pattern_bits);
  counter = pattern_length - static_cast<int32_t>(bit_length);
  reload = 0;
  bits = LowBits(bit_length);
}

bool PenPattern::Step() {
  if (counter > 0 && --counter == 0) {
    bits = LowBits(bit_length);
    counter = static_cast<int32_t>(length - bit_length);
  }
  if (bits & 1) {
    bits = (bits >> 1) | reload;
    return true;
  }
  bits >>= 1;
  return false;
}

// For a short pattern the bit put back at the top moves one place too high, but the next step
// shifts it back to where reload sets it.
void PenPattern::StepBack(bool was_on) { bits = was_on ? 2 * bits + 1 : 2 * bits; }

void PenPattern::EmptyRun() {
  while (bits != 0) {
    bits >>= 1;
    --counter;
  }
}
