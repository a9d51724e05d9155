// The sonar's stored records: Get reads each over its default and writes a
// missing, short or out-of-range record back completed, so that the store
// always holds a whole, valid one; Set checks, stores and applies.

#include <algorithm>

#include "foundation/settings_stream.h"
#include "services/data_storage.h"
#include "sonar/sonar.h"

namespace {

// Set's first steps: values out of range take the defaults, then the record
// is stored.
template <class Record>
Record CheckedRecord(const SonarRecordLayout& layout, const Record& record, const Record& defaults) {
  // Works on a copy, so the caller's record stays as passed. Only the fields out of range are
  // replaced, not the whole record.
  Record checked = record;
  CheckSonarRecord(layout, &checked, &defaults);
  return checked;
}

// Returns the checked copy so that the caller applies exactly what was stored. The result of the
// write is not looked at, so a setting takes effect even when it could not be stored.
template <class Record>
Record StoreChecked(const SonarRecordLayout& layout, uint32_t field, const Record& record, const Record& defaults) {
  Record checked = CheckedRecord(layout, record, defaults);
  StoreSonarRecord(layout, field, &checked);
  return checked;
}

}  // namespace

// ---- per preset ----

void Sonar::GetFeatures(uint16_t preset, SonarFeatures* out) {
  // The defaults must be in place before the load, which overwrites only the fields the stream
  // supplies.
  GetDefaultFeatures(preset, out);
  LoadSonarRecord(kFeaturesLayout, preset, out);
}

// The apply step is not given the preset number, so the record is applied whichever preset it was
// stored for.
void Sonar::SetFeatures(uint16_t preset, const SonarFeatures& features) {
  SonarFeatures defaults;
  GetDefaultFeatures(preset, &defaults);
  ApplyFeatures(StoreChecked(kFeaturesLayout, preset, features, defaults));
}

// The two frequencies start from the same default but keep separate records, told apart by the
// layout's item.
void Sonar::GetGrayline50(uint16_t preset, SonarGrayline* out) {
  GetDefaultGrayline(preset, out);
  LoadSonarRecord(kGrayline50Layout, preset, out);
}

// Index 0 in the apply call is the 50 kHz channel and index 1 the 200 kHz one, here and in the
// noise setters. This is the reverse of the frequency codes, where 1 means 50 kHz.
void Sonar::SetGrayline50(uint16_t preset, const SonarGrayline& grayline) {
  SonarGrayline defaults;
  GetDefaultGrayline(preset, &defaults);
  ApplyGrayline(0, StoreChecked(kGrayline50Layout, preset, grayline, defaults));
}

void Sonar::GetGrayline200(uint16_t preset, SonarGrayline* out) {
  GetDefaultGrayline(preset, out);
  LoadSonarRecord(kGrayline200Layout, preset, out);
}

void Sonar::SetGrayline200(uint16_t preset, const SonarGrayline& grayline) {
  SonarGrayline defaults;
  GetDefaultGrayline(preset, &defaults);
  ApplyGrayline(1, StoreChecked(kGrayline200Layout, preset, grayline, defaults));
}

void Sonar::GetNoiseSettings200(uint16_t preset, SonarNoiseSettings* out) {
  GetDefaultNoiseSettings(preset, out);
  LoadSonarRecord(kNoise200Layout, preset, out);
}

void Sonar::SetNoiseSettings200(uint16_t preset, const SonarNoiseSettings& settings) {
  SonarNoiseSettings defaults;
  GetDefaultNoiseSettings(preset, &defaults);
  ApplyNoiseSettings(1, StoreChecked(kNoise200Layout, preset, settings, defaults));
}

void Sonar::GetNoiseSettings50(uint16_t preset, SonarNoiseSettings* out) {
  GetDefaultNoiseSettings(preset, out);
  LoadSonarRecord(kNoise50Layout, preset, out);
}

void Sonar::SetNoiseSettings50(uint16_t preset, const SonarNoiseSettings& settings) {
  SonarNoiseSettings defaults;
  GetDefaultNoiseSettings(preset, &defaults);
  ApplyNoiseSettings(0, StoreChecked(kNoise50Layout, preset, settings, defaults));
}

