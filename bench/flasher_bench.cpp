// The flasher's draw at 480 x 480 with a ping record that matches the chart,
// beside the floor measured in the same run: the mirrored-shape drawer alone
// painting the same ring map with the same colour list. Medians over 1000
// draws each. Target: the whole draw (colouring, scale, texts and boxes
// included) within 2x of the ring alone.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "floor_ratio.h"
#include "graphics/builtin_images.h"
#include "graphics/display_api.h"
#include "kernel/mutex.h"
#include "nmea/data/data_sources.h"
#include "services/data_storage.h"
#include "services/event_generator.h"
#include "services/live_data.h"
#include "services/product_identity.h"
#include "sonar/bottom_tracker.h"
#include "sonar/flasher_pane.h"
#include "ui/sonar_layout.h"

namespace {

using Clock = std::chrono::steady_clock;

// The members are destroyed in reverse order of declaration, so the pane goes before the port, the
// mutex and the surface that the constructor hands to it.
struct Fixture {
  SurfaceHandle surface;
  RefPtr<GraphicsPort> port = MakeRef<GraphicsPort>();
  Mutex mutex;
  RefPtr<FlasherPane> pane;

  Fixture() {
    // The process id in the path gives each process its own data file, so two runs at the same
    // time do not share one.
    DataStorage::SetFilePath("/tmp/flasher-bench-" + std::to_string(getpid()) + ".dat");
    DataStorage::ResetItems();
    product_identity_testing::UseBaseName("SF400");
    RegisterBuiltinImages();
    uint32_t size = PackSize(480, 480);
    int32_t kind = kSurfaceOwn;
    CreateSurface(&size, 1, &kind, &surface);
    port->Attach(&surface);
    const uint32_t key[2] = {0, FlasherPane::kSinglePane};
    const MailboxAddress owner = kNoMailbox;
    PageArguments a{key, 0, PackSize(480, 480), &owner, &mutex, port, &SonarLayout::Active(), 0, nullptr};
    pane = MakeRef<FlasherPane>(a);
    pane->HandleEvent(kEventOpen, 0, 0);
    PingRecord record;
    record.range_start = 0.0f;
    record.range_end = 107.38255f;
    record.sample_count = kSonarRawSamples;
    record.samples = MakeRefArray<uint8_t>(kSonarRawSamples);
    // Because 7 is odd, any 256 consecutive samples hold every byte value once: sample 36 is 252
    // and sample 37 is 259 % 256 = 3. The ring thus gets constantly changing echo levels, the same
    // in every run.
    for (int i = 0; i < kSonarRawSamples; ++i) record.samples[i] = static_cast<uint8_t>((i * 7) % 256);
    record.top_index = 40;
    record.bottom_index = 900;
    LiveData& live = EventGenerator::Instance().Live();
    live.OnPingRecord(record);
    // Storing into the source list requires the EventGenerator mutex; the guard holds it to the
    // end of the constructor.
    MutexGuard guard(EventGenerator::Instance().TheMutex());
    live.DepthSources().StoreDeviceValue(kSonarSourceDevice, DataValue(LiveData::kDepthItem, 1, 46.5));
  }
};

// Both benchmarks draw the same pane and port. The fixture is built on the first call, which each
// benchmark makes before its timed loop.
Fixture& Shared() {
  static Fixture fixture;
  return fixture;
}

template <class Body>
void Measure(benchmark::State& state, Body body) {
  std::vector<int64_t> samples;
  // Matches the Iterations(1000) of both registrations, so no push_back reallocates during the
  // run.
  samples.reserve(1000);
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    body();
    samples.push_back(std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count());
  }
  std::sort(samples.begin(), samples.end());
  // With 1000 sorted samples this takes index 500, the upper of the two middle ones. The loop must
  // have run at least once, or there is no element to read.
  state.counters["median_ns"] = static_cast<double>(samples[samples.size() / 2]);
}

void BM_FlasherDraw(benchmark::State& state) {
  Fixture& f = Shared();
  Measure(state, [&] { f.pane->Draw(); });
  // An error marks the run as failed, and the ratio reporter then leaves out the pair instead of
  // comparing a draw without its ring.
  if (!f.pane->RingDrawn()) state.SkipWithError("the ring was not drawn");
}
// The fixed count adds "/iterations:1000" to the run's name. The reporter still finds it by the
// plain name, since that suffix does not start with a digit.
BENCHMARK(BM_FlasherDraw)->Iterations(1000);

void BM_FloorRingShapeAlone(benchmark::State& state) {
  Fixture& f = Shared();
  // One whole draw comes first, so the radius, ring map and colour list read below belong to a
  // drawn ring even when a filter selects this benchmark alone.
  f.pane->Draw();
  const int32_t outer = f.pane->OuterRadius();
  Measure(state, [&] {
    f.port->DrawMirroredShape(240, 242, f.pane->RingMap(), outer, outer, f.pane->ColourList(), kFlasherRingCodes);
  });
}
BENCHMARK(BM_FloorRingShapeAlone)->Iterations(1000);

}  // namespace

int main(int argc, char** argv) {
  // Naming the counter makes the ratio compare the medians from Measure instead of the mean time
  // per iteration.
  return RunBenchmarksWithRatios(argc, argv, {{"BM_FlasherDraw", "BM_FloorRingShapeAlone", 2.0, "median_ns"}});
}
