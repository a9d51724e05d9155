// The live data's stored records and their load and save functions.

#include "services/live_data_settings.h"

#include <cmath>

#include "foundation/settings_stream.h"
#include "kernel/mutex.h"
#include "services/data_storage.h"
#include "services/event_generator.h"
#include "sonar/sonar.h"

namespace {

constexpr float kMaxAlarmDepthFeet = 9000.0f;
constexpr float kMaxZoneDepthFeet = 10000.0f;

enum AlarmSwitchBit : uint8_t { kShallowBit = 1, kDeepBit = 2, kZoneBit = 4, kFishBit = 8 };

template <class Record>
void WriteRecord(uint32_t item, const Record& record) {
  SettingsStream stream;
  stream << record;
  DataStorage::WriteField(&item, 0, &stream);
}

// `out` holds the default on entry. A missing record, or one shorter than
// the table's size, leaves the default in `out` and writes it back.
template <class Record>
void ReadRecord(uint32_t item, Record& out) {
  SettingsStream stream;
  bool whole = DataStorage::ReadField(&item, 0, &stream) == 0 && stream.BytesLeftToRead() >= LiveDataRecordSize(item);
  Record stored = out;
  if (whole) {
    stream >> stored;
    whole = !stream.Failed();
  }
  if (whole) {
    out = stored;
  } else {
    WriteRecord(item, out);
  }
}

// The water distance travels as a bare f64.
struct DistanceRecord {
  double value = kDefaultWaterDistance;
};
Stream& operator<<(Stream& stream, const DistanceRecord& record) { return stream.WriteF64(record.value); }
Stream& operator>>(Stream& stream, DistanceRecord& record) { return stream.ReadF64(record.value); }

}  // namespace

Stream& operator<<(Stream& stream, const SonarAlarmSettings& settings) {
  uint8_t switches = (settings.shallowOn ? kShallowBit : 0) | (settings.deepOn ? kDeepBit : 0) |
                     (settings.zoneOn ? kZoneBit : 0) | (settings.fishAlarmOn ? kFishBit : 0);
  stream.WriteU8(switches);
  return stream.WriteF32(settings.shallowDepth)
      .WriteF32(settings.deepDepth)
      .WriteF32(settings.zoneUpper)
      .WriteF32(settings.zoneLower);
}

Stream& operator>>(Stream& stream, SonarAlarmSettings& settings) {
  uint8_t switches = 0;
  stream.ReadU8(switches);
  settings.shallowOn = (switches & kShallowBit) ? 1 : 0;
  settings.deepOn = (switches & kDeepBit) ? 1 : 0;
  settings.zoneOn = (switches & kZoneBit) ? 1 : 0;
  settings.fishAlarmOn = (switches & kFishBit) ? 1 : 0;
  return stream.ReadF32(settings.shallowDepth)
      .ReadF32(settings.deepDepth)
      .ReadF32(settings.zoneUpper)
      .ReadF32(settings.zoneLower);
}

void SaveSonarAlarmSettings(const SonarAlarmSettings& settings) {
  WriteRecord(kSonarAlarmSettingsItem, settings);
  Sonar::Instance().SetAlarmSettings(&settings);
  EventGenerator::Instance().Live().SetSonarAlarmSettings(settings);
}

void LoadSonarAlarmSettings(SonarAlarmSettings& out) {
  out = kDefaultSonarAlarms;
  ReadRecord(kSonarAlarmSettingsItem, out);
  // Depths from the file that no alarm can use (not finite, negative, or
  // beyond the alarm pages' 9000 ft and the chart's 10000 ft) give the
  // defaults, written back.
  auto within = [](float feet, float most) { return std::isfinite(feet) && feet >= 0.0f && feet <= most; };
  if (within(out.shallowDepth, kMaxAlarmDepthFeet) && within(out.deepDepth, kMaxAlarmDepthFeet) &&
      within(out.zoneUpper, kMaxZoneDepthFeet) && within(out.zoneLower, kMaxZoneDepthFeet)) {
    return;
  }
  out = kDefaultSonarAlarms;
  WriteRecord(kSonarAlarmSettingsItem, out);
}

void SaveWaterCalibration(const WaterCalibration& calibration) {
  WriteRecord(kWaterCalibrationItem, calibration);
  EventGenerator::Instance().Live().SetWaterCalibration(calibration);
}

void SaveWaterDistance(double distance) { WriteRecord(kWaterDistanceSettingsItem, DistanceRecord{distance}); }

void LoadWaterDistance(double& out) {
  DistanceRecord record;
  ReadRecord(kWaterDistanceSettingsItem, record);
  out = record.value;
}

void ResetWaterDistance() { EventGenerator::Instance().Live().ResetWaterDistance(); }
