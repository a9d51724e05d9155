/*
 * Looks up a text by language, using English for an index out of range.
 */
#include "foundation/localized_text.h"

const char* LocalizedText::Markup(int language) const {
  if (language < 0 || language >= kLanguages) language = kEnglish;
  return texts[language];
}

String LocalizedText::Text(int language) const { return String(Markup(language)); }
