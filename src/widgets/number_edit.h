#pragma once
// A decimal number edited digit by digit: an optional sign, the integer
// digits, and with decimals a point and the decimal digits. Leading zeros
// of the integer digits show as code 0, a blank as wide as '0'. Nothing
// checks typed digits against the range: pages check the value they read.

#include <cstdint>

#include "widgets/entry_field.h"

class NumberEdit : public EntryField {
 public:
  // Decimals beyond 9 are taken as 9 (10^10 - 1 has no 32-bit form).
  static constexpr uint16_t kMaxDecimals = 9;

  // 0..9999, no decimals, unsigned.
  NumberEdit(Point pos, uint32_t size, const GraphicsPort& port, uint8_t caption_shown);

  WidgetKind GetKind() const override { return kKindNumberEdit; }

  // Builds the segments for the range; the text stays until the next setter.
  void SetRange(int32_t min, int32_t max, uint16_t decimals, uint8_t is_signed);
  // Loads an integer into the sign and integer digits: above the maximum it
  // becomes the maximum; signed, a magnitude below the minimum becomes the
  // minimum with the value's sign; unsigned, a value below the minimum
  // becomes the minimum.
  void SetValue(int32_t value);
  // Loads a value with decimals: a (magnitude) of at least maximum + 1
  // becomes the largest value with this many decimals whose whole part is
  // the maximum, one below the minimum the minimum; NaN the minimum.
  void SetFloatValue(float value);

  int32_t RangeMin() const { return digits().min; }
  int32_t RangeMax() const { return digits().max; }
  int DigitWidth() const { return digits().Width(); }
  int Decimals() const { return decimals_ > 0 ? segment_table[is_signed + 2].Width() : 0; }

  uint8_t blank_fill = 0;  // blanks in place of leading zeros (nothing sets it)
  uint8_t is_signed = 0;
  EntrySegment segment_table[4] = {};

 private:
  const EntrySegment& digits() const { return segment_table[is_signed]; }

  uint16_t decimals_ = 0;
};
