#pragma once
// A test sheet of data overlays, for a person to look at what the boxes make
// in the 16 greys (gfx_testcard and tools/overlay_sheet write it as a PNG):
// framed digital boxes in the four corners, a dial, a clock dial, a bar, a
// trim-tab pair, a position box in two formats and battery symbols at
// several voltages. The sheet's values are put into the bus list as a
// device of its own.

#include "graphics/graphics_port.h"

void DrawOverlaySheet(GraphicsPort& port);
