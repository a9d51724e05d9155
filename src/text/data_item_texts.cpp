/*
 * Turns eleven per-language tables of data-item rows into three columns indexed by data id, each
 * entry holding one text in all the languages. Small accessor functions choose which field Gather
 * copies, and the rearrangement is done at compile time. The language tables stay reachable on
 * their own through DataItemTextTable.
 */
#include "text/data_item_texts.h"

#include "text/data_item_texts_czech.h"
#include "text/data_item_texts_danish.h"
#include "text/data_item_texts_dutch.h"
#include "text/data_item_texts_english.h"
#include "text/data_item_texts_finnish.h"
#include "text/data_item_texts_french.h"
#include "text/data_item_texts_german.h"
#include "text/data_item_texts_italian.h"
#include "text/data_item_texts_russian.h"
#include "text/data_item_texts_spanish.h"
#include "text/data_item_texts_swedish.h"

namespace {

// In the order of the language numbers.
constexpr const DataItemTextRow* kTables[LocalizedText::kLanguages] = {
    kDataItemTextsEnglish, kDataItemTextsFrench,  kDataItemTextsGerman, kDataItemTextsSpanish,
    kDataItemTextsItalian, kDataItemTextsDanish,  kDataItemTextsSwedish, kDataItemTextsRussian,
    kDataItemTextsCzech,   kDataItemTextsDutch,   kDataItemTextsFinnish,
};

constexpr const char* NameOf(const DataItemTextRow& row) { return row.name; }
constexpr const char* AbbreviationOf(const DataItemTextRow& row) { return row.abbreviation; }
// Resolves a null description here, so readers of the description column need no fallback: Czech
// row 20 has none and yields "Tlak oleje".
constexpr const char* DescriptionOf(const DataItemTextRow& row) {
  return row.description ? row.description : row.name;
}

// One field of every row in the eleven languages, gathered at compile time
// so that the columns are constant data like every other text table.
constexpr DataItemTextColumn Gather(const char* (*field)(const DataItemTextRow&)) {
  DataItemTextColumn column{};
  for (int id = 0; id < kDataItemTextRows; ++id) {
    for (int language = 0; language < LocalizedText::kLanguages; ++language) {
      // Swaps the two indexes: entry 20 takes its text 8 from row 20 of the Czech table.
      column[id].texts[language] = field(kTables[language][id]);
    }
  }
  return column;
}

}  // namespace

// constexpr alone would give the columns internal linkage; the extern declarations in the header
// make them visible to other files.
constexpr DataItemTextColumn kDataItemNames = Gather(NameOf);
constexpr DataItemTextColumn kDataItemAbbreviations = Gather(AbbreviationOf);
constexpr DataItemTextColumn kDataItemDescriptions = Gather(DescriptionOf);

#define SAME_TEXT(text) {{text, text, text, text, text, text, text, text, text, text, text}}
constexpr LocalizedText kPortSideText = SAME_TEXT("PORT");
constexpr LocalizedText kStarboardSideText = SAME_TEXT("STBD");
#undef SAME_TEXT

// Checks the language but not the row: the caller must keep its index below kDataItemTextRows.
const DataItemTextRow* DataItemTextTable(int language) {
  return language >= 0 && language < LocalizedText::kLanguages ? kTables[language] : nullptr;
}
