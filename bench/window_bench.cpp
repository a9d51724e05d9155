// Windows: a whole window drawn through its dispatcher (event 42: the window
// mutex, Refresh, the frame and the widgets) beside its widgets' own draws
// with the same clips (the floor; target within 1.15x); the same event
// through the page factory's dispatcher (target within 1.05x of the direct
// call); and an event raised to 45 windows of one owner beside 45 plain
// virtual calls that each take and release an uncontended kernel mutex (the
// floor; target within 1.5x).

#include <benchmark/benchmark.h>

#include "floor_ratio.h"
#include "graphics/builtin_images.h"
#include "graphics/display_api.h"
#include "services/event_generator.h"
#include "ui/shared_image_server.h"
#include "ui/sonar_layout.h"
#include "ui/window.h"
#include "widgets/drop_down.h"
#include "widgets/list_box.h"
#include "widgets/standard_colours.h"

namespace {

const LocalizedText kTitle = {{"Every widget"}};
const LocalizedText kName = {{"Name"}};
const LocalizedText kHelp = {{"The help of the focused control"}};

// kind, id, up, down, left, right, style, font, side label, x, y, w, h, text, help
const WidgetDescriptor kTable[] = {
    {kKindWindowTitle, 0, -1, -1, -1, -1, 0, 12, 0, 0, 0, 0, 0, &kTitle, nullptr},
    {kKindGroupBox, 0, -1, -1, -1, -1, 0, 12, 0, 8, 30, 464, 442, &kName, nullptr},
    {kKindLabel, 1, -1, -1, -1, -1, 1, 12, 0, 16, 50, 140, 24, &kName, nullptr},
    {kKindProgressBar, 2, -1, -1, -1, -1, 0, 12, 0, 16, 80, 140, 24, nullptr, nullptr},
    {kKindScrollBar, 3, -1, -1, -1, -1, 1, 12, 0, 440, 50, 16, 140, nullptr, nullptr},
    {kKindPushButton, 4, -1, 5, -1, -1, 0, 12, 0, 16, 110, 140, 30, &kName, &kHelp},
    {kKindCheckBox, 5, 4, 6, -1, -1, 0, 12, 0, 16, 146, 140, 24, &kName, &kHelp},
    {kKindRadioButton, 6, 5, 7, -1, -1, 1, 12, 0, 16, 176, 140, 24, &kName, &kHelp},
    {kKindDropDown, 7, 6, 8, -1, -1, 0, 12, 0, 16, 206, 140, 44, &kName, &kHelp},
    {kKindListBox, 8, 7, 9, -1, -1, 0, 12, 0, 16, 256, 140, 90, &kName, &kHelp},
    {kKindColumnList, 9, 8, -1, -1, -1, 0, 12, 0, 16, 352, 140, 90, &kName, &kHelp},
};
constexpr int16_t kRecords = sizeof(kTable) / sizeof(kTable[0]);
constexpr uint32_t kKey[2] = {1, 5};

class BenchWindow : public Window {
 public:
  using Window::Window;
  void CreateWidgets() override {
    widgets = slots;
    navigation = rows;
    widget_count = kRecords;
    BuildWidgets(kTable);
    focus = 4;
  }
  void Populate() override {
    if (auto* list = static_cast<ListBox*>(slots[8].get())) {
      for (const char* entry : {"Off", "Shallow", "Deep"}) list->AddItem(String(entry), 1);
    }
    if (auto* drop_down = static_cast<DropDown*>(slots[7].get())) {
      for (const char* entry : {"Feet", "Metres"}) drop_down->AddItem(String(entry));
    }
  }
  RefPtr<Widget> slots[kRecords];
  NavigationRow rows[kRecords] = {};
};

struct Screen {
  Screen() {
    RegisterBuiltinImages();
    uint32_t size = PackSize(480, 480);
    int32_t kind = kSurfaceOwn;
    CreateSurface(&size, 0, &kind, &surface);
    port = MakeRef<GraphicsPort>();
    port->Attach(&surface);
    SetStandardColours(*port);
    window = MakeRef<BenchWindow>(kKey, 0u, PackSize(480, 480), 0, &kNoMailbox, &SonarLayout::Active().PageMutex(),
                                  port, &SonarLayout::Active(), 0u);
    window->HandleEvent(kEventOpen, 0, 0);
    RefPtr<Window> as_window = window;
    SharedImageServer::MakeCountedHandle(&as_window, &handle);
  }
  SurfaceHandle surface;
  RefPtr<GraphicsPort> port;
  RefPtr<BenchWindow> window;
  CountedPtr<Window> handle;
};

void BM_WindowDrawEvent(benchmark::State& state) {
  Screen screen;
  for (auto _ : state) {
    screen.window->HandleEvent(kEventDrawActive, 0, 0);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_WindowDrawEvent);

// The floor: each widget's own draw, clipped to itself, the focused one last.
void BM_WindowWidgetsDrawn(benchmark::State& state) {
  Screen screen;
  BenchWindow& window = *screen.window;
  for (auto _ : state) {
    for (int16_t i = 0; i < kRecords; ++i) {
      if (i != window.focus && window.slots[i]) DrawClipped(*window.slots[i], 1);
    }
    DrawClipped(*window.slots[window.focus], 1);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_WindowWidgetsDrawn);

// What the event adds to the floor: the window's own frame (a raised box
// over the whole screen) and title.
void BM_WindowFrameDrawn(benchmark::State& state) {
  Screen screen;
  for (auto _ : state) {
    screen.window->DrawFrame(1, -1);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_WindowFrameDrawn);

void BM_WindowDispatchedDrawEvent(benchmark::State& state) {
  Screen screen;
  for (auto _ : state) {
    SonarLayout::Active().DispatchEvent(&screen.handle, kEventDrawActive, 0, 0);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_WindowDispatchedDrawEvent);

constexpr uint32_t kRaised = 7;
constexpr uint32_t kEventList[] = {kRaised};

class Listener : public Window {
 public:
  using Window::Window;
  void OnDeviceDatabaseNotice(uint32_t event) override { benchmark::DoNotOptimize(++notices); }
  uint32_t notices = 0;
};

void BM_RaiseEventTo45Windows(benchmark::State& state) {
  static Mutex page_mutex;
  const MailboxAddress owner{3, 1};
  std::vector<RefPtr<Listener>> windows;
  for (int i = 0; i < EventGenerator::kMaxEventSubscribers; ++i) {
    windows.push_back(MakeRef<Listener>(kKey, 0u, PackSize(10, 10), 0, &owner, &page_mutex, nullptr, nullptr, 0u));
    windows.back()->event_ids = kEventList;
    windows.back()->event_count = 1;
    windows.back()->HandleEvent(kEventOpen, 0, 0);
  }
  for (auto _ : state) EventGenerator::Instance().RaiseEvent(kRaised);
  for (auto& window : windows) window->Close();
}
BENCHMARK(BM_RaiseEventTo45Windows);

struct Plain {
  virtual ~Plain() = default;
  virtual void Call(uint32_t event);
  Mutex* mutex = nullptr;
  uint32_t calls = 0;
};

void Plain::Call(uint32_t event) {
  MutexGuard guard(*mutex);
  benchmark::DoNotOptimize(calls += event);
}

// The floor: 45 virtual calls, each under an uncontended kernel mutex.
void BM_FortyFiveLockedVirtualCalls(benchmark::State& state) {
  static Mutex mutex;
  std::vector<Plain*> targets;
  for (int i = 0; i < EventGenerator::kMaxEventSubscribers; ++i) {
    targets.push_back(new Plain());
    targets.back()->mutex = &mutex;
  }
  for (auto _ : state) {
    for (Plain* target : targets) target->Call(kRaised);
  }
  for (Plain* target : targets) delete target;
}
BENCHMARK(BM_FortyFiveLockedVirtualCalls);

}  // namespace

int main(int argc, char** argv) {
  return RunBenchmarksWithRatios(argc, argv,
                                 {{"BM_WindowDrawEvent", "BM_WindowWidgetsDrawn", 1.15},
                                  {"BM_WindowDispatchedDrawEvent", "BM_WindowDrawEvent", 1.05},
                                  {"BM_RaiseEventTo45Windows", "BM_FortyFiveLockedVirtualCalls", 1.5}});
}
