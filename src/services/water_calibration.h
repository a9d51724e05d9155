#pragma once
// The water calibration record (settings item 10, field 0): the keel offset
// that depths are reported with and the speed calibration. Stored as f32
// keel offset, u16 speed calibration (6 bytes).

#include <cstdint>

class Stream;

constexpr uint32_t kWaterCalibrationItem = 10;

struct WaterCalibration {
  float keel_offset = 0.0f;         // feet
  int16_t speed_calibration = 0;   // percent, added to 100
  friend bool operator==(const WaterCalibration&, const WaterCalibration&) = default;
};

Stream& operator<<(Stream& stream, const WaterCalibration& calibration);
Stream& operator>>(Stream& stream, WaterCalibration& calibration);

// The stored record over zeros; a missing or short one is written back, as
// is a keel offset that is not finite (read as 0).
// Saving goes through the live data (SaveWaterCalibration).
void LoadWaterCalibration(WaterCalibration* out);
