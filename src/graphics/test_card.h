#pragma once
// Test sheets drawn through a `GraphicsPort` onto a 480 x 480 surface: what
// the drawing primitives make of a fixed set of shapes, for a person to look
// at (the gfx_testcard tool writes them as PNG files) and for tests to
// compare whole frames against.

#include "graphics/graphics_port.h"

// Every line style, each as a polyline with a shared joint, in a cell of its own.
void DrawLineStyleSheet(GraphicsPort& port);
// Convex, concave, self-intersecting and multi-contour polygons, some reaching
// past the surface, solid and patterned.
void DrawPolygonSheet(GraphicsPort& port);
// The images of image list 0 (registered first) and the fish symbols.
void DrawImageListSheet(GraphicsPort& port);
// The card the window shows at start: the 16 greys, a frame, line fans and
// filled shapes.
void DrawTestCard(GraphicsPort& port);
// Draws a card (this one, or one built on it) on a screen surface of its
// own and presents it; the window shows it until the first page is drawn.
void PresentTestCard(void (*draw)(GraphicsPort&) = &DrawTestCard);
