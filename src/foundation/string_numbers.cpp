// Number formatting and parsing of `String`.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "foundation/rounding.h"
#include "foundation/string.h"

namespace {

// The longest i32 text, "-2,147,483,648", has exactly 14 characters.
constexpr int kIntegerTextCapacity = 14;
// Enough for "-32,768", the longest i16 text with its comma.
constexpr int kShortTextCapacity = 7;
constexpr int kMaxDecimals = 30;
// Counts every character scanned, including blanks, signs and commas, not just digits.
constexpr int kIntegerScanLimit = 14;
constexpr int kDecimalScanLimit = 25;

// Digits of magnitude into the end of buf; returns the first written byte.
char* WriteDigits(char* end, uint64_t magnitude, bool thousands) {
  char* p = end;
  int digits = 0;
  // The body runs at least once, so 0 is written as "0". Writing goes backwards without a bound
  // check; the caller must leave enough room before end.
  do {
    // The comma goes in before the 4th, 7th, ... digit from the right, so 1234567 gives
    // "1,234,567".
    if (thousands && digits > 0 && digits % 3 == 0) *--p = ',';
    *--p = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
    ++digits;
  } while (magnitude > 0);
  return p;
}

// Decimal form of value into out; returns its length (at most 14).
int FormatInteger(char* out, int32_t value, bool thousands) {
  char buf[kIntegerTextCapacity];
  char* end = buf + sizeof(buf);
  // Negating as unsigned is defined for INT32_MIN too and gives 2147483648.
  uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
  char* p = WriteDigits(end, magnitude, thousands);
  if (value < 0) *--p = '-';
  int length = static_cast<int>(end - p);
  std::copy(p, end, out);
  return length;
}

// The scaled magnitude of the fixed-point form, saturated at 32 bits.
uint32_t ScaledMagnitude(double product) {
  if (std::isnan(product)) return 0;
  // Adding a half before the cut rounds halves away from zero: -2.5 becomes 3.0, then 3, and the
  // caller writes the sign.
  double magnitude = product < 0 ? 0.5 - product : product + 0.5;
  // Converting a double beyond the u32 range is undefined, so it is caught first. With 3 decimals
  // the largest result is therefore "4294967.295".
  if (magnitude >= 4294967295.0) return UINT32_MAX;
  return static_cast<uint32_t>(magnitude);
}

// Fixed-point form of value with d decimals into out; returns its length.
int FormatFixed(char* out, double value, int decimals) {
  decimals = std::clamp(decimals, 0, kMaxDecimals);
  double product = value;
  for (int i = 0; i < decimals; ++i) product *= 10.0;
  // Taken before rounding, so -0.004 with 2 decimals gives "-0.00".
  bool negative = product < 0;
  uint64_t magnitude = ScaledMagnitude(product);
  char buf[kMaxDecimals + 16];
  char* end = buf + sizeof(buf);
  char* p = end;
  // Exactly this many digits are written even when the magnitude runs out: 0.05 with 2 decimals
  // has magnitude 5 and gives "0.05".
  for (int i = 0; i < decimals; ++i) {
    *--p = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  }
  if (decimals > 0) *--p = '.';
  p = WriteDigits(p, magnitude, false);
  if (negative) *--p = '-';
  int length = static_cast<int>(end - p);
  std::copy(p, end, out);
  return length;
}

bool IsPlainDigit(FontChar c) { return c.page == 0 && c.code >= '0' && c.code <= '9'; }

// Looks at the code alone; both callers have already stopped at characters of other pages.
bool IsSignOrBlank(FontChar c) { return c.code == '-' || c.code == '+' || c.code == ' '; }

// The limits of FormatDoubleToWidth for widths 3..6.
struct WidthLimits {
  double upper, lower;
  double whole_above, whole_below;  // no decimals outside these
  double one_above, one_below;      // at most one decimal outside these
};
// Indexed by width - 3. The positive limits of the first row, 999, 99.9 and 9.99, have three
// digits each, so the point is not counted in the width.
constexpr WidthLimits kWidthLimits[] = {
    {999, -99, 99.9, -9.9, 9.99, -0.99},
    {9999, -999, 999.9, -99.9, 99.99, -9.99},
    {99999, -9999, 9999.9, -999.9, 999.99, -99.99},
    {999999, -99999, 99999.9, -9999.9, 9999.99, -999.99},
};

}  // namespace

String::String(short value, bool thousands) {
  char text[kIntegerTextCapacity];
  int n = FormatInteger(text, value, thousands);
  SetLatinText(text, n, kShortTextCapacity);
}

String::String(int value, bool thousands) {
  char text[kIntegerTextCapacity];
  int n = FormatInteger(text, value, thousands);
  SetLatinText(text, n, kIntegerTextCapacity);
}

String::String(float value, int decimals) : String(static_cast<double>(value), decimals) {}

String::String(double value, int decimals) {
  char text[kMaxDecimals + 16];
  int n = FormatFixed(text, value, decimals);
  // The capacity always suffices: besides the decimals there are at most 10 digits, a point and a
  // sign.
  SetLatinText(text, n, std::clamp(decimals, 0, kMaxDecimals) + 15);
}

