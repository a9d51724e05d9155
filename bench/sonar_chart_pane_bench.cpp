// One whole `Draw` of the full sonar chart pane (1001) at 480 x 480, with
// everything a frame can carry: the chart body, the depth scale, the zone
// alarm and zoom bars, the amplitude scope, the captions, the depth cursor
// and six data boxes, at zoom level 0 and at level 2. The live data hub's
// charts hold 600 simulated pings, pumped on this thread. Median of 1000
// draws each.
//
// Floor, measured in the same run: the chart body alone, `DrawChartRect` of
// the same view into the same area that the pane's draw copies. Target:
// the whole draw within 4x of it (a new ping comes every 50 ms).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "floor_ratio.h"
#include "graphics/builtin_images.h"
#include "graphics/display_api.h"
#include "kernel/clock.h"
#include "kernel/mailbox.h"
#include "kernel/mutex.h"
#include "nmea/data/overlay_lists.h"
#include "services/data_storage.h"
#include "services/event_generator.h"
#include "services/live_data.h"
#include "services/product_identity.h"
#include "sonar/sonar.h"
#include "sonar/sonar_chart_pane.h"
#include "ui/sonar_layout.h"

namespace {

constexpr int kWarmUpPings = 600;
constexpr uint32_t kTickMs = 50;
constexpr uint32_t kFullPane = 1001;

using Clock = std::chrono::steady_clock;

// The pane, keeping the arguments of the chart copy and of the overlays its
// last draw made, so that they can be drawn again alone.
class MeasuredPane : public SonarChartPane {
 public:
  using SonarChartPane::SonarChartPane;
  struct CopyArea {
    int32_t image = 0;
    int16_t x = 0, y = 0;
    uint16_t width = 0, rows = 0;
  };
  CopyArea copied;
  void CopyAgain() { SonarChartPane::CopyChartView(copied.image, copied.x, copied.y, copied.width, copied.rows); }

  // The six overlays of the frame, as the last draw called them.
  void OverlaysAgain() {
    port->SaveState();
    SonarChartPane::DrawZoneAlarmBar(frame_, zone_right_);
    SonarChartPane::DrawZoomBar(frame_, zoom_right_);
    SonarChartPane::DrawAmplitudeScope(frame_, scope_[0], scope_[1], scope_[2]);
    SonarChartPane::DrawDepthScale(frame_, scale_[0], scale_[1], scale_[2]);
    SonarChartPane::DrawChartCaptions(frame_, scale_[0]);
    SonarChartPane::DrawDepthCursor(frame_, cursor_[0], cursor_[1]);
    port->RestoreState();
  }

 protected:
  void CopyChartView(int32_t image, int16_t x, int16_t y, uint16_t width, uint16_t rows) override {
    copied = {image, x, y, width, rows};
    SonarChartPane::CopyChartView(image, x, y, width, rows);
  }
  int32_t DrawZoneAlarmBar(const Frame& frame, int32_t right) override {
    frame_ = frame;
    zone_right_ = right;
    return SonarChartPane::DrawZoneAlarmBar(frame, right);
  }
  int32_t DrawZoomBar(const Frame& frame, int32_t right) override {
    zoom_right_ = right;
    return SonarChartPane::DrawZoomBar(frame, right);
  }
  void DrawAmplitudeScope(const Frame& frame, int32_t left, int32_t width, int32_t inset) override {
    scope_[0] = left;
    scope_[1] = width;
    scope_[2] = inset;
    SonarChartPane::DrawAmplitudeScope(frame, left, width, inset);
  }
  void DrawDepthScale(const Frame& frame, int32_t scale_x, int32_t range_font, int32_t grid_font) override {
    scale_[0] = scale_x;
    scale_[1] = range_font;
    scale_[2] = grid_font;
    SonarChartPane::DrawDepthScale(frame, scale_x, range_font, grid_font);
  }
  void DrawDepthCursor(const Frame& frame, int32_t right, int32_t font) override {
    cursor_[0] = right;
    cursor_[1] = font;
    SonarChartPane::DrawDepthCursor(frame, right, font);
  }

 private:
  Frame frame_;
  int32_t zone_right_ = 0, zoom_right_ = 0;
  int32_t scope_[3] = {}, scale_[3] = {}, cursor_[2] = {};
};

// The sonar on the simulator's road with the hub's charts, and a pane of
// each zoom level measured.
struct Unit {
  ManualClock clock{1000};
  Mailbox task;
  Mailbox hub;
  Sonar& sonar = Sonar::Instance();
  SurfaceHandle surface;
  RefPtr<GraphicsPort> port = MakeRef<GraphicsPort>();
  Mutex mutex;

