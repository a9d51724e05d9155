/*
 * Moves the chart view and the display options between their structs and the stored settings,
 * driven by field tables instead of code for each member. A table row pairs a stored type with a
 * member's type and offset, and the shared record functions walk the table in both directions.
 * Loads begin from the defaults; changes to the display options are also announced.
 */
#include "sonar/sonar_chart_pane_records.h"

#include <cstddef>

#include "services/data_storage.h"
#include "services/event_generator.h"

namespace {

using V = SonarValue;

// The rows follow the stored order, 2 + 1 + 2 + 4 + 3 x 2 = 15 bytes. Members are reached by
// offset, so padding in the struct is not stored.
constexpr SonarRecordField kViewFields[] = {
    {"zoom level", V::U16, V::U16, offsetof(SonarChartView, zoomLevel), 0, 0, 0, 0},
    {"cursor shown", V::U8, V::U8, offsetof(SonarChartView, cursorShown), 0, 0, 0, 0},
    {"cursor row", V::U16, V::U16, offsetof(SonarChartView, cursorRow), 0, 0, 0, 0},
    {"spare", V::U32, V::U32, offsetof(SonarChartView, spare), 0, 0, 0, 0},
    {"first row, level 0", V::U16, V::U16, offsetof(SonarChartView, firstRow[0]), 0, 0, 0, 0},
    {"first row, level 1", V::U16, V::U16, offsetof(SonarChartView, firstRow[1]), 0, 0, 0, 0},
    {"first row, level 2", V::U16, V::U16, offsetof(SonarChartView, firstRow[2]), 0, 0, 0, 0},
};

constexpr SonarRecordField kDisplayOptionsFields[] = {
    {"digital depth size", V::I16, V::I32, offsetof(ChartDisplayOptions, depth_size), 0, 0, 0, 0},
    {"flags", V::U16, V::U16, offsetof(ChartDisplayOptions, flags), 0, 0, 0, 0},
};

}  // namespace

const SonarRecordLayout kChartViewLayout = {"chart view", kSonarChartViewItem, 0, kViewFields, 1,
                                            sizeof(SonarChartView)};
const SonarRecordLayout kChartDisplayOptionsLayout = {
    "chart display options", kChartDisplayOptionsItem, 0, kDisplayOptionsFields, 1, sizeof(ChartDisplayOptions)};

// Unlike the display options, a saved view is neither marked changed here nor announced by an
// event.
void SonarChartRecords::SaveViewSettings(const MailboxAddress&, uint32_t field, const SonarChartView* view) {
  StoreSonarRecord(kChartViewLayout, field, view);
}

void SonarChartRecords::LoadViewSettings(const MailboxAddress&, uint32_t field, SonarChartView* out) {
  *out = SonarChartView();
  LoadSonarRecord(kChartViewLayout, field, out);
}

void SonarChartRecords::SaveDisplayOptions(const MailboxAddress&, uint32_t field, const ChartDisplayOptions* options) {
  StoreSonarRecord(kChartDisplayOptionsLayout, field, options);
  DataStorage::MarkItemChanged(&kChartDisplayOptionsItem, field);
  // Raised last, so a listener that reloads on the event finds the new options.
  EventGenerator::Instance().RaiseEvent(kDisplayOptionsChangedEvent);
}

void SonarChartRecords::LoadDisplayOptions(const MailboxAddress&, uint32_t field, ChartDisplayOptions* out) {
  *out = ChartDisplayOptions();
  if (!LoadSonarRecord(kChartDisplayOptionsLayout, field, out)) {
    DataStorage::MarkItemChanged(&kChartDisplayOptionsItem, field);
  }
}
