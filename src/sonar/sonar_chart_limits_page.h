#pragma once
// "Sonar Chart Limits" {1, 1007}: the chart's upper and lower limits entered
// by hand in the depth unit, checked when the page closes: a lower limit too
// close to the upper one, or beyond the deepest range the sonar draws, keeps
// the page open with an error box ("Change" to correct, "Cancel" to leave
// unwritten). Limits that would not keep the bottom in view switch the
// automatic depth range off, and with it the fish options.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "foundation/unit_settings.h"
#include "sonar/sonar_menu_page.h"
#include "sonar/sonar_settings.h"

// The greatest chart limit in a depth unit of factor f: 6000, or less where
// the sonar's deepest range (10000 ft drawn, so 10000 / 1.0738255 ft set)
// is less in that unit.
int32_t GreatestChartLimit(double factor);

class SonarChartLimitsPage : public SonarMenuPage {
 public:
  enum WidgetId : int8_t { kUpper = 0, kLower = 1, kTitle = 2, kLowerUnit = 3, kUpperUnit = 4 };
  static constexpr int kWidgets = 5;
  static constexpr uint16_t kChange = 1;

  explicit SonarChartLimitsPage(const PageArguments& arguments);

  void Populate() override;
  // 1 "Change" keeps the page; 2 "Cancel" or none closes it unwritten.
  void OnDialogResult(uint16_t button) override;
  // The check, then the write; an error box keeps the page open.
  void Dismiss() override;

  int32_t LeastSpan() const { return least_span_; }
  int32_t Greatest() const { return greatest_; }

 private:
  void ShowError(const String& text);

  SonarChartSettings chart_;
  UnitSettings units_;
  double factor_ = 1.0;
  int32_t least_span_ = 5;
  int32_t greatest_ = 6000;
};

RefPtr<Window> MakeSonarChartLimitsPage(const PageArguments& arguments);
