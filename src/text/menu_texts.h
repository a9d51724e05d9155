#pragma once
// The texts of the menus and the PAGES popup in the eleven languages, indexed
// by a text id. Each language writes its texts in a table of its own
// (menu_texts_<language>.h); the column here gathers them into
// eleven-language texts. A language whose table holds no text for an id
// shows it empty.

#include <array>

#include "foundation/localized_text.h"

// The menu items with a name: 16 general ones (ids 0..25) and 21 of the
// sonar (ids 1000..1023).
constexpr int kMenuTextItems = 37;

enum MenuTextId : int {
  kMenuTextPagesHint = 0,        // the PAGES popup's hint on a page of several panes
  kMenuTextMenuHint,             // the context menu's hint
  kMenuTextWarning,              // the title of the Reset Options question
  kMenuTextResetQuestion,
  kMenuTextYes,
  kMenuTextNo,
  kMenuTextVersion,              // the Software Information box
  kMenuTextSoftwareInformation,  // its title
  // The items' names in the order of their ids, then their help texts in
  // the same order.
  kMenuTextItemNames,
  kMenuTextItemHelps = kMenuTextItemNames + kMenuTextItems,
  kMenuTextCount = kMenuTextItemHelps + kMenuTextItems,
};

using MenuTextRow = const char*;
using MenuTextColumn = std::array<LocalizedText, kMenuTextCount>;

extern const MenuTextColumn kMenuTexts;

// The text of an id in the eleven languages.
inline const LocalizedText& MenuText(MenuTextId id) { return kMenuTexts[id]; }

// A language's own table, null outside 0..10 (for the tests of the tables).
const MenuTextRow* MenuTextTable(int language);
