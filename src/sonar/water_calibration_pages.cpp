/*
 * Edits the two values of the water calibration record, each on a page with a single number entry.
 * Populate must run first: it loads the whole record into the page, and a later edit changes one
 * member of that copy and saves all of it, so the rest goes back as it was loaded. Dismiss writes
 * no value and only marks the record's item as changed. The keel page also converts between the
 * stored feet and the user's depth unit.
 */
#include "sonar/water_calibration_pages.h"

#include <iterator>

#include "foundation/unit_settings.h"
#include "services/auto_depth_range.h"
#include "services/live_data_settings.h"
#include "text/sonar_menu_texts.h"
#include "text/unit_texts.h"
#include "widgets/number_edit.h"
#include "widgets/widget_kind.h"

namespace {

constexpr int8_t kFont = 12;
constexpr int32_t kMaxKeelOffset = 9;  // 9.9 with its decimal
constexpr int32_t kMaxSpeedCalibration = 99;
// The widget table takes a pointer to a LocalizedText, so a sign that is the same everywhere still
// fills all eleven places.
const LocalizedText kPercentSign{{"%", "%", "%", "%", "%", "%", "%", "%", "%", "%", "%"}};

// kind, id, up, down, left, right, style, font, side label, x, y, w, h, text, help
constexpr WidgetDescriptor kKeelTable[] = {
    {kKindNumberEdit, KeelOffsetPage::kEntry, 0, 0, 0, 0, 0, kFont, 0, 24, 8, 273, 57, &kKeelOffsetText,
     &kKeelOffsetHelp},
    {kKindWindowTitle, KeelOffsetPage::kTitle, -1, -1, -1, -1, 0, kFont, 0, 0, 0, 0, 0, nullptr, nullptr},
    {kKindLabel, KeelOffsetPage::kUnit, -1, -1, -1, -1, 0, kFont, 0, 304, 40, 49, 17, nullptr, nullptr},
};
static_assert(std::size(kKeelTable) == KeelOffsetPage::kWidgets);

constexpr WidgetDescriptor kSpeedTable[] = {
    {kKindNumberEdit, CalibrateSpeedPage::kEntry, 0, 0, 0, 0, 0, kFont, 0, 24, 8, 273, 57, &kCalibrateSpeedText,
     &kCalibrateSpeedHelp},
    {kKindLabel, CalibrateSpeedPage::kPercent, -1, -1, -1, -1, 0, kFont, 0, 304, 40, 25, 25, &kPercentSign, nullptr},
    {kKindWindowTitle, CalibrateSpeedPage::kTitle, -1, -1, -1, -1, 0, kFont, 0, 0, 0, 0, 0, nullptr, nullptr},
};
static_assert(std::size(kSpeedTable) == CalibrateSpeedPage::kWidgets);

}  // namespace

KeelOffsetPage::KeelOffsetPage(const PageArguments& arguments)
    : SonarMenuPage(arguments, kKeelTable, kWidgets) {}

void KeelOffsetPage::Populate() {
  UnitSettings units;
  LoadUnitSettings(&units);
  const uint32_t unit_row = DepthUnitRow(units.depth);
  // Kept in the page because OnControlAction must divide by the same factor the shown value was
  // multiplied by.
  factor_ = DepthUnitFactor(unit_row);
  LoadWaterCalibration(&calibration_);
  if (const LocalizedText* unit = UnitText(kUnitDepth, static_cast<int32_t>(unit_row))) {
    if (Widget* label = WidgetAt(kUnit)) label->SetCaption(unit->Text(static_cast<int>(language)));
  }
  if (auto* entry = Get<NumberEdit>(kEntry)) {
    entry->SetRange(0, kMaxKeelOffset, 1, 1);
    // With a factor of 0.3048, a stored 3.0 goes into the entry as 0.9144.
    entry->SetFloatValue(static_cast<float>(calibration_.keel_offset * factor_));
  }
}

void KeelOffsetPage::OnControlAction(uint16_t widget) {
  const auto* entry = Get<NumberEdit>(kEntry);
  if (widget != kEntry || !entry) return;
  // The reverse of the conversion in Populate: with a factor of 0.3048, an entry of 0.9 is stored
  // as about 2.95.
  calibration_.keel_offset = static_cast<float>(entry->GetFloat() / factor_);
  SaveWaterCalibration(calibration_);
  InvalidateAll();
}

void KeelOffsetPage::Dismiss() {
  // The offset was already saved at each edit, so closing has only the change to announce.
  if (DismissOnce()) MarkChanged(kWaterCalibrationItem, 0);
}

CalibrateSpeedPage::CalibrateSpeedPage(const PageArguments& arguments)
    : SonarMenuPage(arguments, kSpeedTable, kWidgets) {}

void CalibrateSpeedPage::Populate() {
  LoadWaterCalibration(&calibration_);
  if (auto* entry = Get<NumberEdit>(kEntry)) {
    entry->SetRange(0, kMaxSpeedCalibration, 0, 1);
    entry->SetValue(calibration_.speed_calibration);
  }
}

void CalibrateSpeedPage::OnControlAction(uint16_t widget) {
  const auto* entry = Get<NumberEdit>(kEntry);
  if (widget != kEntry || !entry) return;
  // The limit of 99 set in Populate is well within int16_t, so the narrowing loses nothing.
  calibration_.speed_calibration = static_cast<int16_t>(entry->GetInt());
  SaveWaterCalibration(calibration_);
}

void CalibrateSpeedPage::Dismiss() {
  if (DismissOnce()) MarkChanged(kWaterCalibrationItem, 0);
}

RefPtr<Window> MakeKeelOffsetPage(const PageArguments& arguments) { return MakeRef<KeelOffsetPage>(arguments); }
RefPtr<Window> MakeCalibrateSpeedPage(const PageArguments& arguments) {
  return MakeRef<CalibrateSpeedPage>(arguments);
}
