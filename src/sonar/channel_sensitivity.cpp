/*
 * Converts a sensitivity percent to a gain threshold, and keeps levels and offsets in step so that
 * switching auto sensitivity on continues from the last manual settings.
 */
#include "sonar/channel_sensitivity.h"

#include <algorithm>

int32_t SonarGainFromPercent(int16_t, int16_t percent) {
  return kSonarGainMinimum + (kSonarGainMaximum - kSonarGainMinimum) * (100 - percent) / 100;
}

void FollowSensitivityLevels(uint8_t auto_sensitivity, const ChannelNoiseState& state, int16_t levels[3],
                             int16_t offsets[3]) {
  const int32_t strength = state.strength_percent;
  if (!auto_sensitivity) {
    offsets[0] = static_cast<int16_t>(state.sensitivity_percent - strength);
    for (int j = 1; j < 3; ++j) offsets[j] = static_cast<int16_t>(levels[j] - strength);
    return;
  }
  levels[0] = state.sensitivity_percent;
  for (int j = 1; j < 3; ++j) {
    const int32_t level = std::min(offsets[j] + strength, int32_t{100});
    // Offset -10 at strength 60 gives level 50; the floor is applied last, so it wins over the
    // cap.
    levels[j] = static_cast<int16_t>(std::max(level, int32_t{state.strength_floor}));
  }
}
