#pragma once
// Text and images on a surface used as a ring (a wrap-around buffer, as the
// sonar chart keeps its history): positions are taken modulo the surface's
// size and whatever crosses the right or bottom edge continues at the left
// or top. The clip rectangle is not used.

#include <cstdint>

#include "foundation/string.h"
#include "graphics/drawing_context.h"
#include "graphics/geometry.h"

// One line of text (a line feed is an ordinary character): the halo images
// in slot 2, then the glyphs in slot 1; a pass whose slot holds 1 is left out.
void DrawRingText(DrawingContext& context, Point position, const String& text);

// An entry of the current image list (no origin, no outline), copied
// transparently with marks 2 -> pen and 3 -> fill.
void DrawRingImage(DrawingContext& context, Point position, int32_t index);
