// Dial gauges and the progress bar: `GaugeElement::DrawAt` of a prepared
// 200 x 200 dial with one needle of each shape and the tachometer with its
// three needles, beside the floor: the transparent copy of the same dial
// surface alone. `SetStyle` (preparing a dial) and one progress-bar draw are
// reported beside them.

#include <benchmark/benchmark.h>

#include "floor_ratio.h"
#include "graphics/builtin_images.h"
#include "graphics/display_api.h"
#include "graphics/graphics_port.h"
#include "widgets/gauge_element.h"
#include "widgets/progress_bar.h"
#include "widgets/standard_colours.h"

namespace {

// Each benchmark function builds its own screen, so no colours, clip or pixels carry over from one
// run to the next. The port is declared after the surface it is attached to and is therefore
// destroyed first.
struct Screen {
  Screen() {
    RegisterBuiltinImages();
    uint32_t size = PackSize(480, 480);
    int32_t kind = kSurfaceOwn;
    CreateSurface(&size, 1, &kind, &surface);
    port.Attach(&surface);
    SetStandardColours(port);
    const Rect whole{0, 0, 479, 479};
    port.SetClipRect(&whole);
  }
  SurfaceHandle surface;
  GraphicsPort port;
};

// Builds a dial with its values already set, so the timed loops only draw. The values follow the
// style's own range: needle 0 stands at 30 % of it, needle 1 at 40 %, and so on, which on a range
// of 0 to 100 gives 30 and 40.
RefPtr<GaugeElement> Dial(Screen& screen, uint32_t kind, int32_t needle_style) {
  GaugeStyle style = GaugeStyle::CreateFromDefaults(kind);
  style.needle_style = needle_style;
  RefPtr<GaugeElement> dial = MakeRef<GaugeElement>(PackSize(200, 200), screen.port);
  dial->SetStyle(style);
  for (uint8_t needle = 0; needle < GaugeElement::kNeedles; ++needle) {
    // The range is multiplied before the division by 10; (3 + needle) / 10 on its own would be an
    // integer division and give 0 for these needles.
    dial->SetValue(static_cast<float>(style.min_value + (style.max_value - style.min_value) * (3 + needle) / 10),
                   needle);
  }
  return dial;
}

void BM_DialCopyFloor(benchmark::State& state) {
  Screen screen;
  RefPtr<GaugeElement> dial = Dial(screen, 0, 0);
  const Point size{200, 200};
  const Point source{0, 0};
  // Centres the dial: (480 - 200) / 2 = 140. The draw benchmarks use the same point, so floor and
  // draw cover the same part of the surface.
  const Point target{140, 140};
  for (auto _ : state) {
    screen.port.BlitSurface(&size, &dial->dial_surface, &source, &target, true);
    // Makes the compiler treat the pixels as read by someone else, so the writes of a pass cannot
    // be dropped.
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DialCopyFloor);

void BM_DialDrawOneNeedle(benchmark::State& state) {
  Screen screen;
  RefPtr<GaugeElement> dial = Dial(screen, 0, static_cast<int32_t>(state.range(0)));
  const Point at{140, 140};
  for (auto _ : state) {
    dial->DrawAt(1, &at);
    benchmark::ClobberMemory();
  }
}
// Registers one run per needle style, named "/0" to "/4". The pairs in main must spell out these
// arguments, because the reporter does not accept a numbered run for the plain name.
BENCHMARK(BM_DialDrawOneNeedle)->DenseRange(0, 4);

void BM_DialDrawThreeNeedles(benchmark::State& state) {
  Screen screen;
  // The needle style stays 0 here. The floor it is compared with copies a dial of kind 0, but of
  // the same 200 x 200 size.
  RefPtr<GaugeElement> dial = Dial(screen, kGaugeKindTachometer, 0);
  const Point at{140, 140};
  for (auto _ : state) {
    dial->DrawAt(1, &at);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DialDrawThreeNeedles);

void BM_DialSetStyle(benchmark::State& state) {
  Screen screen;
  RefPtr<GaugeElement> dial = Dial(screen, 0, 0);
  // The style is made outside the loop, so only its preparation by SetStyle is timed. Each pass
  // applies the same style again.
  const GaugeStyle style = GaugeStyle::CreateFromDefaults(static_cast<uint32_t>(state.range(0)));
  for (auto _ : state) {
    dial->SetStyle(style);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DialSetStyle)->Arg(0)->Arg(2)->Arg(4);

void BM_ProgressBarDraw(benchmark::State& state) {
  Screen screen;
  RefPtr<ProgressBar> bar = MakeRef<ProgressBar>(Point{40, 40}, PackSize(300, 60), screen.port);
  bar->SetCaption(String("Fuel"));
  bar->SetBarStyle(static_cast<uint32_t>(state.range(0)));
  bar->SetThreshold(0, 50);
  bar->SetThreshold(1, 80);
  bar->lower_band_on = 1;
  bar->upper_band_on = 1;
  // 90 lies above both thresholds, 50 and 80, and both bands are switched on.
  bar->SetValue(90);
  for (auto _ : state) {
    bar->Draw(1);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ProgressBarDraw)->DenseRange(0, 2);

}  // namespace

int main(int argc, char** argv) {
  // A target of 0 prints the ratio with "no target", so these pairs inform but cannot be missed.
  // SetStyle and the progress bar have no pair and show up only in the usual table.
  return RunBenchmarksWithRatios(argc, argv,
                                 {{"BM_DialDrawOneNeedle/0", "BM_DialCopyFloor", 0},
                                  {"BM_DialDrawOneNeedle/1", "BM_DialCopyFloor", 0},
                                  {"BM_DialDrawOneNeedle/2", "BM_DialCopyFloor", 0},
                                  {"BM_DialDrawOneNeedle/3", "BM_DialCopyFloor", 0},
                                  {"BM_DialDrawOneNeedle/4", "BM_DialCopyFloor", 0},
                                  {"BM_DialDrawThreeNeedles", "BM_DialCopyFloor", 0}});
}