// Each Get completes the stored record and each Set stores it again and applies it, so this writes
// every listed record even when nothing changed. The levels and the preset names are not part of
// it.
void Sonar::ReapplyPresetRecords(uint16_t preset) {
  SonarFeatures features;
  GetFeatures(preset, &features);
  SetFeatures(preset, features);
  SonarNoiseSettings noise;
  GetNoiseSettings200(preset, &noise);
  SetNoiseSettings200(preset, noise);
  GetNoiseSettings50(preset, &noise);
  // One local serves both frequencies, because Get fills it with the defaults before it loads.
  SetNoiseSettings50(preset, noise);
  SonarGrayline grayline;
  GetGrayline50(preset, &grayline);
  SetGrayline50(preset, grayline);
  GetGrayline200(preset, &grayline);
  SetGrayline200(preset, grayline);
  SonarChartSettings chart;
  GetChartSettings(preset, &chart);
  SetChartSettings(preset, chart);
  SonarChartMode mode;
  GetChartMode(preset, &mode);
  SetChartMode(preset, mode);
}

void Sonar::GetChartSettings(uint16_t preset, SonarChartSettings* out) {
  GetDefaultChartSettings(preset, out);
  LoadSonarRecord(kChartLayout, preset, out);
}

void Sonar::SetChartSettings(uint16_t preset, const SonarChartSettings& settings) {
  SonarChartSettings defaults;
  GetDefaultChartSettings(preset, &defaults);
  // `StoreChecked` does not fit here: the limits must be mended between the check and the write,
  // or the store would receive limits that contradict each other.
  SonarChartSettings checked = CheckedRecord(kChartLayout, settings, defaults);
  MendChartLimits(&checked);
  StoreSonarRecord(kChartLayout, preset, &checked);
  ApplyChartSettings(checked);
}

void Sonar::GetChartMode(uint16_t preset, SonarChartMode* out) {
  GetDefaultChartMode(preset, out);
  LoadSonarRecord(kChartModeLayout, preset, out);
}

void Sonar::SetChartMode(uint16_t preset, const SonarChartMode& mode) {
  SonarChartMode defaults;
  GetDefaultChartMode(preset, &defaults);
  ApplyChartMode(StoreChecked(kChartModeLayout, preset, mode, defaults));
}

// ---- field 0 ----

void Sonar::GetSimulatorSettings(uint8_t* on, int32_t* chart, uint8_t* simulate_position) {
  // The default-built record serves as the default: simulator settings missing from the store keep
  // its values.
  SonarSimulatorSettings record;
  LoadSonarRecord(kSimulatorLayout, 0, &record);
  *on = record.on;
  *chart = record.chart;
  *simulate_position = record.simulate_position;
}

// This layout has no ranges, so the values are stored as given. The write is done before the mutex
// is taken, which keeps this storage access from holding up a ping.
void Sonar::SetSimulatorSettings(uint8_t on, int32_t chart, uint8_t simulate_position) {
  const SonarSimulatorSettings record{on, chart, simulate_position};
  StoreSonarRecord(kSimulatorLayout, 0, &record);
  MutexGuard guard(mutex_);
  // The record and the switch change under one lock, so a ping sees both of them or neither.
  simulator_ = record;
  SwitchSimulation(on, chart);
}

void Sonar::GetDebugSettings(SonarDebugSettings* out) {
  *out = SonarDebugSettings();
  LoadSonarRecord(kDebugLayout, 0, out);
}

void Sonar::SetDebugSettings(const SonarDebugSettings& settings) {
  StoreSonarRecord(kDebugLayout, 0, &settings);
  MutexGuard guard(mutex_);
  // The copy keeps the byte positions, so the `kDebug` indices serve the record and the object's
  // array alike. All seven bytes change under one lock, between two pings.
  std::copy_n(settings.bytes, 7, debug_);
}

// Mode 3 leaves the choice to the transducer. `SetFrequencyMode` falls back to the same pair, so
// the two places must be changed together.
void Sonar::GetFrequencyMode(SonarFrequencyMode* out) {
  *out = SonarFrequencyMode{3, 0};
  LoadSonarRecord(kFrequencyModeLayout, 0, out);
}

void Sonar::SetFrequencyMode(const SonarFrequencyMode& mode) {
  ApplyFrequencyMode(StoreChecked(kFrequencyModeLayout, 0, mode, SonarFrequencyMode{3, 0}));
}

// Shares the record type of the frequency mode, but 3 is out of range here: a stored type of 3
// comes back as 2, both frequencies, while the high power flag stays as read.
void Sonar::GetTransducerType(SonarFrequencyMode* out) {
  *out = SonarFrequencyMode{2, 0};
  LoadSonarRecord(kTransducerLayout, 0, out);
}

void Sonar::SetTransducerType(const SonarFrequencyMode& type) {
  ApplyTransducerType(StoreChecked(kTransducerLayout, 0, type, SonarFrequencyMode{2, 0}));
}

void Sonar::GetCustomPalette1(PaletteSource* out) {
  *out = DefaultCustomPalette(0);
  LoadSonarRecord(kCustomPalette1Layout, 0, out);
}

