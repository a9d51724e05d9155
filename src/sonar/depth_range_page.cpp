/*
 * Offers the depth ranges of the user's depth unit as a list and writes the chosen one to the
 * active preset's chart settings. Populating converts the range in force from feet to the shown
 * unit, limits the table to what the model can draw and marks rows that do not suit the present
 * depth. Choosing a row converts back to feet, stores the settings and then raises the range
 * event. Row numbers link the list box to the page's own row array, so both must be filled in
 * step.
 */
#include "sonar/depth_range_page.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "nmea/source_values.h"
#include "services/auto_depth_range.h"
#include "services/event_generator.h"
#include "services/live_data.h"
#include "services/product_identity.h"
#include "sonar/sonar.h"
#include "text/sonar_menu_texts.h"
#include "widgets/list_box.h"
#include "widgets/widget_kind.h"

namespace {

constexpr int8_t kFont = 12;
constexpr uint8_t kVerticalTitle = 1;
// The list has no caption row.
constexpr uint8_t kNoCaption = 1;

// kind, id, up, down, left, right, style, font, side label, x, y, w, h, text, help
constexpr WidgetDescriptor kTable[] = {
    {kKindListBox, DepthRangePage::kList, 0, 0, 0, 0, kNoCaption, kFont, 0, 25, 6, 90, 303, nullptr, nullptr},
    {kKindWindowTitle, 1, -1, -1, -1, -1, kVerticalTitle, kFont, 0, 0, 0, 0, 0, &kDepthRangeTitle, nullptr},
};

// The deepest range a model draws, in feet.
constexpr double kLargestRangeTwoFrequencies = 6000.0;
constexpr double kLargestRangeOneFrequency = 1000.0;

int32_t Rounded(double value) { return static_cast<int32_t>(std::lround(value)); }

}  // namespace

DepthRangePage::DepthRangePage(const PageArguments& arguments)
    : SonarMenuPage(arguments, kTable, static_cast<int16_t>(std::size(kTable))) {}

ListBox* DepthRangePage::List() const { return Get<ListBox>(kList); }

// Rows beyond kMaxRows are dropped from both the array and the list, which keeps their indices
// equal.
void DepthRangePage::AddRow(int16_t range, uint8_t applicable) {
  if (row_count_ >= kMaxRows) return;
  rows_[row_count_++] = Row{range, applicable};
  if (ListBox* list = List()) list->AddItem(String(static_cast<int>(range)), applicable);
}

void DepthRangePage::Populate() {
  Sonar::Instance().GetChartSettings(ActivePreset(), &chart_);
  LoadUnitSettings(&units_);
  // A stored unit outside 0..2 is the feet row, as its factor is 1.0.
  const uint32_t unit_row = DepthUnitRow(units_.depth);
  const int16_t* entries = kAutoDepthRangeTable[unit_row];
  factor_ = DepthUnitFactor(unit_row);

  const int32_t lower_shown = Rounded(ChartSpanToRange(chart_.upper, chart_.lower) * factor_);
  const int32_t upper_shown = Rounded(chart_.upper * factor_);
  const double deepest = GetProductSonarFrequencies() > 1 ? kLargestRangeTwoFrequencies : kLargestRangeOneFrequency;
  const int32_t largest = Rounded(factor_ * deepest);
  int32_t n = 0;
  while (n < kAutoRangesPerUnit && entries[n] <= largest) ++n;
  // At least one entry must remain, as entries[n - 1] is read next.
  n = std::max<int32_t>(n, 1);
  // Holding the span within the usable entries ensures that the loop below meets a range at or
  // above it and so sets the selection.
  const int32_t span = std::clamp<int32_t>(lower_shown - upper_shown, entries[0], entries[n - 1]);

  DataValue depth;
  GetSourceValue(depth, DataSourceKey{kSonarSourceDevice, LiveData::kDepthItem, 0});
  const bool depth_known = depth.valid != 0;

  // Array and list are emptied together so that populating again does not append to old rows.
  row_count_ = 0;
  if (ListBox* list = List()) list->Clear();
  int32_t selection = 0;
  bool span_listed = false;
  for (int32_t i = 0; i < n; ++i) {
    const int32_t range = entries[i];
    if (!span_listed && range >= span) {
      span_listed = true;
      // The range in force that the table does not have: choosing it writes
      // the range already in force, so it is always applicable.
      if (range != span) AddRow(static_cast<int16_t>(span), 1);
      // If the table held 60 and then 80, a span of 70 would get its own row before 80, and that
      // row, already added, is row_count_ - 1. A span of 80 selects the row about to be added, at
      // row_count_.
      selection = range != span ? row_count_ - 1 : row_count_;
    }
    // The depth only rules rows out while auto range is on and a valid depth is known; the range
    // in force always stays applicable. The range is divided by the factor to compare in feet.
    const bool fits = !chart_.autoRange || !depth_known || range == span ||
                      IsDepthInRangeBand(static_cast<float>(range / factor_), static_cast<float>(depth.value));
    AddRow(static_cast<int16_t>(range), fits ? 1 : 0);
  }
  if (ListBox* list = List()) list->Select(selection, 0);
}

void DepthRangePage::OnControlAction(uint16_t widget) {
  ListBox* list = List();
  if (widget != kList || !list || !edit_mode) return;
  const int32_t row = list->selected;
  // The list still shows inapplicable rows, so choosing one has to be ignored here.
  if (row < 0 || row >= row_count_ || !rows_[row].applicable) return;
  Sonar& sonar = Sonar::Instance();
  const uint16_t preset = ActivePreset();
  // Reading the settings afresh keeps changes made to other fields since Populate; only the two
  // limits are replaced.
  sonar.GetChartSettings(preset, &chart_);
  chart_.upper = 0.0f;
  chart_.lower = static_cast<float>(ExpandChartRange(0.0f, rows_[row].range) / factor_);
  sonar.SetChartSettings(preset, chart_);
  // Raised after the settings are stored, so a listener that reads them gets the new range.
  EventGenerator::Instance().RaiseEvent(kRangeChangedEvent);
}

void DepthRangePage::Dismiss() {
  // A repeated call must not mark the chart item changed twice. The first call marks it even if no
  // range was chosen.
  if (dismissed) return;
  MarkChanged(kSonarChartItem, ActivePreset());
  Window::Dismiss();
}

RefPtr<Window> MakeDepthRangePage(const PageArguments& arguments) { return MakeRef<DepthRangePage>(arguments); }
