// Synthesis of one full buffer (20000 values, 1.25 s of 8000 Hz stereo):
// the Audio server's tone generator beside its floor, a loop that writes as
// many values from the same whole-degree sine table with the same phase
// stepping and no envelope. Synthesis runs under the KernelLock, which
// stops every task, so it should stay within 1.5x of the floor.

#include <benchmark/benchmark.h>

#include <vector>

#include "floor_ratio.h"
#include "foundation/trigonometry.h"
#include "servers/tone_synth.h"

namespace {

constexpr int32_t kBufferValues = 20000;

void BM_GenerateToneBuffer(benchmark::State& state) {
  std::vector<int16_t> buffer(kBufferValues);
  ToneSynth synth;
  for (auto _ : state) {
    int32_t written = synth.Tone(683, 1250, buffer.data(), kBufferValues);
    benchmark::DoNotOptimize(written);
    benchmark::DoNotOptimize(buffer.data());
  }
  state.SetItemsProcessed(state.iterations() * kBufferValues);
}
BENCHMARK(BM_GenerateToneBuffer);

void BM_FloorSineTableBuffer(benchmark::State& state) {
  std::vector<int16_t> buffer(kBufferValues);
  const int32_t increment = PhaseIncrement(683);
  for (auto _ : state) {
    uint32_t phase = 0;
    for (int32_t i = 0; i < kBufferValues; i += 2) {
      const auto value = static_cast<int16_t>(IntSinDeg(static_cast<int32_t>(phase >> 10)) >> 2);
      buffer[i] = value;
      buffer[i + 1] = value;
      phase += static_cast<uint32_t>(increment);
      if (phase > ToneSynth::kFullCircle) phase -= ToneSynth::kFullCircle;
    }
    benchmark::DoNotOptimize(buffer.data());
  }
  state.SetItemsProcessed(state.iterations() * kBufferValues);
}
BENCHMARK(BM_FloorSineTableBuffer);

}  // namespace

int main(int argc, char** argv) {
  return RunBenchmarksWithRatios(argc, argv,
                                 {{"BM_GenerateToneBuffer", "BM_FloorSineTableBuffer", 1.5}});
}
