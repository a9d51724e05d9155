/*
 * Lets a user type the chart's two limits as whole numbers in the chosen depth unit and writes
 * them back when the page closes. Populate loads the active preset's settings and the unit,
 * derives the conversion factor and the allowed span, and fills the two entries. Dismiss relies on
 * all of that state, so Populate has to run first. It checks the entries, converts them back and
 * stores them, or opens an error box whose answer arrives in OnDialogResult.
 */
#include "sonar/sonar_chart_limits_page.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "kernel/mutex.h"
#include "nmea/source_values.h"
#include "services/auto_depth_range.h"
#include "services/event_generator.h"
#include "services/live_data.h"
#include "sonar/sonar.h"
#include "text/dialog_texts.h"
#include "text/sonar_menu_texts.h"
#include "text/unit_texts.h"
#include "ui/message_box.h"
#include "widgets/number_edit.h"
#include "widgets/widget_kind.h"

namespace {

using P = SonarChartLimitsPage;

constexpr int8_t kFont = 12;
constexpr int32_t kMostLimit = 6000;
constexpr int32_t kEntryMax = 5999;
constexpr double kDeepestDrawnFeet = 10000.0;
constexpr double kRangeStretch = 1.0738255;
constexpr uint32_t kErrorStyle = 71;

// kind, id, up, down, left, right, style, font, side label, x, y, w, h, text, help
constexpr WidgetDescriptor kTable[] = {
    {kKindNumberEdit, P::kUpper, 0, 1, 0, 0, 0, kFont, 0, 24, 32, 169, 57, &kUpperLimitText, &kUpperLimitHelp},
    {kKindNumberEdit, P::kLower, 0, 1, 1, 1, 0, kFont, 0, 24, 112, 169, 57, &kLowerLimitText, &kLowerLimitHelp},
    {kKindWindowTitle, P::kTitle, -1, -1, -1, -1, 0, kFont, 0, 0, 0, 0, 0, &kSonarChartLimitsTitle, nullptr},
    {kKindLabel, P::kLowerUnit, -1, -1, -1, -1, 0, kFont, 0, 200, 144, 33, 17, nullptr, nullptr},
    {kKindLabel, P::kUpperUnit, -1, -1, -1, -1, 0, kFont, 0, 200, 64, 33, 17, nullptr, nullptr},
};
// Checks the row count only; the order of rows against the widget ids is not verified here.
static_assert(std::size(kTable) == P::kWidgets);

int32_t Rounded(double value) { return static_cast<int32_t>(std::lround(value)); }

}  // namespace

int32_t GreatestChartLimit(double factor) {
  // Rounds down so that the limit, once stretched, stays within the deepest drawn range. A factor
  // of 1.0 gives 9312, capped to 6000; a factor of 0.3048 gives 2838.
  return std::min(kMostLimit, static_cast<int32_t>(std::floor(kDeepestDrawnFeet * factor / kRangeStretch)));
}

SonarChartLimitsPage::SonarChartLimitsPage(const PageArguments& arguments)
    : SonarMenuPage(arguments, kTable, kWidgets) {}

void SonarChartLimitsPage::Populate() {
  Sonar::Instance().GetChartSettings(ActivePreset(), &chart_);
  LoadUnitSettings(&units_);
  const uint32_t unit_row = DepthUnitRow(units_.depth);
  factor_ = DepthUnitFactor(unit_row);
  least_span_ = kAutoDepthRangeTable[unit_row][0];
  greatest_ = GreatestChartLimit(factor_);

  // The stored lower limit is not the number shown: it passes through ChartSpanToRange here and
  // through ExpandChartRange in Dismiss, so change the two together.
  int32_t lower = Rounded(ChartSpanToRange(chart_.upper, chart_.lower) * factor_);
  int32_t upper = Rounded(chart_.upper * factor_);
  // std::clamp needs least_span_ to be no greater than greatest_. With a least span of 5, limits
  // of 30 and 32 are shown as 30 and 35.
  const int32_t span = std::clamp(lower - upper, least_span_, greatest_);
  lower = upper + span;
  // The span kept, moved up to end at the greatest limit.
  if (lower > greatest_) {
    // With a greatest limit of 6000, 5990 and 6010 become 5980 and 6000. The upper limit cannot go
    // negative, because the span was clamped to greatest_.
    lower = greatest_;
    upper = greatest_ - span;
  }
  const int32_t values[] = {upper, lower};
  for (int8_t id : {kUpper, kLower}) {
    auto* entry = Get<NumberEdit>(id);
    if (!entry) continue;
    entry->SetRange(0, kEntryMax, 0, 0);
    // The widget id doubles as the index into values, which works while kUpper is 0 and kLower is
    // 1.
    entry->SetValue(values[id]);
  }
  if (const LocalizedText* unit = UnitText(kUnitDepth, static_cast<int32_t>(unit_row))) {
    for (int8_t id : {kLowerUnit, kUpperUnit}) {
      if (Widget* label = WidgetAt(id)) label->SetCaption(unit->Text(static_cast<int>(language)));
    }
  }
}