int String::AppendInt(int32_t value) {
  // Room for the longest number is reserved up front, whatever the value needs.
  if (capacity_ < length_ + kIntegerTextCapacity) Reserve(length_ + kIntegerTextCapacity);
  char text[kIntegerTextCapacity];
  int n = FormatInteger(text, value, false);
  int16_t before = length_;
  AppendLatin(text, n);
  // Measured from the length, so it is 0 when the append was refused.
  return length_ - before;
}

void String::AppendIntPadded(int32_t value, int16_t width, uint8_t fill) {
  char text[kIntegerTextCapacity];
  int n = FormatInteger(text, value, false);
  bool negative = value < 0;
  if (negative) *this += '-';
  int digits = n - (negative ? 1 : 0);
  // The sign is already in place, so the fill lands between it and the digits: -42 in width 6 with
  // '0' gives "-00042". A number as long as the width or longer is appended in full.
  if (width > n) InsertRepeated(width - n, FontChar{0, fill}, length_);
  AppendLatin(text + (negative ? 1 : 0), digits);
}

int32_t String::ToInt() const {
  int scanned = 0;
  bool seen_digit = false;
  int64_t magnitude = 0;
  for (; scanned < length_ && scanned < kIntegerScanLimit; ++scanned) {
    FontChar c = chars_[scanned];
    if (c.page != 0) break;
    if (IsPlainDigit(c)) {
      seen_digit = true;
      // Saturate rather than wrap: past the i32 range the value sticks.
      magnitude = std::min<int64_t>(magnitude * 10 + (c.code - '0'), int64_t{INT32_MAX} + 1);
    } else if (c.code == ',') {
      continue;
    } else if (seen_digit || !IsSignOrBlank(c)) {
      break;
    }
  }
  // Only a '-' at index 0 negates; signs and blanks further on in the lead are merely skipped.
  bool negative = length_ > 0 && chars_[0] == Latin('-');
  // The magnitude may reach 2147483648, one more than INT32_MAX, so that INT32_MIN can be
  // produced; the positive case is cut below.
  if (negative) return static_cast<int32_t>(-magnitude);
  return static_cast<int32_t>(std::min<int64_t>(magnitude, INT32_MAX));
}

double String::ToDouble() const {
  // Collect the accepted digits and the point, then convert exactly.
  char text[kDecimalScanLimit + 1];
  int n = 0;
  bool seen_digit = false;
  bool seen_point = false;
  for (int i = 0; i < length_ && i < kDecimalScanLimit; ++i) {
    FontChar c = chars_[i];
    if (c.page != 0) break;
    if (IsPlainDigit(c)) {
      seen_digit = true;
      text[n++] = static_cast<char>(c.code);
    } else if (c.code == '.' && !seen_point) {
      seen_point = true;
      text[n++] = '.';
    } else if (c.code == ',' && !seen_point) {
      continue;
    } else if (seen_digit || seen_point || !IsSignOrBlank(c)) {
      break;
    }
  }
  double value = 0.0;
  // The range carries the length, so text needs no NUL. A lone "." is skipped and leaves 0.
  if (n > 0 && !(n == 1 && seen_point)) std::from_chars(text, text + n, value);
  bool negative = length_ > 0 && chars_[0] == Latin('-');
  return negative ? -value : value;
}

String FormatDoubleToWidth(double value, int16_t width, int16_t decimals) {
  if (width >= 3 && width <= 6) {
    const WidthLimits& limits = kWidthLimits[width - 3];
    value = std::clamp(value, limits.lower, limits.upper);
    if (value > limits.whole_above || value < limits.whole_below) {
      decimals = 0;
    } else if (value > limits.one_above || value < limits.one_below) {
      // Taking the minimum keeps a request for 0 decimals. In width 4 with 2 decimals, 123.46 is
      // above 99.99 and gives "123.5".
      decimals = std::min<int16_t>(decimals, 1);
    }
  }
  return String(value, decimals);
}

// The fill goes before the sign here, unlike in AppendIntPadded: -42 in width 6 with '0' gives
// "000-42".
String FormatIntToWidth(int32_t value, int16_t width, uint8_t fill) {
  String text(value, false);
  text.PadLeft(width, FontChar{0, fill});
  return text;
}

String FormatByteSize(int64_t count, const String& mega, const String& kilo, const String& units) {
  double amount = static_cast<double>(count);
  const String* unit = &units;
  // The limits themselves stay in the smaller unit: 1024 is shown as "1,024" with the plain unit.
  if (count > 1048576) {
    amount /= 1048576.0;
    unit = &mega;
  } else if (count > 1024) {
    amount /= 1024.0;
    unit = &kilo;
  }
  String text;
  if (amount >= 100.0) {
    text = String(RoundDoubleToInt(amount), true);
  } else {
    // There is at least one decimal, so the point stops the zero stripping below and "10.0" ends
    // as "10". A count of 1536 goes from "1.50" to "1.5".
    text = String(amount, amount >= 10.0 ? 1 : 2);
    // Trailing zeros after the point go, and the point with them.
    int length = text.Length();
    while (length > 0 && text.At(length - 1)->code == '0') --length;
    if (length > 0 && text.At(length - 1)->code == '.') --length;
    text.Erase(length, text.Length() - 1);
  }
  return text + *unit;
}
