/*
 * Keeps a chart's display options as two u16 values, size then flags. Store is the single writer:
 * loading calls it to complete a bad record, and saving raises the event after it, so listeners
 * read the new values.
 */
#include "sonar/sonar_chart_pane_standin.h"

#include "foundation/settings_stream.h"
#include "services/data_storage.h"
#include "services/event_generator.h"

namespace {

void Store(uint32_t chart, const ChartDisplayOptions& options) {
  SettingsStream stream;
  // A negative size survives the cast: -1 is stored as 65535, and the load turns it back through
  // int16_t.
  stream.WriteU16(static_cast<uint16_t>(options.depth_size)).WriteU16(options.flags);
  uint32_t item = kChartDisplayOptionsItem;
  DataStorage::WriteField(&item, chart, &stream);
  DataStorage::MarkItemChanged(&item, chart);
}

}  // namespace

void SonarChartPane::LoadDisplayOptions(const MailboxAddress&, uint32_t chart, ChartDisplayOptions* out) {
  *out = ChartDisplayOptions();
  SettingsStream stream;
  uint32_t item = kChartDisplayOptionsItem;
  bool whole = DataStorage::ReadField(&item, static_cast<int32_t>(chart), &stream) == 0;
  if (whole) {
    // A read past the end leaves the default in place.
    uint16_t size = static_cast<uint16_t>(out->depth_size);
    uint16_t flags = out->flags;
    stream.ReadU16(size).ReadU16(flags);
    out->depth_size = static_cast<int16_t>(size);
    out->flags = flags;
    whole = !stream.Failed();
  }
  // Values that could be read are kept, so a record holding only the size gains the default flags.
  if (!whole) Store(chart, *out);
}

void SonarChartPane::SaveDisplayOptions(const MailboxAddress&, uint32_t chart, const ChartDisplayOptions* options) {
  Store(chart, *options);
  EventGenerator::Instance().RaiseEvent(kDisplayOptionsChangedEvent);
}
