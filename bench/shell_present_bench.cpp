// Presenting one frame in the window (SDL's dummy video driver): the shell's
// path from a firmware frame to the screen, beside its floor, a plain
// pixel-pair table conversion to ARGB plus SDL's own texture upload and
// present.

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "floor_ratio.h"
#include "platform/bezel.h"
#include "platform/bezel_painter.h"
#include "platform/lcd_panel.h"
#include "platform/shell_frame_paint.h"

namespace {

struct Window {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  SDL_Texture* bezel = nullptr;
  SDL_Texture* frame = nullptr;  // the shell's own

  Window() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    SDL_Init(SDL_INIT_VIDEO);
    window = SDL_CreateWindow("bench", 0, 0, 945, 717, 0);
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, lcd::kWidth,
                                lcd::kHeight);
    frame = shell::CreateFrameTexture(renderer);
    const bezel::Layout& layout = bezel::LayoutForProductType(0);
    bezel = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, layout.width,
                              layout.height);
    std::vector<uint32_t> image(layout.width * layout.height);
    bool pressed[12] = {};
    shell::PaintBezel(layout, pressed, "SF400", image.data(), layout.width);
    SDL_UpdateTexture(bezel, nullptr, image.data(), layout.width * 4);
  }
  void Present() {
    SDL_Rect screen{118, 112, lcd::kWidth, lcd::kHeight};
    SDL_RenderCopy(renderer, texture, nullptr, &screen);
    SDL_RenderPresent(renderer);
  }
};

Window& TheWindow() {
  static Window window;
  return window;
}

std::vector<uint8_t> TestFrame() {
  std::vector<uint8_t> frame(lcd::kFrameBytes);
  for (size_t i = 0; i < frame.size(); ++i) frame[i] = static_cast<uint8_t>(i * 37 + i / 240);
  return frame;
}

// The shell: the frame handed over under the frame lock, a snapshot taken on
// the window thread, the window's own paint (the bezel once, as at the first
// paint, then only the frame), presented.
void BM_ShellPresentFrame(benchmark::State& state) {
  Window& window = TheWindow();
  lcd::CreateFrameBuffer();
  std::vector<uint8_t> frame = TestFrame();
  lcd::Frame snapshot;
  lcd::Palette palette;
  const bezel::Layout& layout = bezel::LayoutForProductType(0);
  shell::WindowPainter painter({window.renderer, window.bezel, window.frame});
  painter.Paint(layout, false, snapshot, palette);
  SDL_RenderPresent(window.renderer);
  for (auto _ : state) {
    lcd::PresentFrame(frame.data());
    lcd::TakeSnapshot(&snapshot, &palette);
    painter.Paint(layout, false, snapshot, palette);
    SDL_RenderPresent(window.renderer);
  }
}
BENCHMARK(BM_ShellPresentFrame);

// The floor: a 256-entry pixel-pair table, the conversion, SDL's upload.
void BM_FloorTableUploadPresent(benchmark::State& state) {
  Window& window = TheWindow();
  std::vector<uint8_t> frame = TestFrame();
  lcd::Palette palette = lcd::BuildPalette(10, 10, true);
  uint64_t pairs[256];
  for (int b = 0; b < 256; ++b) {
    pairs[b] = (0xFF000000ull | palette[b >> 4]) | (0xFF000000ull | palette[b & 15]) << 32;
  }
  std::vector<uint32_t> argb(lcd::kWidth * lcd::kHeight);
  for (auto _ : state) {
    for (int i = 0; i < lcd::kFrameBytes; ++i) std::memcpy(&argb[2 * i], &pairs[frame[i]], 8);
    SDL_UpdateTexture(window.texture, nullptr, argb.data(), lcd::kWidth * 4);
    window.Present();
  }
}
BENCHMARK(BM_FloorTableUploadPresent);

}  // namespace

int main(int argc, char** argv) {
  return RunBenchmarksWithRatios(argc, argv,
                                 {{"BM_ShellPresentFrame", "BM_FloorTableUploadPresent", 0}});
}
