#include "text/menu_texts.h"

#include "text/menu_texts_czech.h"
#include "text/menu_texts_danish.h"
#include "text/menu_texts_dutch.h"
#include "text/menu_texts_english.h"
#include "text/menu_texts_finnish.h"
#include "text/menu_texts_french.h"
#include "text/menu_texts_german.h"
#include "text/menu_texts_italian.h"
#include "text/menu_texts_russian.h"
#include "text/menu_texts_spanish.h"
#include "text/menu_texts_swedish.h"

namespace {

// In the order of the language numbers.
constexpr const MenuTextRow* kTables[LocalizedText::kLanguages] = {
    kMenuTextsEnglish, kMenuTextsFrench,  kMenuTextsGerman, kMenuTextsSpanish, kMenuTextsItalian, kMenuTextsDanish,
    kMenuTextsSwedish, kMenuTextsRussian, kMenuTextsCzech,  kMenuTextsDutch,   kMenuTextsFinnish,
};

// Every id in the eleven languages, gathered at compile time so that the
// column is constant data like every other text table.
constexpr MenuTextColumn Gather() {
  MenuTextColumn column{};
  for (int id = 0; id < kMenuTextCount; ++id) {
    for (int language = 0; language < LocalizedText::kLanguages; ++language) {
      column[id].texts[language] = kTables[language][id];
    }
  }
  return column;
}

}  // namespace

constexpr MenuTextColumn kMenuTexts = Gather();

const MenuTextRow* MenuTextTable(int language) {
  return language >= 0 && language < LocalizedText::kLanguages ? kTables[language] : nullptr;
}
