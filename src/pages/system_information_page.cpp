/*
 * Shows live counts of mailboxes and heap, the debug trace and a history graph, and switches the
 * debug flags. Populate copies the trace and the switch's state once, when the page is filled,
 * whereas Draw fetches the counts anew on each drawing. The graph comes from the ring that Tests
 * fills by timer, read under that server's mutex. A control action writes the switch's state into
 * the three debug flags, which live outside the page.
 */
#include "pages/system_information_page.h"

#include <iterator>
#include <string>

#include "foundation/debug_trace.h"
#include "foundation/heap.h"
#include "kernel/kernel_lock.h"
#include "kernel/mailbox_registry.h"
#include "kernel/mutex.h"
#include "nmea/data/data_item_availability.h"
#include "text/test_page_texts.h"
#include "ui/group_manager.h"
#include "ui/shared_image_server.h"
#include "widgets/check_box.h"
#include "widgets/list_box.h"
#include "widgets/number_edit.h"
#include "widgets/widget_kind.h"

namespace {

constexpr uint32_t kPageSize = 480 | (480u << 16);
constexpr int8_t kFont = 11;
constexpr int8_t kSwitchFont = 12;
constexpr int32_t kLargestClock = 1000;
// The full scale of each history source: the heap arena, 200, 100.
constexpr int64_t kHistoryScales[] = {static_cast<int64_t>(Heap::kArenaBytes), 200, 100};

// Texts the same in every language.
constexpr LocalizedText Fixed(const char* text) {
  // LocalizedText takes one pointer per language, so the same text is entered eleven times.
  return {{text, text, text, text, text, text, text, text, text, text, text}};
}
constexpr LocalizedText kNoText = Fixed("");
constexpr LocalizedText kTraceCaption = Fixed("DbgPrintf");

using P = SystemInformationPage;

// kind, id, up, down, left, right, style, font, side label, x, y, w, h, text, help
constexpr WidgetDescriptor kTable[] = {
    {kKindListBox, P::kDebugData, 1, 13, 13, 13, 0, kFont, 0, 204, 196, 265, 269, &kDebugDataCaption, nullptr},
    {kKindCheckBox, P::kThreadTimes, 1, 13, 0, 1, 0, kSwitchFont, 0, 164, 60, 237, 21, &kDebugThreadTimesCaption,
     nullptr},
    {kKindNumberEdit, P::kCpuClock, 0, 13, 0, 1, 0, kFont, 0, 8, 32, 141, 49, &kCpuClockCaption, nullptr},
    {kKindLabel, P::kHardwareUsed, -1, -1, -1, -1, 0, kFont, 0, 144, 128, 97, 21, &kNoText, nullptr},
    {kKindLabel, P::kHardwarePeak, -1, -1, -1, -1, 0, kFont, 0, 144, 152, 93, 25, &kNoText, nullptr},
    {kKindGroupBox, P::kResourcesGroup, -1, -1, -1, -1, 0, kFont, 0, 132, 104, 137, 81, &kResourcesCaption, nullptr},
    {kKindLabel, P::kMailboxesUsed, -1, -1, -1, -1, 0, kFont, 0, 24, 128, 89, 25, &kNoText, nullptr},
    {kKindLabel, P::kMailboxesPeak, -1, -1, -1, -1, 0, kFont, 0, 24, 152, 89, 25, &kNoText, nullptr},
    {kKindGroupBox, P::kMailboxesGroup, -1, -1, -1, -1, 0, kFont, 0, 8, 104, 117, 81, &kMailboxesCaption, nullptr},
    {kKindGroupBox, P::kHistoryGroup, -1, -1, -1, -1, 0, kFont, 0, 8, 200, 189, 265, &kHistoryCaption, nullptr},
    {kKindLabel, P::kHeapUsed, -1, -1, -1, -1, 0, kFont, 0, 292, 128, 161, 21, &kNoText, nullptr},
    {kKindLabel, P::kHeapPeak, -1, -1, -1, -1, 0, kFont, 0, 292, 152, 161, 25, &kNoText, nullptr},
    {kKindGroupBox, P::kHeapGroup, -1, -1, -1, -1, 0, kFont, 0, 280, 104, 185, 81, &kHeapCaption, nullptr},
    {kKindWindowTitle, P::kTitle, -1, -1, -1, -1, 0, kFont, 0, 0, 0, 0, 0, &kSystemInformationTitle, nullptr},
};
static_assert(std::size(kTable) == SystemInformationPage::kWidgets);

}  // namespace

int64_t HistoryFullScale(uint32_t source) {
  // An index past the table gives 0, which ForEachHistoryBar takes as nothing to draw.
  return source < std::size(kHistoryScales) ? kHistoryScales[source] : 0;
}

SystemInformationPage::SystemInformationPage(const PageArguments& a)
    : Window(a.key, 0, kPageSize, 0, a.parent, a.mutex, a.port, a.factory, a.language) {
  focusable = 1;
}

void SystemInformationPage::CreateWidgets() {
  widgets = slots_;
  navigation = rows_;
  widget_count = kWidgets;
  BuildWidgets(kTable);
}

