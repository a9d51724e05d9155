#pragma once
// Test sheets of the shape drawers, drawn through a `GraphicsPort` onto a
// 480 x 480 surface (gfx_testcard writes them as PNG files; tests compare
// their frames).

#include "graphics/graphics_port.h"

// Every box style, at a small and a larger size, labelled with its number.
void DrawBoxSheet(GraphicsPort& port);
// Circles in every style (one of them too large to walk, one cut by the clip
// rectangle), ellipses, arcs, annular sectors, triangles and the mirrored shape.
void DrawCircleSheet(GraphicsPort& port);
