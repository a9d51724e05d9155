#pragma once
// The row advance of trees and text boxes in a font, by the rule of the
// list box's rows: the first two font metrics (height less descent) and 4
// pixels between rows; 23 for font 12.

#include <cstdint>

int32_t LineHeightOf(int32_t font);
