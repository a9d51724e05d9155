#pragma once
// The texts of the menus and the PAGES popup in the eleven languages, indexed
// by a text id. Each language writes its texts in a table of its own
// (menu_texts_<language>.h); the column here gathers them into
// eleven-language texts. A language whose table holds no text for an id
// shows it empty.

#include <array>

#include "foundation/localized_text.h"

enum MenuTextId : int {
  kMenuTextPagesHint = 0,  // the PAGES popup's hint on a page of several panes
  kMenuTextCount,
};

using MenuTextRow = const char*;
using MenuTextColumn = std::array<LocalizedText, kMenuTextCount>;

extern const MenuTextColumn kMenuTexts;

// The text of an id in the eleven languages.
inline const LocalizedText& MenuText(MenuTextId id) { return kMenuTexts[id]; }

// A language's own table, null outside 0..10 (for the tests of the tables).
const MenuTextRow* MenuTextTable(int language);
