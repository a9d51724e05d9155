/*
 * Shows which keys of the unit are down, as a step of the factory test. Key handlers pass the
 * state of their key to `Show`, which marks the matching button and redraws the page. EXIT is the
 * way out: its release advances the shared sequencer and closes the page.
 */
#include "pages/key_test_page.h"

#include "text/test_page_texts.h"
#include "widgets/push_button.h"
#include "widgets/widget_kind.h"

namespace {

constexpr uint32_t kPageKey[2] = {1, 14};
constexpr uint32_t kScreenSize = 480 | (480u << 16);
constexpr int8_t kFont = 12;

constexpr LocalizedText kZoomOutName = KeyName("ZOUT");
constexpr LocalizedText kZoomInName = KeyName("ZIN");
constexpr LocalizedText kPagesName = KeyName("PAGES");
constexpr LocalizedText kWaypointName = KeyName("WPT");
constexpr LocalizedText kMenuName = KeyName("MENU");
constexpr LocalizedText kExitName = KeyName("EXIT");
constexpr LocalizedText kEnterName = KeyName("ENT");
constexpr LocalizedText kPowerName = KeyName("PWR");
constexpr LocalizedText kAlarmName = KeyName("ALRM");

// The four -1 values leave the button without neighbours to navigate to, so the arrow keys stay
// free to be tested.
constexpr WidgetDescriptor Button(int8_t id, uint16_t x, uint16_t y, const LocalizedText* caption) {
  return {kKindPushButton, id, -1, -1, -1, -1, 0, kFont, 0, x, y, 89, 41, caption, nullptr};
}

// The ids must stay equal to the `Button` enum of the class, because `Show` and `Pressed` find a
// button by that number.
const WidgetDescriptor kWidgetTable[KeyTestPage::kWidgets] = {
    {kKindWindowTitle, 0, -1, -1, -1, -1, 0, kFont, 0, 0, 0, 0, 0, &kKeyTestTitle, nullptr},
    Button(1, 196, 32, &kUpCaption),
    Button(2, 123, 96, &kLeftCaption),
    Button(3, 267, 96, &kRightCaption),
    Button(4, 196, 152, &kDownCaption),
    Button(5, 123, 232, &kZoomOutName),
    Button(6, 267, 232, &kZoomInName),
    Button(7, 123, 296, &kPagesName),
    Button(8, 267, 296, &kWaypointName),
    Button(9, 123, 360, &kMenuName),
    Button(10, 267, 360, &kExitName),
    Button(11, 123, 424, &kEnterName),
    Button(12, 267, 424, &kPowerName),
};

}  // namespace

KeyTestPage::KeyTestPage(const RefPtr<TestSequencer>& sequencer)
    : Window(sequencer, kPageKey, 0, kScreenSize, 1), sequencer_(sequencer) {}

void KeyTestPage::CreateWidgets() {
  widgets = slots_;
  widget_count = kWidgets;
  BuildWidgets(kWidgetTable);
}

void KeyTestPage::Populate() {
  focus = -1;
  edit_mode = 0;
  // Replaces the "WPT" caption that the table gave this button.
  if (Widget* button = WidgetAt(kWaypointButton)) button->SetCaption(kAlarmName.Text(static_cast<int>(language)));
}

void KeyTestPage::Show(int16_t id, uint8_t pressed) {
  Widget* widget = WidgetAt(id);
  // The kind is checked before the cast, so an id such as 0, the title, changes nothing.
  if (widget && widget->GetKind() == kKindPushButton) static_cast<PushButton*>(widget)->pressed = pressed;
  InvalidateAll();
}

bool KeyTestPage::Pressed(int16_t id) const {
  Widget* widget = WidgetAt(id);
  return widget && widget->GetKind() == kKindPushButton && static_cast<PushButton*>(widget)->pressed;
}

void KeyTestPage::OnKeyExit(uint8_t pressed) {
  // A press is ignored, so the EXIT button does not light up.
  if (pressed) return;
  sequencer_->NextStep();
  Dismiss();
}

RefPtr<Window> MakeKeyTestInSequence(const RefPtr<TestSequencer>& sequencer) {
  return MakeDialog<KeyTestPage>(sequencer);
}
