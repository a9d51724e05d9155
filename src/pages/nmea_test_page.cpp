/*
 * Runs a test page with two lists, one of which is active at a time. LEFT and RIGHT set `active_`,
 * and ENT, UP and DOWN then reach the chosen list through `Active`. MENU works on both lists,
 * whichever is active. The page can be made with or without a sequencer, and that decides what
 * EXIT does besides closing it.
 */
#include "pages/nmea_test_page.h"

#include "graphics/display_api.h"
#include "text/test_page_texts.h"
#include "widgets/list_box.h"
#include "widgets/widget_kind.h"

namespace {

constexpr uint32_t kPageKey[2] = {1, 31};
constexpr uint32_t kScreenSize = 480 | (480u << 16);
constexpr int8_t kFont = 12;
constexpr uint32_t kEvents[] = {1};

constexpr WidgetDescriptor Record(WidgetKind kind, int8_t id, uint16_t x, uint16_t y, uint16_t w, uint16_t h,
                                  const LocalizedText* caption) {
  return {static_cast<int8_t>(kind), id, -1, -1, -1, -1, 0, kFont, 0, x, y, w, h, caption, nullptr};
}

const WidgetDescriptor kWidgetTable[NmeaTestPage::kWidgets] = {
    Record(kKindPushButton, NmeaTestPage::kTestButton, 168, 416, 137, 45, &kTestCaption),
    Record(kKindListBox, NmeaTestPage::kSendList, 8, 40, 217, 353, &kPgnSendCaption),
    Record(kKindListBox, NmeaTestPage::kReceivedList, 248, 40, 217, 353, &kPgnReceivedCaption),
    Record(kKindWindowTitle, NmeaTestPage::kTitle, 0, 0, 0, 0, &kNmeaTestTitle),
};

}  // namespace

// Leaves `sequencer_` null, which `OnKeyExit` tests.
NmeaTestPage::NmeaTestPage(const PageArguments& a)
    : Window(a.key, 0, kScreenSize, 1, a.parent, a.mutex, a.port, a.factory, a.language) {
  event_ids = kEvents;
  event_count = 1;
}

NmeaTestPage::NmeaTestPage(const RefPtr<TestSequencer>& sequencer)
    : Window(sequencer, kPageKey, 0, kScreenSize, 1), sequencer_(sequencer) {
  event_ids = kEvents;
  event_count = 1;
}

void NmeaTestPage::CreateWidgets() {
  widgets = slots_;
  widget_count = kWidgets;
  BuildWidgets(kWidgetTable);
}

void NmeaTestPage::Populate() { active_ = kSendActive; }

ListBox* NmeaTestPage::List(int16_t id) const {
  Widget* widget = WidgetAt(id);
  // The cast is made after the kind check, so the id of the button or the title gives null and
  // callers must test for it.
  return widget && widget->GetKind() == kKindListBox ? static_cast<ListBox*>(widget) : nullptr;
}

void NmeaTestPage::OnKeyLeft(uint8_t pressed) {
  if (pressed) active_ = kSendActive;
}

void NmeaTestPage::OnKeyRight(uint8_t pressed) {
  if (pressed) active_ = kReceivedActive;
}

void NmeaTestPage::OnKeyEnter(uint8_t pressed) {
  // Clears on the press, while MENU, zoom out and EXIT act on the release.
  if (!pressed) return;
  if (ListBox* list = Active()) list->Clear();
}

void NmeaTestPage::OnKeyUp(uint8_t pressed) {
  ListBox* list = Active();
  // Both the press and the release are passed on, so the list sees the whole key stroke.
  if (list) list->OnKeyUp(pressed);
}

void NmeaTestPage::OnKeyDown(uint8_t pressed) {
  ListBox* list = Active();
  if (list) list->OnKeyDown(pressed);
}

void NmeaTestPage::OnKeyMenu(uint8_t pressed) {
  if (pressed) return;
  if (ListBox* sent = List(kSendList)) sent->AddItem(String("1234"), 1);
  ListBox* received = List(kReceivedList);
  if (!received) return;
  // Down until the list reports its end, at most once per row: an empty
  // list stops at once, and a list that never reported its end could not
  // hold the page for ever.
  const int32_t rows = received->GetCount();
  // A true result from the list means its end was reached. With 3 rows the loop makes at most 3
  // moves.
  for (int32_t moves = 0; moves < rows; ++moves) {
    if (received->OnKeyDown(1)) break;
  }
  // One release ends the run of simulated presses, as a real key would.
  received->OnKeyDown(0);
}

void NmeaTestPage::OnKeyZoomOut(uint8_t pressed) {
  if (!pressed) ToggleBacklight();
}

void NmeaTestPage::OnKeyExit(uint8_t pressed) {
  if (pressed) return;
  // The sequence is advanced before the page closes; without a sequencer the page just closes.
  if (sequencer_) sequencer_->NextStep();
  Dismiss();
}

RefPtr<Window> MakeNmeaTestPage(const PageArguments& arguments) { return MakeRef<NmeaTestPage>(arguments); }

RefPtr<Window> MakeNmeaTestInSequence(const RefPtr<TestSequencer>& sequencer) {
  return MakeDialog<NmeaTestPage>(sequencer);
}
