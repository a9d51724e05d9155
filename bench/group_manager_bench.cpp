// GroupManager, mail to frame: a RequestRedraw(2) mail sent to the task's
// mailbox, taken, dispatched and drawn by the next idle step into the
// presented frame, for a page of two panes (a pane of a title, a label and a
// check box over the blank pane). The floor, measured in the same run, is
// `DrawFrame` called directly on the same state (the direct RequestRedraw(2)
// before it sets the same flags). Each figure is the median and p99 of single
// frames in ns; the target is a median within 1.1x of the floor's, so that
// mail and dispatch add less than a tenth.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "floor_ratio.h"
#include "graphics/builtin_images.h"
#include "graphics/display_api.h"
#include "kernel/mailbox.h"
#include "kernel/mailbox_registry.h"
#include "platform/lcd_panel.h"
#include "services/data_storage.h"
#include "ui/group_manager.h"
#include "ui/group_manager_mails.h"
#include "ui/page_factory.h"
#include "ui/window.h"

namespace {

const LocalizedText kTitle = {{"Depth"}};
const LocalizedText kDepth = {{"12.4 ft"}};
const LocalizedText kAlarmOn = {{"Alarm On"}};

// kind, id, up, down, left, right, style, font, side label, x, y, w, h, text, help
const WidgetDescriptor kPaneTable[] = {
    {kKindWindowTitle, 0, -1, -1, -1, -1, 0, 12, 0, 0, 0, 0, 0, &kTitle, nullptr},
    {kKindLabel, 0, -1, -1, -1, -1, 0, 12, 0, 40, 60, 200, 24, &kDepth, nullptr},
    {kKindCheckBox, 1, -1, -1, -1, -1, 0, 12, 0, 40, 120, 240, 24, &kAlarmOn, nullptr},
};

class Pane : public Window {
 public:
  explicit Pane(const PageArguments& a)
      : Window(a.key, a.position, a.size, 0, a.parent, a.mutex, a.port, a.factory, a.language) {
    focusable = selectable = 1;
  }
  void CreateWidgets() override {
    widgets = slots_;
    widget_count = 3;
    BuildWidgets(kPaneTable);
  }

 private:
  RefPtr<Widget> slots_[3];
};

RefPtr<Window> MakePane(const PageArguments& a) { return MakeRef<Pane>(a); }

constexpr uint32_t kMode = 3;
constexpr uint32_t kPage = 4;

using SteadyTime = std::chrono::steady_clock;

// The GroupManager of one benchmark with its page shown and its mailbox.
struct Screen {
  Screen() {
    RegisterBuiltinImages();
    lcd::CreateFrameBuffer();
    AddPageClass({1, 800, 800, false, false, &MakePane});
    DataStorage::ClearGroups();
    Add({1, 800}, 0, 280);
    Add({0, 0}, 280, 200);
    manager.ShowPage(kMode, kPage);
    while (!manager.IdleStep() || manager.RedrawPending()) {
    }
  }
  ~Screen() { RemovePageClass(1, 800); }
  static void Add(std::initializer_list<uint32_t> key, uint16_t y, uint16_t h) {
    const uint16_t position[2] = {0, y};
    const uint16_t size[2] = {480, h};
    const uint32_t options[4] = {0, 0, 79, 0};
    uint16_t index = 0;
    DataStorage::AddWindow(&kMode, &kPage, key.begin(), position, size, options, &index);
  }
  Mailbox box;
  GroupManager manager;
};

// One frame an iteration, timed alone; the mean is the time, and the median
// and p99 are counters.
template <class Frame>
void MeasureFrames(benchmark::State& state, Frame frame) {
  std::vector<int64_t> all;
  for (auto _ : state) {
    const auto start = SteadyTime::now();
    frame();
    const int64_t ns = std::chrono::duration_cast<std::chrono::nanoseconds>(SteadyTime::now() - start).count();
    all.push_back(ns);
    state.SetIterationTime(static_cast<double>(ns) * 1e-9);
  }
  std::sort(all.begin(), all.end());
  state.counters["median_ns"] = static_cast<double>(all[all.size() / 2]);
  state.counters["p99_ns"] = static_cast<double>(all[all.size() * 99 / 100]);
}

void BM_MailToFrame(benchmark::State& state) {
  Screen screen;
  const uint32_t frames = screen.manager.FramesDrawn();
  MeasureFrames(state, [&] {
    RefPtr<Mail> mail = MakeRef<RequestRedrawMail>(2);
    MailboxRegistry::Send(screen.box.Address(), &mail, 0);
    RefPtr<Mail> taken;
    while (screen.box.Take(&taken) == 0 && taken) screen.manager.Dispatch(*taken);
    screen.manager.IdleStep();
  });
  if (screen.manager.FramesDrawn() == frames) state.SkipWithError("no frame was drawn");
}
BENCHMARK(BM_MailToFrame)->UseManualTime();

// The floor: the same frame drawn by a direct call.
void BM_DrawFrameDirect(benchmark::State& state) {
  Screen screen;
  MeasureFrames(state, [&] {
    screen.manager.RequestRedraw(2);
    screen.manager.DrawFrame();
  });
}
BENCHMARK(BM_DrawFrameDirect)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
  return RunBenchmarksWithRatios(argc, argv,
                                 {{"BM_MailToFrame", "BM_DrawFrameDirect", 1.1, "median_ns"},
                                  {"BM_MailToFrame", "BM_DrawFrameDirect", 0, "p99_ns"}});
}
