#pragma once
// Helpers for tests that look at texts: a String as its markup form, and the
// characters as "page:code" pairs.

#include <string>
#include <vector>

#include "foundation/string.h"

inline std::string Markup(const String& text) {
  RefPtr<char> markup = text.ToMarkupText();
  return markup ? std::string(markup.get()) : std::string("<no heap>");
}

inline std::vector<FontChar> CharsOf(const String& text) {
  std::vector<FontChar> chars;
  for (int i = 0; i < text.Length(); ++i) chars.push_back(*text.At(i));
  return chars;
}

inline std::ostream& operator<<(std::ostream& out, FontChar c) {
  return out << int(c.page) << ':' << int(c.code);
}
