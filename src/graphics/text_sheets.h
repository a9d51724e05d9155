#pragma once
// Test sheets of the fonts and text drawing, drawn through a `GraphicsPort`
// onto a 480 x 480 surface: for a person to look at (gfx_testcard writes them
// as PNG files) and for tests to compare whole frames against.

#include "graphics/graphics_port.h"

// Every text font, one line each, plain, on page 0 (Latin-1).
void DrawFontSheet(GraphicsPort& port);
// The figure fonts 22 to 27, plain, outlined and shadowed.
void DrawFigureFontSheet(GraphicsPort& port);
// Every font with a second page in Russian (page 1, Windows-1251 layout).
void DrawRussianFontSheet(GraphicsPort& port);
// Halo and shadow, Latin-1 and Russian, in every text font, on a mid grey.
void DrawTextStyleSheet(GraphicsPort& port);
// Placing flags, turned text (with and without turned glyph sets), wrapped
// text and a selection.
void DrawTextLayoutSheet(GraphicsPort& port);
// Callouts beside anchors at the four screen edges and hanging from points,
// and a line of every chart-label font.
void DrawCalloutSheet(GraphicsPort& port);
// What the window's test card shows of text, boxes and callouts: the grey
// numbers on the bars, a title, three boxes and a callout (drawn over the
// card of graphics/test_card.h).
void DrawTestCardText(GraphicsPort& port);
