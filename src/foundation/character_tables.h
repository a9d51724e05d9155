#pragma once
// Case maps and collation keys of the two glyph pages. Page 0 is Latin-1;
// page 1 is the Cyrillic set in the Windows-1251 layout, whose codes below
// 128 are ASCII as on page 0. Both cases of a letter share one collation key;
// accented Latin letters sort just after their base letter and the Cyrillic
// letters after every Latin one, in the order of the Russian alphabet.

#include <cstdint>

#include "foundation/string.h"

// The key of a character that has no place in the order.
constexpr uint16_t kNoCollationKey = 32767;

FontChar ToUpperChar(FontChar c);
FontChar ToLowerChar(FontChar c);
// A character whose case maps differ.
bool IsLetter(FontChar c);
uint16_t CollationKey(FontChar c);
