// Drawing speed: a full-frame fill beside memset of the same 115,200 bytes,
// random lines, and a polygon filling the whole 480 x 480 frame.

#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <vector>

#include "floor_ratio.h"
#include "graphics/display_api.h"
#include "graphics/graphics_port.h"

namespace {

constexpr int kSize = 480;
// Two pixels share a byte, so the frame takes 480 * 480 / 2 = 115,200 bytes.
constexpr size_t kFrameBytes = kSize * kSize / 2;

// The surface must exist before the port is attached to it. It is also declared first, so on
// destruction the port goes before the surface it draws on.
struct Screen {
  Screen() {
    uint32_t size = PackSize(kSize, kSize);
    int32_t kind = kSurfaceOwn;
    CreateSurface(&size, 1, &kind, &surface);
    port.Attach(&surface);
    port.SetColourIndex(kSlotPen, 16 + 15);
    port.SetColourIndex(kSlotFill, 16 + 9);
  }
  SurfaceHandle surface;
  GraphicsPort port;
};

// The fill value changes with each pass and wraps from 255 to 0. DoNotOptimize and ClobberMemory
// keep the compiler from dropping stores that nothing reads.
void BM_MemsetFrame(benchmark::State& state) {
  std::vector<uint8_t> frame(kFrameBytes);
  uint8_t value = 0;
  for (auto _ : state) {
    std::memset(frame.data(), value++, kFrameBytes);
    benchmark::DoNotOptimize(frame.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFrameBytes));
}
BENCHMARK(BM_MemsetFrame);

void BM_FillFrame(benchmark::State& state) {
  Screen screen;
  uint8_t grey = 0;
  for (auto _ : state) {
    // The mask cycles the grey through 0 to 15, so successive passes write different pixels.
    screen.port.context()->FillRect(0, 0, kSize - 1, kSize - 1, grey++ & 15);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFrameBytes));
}
BENCHMARK(BM_FillFrame);

void BM_RandomLines(benchmark::State& state) {
  Screen screen;
  constexpr int kLines = 10000;
  // The fixed seed gives each style the same lines, and drawing the numbers before the timed loop
  // keeps the generator out of the figure.
  std::mt19937 random(12345);
  // Ends range from -40 to 520 inclusive, so some lie outside the 0 to 479 frame and clipping is
  // part of the work.
  std::uniform_int_distribution<int> coordinate(-40, kSize + 40);
  std::vector<int> ends(4 * kLines);
  for (int& v : ends) v = coordinate(random);
  const int32_t style = static_cast<int32_t>(state.range(0));
  screen.port.SetMarkerSize(5);
  for (auto _ : state) {
    for (int i = 0; i < kLines; ++i) {
      const int* e = &ends[4 * i];
      screen.port.DrawLine(e[0], e[1], e[2], e[3], style, true, false);
    }
    benchmark::ClobberMemory();
  }
  // An item is one line, not one pass of 10,000.
  state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_RandomLines)->Arg(kLinePlain)->Arg(kLineDashed)->Arg(kLineWide)->Unit(benchmark::kMillisecond);

void BM_PolygonFill480(benchmark::State& state) {
  Screen screen;
  // A star spanning the frame: every row crosses four or more edges.
  const int vertices[][2] = {{240, 0}, {381, 479}, {0, 180}, {479, 180}, {99, 479}};
  for (auto _ : state) {
    GraphicsPort& port = screen.port;
    port.BeginPolygon();
    port.BeginContour(false);
    for (const auto& v : vertices) port.AddPolygonVertex(v[0], v[1]);
    // The first vertex is repeated so that the contour ends where it began before it is closed.
    port.AddPolygonVertex(vertices[0][0], vertices[0][1]);
    port.CloseContour();
    port.FillPolygon();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PolygonFill480)->Unit(benchmark::kMicrosecond);

// Takes the same steps as the star, but a rectangle has just two upright edges, so filling long
// spans weighs more here than handling edges.
void BM_PolygonFillWholeFrame(benchmark::State& state) {
  Screen screen;
  for (auto _ : state) {
    GraphicsPort& port = screen.port;
    port.BeginPolygon();
    port.BeginContour(false);
    port.AddPolygonVertex(0, 0);
    port.AddPolygonVertex(479, 0);
    port.AddPolygonVertex(479, 479);
    port.AddPolygonVertex(0, 479);
    port.AddPolygonVertex(0, 0);
    port.CloseContour();
    port.FillPolygon();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PolygonFillWholeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // A target of 0 shows the ratio without holding it to a limit.
  return RunBenchmarksWithRatios(argc, argv,
                                 {{"BM_FillFrame", "BM_MemsetFrame", 0}});
}
