#pragma once
// Callouts: a short help or hint text word-wrapped at 234 pixels in a framed
// box beside a rectangle or hanging from a point of the 480 x 480 screen
// (help balloons of widgets, menus and the PAGES popup).
//
// Points come packed x | y << 16. Each returns true when the text is empty
// (nothing drawn) or the box was drawn, false when the anchor lies outside
// the screen, the port has no surface, the text cannot be wrapped or the box
// does not fit. The port is a copy bound to the caller's surface; the clip
// rectangle is left on the box.

#include <cstdint>

#include "foundation/string.h"
#include "graphics/graphics_port.h"

// Beside the anchor rectangle, right of it (moved left to stay on the screen,
// never left of its own left edge) and above it, or below when there is no
// room above; in the given font.
bool DrawTextBox(GraphicsPort port, const String& text, uint32_t top_left, uint32_t bottom_right, uint32_t font);

// The same in font 12; `box_top_left` gets where the box went.
bool DrawTextBoxInRange(GraphicsPort port, const String& text, uint32_t top_left, uint32_t bottom_right,
                        uint32_t* box_top_left);

// Hanging from a point, centred on it (moved right to stay off the left
// edge, up to stay off the bottom), in font 12.
bool DrawTextBoxAtPoint(GraphicsPort port, const String& text, uint32_t point);
