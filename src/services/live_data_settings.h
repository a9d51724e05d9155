#pragma once
// The live data's stored records: the sonar alarms (item 9), the water
// calibration (item 10) and the water distance (item 13), each field 0.
// A record that is missing or short is replaced by its default, which is
// written back; the defaults and sizes are in one table that the loaders,
// the write-back and the tests read.

#include <cstdint>

#include "services/water_calibration.h"
#include "sonar/sonar_types.h"

class Stream;

constexpr uint32_t kSonarAlarmSettingsItem = 9;
constexpr uint32_t kWaterDistanceSettingsItem = 13;

// One stored record of the live data: its item (field 0), the size of its
// stored form and what it holds.
struct LiveDataRecordRow {
  uint32_t item;
  int32_t size;
  const char* meaning;
};

// Each record's default.
inline constexpr SonarAlarmSettings kDefaultSonarAlarms{};  // all off; 1.0, 100.0, zone 20.0..40.0 ft
inline constexpr WaterCalibration kDefaultWaterCalibration{};
inline constexpr double kDefaultWaterDistance = 0.0;

inline constexpr LiveDataRecordRow kLiveDataRecords[] = {
    {kSonarAlarmSettingsItem, 17, "sonar alarms: u8 switches (bit 0 shallow, 1 deep, 2 zone, 3 fish), f32 shallow, deep, "
                          "zone upper, zone lower (ft)"},
    {kWaterCalibrationItem, 6, "water calibration: f32 keel offset (ft), i16 speed calibration (%)"},
    {kWaterDistanceSettingsItem, 8, "water distance: f64 (speed unit x hours)"},
};

// The stored size of a record of the table (0 for another item).
constexpr int32_t LiveDataRecordSize(uint32_t item) {
  for (const LiveDataRecordRow& row : kLiveDataRecords) {
    if (row.item == item) return row.size;
  }
  return 0;
}

// Stored forms (the water calibration's in services/water_calibration.h).
Stream& operator<<(Stream& stream, const SonarAlarmSettings& settings);
Stream& operator>>(Stream& stream, SonarAlarmSettings& settings);

// Writes item 9, hands the settings to the sonar and to the live data.
void SaveSonarAlarmSettings(const SonarAlarmSettings& settings);
// Item 9 over the defaults; the defaults, written back, when it is missing
// or short, or holds a depth that is not finite or outside 0..9000 ft
// (shallow, deep) or 0..10000 ft (the zone limits).
void LoadSonarAlarmSettings(SonarAlarmSettings& out);
// Writes item 10 and hands the calibration to the live data.
void SaveWaterCalibration(const WaterCalibration& calibration);
void SaveWaterDistance(double distance);
void LoadWaterDistance(double& out);
// The menu's "Reset Water Distance".
void ResetWaterDistance();
