#pragma once
// Sheets of the dial gauges and the progress bars on a 480 x 480 surface:
// for a person to look at (gfx_testcard writes them as PNG files) and for
// tests to compare whole frames against.

#include "graphics/graphics_port.h"

// The 13 default dials with their needles low in the range, in the middle,
// and above the maximum (standing at it); the tachometer's three needles
// apart.
void DrawGaugeSheetLow(GraphicsPort& port);
void DrawGaugeSheetMiddle(GraphicsPort& port);
void DrawGaugeSheetHigh(GraphicsPort& port);
// Arc-only dials with their drawn rectangles framed, the five needle
// shapes, a digital face and a transparent face over a pattern.
void DrawGaugeStyleSheet(GraphicsPort& port);
// The fill, LED and slider bars, each left to right, bottom to top and top
// to bottom, with both warning bands on.
void DrawProgressBarSheet(GraphicsPort& port);
