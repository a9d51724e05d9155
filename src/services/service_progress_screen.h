#pragma once
// The screen a good software image shows while it would be programmed:
// drawn straight into the display's frame, over whatever page is shown.

#include <cstdint>

#include "graphics/graphics_port.h"

// Attaches `port` (a 480 x 480 surface) to the window's frame and draws the
// flash-programming screen: the two texts and the empty frame of the bar.
void DrawFlashProgrammingScreen(GraphicsPort& port);

// Attaches `port` (a 480 x 480 surface) to the window's frame and draws the
// flash-programming screen with its bar filled for an image of `image_bytes`,
// handled in 4096-byte chunks: before each chunk the bar grows to the share
// of the chunks before it, so it ends one chunk short of full.
void DrawServiceProgressScreen(GraphicsPort& port, int32_t image_bytes);
