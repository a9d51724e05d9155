#pragma once
// "Sonar Simulator" {1, 1017}: switches the built-in sonar simulator, which
// plays its own bottom profile (no recorded chart to choose or position to
// replay: those controls stay hidden). The sonar keeps simulating while it
// has no transducer, whatever is stored.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "sonar/sonar_menu_page.h"

class SonarSimulatorPage : public SonarMenuPage {
 public:
  enum WidgetId : int8_t { kSimulatorOn = 0, kChartUsed = 1, kTitle = 2, kSimulatePosition = 3 };
  static constexpr int kWidgets = 4;
  // Listened to; nothing raises it.
  static constexpr uint32_t kSimulatorEvent = 28;

  explicit SonarSimulatorPage(const PageArguments& arguments);

  void OnActivate() override;
  void OnControlAction(uint16_t widget) override;
  void OnDeviceDatabaseNotice(uint32_t) override { Invalidate(); }
};

RefPtr<Window> MakeSonarSimulatorPage(const PageArguments& arguments);
