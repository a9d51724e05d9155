// One whole ping of the sonar as the unit makes it 20 times a second,
// against its 50 ms budget: the tick, the tick mail (noise draws, channel
// update), the simulator and its mails 28, 27 and 4, the processing, the
// painting into four chart images (the live data hub's 480 x 480 and
// 240 x 480, and two pane views asked 479 x 480, at zoom shifts 1 and 2,
// with fish symbols on and chart speed 8) and the mails to two ping-record
// subscribers (all samples, and 480). Pumped synchronously on one thread,
// after 600 warm-up pings from the random generator's start; median and p99
// of 2000 pings, in three variants: default settings, surface clarity 3,
// raw display.
//
// Floor, measured on the same pings in the same run: the ping's own random
// draws (the tick's 200 and the simulator step's), the plain processing pass
// (the 1920 samples resampled into the 2000-sample column and counted
// against the gain threshold) and a plain column write (1920 coloured
// samples resampled to 480 and written as one column of a 480 x 480 image).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "floor_ratio.h"
#include "foundation/random_generator.h"
#include "graphics/bitmap4.h"
#include "graphics/display_manager.h"
#include "kernel/clock.h"
#include "kernel/mailbox.h"
#include "services/data_storage.h"
#include "services/product_identity.h"
#include "sonar/chart_store.h"
#include "sonar/sonar.h"
#include "sonar/sonar_resample.h"
#include "sonar/sonar_simulator.h"

namespace {

constexpr int kWarmUpPings = 600;
constexpr int kPings = 2000;
constexpr double kBudgetMs = 50.0;
constexpr uint32_t kTickMs = 50;

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

void Report(benchmark::State& state, std::vector<double>& ms) {
  std::sort(ms.begin(), ms.end());
  const double median = ms[ms.size() / 2];
  const double p99 = ms[ms.size() * 99 / 100];
  state.counters["median_ms"] = median;
  state.counters["p99_ms"] = p99;
  state.counters["median_budget_pct"] = 100.0 * median / kBudgetMs;
  state.counters["p99_budget_pct"] = 100.0 * p99 / kBudgetMs;
}

// The sonar object of the program, started on a mailbox of this thread, on
// the simulator's road, with the four chart images and two subscribers.
struct Unit {
  ManualClock clock{1000};
  Mailbox task;
  Mailbox raw_subscriber;
  Mailbox small_subscriber;
  Sonar& sonar = Sonar::Instance();
  CountedPtr<Sonar::ChartHolder> holders[4];

  Unit() {
    product_identity_testing::UseBaseName("SF520");
    SetSystemClock(&clock);
    DataStorage::SetFilePath("/tmp/sonar_chart_bench-" + std::to_string(getpid()) + ".dat");
    sonar.Start(task.Address());
    sonar.SubscribePingRecords(1, 0xFFFF, raw_subscriber.Address());
    sonar.SubscribePingRecords(2, 480, small_subscriber.Address());
    const uint16_t wide[2] = {480, 480};
    const uint16_t narrow[2] = {240, 480};
    const uint16_t view[2] = {479, 480};
    sonar.RenderChart(wide, 0, 0, 1, 0, kChartOwnerKey, &holders[0]);
    sonar.RenderChart(narrow, 0, 0, 1, 1, kChartOwnerKey, &holders[1]);
    sonar.RenderChart(view, 1, 100, 0, 0, kChartOwnerKey, &holders[2]);
    sonar.RenderChart(view, 2, 300, 0, 0, kChartOwnerKey, &holders[3]);
  }

  // range(0): 0 default settings, 1 surface clarity 3, 2 raw display.
  void Settle(int variant) {
    SonarFeatures features;
    sonar.GetFeatures(0, &features);
    features.bytes[1] = 0;  // 200 kHz
    features.bytes[2] = 1;  // fish symbols
    sonar.SetFeatures(0, features);
    SonarNoiseSettings noise;
    sonar.GetNoiseSettings200(0, &noise);
    noise.surface_clarity = variant == 1 ? 3 : 0;
    sonar.SetNoiseSettings200(0, noise);
    SonarChartSettings chart;
    sonar.GetChartSettings(0, &chart);
    chart.speed = 8;
    chart.upper = 0.0f;
    chart.lower = 64.4f;
    sonar.SetChartSettings(0, chart);
    SonarGrayline grayline;
    sonar.GetGrayline200(0, &grayline);
    sonar.SetGrayline200(0, grayline);
    SonarChartMode mode;
    sonar.GetChartMode(0, &mode);
    sonar.SetChartMode(0, mode);
    SonarDebugSettings debug;
    sonar.GetDebugSettings(&debug);
    debug.bytes[kDebugRawDisplay] = variant == 2 ? 1 : 0;
    sonar.SetDebugSettings(debug);
    sonar.SetSimulatorSettings(1, -1, 1);
    RandomGenerator::Restart();
    for (int i = 0; i < kWarmUpPings; ++i) Ping();
  }

