#pragma once
// The two entries of the water calibration record: "Keel Offset" {1, 1008}
// (-9.9..9.9 in the depth unit, stored in feet) and "Calibrate Speed"
// {1, 1009} (-99..99 %). Each change is saved at once through the live data,
// which applies it to the depths and speeds it publishes.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "services/water_calibration.h"
#include "sonar/sonar_menu_page.h"

class KeelOffsetPage : public SonarMenuPage {
 public:
  enum WidgetId : int8_t { kEntry = 0, kTitle = 1, kUnit = 2 };
  static constexpr int kWidgets = 3;

  explicit KeelOffsetPage(const PageArguments& arguments);

  void Populate() override;
  void OnControlAction(uint16_t widget) override;
  void Dismiss() override;

 private:
  WaterCalibration calibration_;
  double factor_ = 1.0;
};

class CalibrateSpeedPage : public SonarMenuPage {
 public:
  enum WidgetId : int8_t { kEntry = 0, kPercent = 1, kTitle = 2 };
  static constexpr int kWidgets = 3;

  explicit CalibrateSpeedPage(const PageArguments& arguments);

  void Populate() override;
  void OnControlAction(uint16_t widget) override;
  void Dismiss() override;

 private:
  WaterCalibration calibration_;
};

RefPtr<Window> MakeKeelOffsetPage(const PageArguments& arguments);
RefPtr<Window> MakeCalibrateSpeedPage(const PageArguments& arguments);
