#pragma once
// The Software Update page {0, 2}: the full-screen page the unit shows while
// its own software is replaced, either by an image on the service port
// (the serial protocol of services/service_port.h) or by one arriving over
// NMEA 2000 (the device manager's receiver: receive mode). It shows what
// the transfer does, a progress bar and the outcome, and keeps menus,
// popups and the sonar chart out of the way meanwhile. Only a transfer
// brings it up (GroupManager's mode 7); the device manager's reprogramming
// listener has the page as its context, with no callback, while it lives.
//
// The same class carries the reprogramming of the maker's bus devices
// (reprogramming mode, its own constructor): it announces an image to every
// own device of the image's product, serves the blocks they ask for, queues
// a window for the device manager's sender once every device has stored
// the last one, follows each device with a bar and a status, and ends with
// one result box. Nothing in the unit opens this mode.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "foundation/string.h"
#include "pages/devices/software_update_targets.h"
#include "services/service_port.h"
#include "ui/page_factory.h"
#include "ui/window.h"

// What the page shows of a serial transfer.
struct SerialTransferView {
  String main_text;
  String second_text;
  int32_t main_font = 10;
  int32_t progress = 0;  // percent; the bar clamps it to 0..100
  uint8_t show_model = 0;  // the model name above the texts
  uint8_t receiving = 0;   // update or user data are arriving
};

// The bus receiver's counts that a serial transfer's progress may use.
struct BusReceiverCounts {
  uint8_t receiving = 0;
  uint32_t windows_completed = 0;
  uint32_t image_length = 0;
};

// The texts and the progress of a serial transfer from the protocol's state
// (`language` 0..10). `transfer_started` is the page's flag: set once data
// flow, it keeps "Waiting for serial data" away afterwards. Progress is
// integer arithmetic on the counts, truncating.
SerialTransferView DescribeSerialTransfer(const SerialServiceProtocolState& state, const BusReceiverCounts& bus,
                                          uint8_t* transfer_started, uint32_t language);

class SoftwareUpdatePage : public Window {
 public:
  enum WidgetId : int8_t {
    kProduct = 0,
    kInProgress = 1,
    kTitle = 2,
    kProgress = 3,
    kFilename = 4,
    kDeviceList = 5,
    kUpdateOld = 6,
    kUpdateAll = 7,
  };
  static constexpr int kWidgets = 8;
  // The dialog result of the checksum box's "OK".
  static constexpr uint16_t kOkResult = 1;

  explicit SoftwareUpdatePage(const PageArguments& arguments);
  // Reprogramming mode: sends `image` (`length` bytes) to the bus devices of
  // its product, above `parent`.
  SoftwareUpdatePage(const RefPtr<Window>& parent, RefPtr<uint8_t> image, uint32_t length);
  ~SoftwareUpdatePage() override;

  // Once: the listener, the busy flag, the targets and transfer-active
  // cleared (in reprogramming mode the operation flag restored), then the
  // window's dismissal.
  void Dismiss() override;
  // The pending action runs with the result; it is cleared afterwards
  // unless the action installed another one.
  void OnDialogResult(uint16_t button) override;
  // UP, DOWN, LEFT, RIGHT, PAGES, MENU, ZIN, ZOUT and the two spare keys:
  // a beep on the press, nothing on the release. ENT, EXIT and WPT keep
  // the behaviour of a pane.
  void OnKeyUp(uint8_t pressed) override { BeepOnPress(pressed); }
  void OnKeyDown(uint8_t pressed) override { BeepOnPress(pressed); }
  void OnKeyLeft(uint8_t pressed) override { BeepOnPress(pressed); }
  void OnKeyRight(uint8_t pressed) override { BeepOnPress(pressed); }
  void OnKeyPages(uint8_t pressed) override { BeepOnPress(pressed); }
  void OnKeyMenu(uint8_t pressed) override { BeepOnPress(pressed); }
  void OnKeyZoomIn(uint8_t pressed) override { BeepOnPress(pressed); }
  void OnKeyZoomOut(uint8_t pressed) override { BeepOnPress(pressed); }
  void OnKeyExtra1(uint8_t pressed) override { BeepOnPress(pressed); }
  void OnKeyExtra2(uint8_t pressed) override { BeepOnPress(pressed); }
  void CreateWidgets() override;
  // Receive mode when the device manager is receiving; no focus; menus and
  // popups closed and the shared references released (not in the progress
  // or reprogramming modes); in receive mode the chart stopped and the
  // operation flag switched off; the five unused widgets hidden.
  void Populate() override;
  // After the frame, title and widgets: the progress and texts of the mode;
  // while data arrive, serial or over the bus, the page asks for its own
  // redraw.
  void Draw() override;
  // Event 1 (the blink tick) only: in receive mode the end of the transfer.
  void OnDeviceDatabaseNotice(uint32_t event) override;
  // A page closed without its Dismiss (a rebuild, all popups closed) lets
  // go of the listener it set.
  void OnClose() override;

