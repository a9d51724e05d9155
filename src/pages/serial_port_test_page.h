#pragma once
// "Serial Port Test" {1, 17}: a loopback test of the service port (port 1,
// "COM2"). The page reopens the port at 250000 baud with the service
// protocol as its receiver and sends the loopback frame; a line whose far
// end sends every byte back returns it, the receiver sets its loopback flag,
// and the next draw shows "Port 1" as "Passed" and toggles the backlight
// once. UP, DOWN and MENU send the frame again; closing the page puts the
// port back to 115200 baud.
//
// A unit without a device for port 1 (no "COM2" in the ".ini") sends
// nothing and shows "Failed".

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "pages/test_sequencer.h"
#include "ui/window.h"

class SerialPortTestPage : public Window {
 public:
  // Text field ids (descriptor ids).
  enum Field : int16_t { kPort0Field = 0, kPort2Field = 1, kPort1Field = 2 };
  static constexpr int kWidgets = 4;  // three fields and the title
  static constexpr uint16_t kNoPort = 0xFFFF;
  static constexpr int16_t kTestedPort = 1;
  static constexpr uint32_t kTestBaud = 250000;
  static constexpr uint32_t kServiceBaud = 115200;
  static constexpr int kFrameBytes = 9;

  explicit SerialPortTestPage(const RefPtr<TestSequencer>& sequencer);

  void CreateWidgets() override;
  // No focus, no edit mode; ports 0 and 2 hidden with "Passed", port 1
  // shown with "Failed"; then the first frame goes out.
  void Populate() override;
  // Passes the page once the loopback flag is set, then the base draw.
  void Draw() override;
  // Port 1 back at 115200 baud when a frame was sent, then the base dismiss.
  void Dismiss() override;

  void OnKeyUp(uint8_t pressed) override;
  void OnKeyDown(uint8_t pressed) override;
  void OnKeyMenu(uint8_t pressed) override;
  void OnKeyZoomOut(uint8_t pressed) override;
  void OnKeyExit(uint8_t pressed) override;

  // Clears the loopback flag, reopens port 1 at 250000 baud with the service
  // receiver and sends the loopback frame; toggles the backlight when the
  // page has passed and has not toggled it yet. Nothing without a device.
  void SendTestFrame();

  // AA 55 04 00 00 00, the loopback pattern (high byte first), the CRC-8 of
  // the eight bytes before it.
  static void BuildTestFrame(uint8_t frame[kFrameBytes]);

  bool Passed() const { return passed_ != 0; }
  uint16_t PortUnderTest() const { return port_under_test_; }
  // The text of a field, empty for a missing one.
  String FieldText(int16_t field) const;

 private:
  void SetField(int16_t field, const char* text, uint8_t visible);
  void ToggleBacklightOnce();
  void SendAgain();

  uint8_t passed_ = 0;
  uint8_t backlight_toggled_ = 0;
  uint16_t port_under_test_ = kNoPort;
  RefPtr<TestSequencer> sequencer_;
  RefPtr<Widget> slots_[kWidgets];
};

RefPtr<Window> MakeSerialPortTestInSequence(const RefPtr<TestSequencer>& sequencer);
