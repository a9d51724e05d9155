#pragma once
// The name, abbreviation and description of every data item in the eleven
// languages, indexed by data id (0..77). Each language writes its texts in a
// table of its own (data_item_texts_<language>.h); the columns here gather
// them into eleven-language texts.

#include <array>
#include <cstdint>

#include "foundation/localized_text.h"

// The rows of the data-item catalogue, ids 0..77.
constexpr int kDataItemTextRows = 78;

// One row of one language. A null description means that the row's
// description is its name.
struct DataItemTextRow {
  const char* name;
  const char* abbreviation;
  const char* description;
};

using DataItemTextColumn = std::array<LocalizedText, kDataItemTextRows>;

extern const DataItemTextColumn kDataItemNames;
extern const DataItemTextColumn kDataItemAbbreviations;
extern const DataItemTextColumn kDataItemDescriptions;

// The sides of two engines or tanks, appended to names; the same in every
// language.
extern const LocalizedText kPortSideText;
extern const LocalizedText kStarboardSideText;

// A language's own table, null outside 0..10 (for the tests of the tables).
const DataItemTextRow* DataItemTextTable(int language);
