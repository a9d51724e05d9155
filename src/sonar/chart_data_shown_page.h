#pragma once
// "Chart Data Shown" {1, 1002}: which data the sonar chart pane draws over
// the chart (the digital depth's size, the water and temperature boxes, the
// zoom and zone alarm bars). Each change is written at once to the options
// of the chart pane that published its field last (event 9), and the screen
// redrawn. In the digital data layout (group 2, page 3) only the two bars
// can be changed.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "sonar/sonar_chart_pane_records.h"
#include "sonar/sonar_menu_page.h"

class ChartDataShownPage : public SonarMenuPage {
 public:
  enum WidgetId : int8_t {
    kDepthSize = 0,
    kWaterSpeed = 1,
    kWaterDistance = 2,
    kWaterTemperature = 3,
    kTemperature2 = 4,
    kTemperature3 = 5,
    kZoomBar = 6,
    kZoneAlarmBar = 7,
    kTitle = 8,
  };
  static constexpr int kWidgets = 9;

  explicit ChartDataShownPage(const PageArguments& arguments);

  void Populate() override;
  void OnControlAction(uint16_t widget) override;

 private:
  uint32_t options_field_ = 0;
  ChartDisplayOptions options_;
};

RefPtr<Window> MakeChartDataShownPage(const PageArguments& arguments);
