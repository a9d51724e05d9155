#pragma once
// A user-visible text in the eleven languages of the unit: static records of
// 8-bit markup texts (page 0 Latin-1; Russian in page 1 through "|1|", with
// the Cyrillic letters in the Windows-1251 layout).

#include <cstdint>

#include "foundation/string.h"

enum Language : uint8_t {
  kEnglish = 0,
  kFrench = 1,
  kGerman = 2,
  kSpanish = 3,
  kItalian = 4,
  kDanish = 5,
  kSwedish = 6,
  kRussian = 7,
  kCzech = 8,
  kDutch = 9,
  kFinnish = 10,
};

struct LocalizedText {
  static constexpr int kLanguages = 11;

  // The text in a language (index 0..10); a null entry gives an empty
  // string, an index outside 0..10 the English text.
  String Text(int language) const;
  // The raw markup of a language, null when absent.
  const char* Markup(int language) const;

  const char* texts[kLanguages];
};
