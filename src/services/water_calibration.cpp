// The water calibration's stored form and loader, apart from the live data
// so that the sonar reads the keel offset without it; saving is the live
// data's (services/live_data_settings.h).

#include "services/water_calibration.h"

#include <cmath>

#include "foundation/settings_stream.h"
#include "services/data_storage.h"
#include "services/live_data_settings.h"

Stream& operator<<(Stream& stream, const WaterCalibration& calibration) {
  return stream.WriteF32(calibration.keel_offset).WriteU16(static_cast<uint16_t>(calibration.speed_calibration));
}

Stream& operator>>(Stream& stream, WaterCalibration& calibration) {
  uint16_t percent = 0;
  stream.ReadF32(calibration.keel_offset).ReadU16(percent);
  calibration.speed_calibration = static_cast<int16_t>(percent);
  return stream;
}

void LoadWaterCalibration(WaterCalibration* out) {
  *out = kDefaultWaterCalibration;
  SettingsStream stream;
  WaterCalibration stored;
  bool whole = DataStorage::ReadField(&kWaterCalibrationItem, 0, &stream) == 0 &&
               stream.BytesLeftToRead() >= LiveDataRecordSize(kWaterCalibrationItem);
  if (whole) {
    stream >> stored;
    whole = !stream.Failed();
  }
  // A keel offset that is not a number would enter every depth and chart
  // scale: it reads as none, written back.
  if (whole && std::isfinite(stored.keel_offset)) {
    *out = stored;
    return;
  }
  if (whole) {
    stored.keel_offset = 0.0f;
    *out = stored;
  }
  SettingsStream back;
  back << *out;
  DataStorage::WriteField(&kWaterCalibrationItem, 0, &back);
}
