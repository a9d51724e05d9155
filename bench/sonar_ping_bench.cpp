// The sonar's per-ping work against its 50 ms budget (the tick pings once
// every 50 ms). Each figure is the median and p99 of single pings, also as a
// share of the budget, beside its floor in the same run:
// - `SonarProcessChannelPing` over 2000 simulated raw pings (clutter, a
//   moving bottom, noise, fish), with two ping-record subscribers (all raw
//   samples and 480) served by the record hook, in three variants: default
//   settings, surface clarity 3, raw display. Floor: `SonarResample` of the
//   1920 raw samples into the 2000-sample column, then a count of the samples
//   at or above the gain threshold.
// - The simulator step (paint, deliver, and its three posts to the task's
//   mailbox taken back) over a whole lap. Floor: the same number of draws of
//   the shared random generator as the step makes, position by position.
// Targets: processing within 15x its floor, the simulator step within 2x.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "floor_ratio.h"
#include "foundation/random_generator.h"
#include "kernel/mailbox.h"
#include "kernel/mailbox_registry.h"
#include "sonar/sonar_mails.h"
#include "sonar/ping_processing.h"
#include "sonar/sonar_resample.h"
#include "sonar/sonar_simulator.h"

namespace {

constexpr int kPings = 2000;
constexpr double kBudgetMs = 50.0;

using Clock = std::chrono::steady_clock;

// Raw pings of the simulator's road at 0 .. 60 feet.
const std::vector<std::vector<uint8_t>>& RawPings() {
  static const std::vector<std::vector<uint8_t>> pings = [] {
    std::vector<std::vector<uint8_t>> out(kPings, std::vector<uint8_t>(kSonarRawSamples));
    auto sim = std::make_unique<SonarSimulator>();
    sim->SetSimulate(1, -1);
    SonarSimStepResult result;
    for (auto& raw : out) sim->Step(0, 0.0f, 60.0f, raw.data(), &result);
    return out;
  }();
  return pings;
}

// Median and p99 of the per-ping times as counters, in ms and as budget shares.
void Report(benchmark::State& state, std::vector<double>& ms) {
  std::sort(ms.begin(), ms.end());
  const double median = ms[ms.size() / 2];
  const double p99 = ms[ms.size() * 99 / 100];
  state.counters["median_ms"] = median;
  state.counters["p99_ms"] = p99;
  state.counters["median_budget_pct"] = 100.0 * median / kBudgetMs;
  state.counters["p99_budget_pct"] = 100.0 * p99 / kBudgetMs;
}

double Ms(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

void BM_ProcessPingFloor(benchmark::State& state) {
  const auto& pings = RawPings();
  std::vector<uint8_t> column(kSonarColumnSamples);
  const uint8_t gain = 81;
  std::vector<double> ms;
  for (auto _ : state) {
    ms.clear();
    for (const auto& raw : pings) {
      const auto start = Clock::now();
      SonarResample(kSonarRawSamples, raw.data(), kSonarColumnSamples, column.data());
      const auto count = std::count_if(column.begin(), column.end(), [&](uint8_t s) { return s >= gain; });
      benchmark::DoNotOptimize(count);
      ms.push_back(Ms(start, Clock::now()));
    }
  }
  Report(state, ms);
}
BENCHMARK(BM_ProcessPingFloor)->Unit(benchmark::kMillisecond)->Iterations(3);

// range(0): 0 default settings, 1 surface clarity 3, 2 raw display.
void BM_ProcessPing(benchmark::State& state) {
  const auto& pings = RawPings();
  ColourPalettes palettes;
  auto ch = std::make_unique<SonarChannelParts>(palettes);
  SonarChannelPing view = ch->View();
  PingProcessInput in;
  in.channel = 1;
  in.simulating = 1;
  in.simulator_running = 1;
  in.upper = 0.0f;
  in.lower = 60.0f;
  in.sample_scale = 60.0f / kSonarRawSamples;
  in.fish_symbols = 1;
  in.depth_a_valid = 1;
  in.raw_display = state.range(0) == 2;
  ch->store.SetRanges(in.sample_scale, in.upper, in.lower, state.range(0) == 1 ? 3 : 0);
  ch->state.history_depth = 2;
  ch->state.noise.sensitivity_percent = 60;

  // The two subscribers' records, built as the mails would carry them.
  std::vector<uint8_t> raw_record(kSonarRawSamples);
  std::vector<uint8_t> small_record(kSonarRawSamples);
  PingProcessHooks hooks;
  hooks.send_ping_record = [&](const SonarChannelPing& c, uint8_t, uint16_t b, uint16_t t) {
    uint16_t ob;
    uint16_t ot;
    SonarPingRecordSamples(kPingRecordRawSamples, c.raw, b, t, raw_record.data(), &ob, &ot);
    SonarPingRecordSamples(480, c.raw, b, t, small_record.data(), &ob, &ot);
    benchmark::DoNotOptimize(raw_record.data());
    benchmark::DoNotOptimize(small_record.data());
  };

  std::vector<double> ms;
  for (auto _ : state) {
    ms.clear();
    for (size_t i = 0; i < pings.size(); ++i) {
      std::copy(pings[i].begin(), pings[i].end(), ch->raw);
      in.depth_a = static_cast<float>(20 + i % 30);
      const auto start = Clock::now();
      SonarProcessChannelPing(in, &view, hooks);
      ms.push_back(Ms(start, Clock::now()));
    }
  }
  Report(state, ms);
}
BENCHMARK(BM_ProcessPing)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3);

uint32_t g_draws = 0;
uint32_t CountingDraw() {
  ++g_draws;
  return SonarSimDraw();
}

// The step's posts as the sonar makes them: depth and temperature inputs,
// then the process-ping mail, each taken back from the mailbox.
void PostStep(const MailboxAddress& task, const SonarSimStepResult& step) {
  const SonarReading none;
  RefPtr<Mail> mails[3] = {MakeRef<SonarDepthInputMail>(SonarReading{step.depth, 1}, uint8_t{0}),
                           MakeRef<SonarTemperatureInputMail>(SonarReading{step.temperature, 1}, none, none),
                           MakeRef<Mail>(kComponentSonar, kSonarProcessPing)};
  for (RefPtr<Mail>& mail : mails) MailboxRegistry::Send(task, &mail, 0);
}

void BM_SimulatorStep(benchmark::State& state) {
  auto sim = std::make_unique<SonarSimulator>();
  sim->SetSimulate(1, -1);
  std::vector<uint8_t> raw(kSonarRawSamples);
  SonarSimStepResult result;
  Mailbox task;
  RefPtr<Mail> taken;
  std::vector<double> ms;
  g_draws = 0;
  for (auto _ : state) {
    ms.clear();
    for (int32_t p = 0; p < kSimTrackLength; ++p) {
      const auto start = Clock::now();
      sim->Step(0, 0.0f, 60.0f, raw.data(), &result, CountingDraw);
      PostStep(task.Address(), result);
      while (task.Take(&taken) == 0) taken = nullptr;
      ms.push_back(Ms(start, Clock::now()));
    }
  }
  state.counters["draws_per_lap"] = static_cast<double>(g_draws) / static_cast<double>(state.iterations());
  Report(state, ms);
}
BENCHMARK(BM_SimulatorStep)->Unit(benchmark::kMillisecond)->Iterations(3);

// The draws of one lap, position by position, as the step makes them.
void BM_SimulatorStepFloor(benchmark::State& state) {
  std::vector<uint32_t> draws(kSimTrackLength);
  {
    auto sim = std::make_unique<SonarSimulator>();
    sim->SetSimulate(1, -1);
    std::vector<uint8_t> raw(kSonarRawSamples);
    SonarSimStepResult result;
    for (int32_t p = 0; p < kSimTrackLength; ++p) {
      g_draws = 0;
      sim->Step(0, 0.0f, 60.0f, raw.data(), &result, CountingDraw);
      draws[(p + 1) % kSimTrackLength] = g_draws;
    }
  }
  std::vector<double> ms;
  for (auto _ : state) {
    ms.clear();
    for (int32_t p = 0; p < kSimTrackLength; ++p) {
      const auto start = Clock::now();
      uint32_t sum = 0;
      for (uint32_t i = 0; i < draws[p]; ++i) sum += static_cast<uint32_t>(RandomGenerator::Next());
      benchmark::DoNotOptimize(sum);
      ms.push_back(Ms(start, Clock::now()));
    }
  }
  Report(state, ms);
}
BENCHMARK(BM_SimulatorStepFloor)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  return RunBenchmarksWithRatios(argc, argv,
                                 {{"BM_ProcessPing/0", "BM_ProcessPingFloor", 15.0, "median_ms"},
                                  {"BM_ProcessPing/1", "BM_ProcessPingFloor", 15.0, "median_ms"},
                                  {"BM_ProcessPing/2", "BM_ProcessPingFloor", 15.0, "median_ms"},
                                  {"BM_SimulatorStep", "BM_SimulatorStepFloor", 2.0, "median_ms"}});
}
