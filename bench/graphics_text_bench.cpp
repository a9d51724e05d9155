// Text and block-move speed: glyphs drawn per second in a mid-size font
// (plain, outlined, turned), wrapping a 500-character help text, and
// scrolling the whole 480 x 480 frame by one row and by an odd number of
// columns.

#include <benchmark/benchmark.h>

#include <string>

#include "graphics/display_api.h"
#include "graphics/font.h"
#include "graphics/graphics_port.h"
#include "graphics/text_api.h"
#include "graphics/text_draw.h"

namespace {

constexpr int kSize = 480;

struct Screen {
  Screen() {
    uint32_t size = PackSize(kSize, kSize);
    int32_t kind = kSurfaceOwn;
    CreateSurface(&size, 0, &kind, &surface);
    port.Attach(&surface);
    port.SetColourIndex(kSlotText, 16 + 15);
    port.SetColourIndex(kSlotHalo, 16 + 0);
    port.SetColourIndex(kSlotFill, 16 + 3);
    port.SetFont(12);
    // Row y gets grey y % 16, so row 17 gets 1. Neighbouring rows differ, which gives a vertical
    // scroll real changes to move.
    for (int y = 0; y < kSize; ++y) surface->FillRect(0, y, kSize - 1, y, static_cast<uint8_t>(y % 16));
  }
  SurfaceHandle surface;
  GraphicsPort port;
};

// A line of 40 characters of the kind pages show.
const char* kLine = "Depth 123.4 ft  Temp 18.5\xB0 Speed 6.2 kn";

// Shared body of the glyph benchmarks. The screen and the String are built before timing, so the
// loop measures drawing alone.
void DrawLines(benchmark::State& state, uint32_t flags, int32_t angle) {
  Screen screen;
  String line(kLine);
  int64_t glyphs = 0;
  for (auto _ : state) {
    for (int y = 0; y < kSize - 24; y += 24) screen.port.DrawText(4, y, line, flags, angle);
    // The rounded-up division repeats the loop's count: (456 + 23) / 24 = 19 lines, at y = 0, 24
    // and so on to 432. Every character counts, spaces included, whether or not it lands inside
    // the frame.
    glyphs += static_cast<int64_t>(line.Length()) * ((kSize - 24 + 23) / 24);
    benchmark::ClobberMemory();
  }
  // kIsRate divides the total by the elapsed time, so glyphs must add up over all iterations.
  state.counters["glyphs/s"] = benchmark::Counter(static_cast<double>(glyphs), benchmark::Counter::kIsRate);
}

void BM_GlyphsPlain(benchmark::State& state) { DrawLines(state, 0, 0); }
void BM_GlyphsHalo(benchmark::State& state) { DrawLines(state, kTextHalo, 0); }
void BM_GlyphsTurned30(benchmark::State& state) { DrawLines(state, 0, 30); }

// About 500 characters of help text.
std::string HelpText() {
  std::string text =
      "Sets the range of depths the sonar chart shows. In Auto the unit keeps the bottom in the lower part of the "
      "chart and changes the range as the depth changes; in Manual the range stays where you set it, and the "
      "bottom may leave the chart when the water gets deeper. Press ZIN or ZOUT to zoom, the arrows to move the "
      "zoomed window, and ENT to accept. Shallow ranges show more detail of fish close to the bottom, while deep "
      "ranges keep the bottom in view when the boat moves quickly over changing ground.";
  // substr cuts at 500 characters and would return a shorter text whole.
  return text.substr(0, 500);
}

void BM_WrapHelpText(benchmark::State& state) {
  String text(HelpText().c_str());
  int32_t font = 3;
  String out;
  TextSize size;
  for (auto _ : state) {
    // out and size are reused by each pass, and the values from the last one feed the counters
    // below.
    WrapText(&font, text, 234, &out, &size);
    benchmark::DoNotOptimize(out.Length());
  }
  state.counters["chars"] = text.Length();
  // Turns the height back into a line count: 13 for the first line and one pitch for each further
  // line, so 13 plus two pitches gives 3. A height of 0 gives 0. The font index here must match
  // the one passed to WrapText.
  state.counters["lines"] = size.height > 0 ? 1 + (size.height - 13) / FontAt(3)->LinePitch() : 0;
}

// The frame is not redrawn between passes, so each scroll works on what the previous one left.
void Scroll(benchmark::State& state, Point delta) {
  Screen screen;
  Point a{0, 0};
  Point b{kSize - 1, kSize - 1};
  for (auto _ : state) {
    screen.port.ScrollRect(&a, &b, &delta);
    benchmark::ClobberMemory();
  }
  // Counts the whole frame of 115,200 bytes a pass, whatever the delta.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kSize * kSize / 2);
}

void BM_ScrollFullScreenDownOneRow(benchmark::State& state) { Scroll(state, Point{0, 1}); }
// With two pixels to a byte, a shift of three columns moves each pixel to the other half of a
// byte, so whole bytes cannot simply be copied as they can for a shift by rows.
void BM_ScrollFullScreenLeftThree(benchmark::State& state) { Scroll(state, Point{-3, 0}); }
void BM_ScrollFullScreenRightThree(benchmark::State& state) { Scroll(state, Point{3, 0}); }

}  // namespace

BENCHMARK(BM_GlyphsPlain);
BENCHMARK(BM_GlyphsHalo);
BENCHMARK(BM_GlyphsTurned30);
BENCHMARK(BM_WrapHelpText);
BENCHMARK(BM_ScrollFullScreenDownOneRow);
BENCHMARK(BM_ScrollFullScreenLeftThree);
BENCHMARK(BM_ScrollFullScreenRightThree);

// No benchmark here is set against a floor, so the library's own main is enough.
BENCHMARK_MAIN();
