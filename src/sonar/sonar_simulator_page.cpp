/*
 * Connects the simulator's stored settings with a small menu page. Activation reads the settings
 * from the Sonar object into the check boxes, and a control action writes the ticks back to it and
 * redraws the page. The chart list and the position box are built with the table but hidden on
 * activation.
 */
#include "sonar/sonar_simulator_page.h"

#include <iterator>

#include "sonar/sonar.h"
#include "text/sonar_menu_texts.h"
#include "widgets/check_box.h"
#include "widgets/drop_down.h"
#include "widgets/widget_kind.h"

namespace {

using P = SonarSimulatorPage;

constexpr int8_t kFont = 12;
constexpr uint32_t kEvents[] = {P::kSimulatorEvent};

// kind, id, up, down, left, right, style, font, side label, x, y, w, h, text, help
constexpr WidgetDescriptor kTable[] = {
    {kKindCheckBox, P::kSimulatorOn, 0, 1, 0, 0, 0, kFont, 0, 24, 40, 345, 25, &kSonarSimulatorOnText,
     &kSonarSimulatorOnHelp},
    {kKindDropDown, P::kChartUsed, 0, 3, 1, 1, 0, kFont, 0, 24, 80, 337, 57, &kChartUsedText, &kChartUsedHelp},
    {kKindWindowTitle, P::kTitle, -1, -1, -1, -1, 0, kFont, 0, 0, 0, 0, 0, &kSonarSimulatorTitle, nullptr},
    {kKindCheckBox, P::kSimulatePosition, 1, 3, 3, 3, 0, kFont, 0, 24, 160, 305, 25, &kSimulatePositionText,
     &kSimulatePositionHelp},
};
static_assert(std::size(kTable) == P::kWidgets);

// A missing widget counts as unticked. The cast is unchecked, so pass the id of a check box.
bool Ticked(const Widget* widget) {
  const auto* box = static_cast<const CheckBox*>(widget);
  return box && box->is_checked;
}

}  // namespace

SonarSimulatorPage::SonarSimulatorPage(const PageArguments& arguments) : SonarMenuPage(arguments, kTable, kWidgets) {
  event_ids = kEvents;
  event_count = static_cast<int16_t>(std::size(kEvents));
}

void SonarSimulatorPage::OnActivate() {
  uint8_t on = 0;
  int32_t chart = 0;
  uint8_t position = 0;
  Sonar::Instance().GetSimulatorSettings(&on, &chart, &position);
  if (auto* box = Get<CheckBox>(kSimulatorOn)) {
    box->is_checked = on ? 1 : 0;
    box->enabled = 1;
  }
  // This box is loaded although it is hidden: OnControlAction stores its tick again, so leaving it
  // unset would overwrite the stored position setting.
  if (auto* box = Get<CheckBox>(kSimulatePosition)) box->is_checked = position ? 1 : 0;
  for (int8_t id : {kChartUsed, kSimulatePosition}) {
    if (Widget* widget = WidgetAt(id)) widget->visible = 0;
  }
}

void SonarSimulatorPage::OnControlAction(uint16_t) {
  const auto* list = Get<DropDown>(kChartUsed);
  // Nothing is stored while the list is being edited.
  if (list && list->editing) return;
  // The chart number is stored as 0, whatever the list holds.
  Sonar::Instance().SetSimulatorSettings(Ticked(WidgetAt(kSimulatorOn)) ? 1 : 0, 0,
                                         Ticked(WidgetAt(kSimulatePosition)) ? 1 : 0);
  InvalidateAll();
}

RefPtr<Window> MakeSonarSimulatorPage(const PageArguments& arguments) {
  return MakeRef<SonarSimulatorPage>(arguments);
}
