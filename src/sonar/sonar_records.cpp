// The sonar's stored records: each is read over its built-in default, and a
// missing or short record is written back completed, so that the store
// always holds a whole one.

#include "foundation/settings_stream.h"
#include "services/data_storage.h"
#include "sonar/sonar.h"

namespace {

void WriteRecord(Stream& stream, const SonarChartSettings& chart) {
  stream.WriteU8(chart.running).WriteU16(chart.speed).WriteF32(chart.upper).WriteF32(chart.lower);
  stream.WriteU8(chart.autoRange).WriteF32(chart.pingSpeed);
}

void ReadRecord(Stream& stream, SonarChartSettings& chart) {
  stream.ReadU8(chart.running).ReadU16(chart.speed).ReadF32(chart.upper).ReadF32(chart.lower);
  stream.ReadU8(chart.autoRange).ReadF32(chart.pingSpeed);
}

void WriteRecord(Stream& stream, uint32_t value) { stream.WriteU32(value); }
void ReadRecord(Stream& stream, uint32_t& value) { stream.ReadU32(value); }

template <class Record>
void StoreRecord(uint32_t item, uint32_t field, const Record& record) {
  SettingsStream stream;
  WriteRecord(stream, record);
  DataStorage::WriteField(&item, field, &stream);
}

// `record` holds the default on entry; what the store supplies replaces it
// value by value.
template <class Record>
void LoadRecord(uint32_t item, uint32_t field, Record* record) {
  SettingsStream stream;
  bool whole = DataStorage::ReadField(&item, static_cast<int32_t>(field), &stream) == 0;
  if (whole) {
    ReadRecord(stream, *record);
    whole = !stream.Failed();
  }
  if (!whole) StoreRecord(item, field, *record);
}

}  // namespace

void GetDefaultChartSettings(uint16_t, SonarChartSettings* out) { *out = SonarChartSettings(); }

void Sonar::GetActivePreset(uint32_t* preset) {
  *preset = 0;
  LoadRecord(kSonarActivePresetItem, 0, preset);
}

void Sonar::GetChartSettings(uint16_t preset, SonarChartSettings* out) {
  GetDefaultChartSettings(preset, out);
  LoadRecord(kSonarChartItem, preset, out);
}

void Sonar::SetChartSettings(uint16_t preset, const SonarChartSettings& settings) {
  StoreRecord(kSonarChartItem, preset, settings);
  MutexGuard guard(mutex_);
  chart_ = settings;
}