  uint8_t ReceiveMode() const { return receive_mode_; }
  // The reprogramming listener (the device manager's 130820 from other
  // devices; runs under the EventGenerator mutex).
  static void OnReprogramReply(uint32_t pgn, uint8_t source, uint16_t length, const uint8_t* data, void* context);
  // Reprogramming mode: every target heard, or the silences, end the
  // transfer with one box (also on every event 1).
  void CheckFinished();
  // The targets, for inspection (under the EventGenerator mutex).
  const UpdateTargetArray& Targets() const { return targets_; }
  uint8_t CommandSent() const { return command_sent_; }
  uint8_t SingleProgress() const { return single_progress_; }
  int32_t ResultState() const { return result_state_; }
  int32_t BytesSent() const { return bytes_sent_; }
  const String& ProductName() const { return product_name_; }
  uint8_t ReprogrammingMode() const { return reprogramming_mode_; }

  // The checksum box of receive mode shows once per run of the unit, for
  // every instance of the page. A test case starts a run afresh.
  static uint8_t ChecksumBoxShown() { return checksum_box_shown_; }
  static void StartRun() { checksum_box_shown_ = 0; }

 private:
  using PendingAction = void (*)(SoftwareUpdatePage& page, uint16_t result);

  void BeepOnPress(uint8_t pressed) {
    if (pressed) Beep();
  }
  // Clears the listener when its context is this page (under the
  // EventGenerator mutex).
  void ReleaseListener();
  // Receive mode: stops the chart, keeping the byte it had, and switches the
  // operation flag off when it is set.
  void HoldChartForReceiving();
  // Writes the kept chart-running byte back into the active preset's chart.
  void GiveChartBack();
  void ReceiveModeNotice();
  // The serial transfer's view, the protocol's state read under the
  // EventGenerator mutex.
  SerialTransferView ReadSerialTransfer();
  void DrawSerialTexts(const SerialTransferView& view);
  void SetProgress(int32_t percent);
  // The page's own redraw while a transfer runs.
  void RedrawSoon();
  static void RestoreOperationFlag(SoftwareUpdatePage& page, uint16_t result);

  // The reprogramming of bus devices (software_update_reprogram.cpp).
  void SetUpReprogramming();
  void DrawReprogramming();
  void CheckReprogrammingFinished() { CheckFinished(); }
  void ClearTargets() { targets_.Clear(); }
  void HandleReprogramReply(uint8_t source, uint16_t length, const uint8_t* data);
  // A target for the device at `address` (the address map's key), made
  // when `create` is set and none has its id; null for an address the map
  // does not know.
  RefPtr<UpdateTarget> FindOrAddTarget(uint8_t address, uint8_t create);
  RefPtr<UpdateTarget> AddTarget(uint8_t address, uint32_t device_id);
  void QueueBlocks(uint8_t address, int32_t window_bytes);
  // Sends the reprogramming command (flags 1: a new transfer, 0: again).
  void SendCommand(uint8_t flags);
  void StartTransfer();
  void ShowBox(const String& title, const String& text, uint32_t icon, uint32_t auto_close_ms);
  void ShowErrorBox(const String& text);
  void SetStatus(UpdateTarget& target, int32_t state, const LocalizedText& status);
  bool FastFinish() const;
  static void ConfirmUpdate(SoftwareUpdatePage& page, uint16_t result);
  static void ConfirmTryAnyway(SoftwareUpdatePage& page, uint16_t result);

  RefPtr<Widget> slots_[kWidgets];
  NavigationRow rows_[kWidgets] = {};
  uint8_t progress_mode_ = 0;
  uint8_t reprogramming_mode_ = 0;
  uint8_t receive_mode_ = 0;
  uint8_t transfer_started_ = 0;
  uint8_t loading_from_memory_ = 0;
  uint8_t writing_to_memory_ = 0;
  RefPtr<uint8_t> image_;
  int32_t image_length_ = 0;
  int32_t bytes_sent_ = 0;
  PendingAction pending_ = nullptr;
  // Receive mode: the chart-running byte that Populate cleared, written back
  // when the transfer fails.
  uint8_t chart_held_ = 0;
  uint8_t chart_running_ = 0;
  // Reprogramming mode.
  uint16_t product_id_ = 0;
  uint16_t product_code_ = 0;
  uint8_t header_[3] = {};
  uint16_t header_word_ = 0;
  uint8_t command_sent_ = 0;
  UpdateTargetArray targets_;
  String product_name_;
  uint32_t last_activity_ms_ = 0;
  uint32_t next_block_ = 0;
  uint8_t single_progress_ = 0;
  int32_t result_state_ = 0;

  static inline uint8_t checksum_box_shown_ = 0;
};

RefPtr<Window> MakeSoftwareUpdatePage(const PageArguments& arguments);
