#pragma once
// The colour registers and image list that every window draws with, as the
// screen's drawing port is set up: the widgets' looks (bevels, fills, focus
// highlights, shadowed text) come from these registers.

#include "graphics/graphics_port.h"

void SetStandardColours(GraphicsPort& port);
