/*
 * Builds the CAN step's screen from a fixed widget table and keeps it up until EXIT is released.
 * CreateWidgets has to run before Populate, which looks the status field up by id and writes the
 * prompt into it. The key handlers keep no test state: they ask for a redraw, toggle the backlight
 * or hand control to the sequencer.
 */
#include "pages/can_test_page.h"

#include "graphics/display_api.h"
#include "text/test_page_texts.h"
#include "widgets/text_field.h"
#include "widgets/widget_kind.h"

namespace {

constexpr uint32_t kPageKey[2] = {1, 30};
// Width in the low 16 bits, height in the high 16: 480 x 480 pixels.
constexpr uint32_t kScreenSize = 480 | (480u << 16);
constexpr int8_t kFont = 12;
constexpr uint32_t kEvents[] = {1};
constexpr int16_t kStatusLength = 20;

constexpr LocalizedText kTx0Name = KeyName("Tx0");
constexpr LocalizedText kTx1Name = KeyName("Tx1");
constexpr LocalizedText kTx2Name = KeyName("Tx2");
constexpr LocalizedText kRx0Name = KeyName("Rx0");
constexpr LocalizedText kRx1Name = KeyName("Rx1");

// Fills the columns that are the same in each row: -1 for the four navigation neighbours, 0 for
// style and side label, font 12 and no help text.
constexpr WidgetDescriptor Record(WidgetKind kind, int8_t id, uint16_t x, uint16_t y, uint16_t w, uint16_t h,
                                  const LocalizedText* caption) {
  return {static_cast<int8_t>(kind), id, -1, -1, -1, -1, 0, kFont, 0, x, y, w, h, caption, nullptr};
}

// One record per WidgetId, in id order. A record left out would not stop the build: the array
// would be padded with a zeroed one.
const WidgetDescriptor kWidgetTable[CanTestPage::kWidgets] = {
    Record(kKindPushButton, CanTestPage::kTestButton, 20, 48, 137, 45, &kTestCaption),
    Record(kKindTextField, CanTestPage::kStatusField, 20, 124, 449, 61, &kCanStatusCaption),
    Record(kKindWindowTitle, CanTestPage::kTitle, 0, 0, 0, 0, &kCanTestTitle),
    Record(kKindGroupBox, CanTestPage::kTransmitBox, 16, 204, 453, 121, &kTransmitBuffersCaption),
    Record(kKindGroupBox, CanTestPage::kReceiveBox, 16, 344, 453, 117, &kReceiveBuffersCaption),
    Record(kKindTextField, CanTestPage::kTx0Field, 32, 240, 129, 61, &kTx0Name),
    Record(kKindTextField, CanTestPage::kTx1Field, 180, 240, 129, 61, &kTx1Name),
    Record(kKindTextField, CanTestPage::kTx2Field, 328, 240, 129, 61, &kTx2Name),
    Record(kKindTextField, CanTestPage::kRx0Field, 32, 380, 129, 61, &kRx0Name),
    Record(kKindTextField, CanTestPage::kRx1Field, 184, 380, 129, 61, &kRx1Name),
};

}  // namespace

CanTestPage::CanTestPage(const RefPtr<TestSequencer>& sequencer)
    : Window(sequencer, kPageKey, 0, kScreenSize, 1), sequencer_(sequencer) {
  event_ids = kEvents;
  event_count = 1;
}

void CanTestPage::CreateWidgets() {
  widgets = slots_;
  widget_count = kWidgets;
  BuildWidgets(kWidgetTable);
}

void CanTestPage::Populate() {
  state_[0] = 0;
  state_[1] = 0;
  Widget* widget = WidgetAt(kStatusField);
  // The kind is checked before the cast, so a missing or different widget leaves the page without
  // its prompt.
  if (!widget || widget->GetKind() != kKindTextField) return;
  auto* status = static_cast<TextField*>(widget);
  status->SetLength(1, kStatusLength);
  status->SetText(String("Press ENT Key"));
}

String CanTestPage::FieldText(int16_t field) const {
  Widget* widget = WidgetAt(field);
  // The id of a button, box or title gives the empty string as well.
  if (!widget || widget->GetKind() != kKindTextField) return String();
  return static_cast<TextField*>(widget)->GetText();
}

void CanTestPage::OnKeyUp(uint8_t pressed) {
  if (pressed) InvalidateAll();
}

void CanTestPage::OnKeyDown(uint8_t pressed) {
  if (pressed) InvalidateAll();
}

void CanTestPage::OnKeyMenu(uint8_t pressed) {
  if (!pressed) InvalidateAll();
}

void CanTestPage::OnKeyZoomOut(uint8_t pressed) {
  if (!pressed) ToggleBacklight();
}

void CanTestPage::OnKeyExit(uint8_t pressed) {
  if (pressed) return;
  // The sequencer is reached through a member, so it is used before Dismiss, which may release the
  // page.
  sequencer_->NextStep();
  Dismiss();
}

RefPtr<Window> MakeCanTestInSequence(const RefPtr<TestSequencer>& sequencer) {
  return MakeDialog<CanTestPage>(sequencer);
}
