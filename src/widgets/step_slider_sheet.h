#pragma once
// A sheet of stepped sliders and value boxes on a 480 x 480 surface: the
// left column as in an active window, the right one as in an inactive
// window. For a person to look at (gfx_testcard writes it as a PNG file) and
// for tests to compare the whole frame against.

#include "graphics/graphics_port.h"

// Sliders at both ends and in the middle, with every tick, thinned ticks
// and three ticks, and one without caption; value boxes with and without a
// caption row, each button held, editing and not.
void DrawSliderAndValueBoxSheet(GraphicsPort& port);
