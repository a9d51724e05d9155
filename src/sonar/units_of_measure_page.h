#pragma once
// "Units of Measure" {1, 1000}: the units of speed and distance, depth,
// temperature, volume and pressure of the whole system, chosen from
// drop-downs and written when the page closes (the unit fields the page does
// not show keep their stored values).

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "sonar/sonar_menu_page.h"

class UnitsOfMeasurePage : public SonarMenuPage {
 public:
  enum WidgetId : int8_t {
    kSpeedDistance = 0,
    kDepth = 1,
    kTemperature = 2,
    kVolume = 3,
    kPressure = 4,
    kHeading = 5,  // hidden: no choices
    kTitle = 6,
  };
  static constexpr int kWidgets = 7;

  explicit UnitsOfMeasurePage(const PageArguments& arguments);

  void Populate() override;
  void Dismiss() override;
};

RefPtr<Window> MakeUnitsOfMeasurePage(const PageArguments& arguments);