void SonarChartLimitsPage::ShowError(const String& text) {
  const int lang = static_cast<int>(language);
  const String none;
  MakeDialog<MessageBox>(RefPtr<Window>(this), kErrorTitle.Text(lang), text, kErrorStyle, 0, 1, kChange,
                         kChangeText.Text(lang), kCancelText.Text(lang), none, none, 0);
}

void SonarChartLimitsPage::Dismiss() {
  // Keeps a repeated call from checking and writing again once the page is closed.
  if (dismissed) return;
  const auto* upper_entry = Get<NumberEdit>(kUpper);
  const auto* lower_entry = Get<NumberEdit>(kLower);
  if (!upper_entry || !lower_entry) {
    Window::Dismiss();
    return;
  }
  const int32_t upper = upper_entry->GetInt();
  const int32_t lower = lower_entry->GetInt();
  const int lang = static_cast<int>(language);
  const LocalizedText* unit_text = UnitText(kUnitDepth, static_cast<int32_t>(DepthUnitRow(units_.depth)));
  const String unit = unit_text ? unit_text->Text(lang) : String();
  const String blank(" ");
  // Also catches reversed limits: 40 over 30 gives -10, below a least span of 5. Passing this and
  // the next check bounds the upper limit too, so it needs no check of its own.
  if (lower - upper < least_span_) {
    ShowError(kLowerLimitMustBeText.Text(lang) + blank + kAtLeastText.Text(lang) + blank + String(least_span_) +
              blank + unit + blank + kBelowUpperLimitText.Text(lang));
    return;
  }
  if (lower > greatest_) {
    ShowError(kLowerLimitMustNotBeText.Text(lang) + blank + kGreaterThanText.Text(lang) + blank + String(greatest_) +
              blank + unit + String("."));
    return;
  }
  const float new_upper = static_cast<float>(upper / factor_);
  const float new_lower = static_cast<float>(ExpandChartRange(static_cast<float>(upper), static_cast<float>(lower)) /
                                             factor_);
  // The comparison is exact, so the write is skipped only when both entries convert to the very
  // floats already stored.
  if (new_upper == chart_.upper && new_lower == chart_.lower) {
    Window::Dismiss();
    return;
  }
  chart_.upper = new_upper;
  chart_.lower = new_lower;
  Sonar& sonar = Sonar::Instance();
  const uint16_t preset = ActivePreset();
  DataValue depth;
  GetSourceValue(depth, DataSourceKey{kSonarSourceDevice, LiveData::kDepthItem, 0});
  {
    // Held across reading, altering and writing back the features, and released before the chart
    // settings are stored.
    MutexGuard guard(EventGenerator::Instance().TheMutex());
    // Limits that keep the bottom in view from the surface leave the
    // automatic range on; any others are the user's to keep.
    if (!(new_upper == 0.0f && IsDepthInRangeBand(new_lower, static_cast<float>(depth.value)))) {
      chart_.autoRange = 0;
      SonarFeatures features;
      sonar.GetFeatures(preset, &features);
      if (features.bytes[2]) {
        features.bytes[2] = features.bytes[3] = 0;
        sonar.SetFeatures(preset, features);
        MarkChanged(kSonarFeaturesItem, preset);
      }
    }
  }
  sonar.SetChartSettings(preset, chart_);
  MarkChanged(kSonarChartItem, preset);
  InvalidateAll();
  Window::Dismiss();
}

void SonarChartLimitsPage::OnDialogResult(uint16_t button) {
  // Calls the base Dismiss directly, since the page's own would check the same rejected entries
  // and open the box again.
  if (button != kChange) Window::Dismiss();
}

RefPtr<Window> MakeSonarChartLimitsPage(const PageArguments& arguments) {
  return MakeRef<SonarChartLimitsPage>(arguments);
}
