#pragma once
// The pen pattern of dashed lines: a shift register whose bit 0 says whether
// the next pixel is "on" (pen colour) or "off" (colour slot 17).
//
// A short pattern (length 32 or less) rotates within `length` bits, bit 0
// first. A long one (length above 32) gives runs of as many "on" pixels as
// the pattern bits have significant bits, one run every length - that many
// steps.

#include <cstdint>

struct PenPattern {
  uint32_t bits = 0;        // shift register
  uint32_t reload = 0;      // bit put back at the top when an "on" bit is used
  int32_t counter = 0;      // steps left in the current long-pattern period
  uint32_t bit_length = 0;  // "on" pixels of a long pattern
  uint32_t length = 0;      // long-pattern length in pixels

  void Set(uint32_t pattern_bits, int32_t pattern_length);
  // One pixel's step; true for "on".
  bool Step();
  // Turns the register back by the step that gave `was_on`, so that the next
  // line of a polyline repeats the shared end point with the same phase.
  void StepBack(bool was_on);
  // Lets the current run of a long pattern run out.
  void EmptyRun();
};
