/*
 * Runs the page on which the two limits of the zone alarm are moved along a bar that stands for
 * the chart's depth range. OnActivate sets the scale, which Position and DepthAt depend on, and
 * fits the stored limits onto the bar. Each limit is kept both as a bar position and as a depth in
 * the alarm settings, and the key handlers change the two together and save at once.
 */
#include "sonar/adjust_zone_alarm_page.h"

#include <cmath>
#include <iterator>

#include "services/live_data_settings.h"
#include "sonar/sonar.h"
#include "sonar/sonar_chart_pane_records.h"
#include "text/sonar_menu_texts.h"
#include "ui/group_manager_proxy.h"
#include "widgets/radio_button.h"
#include "widgets/widget_kind.h"

namespace {

using P = AdjustZoneAlarmPage;

constexpr int8_t kFont = 12;
constexpr uint8_t kLimitRadioGroup = 1;
constexpr uint32_t kAlarmItem = 9;
constexpr uint32_t kFullChartKey[2] = {0, 1001};

// kind, id, up, down, left, right, style, font, side label, x, y, w, h, text, help
constexpr WidgetDescriptor kTable[] = {
    {kKindRadioButton, P::kUpperLimit, 0, 0, 0, 1, kLimitRadioGroup, kFont, 0, 24, 32, 145, 25, &kUpperLimitText,
     &kUpperLimitZoneHelp},
    {kKindRadioButton, P::kLowerLimit, 1, 1, 0, 1, kLimitRadioGroup, kFont, 0, 180, 32, 145, 25, &kLowerLimitText,
     &kLowerLimitZoneHelp},
    {kKindWindowTitle, P::kTitle, -1, -1, -1, -1, 0, kFont, 0, 0, 0, 0, 0, &kAdjustZoneAlarmTitle, nullptr},
};
// Keeps the table in step with the widget count that the constructor passes along with it.
static_assert(std::size(kTable) == P::kWidgets);

}  // namespace

AdjustZoneAlarmPage::AdjustZoneAlarmPage(const PageArguments& arguments)
    : SonarMenuPage(arguments, kTable, kWidgets) {}

// Needs the scale from OnActivate. With a top of 10 and a span of 40, a depth of 30 lies at half
// the bar's height.
int16_t AdjustZoneAlarmPage::Position(float depth) const {
  return static_cast<int16_t>(std::lround((depth - top_) / span_ * kBarHeight));
}

// The inverse of Position, exact only to one bar step because Position rounds.
float AdjustZoneAlarmPage::DepthAt(int16_t position) const {
  return static_cast<float>(position * static_cast<double>(span_) / kBarHeight + top_);
}

bool AdjustZoneAlarmPage::UpperTicked() const {
  const auto* radio = Get<RadioButton>(kUpperLimit);
  return radio && radio->selected;
}

void AdjustZoneAlarmPage::OnActivate() {
  LoadSonarAlarmSettings(alarms_);
  SonarChartSettings chart;
  Sonar::Instance().GetChartSettings(ActivePreset(), &chart);
  top_ = chart.upper;
  // The settings' check keeps the lower depth below the upper: S > 0.
  span_ = static_cast<float>(ChartSpanToRange(chart.upper, chart.lower) - chart.upper);
  upper_ = Position(alarms_.zoneUpper);
  lower_ = Position(alarms_.zoneLower);
  // Keeps the gap by moving the lower limit only. A depth is rewritten only when its position had
  // to move, so rounding does not alter a stored depth that already fits.
  auto lower_below_upper = [this] {
    if (lower_ >= upper_ + kGap) return;
    lower_ = static_cast<int16_t>(upper_ + kGap);
    alarms_.zoneLower = DepthAt(lower_);
  };
  lower_below_upper();
  if (upper_ < 0) {
    upper_ = 0;
    alarms_.zoneUpper = top_;
  }
  // Leaves room for the gap below the upper limit, so the lower one can still fit on the bar.
  if (upper_ > kBarHeight - kGap) {
    upper_ = kBarHeight - kGap;
    alarms_.zoneUpper = DepthAt(upper_);
  }
  // Needed again because raising the upper limit to 0 may have closed the gap.
  lower_below_upper();
  // Cannot break the gap, since the upper limit is already at least the gap above the bar's end.
  if (lower_ > kBarHeight) {
    lower_ = kBarHeight;
    alarms_.zoneLower = DepthAt(lower_);
  }
  SaveSonarAlarmSettings(alarms_);
  if (auto* radio = Get<RadioButton>(kUpperLimit)) radio->selected = 1;
  if (auto* radio = Get<RadioButton>(kLowerLimit)) radio->selected = 0;
}

void AdjustZoneAlarmPage::MoveLimit(uint8_t pressed, int16_t direction) {
  // Letting go of the key ends the run: the next press starts with a step of 1 and may beep again.
  if (!pressed) {
    step_ = 1;
    beep_latch = 0;
    return;
  }
  const bool upper = UpperTicked();
  int16_t& position = upper ? upper_ : lower_;
  // The ends of the ticked limit's way: the bar's top or bottom, and the gap
  // to the other limit.
  const int16_t least = upper ? 0 : static_cast<int16_t>(upper_ + kGap);
  const int16_t most = upper ? static_cast<int16_t>(lower_ - kGap) : kBarHeight;
  int32_t moved = position + direction * static_cast<int32_t>(step_);
  // While the key is held the steps grow 1, 2, 3 and so on up to kMaxStep; a move past an end
  // stops exactly on it and no longer raises the step.
  if (moved < least || moved > most) {
    moved = moved < least ? least : most;
    BeepOnce();
  } else if (step_ < kMaxStep) {
    ++step_;
  }
  position = static_cast<int16_t>(moved);
  (upper ? alarms_.zoneUpper : alarms_.zoneLower) = DepthAt(position);
  SaveSonarAlarmSettings(alarms_);
  InvalidateAll();
}

void AdjustZoneAlarmPage::MoveTick(uint8_t pressed, uint32_t direction) {
  const int16_t before = focus;
  MoveFocus(pressed, direction);
  // Without a change of focus, as at a key release that moves nothing, the tick must stay where it
  // is.
  if (focus == before) return;
  // The focused limit becomes the ticked one.
  OnKeyEnter(1);
  OnKeyEnter(0);
}

void AdjustZoneAlarmPage::SetAdjustingFlag(bool on) {
  ChartDisplayOptions options;
  const MailboxAddress none = kNoMailbox;
  // Loads the options first so that saving them changes this one flag and keeps the others.
  SonarChartRecords::LoadDisplayOptions(none, 0, &options);
  options.flags = static_cast<uint16_t>(on ? options.flags | kZoneAlarmAdjusting : options.flags & ~kZoneAlarmAdjusting);
  SonarChartRecords::SaveDisplayOptions(none, 0, &options);
}

void AdjustZoneAlarmPage::Dismiss() {
  // A second call must not save, mark the item changed or close the popup again.
  if (dismissed) return;
  SaveSonarAlarmSettings(alarms_);
  SetAdjustingFlag(false);
  MarkChanged(kAlarmItem, 0);
  Window::Dismiss();
  InvalidateAll();
  GroupManagerProxy().ClosePopup(kFullChartKey);
}

void AdjustZoneAlarmPage::OnClose() {
  // Covers a close that did not come through Dismiss; the limits need no save here, as each move
  // has stored them.
  if (!dismissed) SetAdjustingFlag(false);
}

RefPtr<Window> MakeAdjustZoneAlarmPage(const PageArguments& arguments) {
  return MakeRef<AdjustZoneAlarmPage>(arguments);
}
