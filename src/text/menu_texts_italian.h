#pragma once
// The menu texts in Italian, by text id; still to be written (empty texts).
// Included by menu_texts.cpp only.

#include "text/menu_texts.h"

inline constexpr MenuTextRow kMenuTextsItalian[kMenuTextCount] = {};
