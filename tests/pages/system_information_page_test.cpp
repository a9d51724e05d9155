// The Internal System Information page with its slots called directly, on
// the window tests' screen: the trace lines, the switch and its three flags,
// the numbers and the history graph's bars.

#include "pages/system_information_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/debug_trace.h"
#include "foundation/heap.h"
#include "graphics/sheet_fixture.h"
#include "kernel/mailbox_registry.h"
#include "kernel/mutex.h"
#include "nmea/data/data_item_availability.h"
#include "pages/tests_server.h"
#include "ui/group_manager.h"
#include "ui/window_fixture.h"
#include "widgets/check_box.h"
#include "widgets/list_box.h"
#include "widgets/number_edit.h"

namespace {

// Checks the page by calling its handlers on a window bench and reading back captions, static
// flags and frame pixels. Tests get their page from Open(), which builds it through the factory
// and sends kEventOpen; a draw event or Draw() then comes before captions and pixels are read. The
// bar geometry is tested apart from any page, through a static function that reports bars to a
// callback. Trace lines, flags and the history ring outlive a page: the fixture clears the first
// two around each test, and tests that fill the shared ring empty it again under its mutex.
std::string Plain(const String& s) {
  std::string out;
  for (int i = 0; i < s.Length(); ++i) out += static_cast<char>(s.At(i)->code);
  return out;
}

// Mailboxes 3 in use, 5 at most; heap bytes 1234567 in use, 2345678 at most.
SystemInformationPage::Counts FixedCounts() { return {3, 5, 1234567, 2345678}; }

// One column of the graph as the callback reports it: the bar stands on y `bottom` and rises
// `height` rows. The defaulted == lets EXPECT_EQ compare whole vectors of bars, order included.
struct Bar {
  int32_t x, bottom, height;
  friend bool operator==(const Bar&, const Bar&) = default;
};

class SystemInformationPageTest : public ::testing::Test {
 protected:
  // Trace and flags are static, so lines or flags left by an earlier test would show up in the
  // rows and the tick read here. Clearing on both sides keeps the tests independent of their
  // order.
  SystemInformationPageTest() {
    DebugTrace::Clear();
    SystemInformationPage::SetDebugFlags(0);
  }
  ~SystemInformationPageTest() override {
    SystemInformationPage::SetDebugFlags(0);
    DebugTrace::Clear();
  }

  // The language goes in with the arguments, so another language needs another page. The cast is
  // unchecked and relies on the factory building a SystemInformationPage.
  RefPtr<SystemInformationPage> Open(uint32_t language = 0) {
    const uint32_t key[2] = {1, 7};
    const PageArguments a{key, 0, 0, &kNoMailbox, &bench_.mutex, bench_.port, &SonarLayout::Active(), language,
                          nullptr};
    RefPtr<Window> page = MakeSystemInformationPage(a);
    page->HandleEvent(kEventOpen, 0, 0);
    return RefPtr<SystemInformationPage>(static_cast<SystemInformationPage*>(page.get()));
  }
  static std::vector<std::string> TraceRows(SystemInformationPage& page) {
    auto* list = static_cast<ListBox*>(page.WidgetAt(SystemInformationPage::kDebugData));
    std::vector<std::string> rows;
    for (int32_t i = 0; i < list->GetCount(); ++i) rows.push_back(Plain(list->items.At(i)->text));
    return rows;
  }
  static std::string Caption(SystemInformationPage& page, int8_t id) {
    return Plain(page.WidgetAt(id)->caption);
  }

