#pragma once
// "NMEA 2000 Bus Configuration" {1, 46}: the devices of the bus list, and
// the boat's engine and tank configuration (the bus configuration code 0..6
// and the capacity of each tank). A confirmed configuration is broadcast to
// the maker's devices (130835) and kept by the device manager: the fuel
// manager's capacities and the bus list's code. The configuration controls
// show only while the bus holds an engine interface, fuel-flow sensor,
// fluid-level sender or engine gateway of the maker's own.
//
// The page factory makes it as a page; the Device Status page opens it as a
// popup above itself. It listens to event 2, which a changed bus list or a
// received bus configuration raises.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "foundation/unit_settings.h"
#include "nmea/data_source_key.h"
#include "nmea/growable_array.h"
#include "ui/page_factory.h"
#include "ui/window.h"

class BusConfigurationPage : public Window {
 public:
  // Widget ids of the page's table.
  enum WidgetId : int8_t {
    kDeviceList = 0,
    kLoadUserData = 1,
    kSaveUserData = 2,
    kEngineTankConfig = 3,
    kSetConfiguration = 4,
    kTankSelect = 5,
    kTankSize = 6,
    kTitle = 7,
    kVolumeUnit = 8,
  };
  static constexpr int kWidgets = 9;
  // Configuration codes: 0 one engine and one tank, 1 one and two, 2 two and
  // one, 3 two and two, 4 three and one, 5 three and three, 6 unconfigured.
  static constexpr int32_t kUnconfigured = 6;
  // Tank slots (the locations of the fuel manager's capacities).
  enum TankSlot : int32_t { kPortTank = 0, kCentreTank = 1, kStarboardTank = 2, kNoTank = 4 };

  // The page factory's page.
  explicit BusConfigurationPage(const PageArguments& arguments);
  // A popup above `parent` (open it with MakeDialog).
  explicit BusConfigurationPage(const RefPtr<Window>& parent);

  // 1 ("Yes"): the configuration is broadcast and stored; any other answer
  // (No, EXIT, the refusal's EXIT) shows the stored one again.
  void OnDialogResult(uint16_t button) override;
  // Between the device list's edit mode and the configuration controls:
  // UP onto the list edits it, DOWN from its last row leaves it for
  // "Engine & Tank Config.", EXIT on it with the controls hidden closes.
  void OnKeyUp(uint8_t pressed) override;
  void OnKeyDown(uint8_t pressed) override;
  void OnKeyExit(uint8_t pressed) override;
  // 0 the device list, 3 the configuration, 5 the tank, 6 its size.
  void OnControlAction(uint16_t widget) override;
  // "Set Configuration" checks the capacities, then asks.
  void OnButton(uint16_t widget) override;
  // ENT on a device row: the Device Configuration page of its device.
  void OnEditEnter(uint16_t widget) override;
  void CreateWidgets() override;
  // Units, stored configuration, the rows of the drop-downs, the device list
  // in edit mode, then the controls and the devices.
  void Populate() override;
  // A configuration received from the bus replaces the edits (and the flag
  // is cleared); the controls and the devices are shown again.
  void OnDeviceDatabaseNotice(uint32_t event) override;

  // The controls shown or hidden by the devices on the bus, the list's
  // height with them, the configuration's tanks.
  void ShowConfiguration();
  // Tank Select's rows by the tank count, Tank Size for the first.
  void FillTankSelect();
  // The device list's rows "k.) name" and the key of each.
  void FillDeviceList();
  // The Device Configuration page's callback: under `page`'s window mutex
  // its device list is filled again; the reference is released on return.
  static void RefillDeviceList(RefPtr<Window> page);

  // The key of device-list row `row`; the null device past the table.
  DeviceKey KeyAtRow(int32_t row) const { return keys_.At(row); }
  // The key that ENT on a device row found last (the null device before).
  const DeviceKey& EnteredKey() const { return entered_; }
  int32_t ConfigurationCode() const { return code_; }
  uint32_t TankCount() const { return tank_count_; }
  int32_t DeviceCount() const { return device_count_; }
  int32_t SelectedTankSlot() const { return tank_slot_; }
  // The edited capacity of a tank slot in US gallons (0 for no tank).
  float Capacity(int32_t slot) const;

  // Tanks of a configuration code; tank slot of a Tank Select row.
  static uint32_t TankCountOf(int32_t code);
  static int32_t TankSlotOf(uint32_t tank_count, int32_t row);

 private:
  void Initialise();
  // The fuel manager's capacities and the bus list's code, the caller
  // holding the EventGenerator mutex.
  void LoadStoredConfiguration();
  // Tank Size: the capacity of `slot` in the volume unit (0 for no tank).
  void ShowTankSize(int32_t slot);
  // The capacities the code's tanks need are all set.
  bool TanksFilled() const;
  void ApplyConfiguration();
  // Opens the Device Configuration page of `key` with this page as opener.
  void OpenDeviceConfiguration(const DeviceKey& key);
  double VolumeFactor() const;

  RefPtr<Widget> slots_[kWidgets];
  NavigationRow rows_[kWidgets] = {};
  uint32_t tank_count_ = 0;
  int32_t device_count_ = 0;
  int16_t selected_row_ = 0;
  int32_t tank_slot_ = kNoTank;
  GrowableArray<DeviceKey> keys_{kNullDevice};
  UnitSettings units_;
  int32_t code_ = kUnconfigured;
  float capacities_[3] = {0.0f, 0.0f, 0.0f};
  DeviceKey entered_ = kNullDevice;
};

RefPtr<Window> MakeBusConfigurationPage(const PageArguments& arguments);
