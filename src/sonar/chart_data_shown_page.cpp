/*
 * Shows the chart pane's display options as a size list and check boxes, and writes them back on
 * each change. Populate looks up which options field to edit, loads its record and sets the
 * widgets from it. OnControlAction reads the widgets back into the same record and saves it under
 * the same field, so Populate has to run first.
 */
#include "sonar/chart_data_shown_page.h"

#include <algorithm>
#include <iterator>

#include "kernel/mutex.h"
#include "services/event_generator.h"
#include "services/live_data.h"
#include "text/sonar_menu_texts.h"
#include "widgets/check_box.h"
#include "widgets/drop_down.h"
#include "widgets/widget_kind.h"

namespace {

using P = ChartDataShownPage;

constexpr int8_t kFont = 12;

// kind, id, up, down, left, right, style, font, side label, x, y, w, h, text, help
constexpr WidgetDescriptor kTable[] = {
    {kKindDropDown, P::kDepthSize, 0, 1, 0, 0, 0, kFont, 0, 16, 32, 225, 57, &kDepthText, &kDepthSizeHelp},
    {kKindCheckBox, P::kWaterSpeed, 0, 2, 1, 1, 0, kFont, 0, 16, 112, 337, 25, &kWaterSpeedText, &kWaterSpeedHelp},
    {kKindCheckBox, P::kWaterDistance, 1, 3, 2, 2, 0, kFont, 0, 16, 152, 329, 25, &kWaterDistanceText,
     &kWaterDistanceHelp},
    {kKindCheckBox, P::kWaterTemperature, 2, 4, 3, 3, 0, kFont, 0, 16, 192, 273, 25, &kWaterTemperatureText,
     &kWaterTemperatureHelp},
    {kKindCheckBox, P::kTemperature2, 3, 5, 4, 4, 0, kFont, 0, 16, 232, 225, 25, &kTemperature2Text,
     &kTemperature2Help},
    {kKindCheckBox, P::kTemperature3, 4, 6, 5, 5, 0, kFont, 0, 16, 272, 225, 25, &kTemperature3Text,
     &kTemperature3Help},
    {kKindCheckBox, P::kZoomBar, 5, 7, 6, 6, 0, kFont, 0, 16, 312, 225, 25, &kZoomBarText, &kZoomBarHelp},
    {kKindCheckBox, P::kZoneAlarmBar, 6, 7, 7, 7, 0, kFont, 0, 16, 352, 321, 25, &kZoneAlarmBarText,
     &kZoneAlarmBarHelp},
    {kKindWindowTitle, P::kTitle, -1, -1, -1, -1, 0, kFont, 0, 0, 0, 0, 0, &kChartDataShownTitle, nullptr},
};
// The constructor passes kWidgets as the table's length, so the two must agree.
static_assert(std::size(kTable) == P::kWidgets);

// The position in this list is the stored depth_size: 0 is off and 3 is large, so reordering would
// change the meaning of saved options.
const LocalizedText* const kSizeTexts[] = {&kOffText, &kSmallText, &kMediumText, &kLargeText};
constexpr int32_t kSizes = 4;

// The check boxes 1..7 and the option bit each shows.
struct BoxFlag {
  int8_t id;
  uint16_t flag;
};
constexpr BoxFlag kBoxes[] = {
    {P::kWaterSpeed, kShowWaterSpeed},       {P::kWaterDistance, kShowWaterDistance},
    {P::kWaterTemperature, kShowWaterTemperature}, {P::kTemperature2, kShowTemperature2},
    {P::kTemperature3, kShowTemperature3},   {P::kZoomBar, kShowZoomBar},
    {P::kZoneAlarmBar, kShowZoneAlarmBar},
};

constexpr uint32_t kDigitalDataGroup = 2;
constexpr uint32_t kDigitalDataPage = 3;

}  // namespace

ChartDataShownPage::ChartDataShownPage(const PageArguments& arguments) : SonarMenuPage(arguments, kTable, kWidgets) {}

void ChartDataShownPage::Populate() {
  {
    EventGenerator& generator = EventGenerator::Instance();
    MutexGuard guard(generator.TheMutex());
    // The mutex is held just for this read; the field is kept so that later saves go to the pane
    // chosen here, even if another publishes its own meanwhile.
    options_field_ = generator.Live().ChartOptionsWord();
  }
  SonarChartRecords::LoadDisplayOptions(owner, options_field_, &options_);
  if (auto* list = Get<DropDown>(kDepthSize)) {
    // Populating again would otherwise append the four sizes a second time.
    list->Clear();
    for (const LocalizedText* text : kSizeTexts) list->AddItem(text->Text(static_cast<int>(language)));
    // The list keeps a stored size past its end at its last entry.
    list->Select(std::clamp<int32_t>(options_.depth_size, 0, kSizes - 1));
  }
  for (const BoxFlag& box : kBoxes) {
    if (auto* check = Get<CheckBox>(box.id)) check->is_checked = (options_.flags & box.flag) != 0 ? 1 : 0;
  }
  if (CurrentPageIs(kDigitalDataGroup, kDigitalDataPage)) {
    // Relies on the order of the ids: 0 to 5 are disabled, which leaves the two bars at 6 and 7
    // usable.
    for (int8_t id = kDepthSize; id <= kTemperature3; ++id) {
      if (Widget* widget = WidgetAt(id)) widget->enabled = 0;
    }
  }
}

// Which widget changed does not matter, as all of them are read again.
void ChartDataShownPage::OnControlAction(uint16_t) {
  if (const auto* list = Get<DropDown>(kDepthSize)) options_.depth_size = list->GetSelection();
  for (const BoxFlag& box : kBoxes) {
    const auto* check = Get<CheckBox>(box.id);
    const bool on = check && check->is_checked;
    // Only the bits listed in kBoxes are touched; other flags in the record survive the save.
    options_.flags = static_cast<uint16_t>(on ? options_.flags | box.flag : options_.flags & ~box.flag);
  }
  SonarChartRecords::SaveDisplayOptions(owner, options_field_, &options_);
  InvalidateAll();
}

RefPtr<Window> MakeChartDataShownPage(const PageArguments& arguments) { return MakeRef<ChartDataShownPage>(arguments); }
