#pragma once
// The menu texts in English, by text id. Included by menu_texts.cpp only.

#include "text/menu_texts.h"

inline constexpr MenuTextRow kMenuTextsEnglish[kMenuTextCount] = {
    "Press the PAGES key again to change the active window.",  // kMenuTextPagesHint
};
