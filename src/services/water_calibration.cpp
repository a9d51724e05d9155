#include "services/water_calibration.h"

#include "foundation/settings_stream.h"
#include "services/data_storage.h"

void LoadWaterCalibration(WaterCalibration* out) {
  *out = WaterCalibration();
  SettingsStream stream;
  if (DataStorage::ReadField(&kWaterCalibrationItem, 0, &stream) == 0) {
    WaterCalibration read;
    uint16_t speed = 0;
    stream.ReadF32(read.keel_offset).ReadU16(speed);
    read.speed_calibration = static_cast<int16_t>(speed);
    if (!stream.Failed()) {
      *out = read;
      return;
    }
  }
  SettingsStream back;
  back.WriteF32(out->keel_offset).WriteU16(static_cast<uint16_t>(out->speed_calibration));
  DataStorage::WriteField(&kWaterCalibrationItem, 0, &back);
}
