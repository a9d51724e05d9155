#pragma once
// Test sheets of the data-item texts: every row's name and abbreviation in
// the caption font, a third of the catalogue per 480 x 480 page, for a
// person to read each language as the gauges and data boxes show it
// (gfx_testcard writes them as PNG files).

#include "graphics/graphics_port.h"

constexpr int kDataItemSheetPages = 3;

// Page 0..2 of a language (0..10).
void DrawDataItemTextSheet(GraphicsPort& port, int language, int page);
