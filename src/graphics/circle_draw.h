#pragma once
// Circles, ellipses and arcs. Circle and ellipse styles:
//   0 outline in the pen; 1 dotted outline by the pen pattern; 2 two-pixel
//   outline; 3 filled in the fill colour; 4 filled, outlined in the pen;
//   5 filled, two-pixel outline; 6 everything of the clip rectangle outside
//   the circle filled, outlined in the pen; 7 the same with a two-pixel
//   outline. Any other style draws the outline. (Ellipses: 5 is the outline
//   in the fill colour, 7 the outline in the pen.)

#include <cstdint>

#include "graphics/drawing_context.h"

void DrawCircle(DrawingContext& context, int cx, int cy, int radius, int32_t style);
// Equal radii draw the circle.
void DrawEllipse(DrawingContext& context, int cx, int cy, int rx, int ry, int32_t style);
// The arc of the circle about (cx, cy) through (x1, y1), clockwise on the
// screen from there to the ray from the centre through (x2, y2); an end on
// the start's ray gives the whole circle. Style 1 is two pixels thick.
void DrawArc(DrawingContext& context, int cx, int cy, int x1, int y1, int x2, int y2, int32_t style);
