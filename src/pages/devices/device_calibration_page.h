#pragma once
// "Device Calibration" {1, 48}: calibrates one of the maker's own bus
// devices, named by the page request's options (its key; the bus address is
// the destination of every command). A fluid-level sender is told, one fill
// level at a time, that its tank now holds that level (two, three or five
// points); a trim-tab sensor is walked through its full-up and full-down
// travel by a small state machine that the device's status drives. Any other
// product gets no calibration controls.
//
// The page listens to events 2 (device data changed) and 41 (idle): each
// runs one step of the trim calibration, as does each answer of its boxes.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "nmea/data_source_key.h"
#include "ui/page_factory.h"
#include "ui/window.h"

class DeviceCalibrationPage : public Window {
 public:
  // Widget ids of the page's table.
  enum WidgetId : int8_t {
    kCalibrateButton = 0,
    kTitle = 1,
    kInstructionsGroup = 2,
    kInstructions = 3,
    kCalibrationGroup = 4,
    kNumPoints = 5,
    kFluidLevel = 6,
  };
  static constexpr int kWidgets = 7;

  // States of the trim calibration.
  enum TrimState : int32_t {
    kTrimIdle = 0,
    kTrimAskRaise = 1,
    kTrimAskRaiseAgain = 2,  // the same as 1
    kTrimSend = 3,
    kTrimAskLower = 4,
    kTrimWaiting = 5,
    kTrimFinished = 6,
    kTrimNotSent = 7,
    kTrimTimedOut = 8,
  };
  // How long the device may take after the command, in milliseconds.
  static constexpr uint32_t kTrimTimeoutMs = 30000;

  explicit DeviceCalibrationPage(const PageArguments& arguments);
  ~DeviceCalibrationPage() override;

  void CreateWidgets() override;
  // The fluid-level sender's or trim-tab sensor's set-up; another product
  // keeps the table's captions.
  void Populate() override;
  // 5 ("Num Pts") changed: "Fluid Level" offers that many levels, the first
  // selected.
  void OnControlAction(uint16_t widget) override;
  // The calibrate button: the fluid level is sent, or the trim calibration
  // starts (again) at state 1.
  void OnButton(uint16_t widget) override;
  // The open box is released; a trim-tab sensor's calibration steps.
  void OnDialogResult(uint16_t button) override;
  // A trim-tab sensor's calibration steps.
  void OnDeviceDatabaseNotice(uint32_t event) override;
  // The open box is released. A trim calibration that set the device busy
  // flag and has not cleared it (states 4, 5 and 8) clears it.
  void OnClose() override;
  // GroupManager let the page go (its own dismissal or all popups closed):
  // the page closes.
  void OnLastUseReleased() override;

  void SetUpFluidCalibration();
  // `start` 1: the calibration begins at state 1; 0: it waits at state 0.
  // Then one step.
  void SetUpTrimCalibration(uint8_t start);
  // One step of the trim calibration's state machine.
  void TrimCalibrationStep();

  int32_t TrimStateNow() const { return trim_state_; }
  const RefPtr<Window>& OpenBox() const { return box_; }
  const DataSourceKey& Device() const { return device_; }

 private:
  enum class Kind : uint8_t { kOther, kFluidLevelSender, kTrimTabSensor };

  void CalibrateFluidLevel();
  // Fills "Fluid Level" with the names of `points` levels (2, 3 or 5).
  void FillLevels(int32_t points);
  // A box with one "OK" becomes the open box.
  void ShowBox(const String& title, const String& text, uint32_t icon);
  // The open box is closed and released.
  void CloseBox();
  void ShowTrimError(const String& text);
  // The end of a calibration whose flag may still be set.
  void ReleaseBusyFlag();
  void SetCaption(int8_t id, const String& text);
  void Show(int8_t id, uint8_t visible);

  RefPtr<Widget> slots_[kWidgets];
  NavigationRow rows_[kWidgets] = {};
  RefPtr<Window> box_;
  DataSourceKey device_;
  uint16_t product_code_ = 0;
  int8_t instance_ = -1;
  int8_t subtype_ = -1;
  Kind kind_ = Kind::kOther;
  int32_t trim_state_ = kTrimIdle;
  uint32_t trim_start_ms_ = 0;
};

RefPtr<Window> MakeDeviceCalibrationPage(const PageArguments& arguments);
