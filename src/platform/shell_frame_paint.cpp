#include "platform/shell_frame_paint.h"

namespace shell {

void ComposeWindow(const WindowCanvas& canvas, const bezel::Layout& layout, bool stretched, const lcd::Frame& frame,
                   const lcd::Palette& palette) {
  void* pixels;
  int pitch;
  if (SDL_LockTexture(canvas.frame, nullptr, &pixels, &pitch) == 0) {
    lcd::ExpandFrame(frame.data(), palette, static_cast<uint32_t*>(pixels), pitch / 4);
    SDL_UnlockTexture(canvas.frame);
  }
  int w, h;
  SDL_GetRendererOutputSize(canvas.renderer, &w, &h);
  double sx = stretched ? static_cast<double>(w) / layout.width : 1.0;
  double sy = stretched ? static_cast<double>(h) / layout.height : 1.0;
  SDL_Rect whole{0, 0, static_cast<int>(layout.width * sx), static_cast<int>(layout.height * sy)};
  SDL_Rect screen{static_cast<int>(layout.screen.x * sx), static_cast<int>(layout.screen.y * sy),
                  static_cast<int>(layout.screen.w * sx), static_cast<int>(layout.screen.h * sy)};
  SDL_RenderClear(canvas.renderer);
  SDL_RenderCopy(canvas.renderer, canvas.bezel, nullptr, &whole);
  SDL_RenderCopy(canvas.renderer, canvas.frame, nullptr, &screen);
}

}  // namespace shell
