// Key to frame: a key-down from KeyServer reaches GroupManager's mailbox, the
// task loop takes it, queues it, delivers it to the active one of two panes
// (whose focus moves, so it asks for its redraw) and presents the frame. Its
// median and p99 (ns) beside the floor measured in the same run: the frame
// of the same state drawn by calling `DrawFrame` directly. Target: within
// 1.1x, so that mail, queue and dispatch add less than a tenth. The key
// click is switched off there (a 1 ms rest is still handed to Audio); the
// same path with the click, whose synthesis is Audio's work, is shown beside
// it without a target.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "floor_ratio.h"
#include "graphics/builtin_images.h"
#include "kernel/mailbox.h"
#include "services/component_registry.h"
#include "services/data_storage.h"
#include "services/start_up.h"
#include "ui/group_manager.h"
#include "ui/key_server.h"
#include "ui/page_factory.h"
#include "ui/window.h"
#include "widgets/standard_colours.h"

namespace {

using SteadyTime = std::chrono::steady_clock;

constexpr uint32_t kKeyUp = 0;
constexpr uint32_t kKeyDown = 1;

const LocalizedText kTitle = {{"Pane"}};
const LocalizedText kButton = {{"Button"}};

// kind, id, up, down, left, right, style, font, side label, x, y, w, h, text, help
const WidgetDescriptor kTable[] = {
    {kKindWindowTitle, 0, -1, -1, -1, -1, 0, 12, 0, 0, 0, 0, 0, &kTitle, nullptr},
    {kKindPushButton, 1, -1, 2, -1, -1, 0, 12, 0, 16, 60, 180, 30, &kButton, nullptr},
    {kKindPushButton, 2, 1, 3, -1, -1, 0, 12, 0, 16, 100, 180, 30, &kButton, nullptr},
    {kKindPushButton, 3, 2, -1, -1, -1, 0, 12, 0, 16, 140, 180, 30, &kButton, nullptr},
};
constexpr int16_t kRecords = sizeof(kTable) / sizeof(kTable[0]);

class Pane : public Window {
 public:
  explicit Pane(const PageArguments& a)
      : Window(a.key, a.position, a.size, 0, a.parent, a.mutex, a.port, a.factory, a.language) {
    focusable = selectable = 1;
  }
  void CreateWidgets() override {
    widgets = slots;
    navigation = rows;
    widget_count = kRecords;
    BuildWidgets(kTable);
    focus = 1;
  }
  RefPtr<Widget> slots[kRecords];
  NavigationRow rows[kRecords] = {};
};

RefPtr<Window> MakePane(const PageArguments& a) { return MakeRef<Pane>(a); }

constexpr uint32_t kMode = 3;
constexpr uint32_t kPage = 4;

// GroupManager showing two panes, its task loop run on this thread.
struct Screen {
  Screen() {
    RegisterBuiltinImages();
    SetStartupLogSink([](const char*) {});  // no "key down" lines among the figures
    AddPageClass({0, 1, 9, false, false, MakePane});
    DataStorage::ClearGroups();
    for (uint16_t x : {0, 240}) {
      const uint32_t key[2] = {0, x == 0 ? 1u : 2u};
      const uint16_t position[2] = {x, 0};
      const uint16_t size[2] = {240, 480};
      const uint32_t options[4] = {0, 0, 79, 0};
      uint16_t index = 0;
      DataStorage::AddWindow(&kMode, &kPage, key, position, size, options, &index);
    }
    gm.Start(box.Address());
    KeyServer::Subscribe(0, box.Address());
    gm.ShowPage(kMode, kPage);
    RunUntilQuiet();
  }
  ~Screen() {
    KeyServer::Unsubscribe(0, box.Address());
    ComponentRegistry::Unsubscribe(box.Address());
    RemovePageClass(0, 1);
  }

  // The task's inner loop: every mail first, then one idle step; until the
  // mailbox is empty and the idle step found nothing queued.
  void RunUntilQuiet() {
    bool more = true;
    while (more) {
      RefPtr<Mail> mail;
      if (box.Take(&mail) == 0 && mail) gm.Dispatch(*mail);
      else more = !gm.IdleStep();
    }
  }
  // The same loop until a frame has been presented.
  void RunUntilFrame() {
    const uint32_t frames = gm.FramesDrawn();
    while (gm.FramesDrawn() == frames) {
      RefPtr<Mail> mail;
      if (box.Take(&mail) == 0 && mail) gm.Dispatch(*mail);
      else gm.IdleStep();
    }
  }

  Mailbox box;
  GroupManager gm;
};

int64_t NanosSince(SteadyTime::time_point start) {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(SteadyTime::now() - start).count();
}

void Summarise(benchmark::State& state, std::vector<int64_t>& all) {
  if (all.empty()) return;
  std::sort(all.begin(), all.end());
  state.counters["median_ns"] = static_cast<double>(all[all.size() / 2]);
  state.counters["p99_ns"] = static_cast<double>(all[all.size() * 99 / 100]);
}

// The focus walks down and back up the pane's three buttons.
uint32_t NextKey(uint64_t i) { return (i / 2) % 2 == 0 ? kKeyDown : kKeyUp; }

void KeyDownToFrame(benchmark::State& state, uint8_t key_beeps) {
  Screen screen;
  AudioSettings settings;
  settings.key_beeps = key_beeps;
  screen.gm.SetAudioSettings(settings);
  std::vector<int64_t> samples;
  uint64_t i = 0;
  for (auto _ : state) {
    const uint32_t key = NextKey(i++);
    const SteadyTime::time_point start = SteadyTime::now();
    KeyServer::KeyDown(key);
    screen.RunUntilFrame();
    const int64_t ns = NanosSince(start);
    samples.push_back(ns);
    state.SetIterationTime(static_cast<double>(ns) * 1e-9);
    KeyServer::KeyUp(key);
    screen.RunUntilQuiet();
  }
  Summarise(state, samples);
}

void BM_KeyDownToFrame(benchmark::State& state) { KeyDownToFrame(state, 0); }
BENCHMARK(BM_KeyDownToFrame)->UseManualTime();

void BM_KeyDownToFrameWithClick(benchmark::State& state) { KeyDownToFrame(state, 1); }
BENCHMARK(BM_KeyDownToFrameWithClick)->UseManualTime();

// The floor: the same redraw request, then the frame drawn directly.
void BM_DrawFrameDirect(benchmark::State& state) {
  Screen screen;
  std::vector<int64_t> samples;
  for (auto _ : state) {
    screen.gm.RequestRedraw(2);
    const SteadyTime::time_point start = SteadyTime::now();
    screen.gm.DrawFrame();
    const int64_t ns = NanosSince(start);
    samples.push_back(ns);
    state.SetIterationTime(static_cast<double>(ns) * 1e-9);
  }
  Summarise(state, samples);
}
BENCHMARK(BM_DrawFrameDirect)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
  return RunBenchmarksWithRatios(argc, argv,
                                 {{"BM_KeyDownToFrame", "BM_DrawFrameDirect", 1.1, "median_ns"},
                                  {"BM_KeyDownToFrame", "BM_DrawFrameDirect", 0, "p99_ns"},
                                  {"BM_KeyDownToFrameWithClick", "BM_DrawFrameDirect", 0, "median_ns"}});
}
