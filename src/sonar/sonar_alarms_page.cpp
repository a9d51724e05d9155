/*
 * Fills a fixed table of widgets from the stored sonar alarm record when the page is populated and
 * turns the widgets back into that record when it is dismissed. In between, the edits live in the
 * widgets alone. Populate has to come first, because it sets factor_, the display units per foot
 * by which depths are multiplied on the way in and divided on the way out. The zoom and waypoint
 * keys advance sequence_, and a completed sequence leaves through the same Dismiss, so the edits
 * are stored before the next page opens.
 */
#include "sonar/sonar_alarms_page.h"

#include <cmath>
#include <iterator>

#include "build_settings.h"
#include "services/auto_depth_range.h"
#include "services/data_storage.h"
#include "services/live_data_settings.h"
#include "sonar/sonar_chart_pane_records.h"
#include "text/device_page_texts.h"
#include "text/sonar_menu_texts.h"
#include "text/unit_texts.h"
#include "ui/group_manager_proxy.h"
#include "widgets/check_box.h"
#include "widgets/label.h"
#include "widgets/number_edit.h"
#include "widgets/widget_kind.h"

namespace {

using P = SonarAlarmsPage;

constexpr int8_t kFont = 12;
constexpr uint32_t kAlarmItem = 9;
constexpr uint32_t kFullChartKey[2] = {0, 1001};
constexpr uint32_t kZonePopupKey[2] = {1, 1012};
constexpr uint32_t kSonarDebugKey[2] = {1, 1014};
constexpr uint32_t kSonarLayoutGroup = 2;

// kind, id, up, down, left, right, style, font, side label, x, y, w, h, text, help
constexpr WidgetDescriptor kTable[] = {
    {kKindCheckBox, P::kShallowOn, 0, 1, 0, 4, 0, kFont, 0, 24, 76, 145, 29, &kEnabledText, &kShallowAlarmHelp},
    {kKindCheckBox, P::kDeepOn, 0, 2, 1, 5, 0, kFont, 0, 24, 188, 153, 29, &kEnabledText, &kDeepAlarmHelp},
    {kKindCheckBox, P::kZoneOn, 1, 3, 2, 6, 0, kFont, 0, 24, 292, 137, 25, &kEnabledText, &kZoneAlarmHelp},
    {kKindCheckBox, P::kFishOn, 2, 3, 3, 6, 0, kFont, 0, 24, 352, 281, 25, &kFishAlarmText, &kFishAlarmHelp},
    {kKindNumberEdit, P::kShallowDepth, 4, 5, 0, 4, 0, kFont, 0, 184, 56, 121, 57, &kDepthText, &kShallowAlarmHelp},
    {kKindNumberEdit, P::kDeepDepth, 4, 6, 1, 5, 0, kFont, 0, 184, 164, 121, 57, &kDepthText, &kDeepAlarmHelp},
    {kKindPushButton, P::kAdjustZone, 5, 3, 2, 6, 0, kFont, 0, 176, 280, 153, 41, &kAdjustZoneText,
     &kAdjustZoneHelp},
    {kKindWindowTitle, P::kTitle, -1, -1, -1, -1, 0, kFont, 0, 0, 0, 0, 0, &kSonarAlarmsTitle, nullptr},
    {kKindGroupBox, P::kShallowGroup, -1, -1, -1, -1, 0, kFont, 0, 8, 36, 337, 89, &kShallowAlarmText, nullptr},
    {kKindGroupBox, P::kDeepGroup, -1, -1, -1, -1, 0, kFont, 0, 8, 144, 337, 89, &kDeepAlarmText, nullptr},
    {kKindGroupBox, P::kZoneGroup, -1, -1, -1, -1, 0, kFont, 0, 8, 252, 337, 89, &kZoneAlarmText, nullptr},
    {kKindLabel, P::kDeepUnit, -1, -1, -1, -1, 0, kFont, 0, 312, 200, 25, 17, nullptr, nullptr},
    {kKindLabel, P::kShallowUnit, -1, -1, -1, -1, 0, kFont, 0, 312, 92, 25, 17, nullptr, nullptr},
};
// The constructor hands kWidgets to the base as the length of the table, so a row added without
// raising the count fails here. The order of the rows is not checked; they stand in WidgetId
// order.
static_assert(std::size(kTable) == P::kWidgets);

int32_t Rounded(double value) { return static_cast<int32_t>(std::lround(value)); }

}  // namespace

SonarAlarmsPage::SonarAlarmsPage(const PageArguments& arguments) : SonarMenuPage(arguments, kTable, kWidgets) {}

