#pragma once
// Sheets of the option selector, the category picker, the knob slider and
// the text box on a 480 x 480 surface, each widget as the focused widget of
// an active window (left half) and of an inactive one (right half): for a
// person to look at (gfx_testcard writes them as PNG files) and for tests
// to compare whole frames against.

#include "graphics/graphics_port.h"

// An expanded tree with connectors and check marks, scrolled and edited;
// and a flat list in limit mode.
void DrawCategoryPickerSheet(GraphicsPort& port);
// Option selectors (plain, edited, a disabled option, without caption) and
// knob sliders at their least, a middle and their greatest value.
void DrawOptionSelectorSheet(GraphicsPort& port);
// Text boxes: runs and images with both bars, scrolled and edited; word
// wrap with the vertical bar; a short text without bars.
void DrawTextBoxSheet(GraphicsPort& port);