void SystemInformationPage::Populate() {
  if (auto* list = static_cast<ListBox*>(WidgetAt(kDebugData))) {
    list->Clear();
    // Replaces the caption that the table gave the list.
    list->SetCaption(kTraceCaption.Text(static_cast<int>(language)));
    // DbgPrintf writes the ring under the KernelLock: each line is copied
    // whole under it.
    const int32_t head = static_cast<int32_t>(DebugTrace::Head() % DebugTrace::kLines);
    // n counts back from the head, and adding kLines keeps the remainder from going negative. With
    // 50 lines and head 0, n = 1 gives index 49, the newest line, and n = 50 gives index 0, the
    // oldest.
    for (int32_t n = 1; n <= DebugTrace::kLines; ++n) {
      const int32_t index = (head - n + DebugTrace::kLines) % DebugTrace::kLines;
      String line;
      {
        // The lock covers just the copy; the list grows after it is released, so other tasks are
        // not held up by the widget's work.
        KernelLockGuard lock;
        line = String(DebugTrace::Line(index));
      }
      list->AddItem(line, 1);
    }
  }
  if (auto* box = static_cast<CheckBox*>(WidgetAt(kThreadTimes))) box->is_checked = DebugTrace::TaskTimingFlag() ? 1 : 0;
  if (auto* clock = static_cast<NumberEdit*>(WidgetAt(kCpuClock))) {
    clock->SetRange(0, kLargestClock, 0, 0);
    clock->SetValue(0);
  }
}

void SystemInformationPage::SetDebugFlags(uint8_t on) {
  DebugTrace::SetTaskTimingFlag(on);
  GroupManager::SetDebugDisplay(on);
  SetSensorItemsFlag(on);
}

// The control's id is not needed: an action of the clock entry also writes the flags again, from
// the switch as it stands. A missing switch counts as off.
void SystemInformationPage::OnControlAction(uint16_t) {
  const auto* box = static_cast<const CheckBox*>(WidgetAt(kThreadTimes));
  SetDebugFlags(box && box->is_checked ? 1 : 0);
}

// The 64-bit value takes both the 16-bit counts and the 32-bit byte counts without a change of
// sign. A value of 12 with " Used" becomes "12 Used".
void SystemInformationPage::SetLabel(int8_t id, int64_t value, const char* word) {
  Widget* label = WidgetAt(id);
  if (!label) return;
  String text(std::to_string(value).c_str());
  text += String(word);
  label->SetCaption(text);
}

SystemInformationPage::Counts SystemInformationPage::LiveCounts() {
  return {MailboxRegistry::RegisteredCount(), MailboxRegistry::PeakRegisteredCount(),
          static_cast<uint32_t>(Heap::BytesInUse()), static_cast<uint32_t>(Heap::PeakBytesInUse())};
}

void SystemInformationPage::Draw() {
  // One call fetches the four numbers, and the captions are set before Window::Draw, which would
  // otherwise paint those of the previous drawing. The graph follows because the group box is
  // painted by that same call.
  const Counts counts = counts_();
  SetLabel(kMailboxesUsed, counts.mailboxes, " Used");
  SetLabel(kMailboxesPeak, counts.mailbox_peak, " Peak");
  // The two hardware values are read directly and do not pass through counts_, so UseCounts does
  // not replace them. The cast shows them as unsigned: -1 would read 65535.
  SetLabel(kHardwareUsed, static_cast<uint16_t>(SharedImageServer::GetHardwareValue1()), " Used");
  SetLabel(kHardwarePeak, static_cast<uint16_t>(SharedImageServer::GetHardwareValue2()), " Peak");
  SetLabel(kHeapUsed, counts.heap_bytes, " Used");
  SetLabel(kHeapPeak, counts.heap_peak, " Peak");
  Window::Draw();
  DrawHistory();
}

void SystemInformationPage::DrawHistory() {
  Widget* group = WidgetAt(kHistoryGroup);
  if (!port || !group) return;
  Rect box;
  group->GetRect(&box);
  GraphicsPort& out = *port;
  // The widgets' drawing leaves the clip on the last of them.
  out.SetClipRect(&box);
  out.SetColour(kSlotPen, kHistoryColour);
  Tests& tests = Tests::Instance();
  // TakeHistorySample moves the indexes and writes the ring under the server's mutex; holding it
  // keeps them in step for the whole graph.
  MutexGuard guard(tests.TheMutex());
  // Bars run from the right edge leftwards, one pixel per sample, newest first. For source 1 and a
  // box with y2 - y1 = 264 the limit is 253 and the scale 200 / 16 = 12, so a sample of 100 gives
  // 6 * 253 / 12 = 126 pixels. Samples under 16 come to 0 and draw nothing, as do those above the
  // limit.
  ForEachHistoryBar(box, tests.historySource, tests.history, tests.historyNewest, tests.historyOldest,
                    [&](int32_t x, int32_t bottom, int32_t height) { out.DrawVLine(x, bottom - height, bottom); });
}

RefPtr<Window> MakeSystemInformationPage(const PageArguments& a) { return MakeRef<SystemInformationPage>(a); }
