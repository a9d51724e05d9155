/*
 * Formats a float as decimal text and pads it on the left to a width.
 */
#include "widgets/float_to_string.h"

#include <algorithm>

String FloatToString(float value, uint32_t width, int32_t decimals, int32_t fill) {
  String text(static_cast<double>(value), decimals);
  const int32_t missing = static_cast<int32_t>(std::min<uint32_t>(width, String::kMaxLength)) - text.Length();
  if (missing <= 0) return text;
  const FontChar fill_char = Latin(static_cast<char>(fill));
  const bool sign_first = fill == '0' && text.Length() > 0 && text.At(0)->code == '-';
  // With '0' as fill, -2.5 in 6 characters becomes -002.5.
  text.InsertRepeated(missing, fill_char, sign_first ? 1 : 0);
  return text;
}
