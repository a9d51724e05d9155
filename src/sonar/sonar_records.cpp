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

// The first form of the other records: kept per preset in memory, and the
// record set is the one in force.

void Sonar::GetFeatures(uint32_t preset, SonarFeatures* out) {
  MutexGuard guard(mutex_);
  *out = stored_features_[PresetIndex(preset)];
}

void Sonar::SetFeatures(uint32_t preset, const SonarFeatures& features) {
  MutexGuard guard(mutex_);
  stored_features_[PresetIndex(preset)] = features;
  features_ = features;
}

void Sonar::GetNoiseSettings200(uint32_t preset, SonarNoiseSettings* out) {
  MutexGuard guard(mutex_);
  *out = stored_noise200_[PresetIndex(preset)];
}

void Sonar::SetNoiseSettings200(uint32_t preset, const SonarNoiseSettings& settings) {
  MutexGuard guard(mutex_);
  stored_noise200_[PresetIndex(preset)] = settings;
  noise_[1] = settings;
}

void Sonar::GetNoiseSettings50(uint32_t preset, SonarNoiseSettings* out) {
  MutexGuard guard(mutex_);
  *out = stored_noise50_[PresetIndex(preset)];
}

void Sonar::SetNoiseSettings50(uint32_t preset, const SonarNoiseSettings& settings) {
  MutexGuard guard(mutex_);
  stored_noise50_[PresetIndex(preset)] = settings;
  noise_[0] = settings;
}

void Sonar::GetSimulatorSettings(uint8_t* on, uint32_t* chart, uint8_t* simulate_position) {
  MutexGuard guard(mutex_);
  *on = simulator_.on;
  *chart = simulator_.chart;
  *simulate_position = simulator_.simulate_position;
}

void Sonar::SetSimulatorSettings(uint8_t on, uint32_t chart, uint8_t simulate_position) {
  MutexGuard guard(mutex_);
  simulator_ = {on, chart, simulate_position};
}
