#pragma once
// Draws the bezel of a layout into a 0xAARRGGBB image of the bezel's size: a
// dark panel, the recess around the screen, the labelled keys and the arrow
// rocker, and the model's name as the logo. The frame itself is drawn over
// the screen rectangle by the window.

#include <cstdint>

#include "platform/bezel.h"

namespace shell {

// `pressed` has one flag per key row of the layout.
void PaintBezel(const bezel::Layout& layout, const bool* pressed, const char* logo_text, uint32_t* pixels,
                int pitch);

// Prints capital text with the panel font, each font pixel `scale` pixels.
void PaintText(const char* text, int x, int y, int scale, uint32_t colour, uint32_t* pixels, int pitch, int width,
               int height);
int TextWidth(const char* text, int scale);

}  // namespace shell
