#pragma once
// Prints, after the usual table, each benchmark's ratio to its floor measured
// in the same run, beside the target it must meet, so that a reader needs no
// arithmetic:
//
//   BM_KernelTaskSwitch    0.52x  BM_FloorSemaphorePass (median_ns)  target 1.5x  met
//
// A pair compares the runs' mean time per iteration, or a counter both runs
// report (the medians of the kernel's switch and mail benchmarks). Pairs of
// which a run is missing (filtered out, or skipped) are left out.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

struct FloorPair {
  const char* name;   // a benchmark's name, with its arguments ("BM_HeapAllocFree/32")
  const char* floor;  // the floor's name
  double target;      // the ratio not to exceed; 0 where none is set
  const char* counter = nullptr;  // compared instead of the time per iteration
  double min_items_per_second = 0;  // a target for the benchmark's own rate instead of a ratio
};

class FloorRatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit FloorRatioReporter(std::initializer_list<FloorPair> pairs) : pairs_(pairs) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred || run.iterations == 0 || run.run_type != Run::RT_Iteration) continue;
      Measured& m = measured_[run.benchmark_name()];
      m.seconds_per_iteration = run.real_accumulated_time / static_cast<double>(run.iterations);
      for (const auto& [name, counter] : run.counters) m.counters[name] = counter.value;
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    bool header = false;
    for (const FloorPair& pair : pairs_) {
      const Measured* ours = Find(pair.name);
      const Measured* floor = Find(pair.floor);
      if (!ours || !floor) continue;
      double a = Value(*ours, pair.counter);
      double b = Value(*floor, pair.counter);
      if (a <= 0 || b <= 0) continue;
      if (!header) {
        std::printf("\nRatios to the floor measured in this run:\n");
        header = true;
      }
      double ratio = a / b;
      std::string against = std::string(pair.floor) + (pair.counter ? std::string(" (") + pair.counter + ")" : "");
      char target[96] = "no target";
      if (pair.target > 0) {
        std::snprintf(target, sizeof(target), "target %.1fx  %s", pair.target, ratio <= pair.target ? "met" : "MISSED");
      } else if (pair.min_items_per_second > 0) {
        double rate = Value(*ours, "items_per_second");
        std::snprintf(target, sizeof(target), "target %.1f M/s, ran %.1f M/s  %s", pair.min_items_per_second / 1e6,
                      rate / 1e6, rate >= pair.min_items_per_second ? "met" : "MISSED");
      }
      std::printf("  %-34s %6.2fx  %-46s %s\n", pair.name, ratio, against.c_str(), target);
    }
    std::fflush(stdout);
  }

 private:
  struct Measured {
    double seconds_per_iteration = 0;
    std::map<std::string, double> counters;
  };

  // The run named `name`, or named `name` followed by "/..." (its options).
  const Measured* Find(const std::string& name) const {
    for (const auto& [run_name, m] : measured_) {
      if (run_name == name || run_name.rfind(name + "/", 0) == 0) {
        if (run_name == name || !IsArgument(run_name, name.size() + 1)) return &m;
      }
    }
    return nullptr;
  }

  // True when the part of a run's name from `at` on starts with a number: an
  // argument, so "BM_Heap/32" does not stand for "BM_Heap".
  static bool IsArgument(const std::string& run_name, size_t at) {
    return at < run_name.size() && run_name[at] >= '0' && run_name[at] <= '9';
  }

  static double Value(const Measured& m, const char* counter) {
    if (!counter) return m.seconds_per_iteration;
    auto it = m.counters.find(counter);
    return it == m.counters.end() ? 0 : it->second;
  }

  std::vector<FloorPair> pairs_;
  std::map<std::string, Measured> measured_;
};

// The body of a benchmark program's main: runs what the command line selects
// and prints the ratios of `pairs` at the end.
inline int RunBenchmarksWithRatios(int argc, char** argv, std::initializer_list<FloorPair> pairs) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  FloorRatioReporter reporter(pairs);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
