#pragma once
// "Fuel Management" {1, 47}: the fuel computation of the maker's own
// fuel-flow devices, one location (port, centre, starboard) at a time. It
// tells a device how much fuel was added or that its tank was filled,
// resets its calibration and its trip or seasonal totals, and shows the
// location's tank capacity and the device's calibration constant. Every
// action is asked about first. Volumes are shown and entered in the unit
// of the unit settings and sent in US gallons through the device manager's
// FuelManager.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "foundation/unit_settings.h"
#include "ui/page_factory.h"
#include "ui/window.h"

class FuelManagementPage : public Window {
 public:
  // Widget ids of the page's table.
  enum WidgetId : int8_t {
    kTankSelect = 0,
    kFuelAdded = 1,
    kAddFuel = 2,
    kFillTank = 3,
    kResetCalibration = 4,
    kResetTrip = 5,
    kResetSeasonal = 6,
    kTitle = 7,
    kCapacityUnit = 8,
    kFuelAddedUnit = 9,
    kCapacityCaption = 10,
    kCapacityValue = 11,
    kGroup = 12,
    kConstantCaption = 13,
    kConstantValue = 14,
  };
  static constexpr int kWidgets = 15;
  static constexpr int kMaxRows = 3;

  explicit FuelManagementPage(const PageArguments& arguments);

  void CreateWidgets() override;
  // The locations with a flow device as rows ("No devices..." and every
  // control but the list disabled without one), the first row's capacity
  // and calibration constant, "Fuel Added" 0..999.99 at 0.
  void Populate() override;
  // The calibration constant shown again, then the page.
  void Draw() override;
  // 0: the chosen row's location is shown; 1: the entered volume is read.
  void OnControlAction(uint16_t widget) override;
  // Each button asks about its action first.
  void OnButton(uint16_t widget) override;
  // The pending action runs with the answer.
  void OnDialogResult(uint16_t button) override;
  // On release, the Device Status popup {1, 3} is asked to close, then the
  // page's EXIT.
  void OnKeyExit(uint8_t pressed) override;

  int32_t RowCount() const { return row_count_; }
  int32_t SelectedLocation() const { return location_; }
  float EnteredVolume() const { return entered_; }

 private:
  using Action = void (FuelManagementPage::*)(uint16_t answer);

  void AddFuel(uint16_t answer);
  void FillTank(uint16_t answer);
  void CalibrateFuelFlow(uint16_t answer);
  void ResetCalibration(uint16_t answer);
  void ResetFuelUsed(uint16_t answer);

  // Capacity and constant of the selected location, and the enables by the
  // kind of its device.
  void ShowLocation();
  void ShowConstant();
  // The selected location's device cannot be calibrated here.
  bool FixedCalibration();
  void SetLabel(int8_t id, const String& text);
  void Ask(Action action, const String& question);
  void Warn(const String& text);
  // Entered volume in US gallons.
  float Gallons() const;
  double VolumeFactor() const;

  RefPtr<Widget> slots_[kWidgets];
  NavigationRow rows_[kWidgets] = {};
  Action pending_ = nullptr;
  uint8_t seasonal_ = 0;
  float entered_ = 0.0f;
  int32_t row_count_ = 0;
  int32_t row_locations_[kMaxRows] = {};
  UnitSettings units_;
  int32_t location_ = 0;
};

RefPtr<Window> MakeFuelManagementPage(const PageArguments& arguments);
