/*
 * Tests port 1 by sending a frame and looking for its return at later draws. SendTestFrame clears
 * the loopback flag of EventGenerator, opens the port and sends; Draw, which the blink event
 * brings round again, polls that flag and records the pass. Three members carry the state: passed_
 * and backlight_toggled_ are set once and stay set, and port_under_test_ tells Dismiss whether a
 * baud rate has to be put back.
 */
#include "pages/serial_port_test_page.h"

#include "build_settings.h"
#include "foundation/checksums.h"
#include "graphics/display_api.h"
#include "platform/com_port_manager.h"
#include "services/event_generator.h"
#include "text/test_page_texts.h"
#include "widgets/text_field.h"
#include "widgets/widget_kind.h"

namespace {

constexpr uint32_t kPageKey[2] = {1, 17};
constexpr uint32_t kScreenSize = 480 | (480u << 16);
constexpr int8_t kFont = 12;
// The page is redrawn on the blink event, so a frame that came back shows.
constexpr uint32_t kEvents[] = {1};
constexpr uint8_t kLoopbackCommand = 0x04;

constexpr WidgetDescriptor Field(int8_t id, uint16_t x, uint16_t y, const LocalizedText* caption) {
  return {kKindTextField, id, -1, -1, -1, -1, 0, kFont, 0, x, y, 222, 57, caption, nullptr};
}

const WidgetDescriptor kWidgetTable[SerialPortTestPage::kWidgets] = {
    Field(SerialPortTestPage::kPort0Field, 12, 150, &kPort0Caption),
    Field(SerialPortTestPage::kPort2Field, 129, 278, &kPort2Caption),
    Field(SerialPortTestPage::kPort1Field, 246, 150, &kPort1Caption),
    {kKindWindowTitle, 3, -1, -1, -1, -1, 0, kFont, 0, 0, 0, 0, 0, &kSerialPortTestTitle, nullptr},
};

}  // namespace

SerialPortTestPage::SerialPortTestPage(const RefPtr<TestSequencer>& sequencer)
    : Window(sequencer, kPageKey, 0, kScreenSize, 1), sequencer_(sequencer) {
  event_ids = kEvents;
  event_count = 1;
}

void SerialPortTestPage::CreateWidgets() {
  widgets = slots_;
  widget_count = kWidgets;
  BuildWidgets(kWidgetTable);
}

void SerialPortTestPage::Populate() {
  focus = -1;
  edit_mode = 0;
  SetField(kPort0Field, "Passed", 0);
  SetField(kPort2Field, "Passed", 0);
  SetField(kPort1Field, "Failed", 1);
  SendTestFrame();
}

void SerialPortTestPage::SetField(int16_t field, const char* text, uint8_t visible) {
  Widget* widget = WidgetAt(field);
  // A missing widget or one of another kind is left alone, which keeps the downcast below valid.
  if (!widget || widget->GetKind() != kKindTextField) return;
  auto* entry = static_cast<TextField*>(widget);
  entry->SetText(String(text));
  entry->visible = visible;
}

String SerialPortTestPage::FieldText(int16_t field) const {
  Widget* widget = WidgetAt(field);
  if (!widget || widget->GetKind() != kKindTextField) return String();
  return static_cast<TextField*>(widget)->GetText();
}

void SerialPortTestPage::BuildTestFrame(uint8_t frame[kFrameBytes]) {
  const uint8_t head[] = {0xAA, 0x55, kLoopbackCommand, 0x00, 0x00, 0x00};
  for (int i = 0; i < 6; ++i) frame[i] = head[i];
  frame[6] = static_cast<uint8_t>(build_settings::kSerialLoopbackPattern >> 8);
  frame[7] = static_cast<uint8_t>(build_settings::kSerialLoopbackPattern & 0xFF);
  // The checksum goes in last because it covers bytes 0 to 7, the pattern included; kFrameBytes -
  // 1 is 8, both the length covered and the checksum's own index.
  frame[8] = Crc8(frame, kFrameBytes - 1);
}

void SerialPortTestPage::SendTestFrame() {
  EventGenerator& generator = EventGenerator::Instance();
  ComPortManager& ports = ComPortManager::Instance();
  // Cleared before sending: the answer to an earlier frame must not pass this one, and clearing
  // later could wipe a quick answer.
  generator.ClearLoopbackFlag();
  // Only a port with a device is reopened and tested: one without stays
  // closed, and the page keeps "Failed".
  if (!ports.DevicePath(kTestedPort).empty()) {
    generator.OpenServicePort(kTestBaud, kTestedPort);
    // The port may not have opened; then no frame goes out and port_under_test_ is left as it was,
    // so Dismiss restores no rate unless an earlier frame was sent.
    if (ports.IsOpen(kTestedPort)) {
      port_under_test_ = static_cast<uint16_t>(kTestedPort);
      uint8_t frame[kFrameBytes];
      BuildTestFrame(frame);
      ports.Send(kTestedPort, frame, kFrameBytes);
    }
  }
  if (passed_) ToggleBacklightOnce();
}

void SerialPortTestPage::ToggleBacklightOnce() {
  if (backlight_toggled_) return;
  backlight_toggled_ = 1;
  ToggleBacklight();
}

void SerialPortTestPage::Draw() {
  // Once passed_ is set the flag is no longer read, so sending again, which clears it, cannot take
  // the pass back. The field changes before the base draw, so the same draw shows it.
  if (!passed_ && EventGenerator::Instance().LoopbackFlag()) {
    passed_ = 1;
    SetField(kPort1Field, "Passed", 1);
    ToggleBacklightOnce();
  }
  Window::Draw();
}

void SerialPortTestPage::Dismiss() {
  if (port_under_test_ != kNoPort) ComPortManager::Instance().SetBaud(kTestedPort, kServiceBaud);
  Window::Dismiss();
}

void SerialPortTestPage::SendAgain() {
  SendTestFrame();
  InvalidateAll();
}

void SerialPortTestPage::OnKeyUp(uint8_t pressed) {
  // UP and DOWN act on the press and MENU on the release, so a press and its release send one
  // frame, not two.
  if (pressed) SendAgain();
}

void SerialPortTestPage::OnKeyDown(uint8_t pressed) {
  if (pressed) SendAgain();
}

void SerialPortTestPage::OnKeyMenu(uint8_t pressed) {
  if (!pressed) SendAgain();
}

void SerialPortTestPage::OnKeyZoomOut(uint8_t pressed) {
  // Goes past the once-only latch: each release toggles the backlight.
  if (!pressed) ToggleBacklight();
}

void SerialPortTestPage::OnKeyExit(uint8_t pressed) {
  if (pressed) return;
  sequencer_->NextStep();
  Dismiss();
}

RefPtr<Window> MakeSerialPortTestInSequence(const RefPtr<TestSequencer>& sequencer) {
  return MakeDialog<SerialPortTestPage>(sequencer);
}
