#include "widgets/number_edit.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr FontChar kBlank = Latin(' ');
// The fill of the sign and integer digits: a blank as wide as '0'.
constexpr FontChar kZeroWidthBlank = FontChar{0, 0};
constexpr int32_t kTenPowers[NumberEdit::kMaxDecimals + 1] = {1,      10,      100,      1000,      10000,
                                                               100000, 1000000, 10000000, 100000000, 1000000000};

int DecimalLength(int32_t value) { return String(value).Length(); }

}  // namespace

NumberEdit::NumberEdit(Point pos, uint32_t size, const GraphicsPort& port, uint8_t caption_shown)
    : EntryField(pos, size, port, caption_shown) {
  SetRange(0, 9999, 0, 0);
}

void NumberEdit::SetRange(int32_t min, int32_t max, uint16_t decimals, uint8_t sign) {
  is_signed = sign ? 1 : 0;
  decimals_ = std::min(decimals, kMaxDecimals);
  const uint32_t digit_width = static_cast<uint32_t>(std::max(DecimalLength(min), DecimalLength(max)));
  const uint32_t zero_fill = SegmentFill(kZeroWidthBlank);
  int count = 0;
  if (is_signed) segment_table[count++] = EntrySegment{kSegmentSign, 1, min, max, zero_fill};
  const uint32_t digit_kind = blank_fill && decimals_ == 0 ? kSegmentDigitsOrBlank : kSegmentDigits;
  segment_table[count++] = EntrySegment{digit_kind, digit_width, min, max, zero_fill};
  if (decimals_ > 0) {
    segment_table[count++] = EntrySegment{kSegmentLiteral, 1, 0, 0, SegmentFill('.')};
    segment_table[count++] = EntrySegment{blank_fill ? kSegmentDigitsOrBlank : kSegmentDigits, decimals_, 0,
                                          kTenPowers[decimals_] - 1, SegmentFill('0')};
  }
  SetSegments(segment_table, static_cast<int16_t>(count));
}

void NumberEdit::SetValue(int32_t value) {
  const int32_t min = RangeMin();
  const int width = DigitWidth();
  // In 64 bits: the magnitude of the smallest i32 has no 32-bit form.
  int64_t v = std::min(value, RangeMax());
  String text;
  if (is_signed) {
    const int64_t magnitude = v < 0 ? -v : v;
    if (magnitude < min) v = v < 0 ? -int64_t{min} : int64_t{min};
    text += v < 0 ? '-' : '+';
    v = v < 0 ? -v : v;
  } else if (v < min) {
    v = min;
  }
  if (blank_fill && v >= 0) {
    text += DecimalText(v);
    text.InsertRepeated(width - text.Length(), kBlank, text.Length());
  } else {
    // An unsigned value below 0 keeps its '-' in front of the zeros.
    text += ZeroPadded(v, width);
  }
  SetText(text);
}

void NumberEdit::SetFloatValue(float value) {
  const int d = Decimals();
  const int32_t min = RangeMin();
  const int32_t max = RangeMax();
  float v = std::isnan(value) ? static_cast<float>(min) : value;
  String text;
  if (is_signed) {
    text += v < 0 ? '-' : '+';
    if (v < 0) v = -v;
  }
  if (v >= static_cast<float>(max) + 1.0f) {
    float largest_decimals = 0.0f;
    float step = 0.9f;
    for (int i = 0; i < d; ++i, step /= 10.0f) largest_decimals += step;
    v = static_cast<float>(max) + largest_decimals;
  }
  if (v < static_cast<float>(min)) v = static_cast<float>(min);
  String number(v, d);
  // '0' on the left up to the digits, the point and the decimals (no point
  // without decimals); an
  // unsigned value below 0 keeps its '-' in front of the zeros.
  const int total = DigitWidth() + (d > 0 ? d + 1 : 0);
  const bool negative = number.Length() > 0 && *number.At(0) == Latin('-');
  if (negative) {
    text += '-';
    number.Erase(0, 0);
  }
  number.PadLeft(std::max<int>(total - (negative ? 1 : 0), number.Length()), Latin('0'));
  text += number;
  SetText(text);
}
