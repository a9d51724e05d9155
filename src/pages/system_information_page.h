#pragma once
// "Internal System Information" {1, 7}: the hidden service page of the
// kernel's and the heap's state, opened by the hidden key sequence on the
// Software Information box. It shows the mailboxes in use and their peak,
// two hardware values, the heap bytes in use and their peak, a graph of the
// `Tests` history ring (one sample a second), the last 50 lines of the debug
// trace, newest first, and the "Debug Thread Times" switch, which sets and
// clears together the task-timing flag (CPU-time sampling and the trace's
// copy to serial port 1), GroupManager's debug overlay and the sensor-items
// flag (data items 7 and 8 offered). The switch's state outlives the page.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "graphics/geometry.h"
#include "pages/tests_server.h"
#include "ui/page_factory.h"
#include "ui/window.h"

class SystemInformationPage : public Window {
 public:
  enum WidgetId : int8_t {
    kCpuClock = 0,
    kThreadTimes = 1,
    kTitle = 2,
    kHardwareUsed = 3,
    kHardwarePeak = 4,
    kResourcesGroup = 5,
    kMailboxesUsed = 6,
    kMailboxesPeak = 7,
    kMailboxesGroup = 8,
    kHistoryGroup = 9,
    kHeapUsed = 10,
    kHeapPeak = 11,
    kHeapGroup = 12,
    kDebugData = 13,
  };
  static constexpr int kWidgets = 14;
  static constexpr int32_t kHistoryColour = 7;

  // The kernel's and the heap's numbers the labels show.
  struct Counts {
    uint16_t mailboxes;
    uint16_t mailbox_peak;
    uint32_t heap_bytes;
    uint32_t heap_peak;
  };
  using CountsSource = Counts (*)();
  // The live numbers of the mailbox registry and the heap.
  static Counts LiveCounts();

  explicit SystemInformationPage(const PageArguments& arguments);

  void CreateWidgets() override;
  // The trace lines, newest first; the switch as the task-timing flag
  // stands; the clock entry 0..1000 at 0.
  void Populate() override;
  // Whatever control acted: the switch's state into the three flags.
  void OnControlAction(uint16_t widget) override;
  // The numbers into their labels, the frame and widgets, then the graph.
  void Draw() override;

  // The three flags together.
  static void SetDebugFlags(uint8_t on);
  // Where Draw reads the numbers (the live ones unless a test gives fixed
  // ones).
  void UseCounts(CountsSource source) { counts_ = source; }
  // The bars of the history ring in the box's rectangle `box`, with the
  // full scale of `source` (0 the heap arena, 1 200, 2 100; any other
  // draws nothing): each bar's x, bottom y and height, through `bar`.
  template <class Bar>
  static void ForEachHistoryBar(const Rect& box, uint32_t source, const int32_t* ring, uint16_t newest,
                                uint16_t oldest, Bar bar);

 private:
  void SetLabel(int8_t id, int64_t value, const char* word);
  void DrawHistory();

  RefPtr<Widget> slots_[kWidgets];
  NavigationRow rows_[kWidgets] = {};
  CountsSource counts_ = LiveCounts;
};

RefPtr<Window> MakeSystemInformationPage(const PageArguments& arguments);

// ---- the history graph ----

// The full scale of a history source; 0 for a source without one.
int64_t HistoryFullScale(uint32_t source);

template <class Bar>
void SystemInformationPage::ForEachHistoryBar(const Rect& box, uint32_t source, const int32_t* ring,
                                              uint16_t newest, uint16_t oldest, Bar bar) {
  constexpr int32_t kSlots = Tests::kHistorySlots;
  const int64_t scale = HistoryFullScale(source) / 16;
  if (scale <= 0) return;
  const int32_t bottom = box.y2 - 2;
  const int64_t height_limit = (box.y2 - box.y1) - 11;
  int32_t x = box.x2 - 2;
  for (int32_t i = newest % kSlots; i != oldest % kSlots && x >= box.x1 + 2; i = (i + kSlots - 1) % kSlots) {
    const int64_t height = (ring[i] / 16) * height_limit / scale;
    if (height > 0 && height <= height_limit) bar(x, bottom, static_cast<int32_t>(height));
    --x;
  }
}
