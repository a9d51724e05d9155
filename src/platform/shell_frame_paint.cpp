/*
 * Expands the firmware's frame into a streaming texture and draws it over the bezel image.
 * WindowPainter decides for each paint whether the bezel must be drawn again, and ComposeWindow
 * does the drawing from the textures in the canvas.
 */
#include "platform/shell_frame_paint.h"

namespace shell {
namespace {

// A failed query counts as not software, which costs only a bezel repaint on every frame.
bool IsSoftwareRenderer(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

SDL_Texture* CreateFrameTexture(SDL_Renderer* renderer) {
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                           lcd::kWidth, lcd::kHeight);
  if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  return texture;
}

void ComposeWindow(const WindowCanvas& canvas, const bezel::Layout& layout, bool stretched, bool whole_window,
                   const lcd::Frame& frame, const lcd::Palette& palette) {
  void* pixels;
  int pitch;
  // If the lock fails, the texture is left alone and the paint goes on with what it holds. SDL
  // gives the pitch in bytes and may pad rows, hence the division by 4 bytes per pixel: 1920 bytes
  // make 480 pixels.
  if (SDL_LockTexture(canvas.frame, nullptr, &pixels, &pitch) == 0) {
    lcd::ExpandFrame(frame.data(), palette, static_cast<uint32_t*>(pixels), pitch / 4);
    SDL_UnlockTexture(canvas.frame);
  }
  int w, h;
  SDL_GetRendererOutputSize(canvas.renderer, &w, &h);
  // In a 900 wide window a 600 wide layout gives 1.5, so a screen at x 81 lands at 121.
  double sx = stretched ? static_cast<double>(w) / layout.width : 1.0;
  double sy = stretched ? static_cast<double>(h) / layout.height : 1.0;
  SDL_Rect screen{static_cast<int>(layout.screen.x * sx), static_cast<int>(layout.screen.y * sy),
                  static_cast<int>(layout.screen.w * sx), static_cast<int>(layout.screen.h * sy)};
  if (whole_window) {
    SDL_Rect whole{0, 0, static_cast<int>(layout.width * sx), static_cast<int>(layout.height * sy)};
    SDL_RenderClear(canvas.renderer);
    SDL_RenderCopy(canvas.renderer, canvas.bezel, nullptr, &whole);
  }
  SDL_RenderCopy(canvas.renderer, canvas.frame, nullptr, &screen);
}

WindowPainter::WindowPainter(const WindowCanvas& canvas)
    : canvas_(canvas), keeps_window_(IsSoftwareRenderer(canvas.renderer)) {}

void WindowPainter::Paint(const bezel::Layout& layout, bool stretched, const lcd::Frame& frame,
                          const lcd::Palette& palette) {
  ComposeWindow(canvas_, layout, stretched, whole_pending_ || !keeps_window_, frame, palette);
  whole_pending_ = false;
}

}  // namespace shell