  void Ping() {
    clock.Advance(kTickMs);
    sonar.Tick();
    RefPtr<Mail> mail;
    while (task.Take(&mail) == 0) sonar.HandleMail(*mail);
    while (raw_subscriber.Take(&mail) == 0) benchmark::DoNotOptimize(mail.get());
    while (small_subscriber.Take(&mail) == 0) benchmark::DoNotOptimize(mail.get());
  }
};

Unit& TheUnit() {
  static Unit* unit = new Unit();
  return *unit;
}

void BM_SonarPing(benchmark::State& state) {
  Unit& unit = TheUnit();
  unit.Settle(static_cast<int>(state.range(0)));
  std::vector<double> ms;
  for (auto _ : state) {
    ms.clear();
    for (int i = 0; i < kPings; ++i) {
      const auto start = Clock::now();
      unit.Ping();
      ms.push_back(Ms(start, Clock::now()));
    }
  }
  Report(state, ms);
}
BENCHMARK(BM_SonarPing)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1);

uint32_t g_draws = 0;
uint32_t CountingDraw() {
  ++g_draws;
  return SonarSimDraw();
}

// The floor's three parts on the pings of the simulator's road.
void BM_SonarPingFloor(benchmark::State& state) {
  std::vector<std::vector<uint8_t>> raws(kPings, std::vector<uint8_t>(kSonarRawSamples));
  std::vector<uint32_t> draws(kPings);
  {
    auto sim = std::make_unique<SonarSimulator>();
    sim->SetSimulate(1, -1);
    SonarSimStepResult result;
    for (int i = 0; i < kPings; ++i) {
      g_draws = 0;
      sim->Step(0, 0.0f, 64.4f, raws[i].data(), &result, CountingDraw);
      draws[i] = g_draws + Sonar::kNoiseLineDraws;
    }
  }
  std::vector<uint8_t> column(kSonarColumnSamples);
  std::vector<uint8_t> chart_column(480);
  Bitmap4 image(PackSize(480, 480));
  const uint8_t* grey_map = TheDisplay().current_grey_map;
  const uint8_t gain = 81;
  std::vector<double> ms;
  for (auto _ : state) {
    ms.clear();
    for (int i = 0; i < kPings; ++i) {
      const std::vector<uint8_t>& raw = raws[i];
      const auto start = Clock::now();
      uint32_t sum = 0;
      for (uint32_t d = 0; d < draws[i]; ++d) sum += static_cast<uint32_t>(RandomGenerator::Next());
      benchmark::DoNotOptimize(sum);
      SonarResample(kSonarRawSamples, raw.data(), kSonarColumnSamples, column.data());
      const auto count = std::count_if(column.begin(), column.end(), [&](uint8_t s) { return s >= gain; });
      benchmark::DoNotOptimize(count);
      SonarResample(kSonarRawSamples, raw.data(), 480, chart_column.data());
      const int x = i % 480;
      for (int y = 0; y < 480; ++y) image.SetPixelAt(x, y, grey_map[chart_column[y]]);
      benchmark::DoNotOptimize(image.pixels());
      ms.push_back(Ms(start, Clock::now()));
    }
  }
  Report(state, ms);
}
BENCHMARK(BM_SonarPingFloor)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  return RunBenchmarksWithRatios(argc, argv,
                                 {{"BM_SonarPing/0", "BM_SonarPingFloor", 3.0, "median_ms"},
                                  {"BM_SonarPing/1", "BM_SonarPingFloor", 3.0, "median_ms"},
                                  {"BM_SonarPing/2", "BM_SonarPingFloor", 3.0, "median_ms"},
                                  {"BM_SonarPing/0", "BM_SonarPingFloor", 0, "p99_ms"},
                                  {"BM_SonarPing/1", "BM_SonarPingFloor", 0, "p99_ms"},
                                  {"BM_SonarPing/2", "BM_SonarPingFloor", 0, "p99_ms"}});
}
