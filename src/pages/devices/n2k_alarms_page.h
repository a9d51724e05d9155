#pragma once
// "NMEA 2000 Alarms" {1, 49}: the full-tank and empty-tank alarms that the
// maker's own fluid devices raise themselves. The page shows one entry of
// the device manager's fluid alarm list at a time (the settings the device
// last reported) and, after a confirmation, sends new settings to the
// device. It listens to event 2, which a changed report raises.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "nmea/fluid_alarm_list.h"
#include "ui/page_factory.h"
#include "ui/window.h"

class N2kAlarmsPage : public Window {
 public:
  // Widget ids of the page's table.
  enum WidgetId : int8_t {
    kDeviceList = 0,
    kFullEnabled = 1,
    kFullPercent = 2,
    kEmptyEnabled = 3,
    kEmptyPercent = 4,
    kSetConfiguration = 5,
    kTitle = 6,
    kFullGroup = 7,
    kEmptyGroup = 8,
    kFullPercentSign = 9,
    kEmptyPercentSign = 10,
  };
  static constexpr int kWidgets = 11;

  explicit N2kAlarmsPage(const PageArguments& arguments);

  void CreateWidgets() override;
  // The devices' names in list order ("No network devices..." and the other
  // controls disabled when there is none), the percent fields 0..100, and
  // the first entry shown.
  void Populate() override;
  // 0: the chosen row is shown; 2, 4: the field's value written back
  // within 0..100.
  void OnControlAction(uint16_t widget) override;
  // "Set Configuration" asks before anything is sent.
  void OnButton(uint16_t widget) override;
  // "Yes" (1) sends the settings; any other answer shows the reported ones
  // again.
  void OnDialogResult(uint16_t button) override;
  // A report changed the list: the entry is shown when it changed.
  void OnDeviceDatabaseNotice(uint32_t event) override;

  // Shows the selected row's entry when it differs from the one shown last;
  // otherwise the controls keep what the user edited.
  void ShowSelectedDevice();
  // Sends the controls' settings to the selected entry's device.
  void ApplyConfiguration();

  const FluidAlarm& Shown() const { return shown_; }
  int16_t SelectedRow() const { return selected_row_; }

 private:
  // The entry of the selected row; false when there is none.
  bool SelectedEntry(FluidAlarm* entry);
  void Show(const FluidAlarm& entry);
  // A percent field's value within 0..100, written back.
  int32_t ReadPercent(int8_t id);
  bool Checked(int8_t id);

  RefPtr<Widget> slots_[kWidgets];
  NavigationRow rows_[kWidgets] = {};
  // Set while the question is open: the action a "Yes" runs.
  void (N2kAlarmsPage::*pending_)() = nullptr;
  FluidAlarm shown_{};
  int16_t selected_row_ = 0;
};

RefPtr<Window> MakeN2kAlarmsPage(const PageArguments& arguments);