void SonarAlarmsPage::Populate() {
  LoadUnitSettings(&units_);
  const uint32_t unit_row = DepthUnitRow(units_.depth);
  factor_ = DepthUnitFactor(unit_row);
  SonarAlarmSettings alarms;
  LoadSonarAlarmSettings(alarms);
  const uint8_t switches[] = {alarms.shallowOn, alarms.deepOn, alarms.zoneOn, alarms.fishAlarmOn};
  // The ids 0 to 3 index the array directly, so its order has to follow the enum.
  for (int8_t id = kShallowOn; id <= kFishOn; ++id) {
    if (auto* box = Get<CheckBox>(id)) box->is_checked = switches[id] != 0 ? 1 : 0;
  }
  const float depths[] = {alarms.shallowDepth, alarms.deepDepth};
  for (int8_t id : {kShallowDepth, kDeepDepth}) {
    auto* entry = Get<NumberEdit>(id);
    if (!entry) continue;
    entry->SetRange(0, static_cast<int32_t>(kMaxAlarmFeet), 0, 0);
    // Entries hold whole display units: with a factor of 0.3048, a stored 10 ft gives 3.048 and
    // shows as 3.
    entry->SetValue(Rounded(depths[id - kShallowDepth] * factor_));
  }
  const LocalizedText* unit = UnitText(kUnitDepth, static_cast<int32_t>(unit_row));
  for (int8_t id : {kShallowUnit, kDeepUnit}) {
    if (Widget* label = WidgetAt(id); label && unit) label->SetCaption(unit->Text(static_cast<int>(language)));
  }
  sequence_ = 0;
}

int32_t SonarAlarmsPage::Entry(int8_t id) const {
  const auto* entry = Get<NumberEdit>(id);
  return entry ? entry->GetInt() : 0;
}

// The limit is tested in feet, whatever unit is shown. With a factor of 0.3048 an entry of 3000 is
// about 9843 ft, so it is replaced by 9000 * 0.3048, rounded to 2743.
void SonarAlarmsPage::OnControlAction(uint16_t widget) {
  if (widget != kShallowDepth && widget != kDeepDepth) return;
  auto* entry = Get<NumberEdit>(static_cast<int32_t>(widget));
  if (entry && entry->GetInt() / factor_ > kMaxAlarmFeet) entry->SetValue(Rounded(kMaxAlarmFeet * factor_));
}

void SonarAlarmsPage::OnButton(uint16_t widget) {
  if (widget != kAdjustZone) return;
  ChartDisplayOptions options;
  SonarChartRecords::LoadDisplayOptions(owner, 0, &options);
  options.flags |= kZoneAlarmAdjusting;
  SonarChartRecords::SaveDisplayOptions(owner, 0, &options);
  InvalidateAll();
  // The zone alarm bar is drawn by the full chart: outside the sonar layout,
  // and on its pages without one, the chart comes up first.
  uint32_t group = 0;
  uint32_t page = 0;
  // The page is asked for only once the group is known. If either call fails, the position counts
  // as unknown and the full chart is opened to be sure of one.
  const bool known = DataStorage::GetCurrentGroup(&group) == 0 && DataStorage::GetGroupCurrentPage(&group, &page) == 0;
  if (!known || group != kSonarLayoutGroup || page == 5 || page == 6) GroupManagerProxy().OpenPopup(kFullChartKey);
  GroupManagerProxy().OpenPopup(kZonePopupKey);
}

void SonarAlarmsPage::SequenceKey(uint8_t pressed, uint32_t key) {
  if (!pressed) {
    beep_latch = 0;
    return;
  }
  BeepOnce();
  const auto& keys = build_settings::kSonarAlarmsHiddenKeys;
  // A wrong key restarts the matching and is not itself tried as the first key, so the whole
  // sequence has to be entered again after it.
  if (key != keys[sequence_]) {
    sequence_ = 0;
    return;
  }
  if (++sequence_ < static_cast<int16_t>(std::size(keys))) return;
  sequence_ = 0;
  // Dismiss runs before the popup opens, so the alarm record is already written by then.
  Dismiss();
  GroupManagerProxy().OpenPopup(kSonarDebugKey);
}

void SonarAlarmsPage::Dismiss() {
  if (!DismissOnce()) return;
  SonarAlarmSettings alarms;
  LoadSonarAlarmSettings(alarms);
  // A missing check box counts as off, just as Entry reads a missing number edit as 0.
  auto ticked = [this](int8_t id) -> uint8_t {
    const auto* box = Get<CheckBox>(id);
    return box && box->is_checked ? 1 : 0;
  };
  alarms.shallowOn = ticked(kShallowOn);
  alarms.deepOn = ticked(kDeepOn);
  alarms.zoneOn = ticked(kZoneOn);
  alarms.fishAlarmOn = ticked(kFishOn);
  // Back to feet from the whole number shown: an entry of 3 with a factor of 0.3048 is stored as
  // about 9.84 ft.
  alarms.shallowDepth = static_cast<float>(Entry(kShallowDepth) / factor_);
  alarms.deepDepth = static_cast<float>(Entry(kDeepDepth) / factor_);
  SaveSonarAlarmSettings(alarms);
  MarkChanged(kAlarmItem, 0);
}

RefPtr<Window> MakeSonarAlarmsPage(const PageArguments& arguments) { return MakeRef<SonarAlarmsPage>(arguments); }
