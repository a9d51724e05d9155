// The sensitivity levels record: three levels and three offsets per
// channel, stored per preset as item 77 (levels of channel 0, of channel 1,
// then the offsets in the same order, 12 x 16 bits).

#include "foundation/settings_stream.h"
#include "kernel/kernel_lock.h"
#include "services/data_storage.h"
#include "sonar/sonar.h"

namespace {

constexpr int16_t kLevelMaximum = 100;

}  // namespace

uint32_t Sonar::AdjustSensitivity(const uint32_t* level_index, uint8_t channel_code, int16_t step,
                                  uint8_t* limited) {
  MutexGuard guard(mutex_);
  // The Sensitivity popup can pass a view kind of 4: the arrays hold three.
  const uint32_t j = *level_index <= 2 ? *level_index : 0;
  const int16_t ch = SonarChannelOfCode(channel_code);
  const int32_t strength = channels_[ch].noise.strength_percent;
  int16_t& offset = offsets_[ch][j];
  *limited = 0;
  int32_t floor = 0;
  if (noise_[ch].automatic_sensitivity) {
    floor = channels_[ch].noise.strength_floor > 0 ? channels_[ch].noise.strength_floor : 0;
    if (step > 0 && strength + offset < floor) offset = static_cast<int16_t>(floor - strength);
    if (step < 0 && strength + offset > kLevelMaximum) offset = static_cast<int16_t>(kLevelMaximum - strength);
  }
  int32_t applied = step;
  int32_t value = levels_[ch][j] + step;
  if (value < floor) {
    applied += floor - value;
    value = floor;
    *limited = 1;
  } else if (value > kLevelMaximum) {
    applied -= value - kLevelMaximum;
    value = kLevelMaximum;
    *limited = 1;
  }
  levels_[ch][j] = static_cast<int16_t>(value);
  offset = static_cast<int16_t>(offset + applied);
  if (!chart_.running) channels_[ch].noise.sensitivity_percent = static_cast<int16_t>(value);
  NotifyLevels();
  StoreLevels();
  return 0;
}

void Sonar::NotifyLevels() {
  SonarLevels levels;
  for (int i = 0; i < 3; ++i) {
    levels.byCode[0][i] = levels_[SonarChannelOfCode(0)][i];
    levels.byCode[1][i] = levels_[SonarChannelOfCode(1)][i];
  }
  Notify(levels_list_, [&](uint16_t key) { return RefPtr<Mail>(MakeRef<SonarLevelsMail>(key, levels)); });
}

void Sonar::StoreLevels() {
  SonarLevelsRecord record;
  for (int ch = 0; ch < kChannels; ++ch) {
    for (int i = 0; i < 3; ++i) {
      record.levels[ch][i] = levels_[ch][i];
      record.offsets[ch][i] = offsets_[ch][i];
    }
  }
  StoreSonarRecord(kLevelsLayout, active_preset_, &record);
}

// A missing or short record gives the preset's default row and a value out
// of range its default; nothing is written: the next processed ping stores
// the levels.
void Sonar::LoadPresetLevels() {
  MutexGuard guard(mutex_);
  const uint16_t preset = static_cast<uint16_t>(active_preset_);
  SonarLevelsRecord defaults;
  GetDefaultLevels(preset, &defaults);
  SonarLevelsRecord record = defaults;
  SettingsStream stream;
  if (DataStorage::ReadField(&kSonarLevelsItem, static_cast<int32_t>(preset), &stream) != 0 ||
      !ReadSonarRecord(stream, kLevelsLayout, &record)) {
    record = defaults;
  }
  CheckSonarRecord(kLevelsLayout, &record, &defaults);
  KernelLockGuard lock;
  for (int ch = 0; ch < kChannels; ++ch) {
    for (int i = 0; i < 3; ++i) {
      levels_[ch][i] = record.levels[ch][i];
      offsets_[ch][i] = record.offsets[ch][i];
    }
  }
  levels_changed_ = 1;
}
