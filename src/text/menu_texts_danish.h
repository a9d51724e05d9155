#pragma once
// The menu texts in Danish, by text id; still to be written (empty texts).
// Included by menu_texts.cpp only.

#include "text/menu_texts.h"

inline constexpr MenuTextRow kMenuTextsDanish[kMenuTextCount] = {};
