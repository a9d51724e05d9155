#pragma once
// One paint of the emulator window: the bezel image over the whole window and
// the frame, through the palette, over the bezel's screen rectangle (both
// stretched to the window in plain mode). Overlays and the present follow.

#include <SDL2/SDL.h>

#include "platform/bezel.h"
#include "platform/lcd_panel.h"

namespace shell {

struct WindowCanvas {
  SDL_Renderer* renderer;
  SDL_Texture* bezel;  // ARGB, the bezel's size
  SDL_Texture* frame;  // ARGB streaming, 480 x 480
};

void ComposeWindow(const WindowCanvas& canvas, const bezel::Layout& layout, bool stretched, const lcd::Frame& frame,
                   const lcd::Palette& palette);

}  // namespace shell
