#pragma once
// Moving pixels within one surface: scrolling a rectangle and stretching or
// shrinking a band of whole rows.

#include "graphics/drawing_context.h"
#include "graphics/geometry.h"

// Moves the rectangle corner1..corner2 by delta; what the move uncovers keeps
// its old pixels, and nothing is written outside the target.
void ScrollRect(DrawingContext& context, Point corner1, Point corner2, Point delta);

// Zooms whole rows y1..y2 by den / num about the band's top: stretched (den >
// num) from the band's first rows, or shrunk (den < num) with the rows left
// at the bottom filled in the fill colour. Rows outside the target are left
// out; a num or den below 1 does nothing.
void ZoomRows(DrawingContext& context, int y1, int y2, int num, int den);