// No palette field has a range, so there is nothing to check before storing.
void Sonar::SetCustomPalette1(const PaletteSource& palette) {
  StoreSonarRecord(kCustomPalette1Layout, 0, &palette);
  MutexGuard guard(mutex_);
  palettes_.ApplyCustomPalette1(palette);
}

void Sonar::GetCustomPalette2(PaletteSource out[3]) {
  PaletteSource defaults[3];
  // The defaults are kept in a second array because the load overwrites `out`, while the check
  // needs the untouched defaults of each part.
  for (int i = 0; i < 3; ++i) out[i] = defaults[i] = DefaultCustomPalette(i);
  LoadSonarRecord(kCustomPalette2Layout, 0, out, defaults);
}

void Sonar::SetCustomPalette2(const PaletteSource palettes[3]) {
  StoreSonarRecord(kCustomPalette2Layout, 0, palettes);
  MutexGuard guard(mutex_);
  palettes_.ApplyCustomPalette2(palettes);
}

void Sonar::GetActivePreset(uint32_t* preset) {
  *preset = 0;
  LoadSonarRecord(kActivePresetLayout, 0, preset);
}

// The callers read the new preset's records and set each of them.
void Sonar::SetActivePreset(uint32_t preset) {
  // A preset past the last one becomes 0: asking for 9 stores and activates preset 0.
  const uint32_t checked = CheckedRecord(kActivePresetLayout, preset, 0u);
  StoreSonarRecord(kActivePresetLayout, 0, &checked);
  MutexGuard guard(mutex_);
  active_preset_ = checked;
}

void Sonar::GetPresetNames(String out[kPresets]) {
  // Filled first, so that a list that breaks off keeps the default for the rest: three readable
  // names give those three and five defaults, and the completed list is stored.
  for (uint16_t i = 0; i < kPresets; ++i) GetDefaultPresetNames(i, &out[i]);
  SettingsStream stream;
  bool whole = DataStorage::ReadField(&kSonarPresetNamesItem, 0, &stream) == 0;
  if (whole) whole = ReadPresetNames(stream, out);
  if (!whole) StorePresetNames(out);
}

void Sonar::SetPresetNames(const String names[kPresets]) {
  StorePresetNames(names);
  MutexGuard guard(mutex_);
  // The object keeps its own list, changed under the lock after the store has been written.
  for (int i = 0; i < kPresets; ++i) preset_names_[i] = names[i];
}

void Sonar::StorePresetNames(const String names[kPresets]) {
  SettingsStream stream;
  WritePresetNames(stream, names);
  DataStorage::WriteField(&kSonarPresetNamesItem, 0, &stream);
}

// ---- presets ----

// A preset outside 0..7 still has its records written (the store refuses
// fields above 24), but there is no name to reset.
void Sonar::ResetPreset(uint16_t preset) {
  // The defaults go through the Set methods, so a reset is stored and applied just like a change
  // made by the user.
  SonarChartSettings chart;
  GetDefaultChartSettings(preset, &chart);
  SetChartSettings(preset, chart);
  SonarFeatures features;
  GetDefaultFeatures(preset, &features);
  SetFeatures(preset, features);
  SonarGrayline grayline;
  GetDefaultGrayline(preset, &grayline);
  SetGrayline50(preset, grayline);
  SetGrayline200(preset, grayline);
  SonarNoiseSettings noise;
  GetDefaultNoiseSettings(preset, &noise);
  SetNoiseSettings200(preset, noise);
  SetNoiseSettings50(preset, noise);
  SonarChartMode mode;
  GetDefaultChartMode(preset, &mode);
  SetChartMode(preset, mode);
  if (preset < kPresets) {
    // The names of all presets form one record, so the whole list is read, one entry replaced and
    // the list written back.
    String names[kPresets];
    GetPresetNames(names);
    GetDefaultPresetNames(preset, &names[preset]);
    SetPresetNames(names);
  }
  SonarLevelsRecord levels;
  GetDefaultLevels(preset, &levels);
  // Written straight to the store; the reload that follows brings the object's levels in line with
  // it.
  StoreSonarRecord(kLevelsLayout, preset, &levels);
  LoadPresetLevels();
  // These items are kept per preset and are marked under the preset's field. The names are a
  // single record in field 0, so they are marked separately.
  for (uint32_t item : {kSonarFeaturesItem, kSonarChartItem, kSonarGrayline50Item, kSonarGrayline200Item,
                        kSonarNoise200Item, kSonarNoise50Item, kSonarChartModeItem}) {
    DataStorage::MarkItemChanged(&item, preset);
  }
  DataStorage::MarkItemChanged(&kSonarPresetNamesItem, 0);
}
