#pragma once
// Sheets of the lists on a 480 x 480 surface, each showing its widgets as
// the focused widget of an active window (left half) and of an inactive one
// (right half): for a person to look at (gfx_testcard writes them as PNG
// files) and for tests to compare whole frames against.

#include "graphics/graphics_port.h"

// Drop-downs open below and above themselves, and one closed.
void DrawDropDownSheet(GraphicsPort& port);
// A long list scrolled down and sideways, with both bars, a wide and a
// disabled entry; and a short list without a caption row.
void DrawListBoxSheet(GraphicsPort& port);
// A list of image and text columns with headers and the move markers, and
// one of two text columns in two fonts, scrolled.
void DrawColumnListSheet(GraphicsPort& port);