  ui_test::WindowBench bench_;
};

TEST_F(SystemInformationPageTest, TheTraceLinesNewestFirst) {
  for (int i = 1; i <= 3; ++i) DbgPrintf("line %d", i);
  RefPtr<SystemInformationPage> page = Open();
  std::vector<std::string> rows = TraceRows(*page);
  ASSERT_EQ(rows.size(), 50u);
  EXPECT_EQ(rows[0], "line 3");
  EXPECT_EQ(rows[1], "line 2");
  EXPECT_EQ(rows[2], "line 1");
  for (size_t i = 3; i < rows.size(); ++i) EXPECT_EQ(rows[i], "") << "the ring's empty row " << i;
  EXPECT_EQ(Plain(page->WidgetAt(SystemInformationPage::kDebugData)->caption), "DbgPrintf");

  for (int i = 4; i <= 53; ++i) DbgPrintf("line %d", i);
  page = Open();
  rows = TraceRows(*page);
  ASSERT_EQ(rows.size(), 50u);
  EXPECT_EQ(rows.front(), "line 53");
  EXPECT_EQ(rows.back(), "line 4");
}

TEST_F(SystemInformationPageTest, TheSwitchSetsAndClearsTheThreeFlagsTogether) {
  RefPtr<SystemInformationPage> page = Open();
  auto* box = static_cast<CheckBox*>(page->WidgetAt(SystemInformationPage::kThreadTimes));
  EXPECT_EQ(box->is_checked, 0);
  auto* clock = static_cast<NumberEdit*>(page->WidgetAt(SystemInformationPage::kCpuClock));
  EXPECT_EQ(clock->RangeMax(), 1000);
  EXPECT_EQ(clock->GetInt(), 0);
  EXPECT_FALSE(DataItemAvailable(7, 1));

  box->is_checked = 1;
  // The tick was set directly on the box, and the id passed is the clock field's: the page has to
  // read the box's state whichever control reports an action.
  page->OnControlAction(SystemInformationPage::kCpuClock);  // whatever control acted
  // Closed and released before the flags are read, which shows that they live outside the page and
  // that closing leaves them set.
  page->Close();
  page = nullptr;
  EXPECT_EQ(DebugTrace::TaskTimingFlag(), 1);
  EXPECT_EQ(GroupManager::DebugDisplay(), 1);
  EXPECT_EQ(SensorItemsFlag(), 1);
  EXPECT_TRUE(DataItemAvailable(7, 1));
  EXPECT_TRUE(DataItemAvailable(8, 1));

  page = Open();
  box = static_cast<CheckBox*>(page->WidgetAt(SystemInformationPage::kThreadTimes));
  EXPECT_EQ(box->is_checked, 1) << "opens ticked while the task-timing flag is set";
  box->is_checked = 0;
  page->OnControlAction(SystemInformationPage::kThreadTimes);
  EXPECT_EQ(DebugTrace::TaskTimingFlag(), 0);
  EXPECT_EQ(GroupManager::DebugDisplay(), 0);
  EXPECT_EQ(SensorItemsFlag(), 0);
  EXPECT_FALSE(DataItemAvailable(7, 1));
}

TEST_F(SystemInformationPageTest, TheNumbersAfterTheirWords) {
  using P = SystemInformationPage;
  RefPtr<SystemInformationPage> page = Open();
  page->UseCounts(FixedCounts);
  page->HandleEvent(kEventDrawActive, 0, 0);
  EXPECT_EQ(Caption(*page, P::kMailboxesUsed), "3 Used");
  EXPECT_EQ(Caption(*page, P::kMailboxesPeak), "5 Peak");
  // FixedCounts() fills two mailbox numbers and two heap numbers; none of them feeds the hardware
  // row, which reads 0.
  EXPECT_EQ(Caption(*page, P::kHardwareUsed), "0 Used");
  EXPECT_EQ(Caption(*page, P::kHardwarePeak), "0 Peak");
  EXPECT_EQ(Caption(*page, P::kHeapUsed), "1234567 Used");
  EXPECT_EQ(Caption(*page, P::kHeapPeak), "2345678 Peak");

  // The live numbers: the registry's and the heap's own.
  page = Open();
  page->HandleEvent(kEventDrawActive, 0, 0);
  EXPECT_EQ(Caption(*page, P::kMailboxesUsed), std::to_string(MailboxRegistry::RegisteredCount()) + " Used");
  EXPECT_EQ(Caption(*page, P::kMailboxesPeak), std::to_string(MailboxRegistry::PeakRegisteredCount()) + " Peak");
  // The heap count moves as the test runs, so only the ending and the bounds are checked, not an
  // exact number. std::stol takes the leading digits and stops at the space.
  const std::string used = Caption(*page, P::kHeapUsed);
  EXPECT_EQ(used.substr(used.size() - 5), " Used");
  EXPECT_GT(std::stol(used), 0);
  // The page's own captions may raise the peak after it was read.
  const std::string peak = Caption(*page, P::kHeapPeak);
  EXPECT_EQ(peak.substr(peak.size() - 5), " Peak");
  EXPECT_GE(std::stol(peak), std::stol(used));
  EXPECT_LE(std::stol(peak), static_cast<long>(Heap::PeakBytesInUse()));
}

// The history box of the page: (8, 200) 189 x 265, so H = 264 - 11 = 253,
// the bars stand on y 462, the first at x 194, none left of x 10.
TEST_F(SystemInformationPageTest, TheHistoryBars) {
  // Right and bottom are inclusive: 196 - 8 + 1 = 189 wide, 464 - 200 + 1 = 265 high. The bars
  // keep two pixels from the edges: 196 - 2 = 194, 464 - 2 = 462, 8 + 2 = 10.
  const Rect box{8, 200, 196, 464};
  const int32_t h = 253;
  // Slots not listed in `samples` hold 0. `newest` is the last slot written, while the slot at
  // `oldest` is no sample, so equal indices mean an empty ring. `bars` runs from the newest sample
  // to the oldest.
  struct Case {
    const char* what;
    uint32_t source;
    std::vector<std::pair<uint16_t, int32_t>> samples;  // slot, value
    uint16_t newest, oldest;
    std::vector<Bar> bars;
  };
  // The heights follow from value and scale each divided by 16 in whole numbers. For source 1 the
  // scale is 200 / 16 = 12: 207 / 16 = 12 is still a full bar, 208 / 16 = 13 is above it and gives
  // none, and 100 / 16 = 6 gives 6 * 253 / 12 = 126. For source 2, 25 / 16 = 1 of 6 gives 42.
  const Case cases[] = {
      {"empty ring", 1, {{5, 100}}, 5, 5, {}},
      {"zero, negative, above the scale", 1, {{1, 0}, {2, -40}, {3, 208}}, 3, 0, {}},
      {"201..207 are a full bar", 1, {{1, 201}, {2, 207}}, 2, 0, {{194, 462, h}, {193, 462, h}}},
      {"source 1: 100 of 200", 1, {{7, 100}}, 7, 6, {{194, 462, 6 * h / 12}}},
      {"source 2: 50 of 100", 2, {{7, 50}}, 7, 6, {{194, 462, 3 * h / 6}}},
      {"source 0: the arena", 0, {{7, static_cast<int32_t>(Heap::kArenaBytes / 2)}}, 7, 6,
       {{194, 462, static_cast<int32_t>((int64_t{Heap::kArenaBytes} / 32) * h / (Heap::kArenaBytes / 16))}}},
      {"backwards round the ring", 2, {{0, 50}, {479, 25}}, 0, 478, {{194, 462, 3 * h / 6}, {193, 462, h / 6}}},
      {"a source without a scale", 7, {{7, 50}}, 7, 6, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<int32_t> ring(Tests::kHistorySlots, 0);
    for (const auto& [slot, value] : c.samples) ring[slot] = value;
    std::vector<Bar> bars;
    SystemInformationPage::ForEachHistoryBar(box, c.source, ring.data(), c.newest, c.oldest,
                                             [&](int32_t x, int32_t bottom, int32_t height) {
                                               bars.push_back({x, bottom, height});
                                             });
    EXPECT_EQ(bars, c.bars);
  }

  // A full ring (479 samples; the slot at the oldest index holds none):
  // only the newest that fit, from x 194 down to x 10.
  std::vector<int32_t> ring(Tests::kHistorySlots, 100);
  std::vector<Bar> bars;
  SystemInformationPage::ForEachHistoryBar(box, 1, ring.data(), 300, 301, [&](int32_t x, int32_t b, int32_t height) {
    bars.push_back({x, b, height});
  });
  // From slot 300 back through 0 and 479 to 302 there are 479 samples, but the columns 194 down to
  // 10 number 194 - 10 + 1 = 185, so the walk has to stop at the left edge.
  ASSERT_EQ(bars.size(), 185u);
  EXPECT_EQ(bars.front().x, 194);
  EXPECT_EQ(bars.back().x, 10);
}

// The drawn page: the newest sample's bar stands in the frame at x 194 in a
// grey of its own, the column left of the oldest sample keeps the box's.
TEST_F(SystemInformationPageTest, TheBarsShowInTheFrame) {
  Tests& tests = Tests::Instance();
  {
    // The braces end the guard before the page opens and draws, so the mutex is not held across
    // the drawing.
    MutexGuard guard(tests.TheMutex());
    tests.historySource = 1;
    tests.history[8] = 100;  // half of 200: 126 pixels
    tests.history[9] = 201;  // a full bar of 253
    tests.historyOldest = 7;
    tests.historyNewest = 9;
  }
  RefPtr<SystemInformationPage> page = Open();
  page->HandleEvent(kEventDrawActive, 0, 0);
  {
    MutexGuard guard(tests.TheMutex());
    // The server is one instance for the whole program, so source and indices are put back; equal
    // indices empty the ring. The frame is already drawn, and the pixel checks below don't need
    // the samples.
    tests.historySource = Tests::kSourceHeapBytes;
    tests.historyOldest = tests.historyNewest = 0;
  }
  const Bitmap4& frame = bench_.canvas.port.context()->target();
  // A reference pixel of the bare box: with two samples only columns 194 and 193 carry bars, far
  // to the right of x 100.
  const uint8_t box = frame.PixelAt(100, 300);
  // A bar of 253 rows standing on 462 ends at 462 - 252 = 210, so the three points are its foot,
  // its middle and its top row.
  for (int y : {462, 300, 210}) EXPECT_NE(frame.PixelAt(194, y), box) << "the full bar at y " << y;
  // 126 rows reach from 462 up to 462 - 125 = 337.
  EXPECT_NE(frame.PixelAt(193, 462 - 125), box) << "the half bar's top";
  EXPECT_EQ(frame.PixelAt(193, 462 - 127), box) << "above the half bar";
  EXPECT_EQ(frame.PixelAt(192, 462), box) << "no sample there";
}

// The whole page with fixed numbers, three trace lines and a heap history
// rising from 1 MB over more samples than the box is wide.
TEST_F(SystemInformationPageTest, GoldenFrames) {
  DbgPrintf("CAN device \"%s\" unknown", "none");
  DbgPrintf("Mailbox registry full!");
  DbgPrintf("Settings bank %d rewritten", 2);
  Tests& tests = Tests::Instance();
  {
    MutexGuard guard(tests.TheMutex());
    tests.historySource = Tests::kSourceHeapBytes;
    // Slot 0 is the oldest index and holds no sample, so filling starts at 1. The 200 samples
    // exceed the 185 columns, which brings the cut at the left edge into the frame.
    for (int32_t i = 1; i <= 200; ++i) tests.history[i] = (1 << 20) + i * 20000;
    tests.historyOldest = 0;
    tests.historyNewest = 200;
  }
  const struct {
    Language language;
    const char* name;
    uint64_t golden;
  } cases[] = {{kEnglish, "system_information_english", 0xda9af2e67fb52c77ull},
               {kRussian, "system_information_russian", 0x8633cef4b570598full}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RefPtr<SystemInformationPage> page = Open(c.language);
    // Live mailbox and heap numbers would change the captions from run to run, and the frame would
    // no longer match its golden value.
    page->UseCounts(FixedCounts);
    page->Draw();
    graphics_test::ExpectFrame(bench_.canvas.surface->target(), c.name, c.golden);
  }
  {
    MutexGuard guard(tests.TheMutex());
    // Zeroes the samples as well as emptying the ring, so later users of the shared server find
    // nothing of this curve.
    for (int32_t i = 1; i <= 200; ++i) tests.history[i] = 0;
    tests.historyOldest = tests.historyNewest = 0;
  }
}

}  // namespace
