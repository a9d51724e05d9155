#pragma once
// The colour registers and image list that every window draws with, as the
// screen's drawing port is set up: the widgets' looks (bevels, fills, focus
// highlights, shadowed text) come from these registers.

#include "graphics/graphics_port.h"

void SetStandardColours(GraphicsPort& port);

// Disabled entries of lists and selectors draw flat: the shadow registers
// (3, 4, 14, 15) take a grey text without a shadow.
void UseFlatShadowColours(GraphicsPort& port);
// The shadow registers back to their standard colours.
void UseStandardShadowColours(GraphicsPort& port);
