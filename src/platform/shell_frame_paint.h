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
  SDL_Texture* frame;  // from CreateFrameTexture
};

// The 480 x 480 streaming texture the frame is expanded into. The frame is
// opaque, so it is copied, not blended, over what lies below.
SDL_Texture* CreateFrameTexture(SDL_Renderer* renderer);

// Paints the frame over the screen rectangle and, when `whole_window`, first
// clears the window and paints the bezel.
void ComposeWindow(const WindowCanvas& canvas, const bezel::Layout& layout, bool stretched, bool whole_window,
                   const lcd::Frame& frame, const lcd::Palette& palette);

// Paints the window for each frame. SDL's software renderer draws into the
// window surface, which keeps its pixels between presents: there the bezel is
// painted only when a whole repaint is pending (the first paint, a window
// event, a changed bezel, an overlay drawn or removed). Other renderers'
// back buffers are undefined after a present, so they repaint it all each time.
class WindowPainter {
 public:
  explicit WindowPainter(const WindowCanvas& canvas);

  void RepaintWhole() { whole_pending_ = true; }
  bool KeepsWindow() const { return keeps_window_; }

  // Draws without presenting, so that overlays can follow.
  void Paint(const bezel::Layout& layout, bool stretched, const lcd::Frame& frame, const lcd::Palette& palette);

 private:
  WindowCanvas canvas_;
  bool keeps_window_;
  bool whole_pending_ = true;
};

}  // namespace shell