  Unit() {
    product_identity_testing::UseBaseName("SF420");
    SetSystemClock(&clock);
    DataStorage::SetFilePath("/tmp/sonar_chart_pane_bench-" + std::to_string(getpid()) + ".dat");
    DataStorage::ResetItems();
    RegisterBuiltinImages();
    uint32_t size = PackSize(480, 480);
    int32_t kind = kSurfaceOwn;
    CreateSurface(&size, 1, &kind, &surface);
    port->Attach(&surface);
    sonar.Start(task.Address());
    EventGenerator::Instance().Live().SubscribeSonar(hub.Address());
    sonar.SetSimulatorSettings(1, -1, 1);
    for (int i = 0; i < kWarmUpPings; ++i) Ping();
    // Six data boxes of the sonar's values; the zone 24..38 ft.
    OverlayBoxArray boxes;
    for (uint32_t item : {10u, 11u, 12u, 13u, 14u, 72u}) {
      boxes.Append(OverlayBox(DataSourceKey{kSonarSourceDevice, item, 0}, 2, 0, 0, 1, 1, 0));
    }
    SaveOverlayLayout(OverlayInstanceFor(0, 0, kFullPane), &boxes);
    SonarAlarmSettings alarms;
    {
      MutexGuard guard(EventGenerator::Instance().TheMutex());
      alarms = EventGenerator::Instance().Live().AlarmSettings();
    }
    alarms.zoneUpper = 24.0f;
    alarms.zoneLower = 38.0f;
    EventGenerator::Instance().Live().SetSonarAlarmSettings(alarms);
    ChartDisplayOptions options;
    options.flags = kShowWaterTemperature | kShowZoomBar | kShowZoneAlarmBar | kShowAmplitudeScope;
    SonarChartRecords::SaveDisplayOptions(kNoMailbox, 0, &options);
  }

  void Ping() {
    clock.Advance(kTickMs);
    sonar.Tick();
    RefPtr<Mail> mail;
    while (task.Take(&mail) == 0) sonar.HandleMail(*mail);
    while (hub.Take(&mail) == 0) EventGenerator::Instance().Dispatch(mail);
  }

  // Pane 1001 at `zoom`, its cursor shown half way down.
  RefPtr<MeasuredPane> Open(uint16_t zoom) {
    SonarChartView view;
    view.zoomLevel = zoom;
    view.firstRow[1] = 200;
    view.firstRow[2] = 600;
    view.cursorShown = 1;
    view.cursorRow = 220;
    SonarChartRecords::SaveViewSettings(kNoMailbox, 0, &view);
    const uint32_t key[2] = {0, kFullPane};
    // Made as GroupManager makes a pane: its views are of the hub's charts.
    const MailboxAddress owner{0, 0};
    PageArguments a{key, 0, PackSize(480, 480), &owner, &mutex, port, &SonarLayout::Active(), 0, nullptr};
    RefPtr<MeasuredPane> pane = MakeRef<MeasuredPane>(a);
    pane->HandleEvent(kEventOpen, 0, 0);
    return pane;
  }
};

Unit& TheUnit() {
  static Unit* unit = new Unit();
  return *unit;
}

template <class Body>
void Measure(benchmark::State& state, Body body) {
  std::vector<int64_t> samples;
  samples.reserve(1000);
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    body();
    samples.push_back(std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count());
  }
  std::sort(samples.begin(), samples.end());
  state.counters["median_ns"] = static_cast<double>(samples[samples.size() / 2]);
}

void BM_ChartPaneDraw(benchmark::State& state) {
  Unit& unit = TheUnit();
  RefPtr<MeasuredPane> pane = unit.Open(static_cast<uint16_t>(state.range(0)));
  if (!pane->ChartReady()) state.SkipWithError("no chart bound");
  Measure(state, [&] { pane->Draw(); });
  pane->Close();
}
BENCHMARK(BM_ChartPaneDraw)->Arg(0)->Arg(2)->Iterations(1000);

// The overlays alone, for the share they take of the whole draw (the rest
// is the chart copy, the window frame and the data boxes).
void BM_ChartOverlaysAlone(benchmark::State& state) {
  Unit& unit = TheUnit();
  RefPtr<MeasuredPane> pane = unit.Open(static_cast<uint16_t>(state.range(0)));
  pane->Draw();
  Measure(state, [&] { pane->OverlaysAgain(); });
  pane->Close();
}
BENCHMARK(BM_ChartOverlaysAlone)->Arg(0)->Arg(2)->Iterations(1000);

// The same chart area as the pane's draw copies, copied alone.
void BM_FloorChartRectAlone(benchmark::State& state) {
  Unit& unit = TheUnit();
  RefPtr<MeasuredPane> pane = unit.Open(static_cast<uint16_t>(state.range(0)));
  pane->Draw();
  if (pane->copied.width == 0) state.SkipWithError("no chart copied");
  Measure(state, [&] { pane->CopyAgain(); });
  pane->Close();
}
BENCHMARK(BM_FloorChartRectAlone)->Arg(0)->Arg(2)->Iterations(1000);

}  // namespace

int main(int argc, char** argv) {
  return RunBenchmarksWithRatios(argc, argv,
                                 {{"BM_ChartPaneDraw/0", "BM_FloorChartRectAlone/0", 4.0, "median_ns"},
                                  {"BM_ChartPaneDraw/2", "BM_FloorChartRectAlone/2", 4.0, "median_ns"},
                                  {"BM_ChartOverlaysAlone/0", "BM_FloorChartRectAlone/0", 0, "median_ns"},
                                  {"BM_ChartOverlaysAlone/2", "BM_FloorChartRectAlone/2", 0, "median_ns"}});
}
