#pragma once
// Sheets of widgets on a 480 x 480 surface, for a person to look at (the
// gfx_testcard tool writes them as PNG files) and for tests to compare whole
// frames against; and the card the window shows at start, which adds a
// strip of widgets to the graphics test card.

#include "graphics/graphics_port.h"

// Every simple widget in every look: push buttons up and held down, check
// boxes and radio buttons off and on, focused in an active and an inactive
// window, disabled; group boxes, the three label alignments, scroll bars and
// level scales.
void DrawWidgetSheet(GraphicsPort& port);

// The start card: the graphics test card with a strip of simple widgets
// across the lower half of its grey bars.
void DrawStartCard(GraphicsPort& port);
// Draws the start card on a screen surface of its own and presents it; the
// window shows it until the first page is drawn.
void PresentStartCard();
