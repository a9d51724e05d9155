#pragma once
// The sonar's record types that other parts of the system hold copies of:
// the ping record of mail 31, the levels of mail 53 and the alarm settings.

#include <cstdint>

#include "foundation/ref_ptr.h"

// One delivered ping of a channel, as subscribers and the live data hub get it.
struct PingRecord {
  uint8_t gain_threshold = 0;  // the channel's sample level at and above which an echo counts
  uint16_t bottom_index = 0;   // upper edge of the bottom echo; 0 when no bottom, else at least 1
  uint16_t top_index = 0;      // end of the surface clutter
  float range_start = 0.0f;    // the upper depth limit (feet)
  float range_end = 0.0f;      // the lower depth limit (feet)
  uint16_t sample_count = 0;   // samples in `samples`; the two indices count in these samples
  RefPtr<uint8_t> samples;     // index 0 at the upper depth limit
  uint8_t channel_code = 0;    // 0: the 200 kHz channel, 1: the 50 kHz channel
};

// The sensitivity levels of mail 53, as the hub offers them to the panes.
struct SonarLevels {
  int16_t byCode[2][3] = {};  // [channel code][level index]; code 0 (the 200 kHz channel) first
};

// The sonar alarms (settings item 9, field 0). Depths in feet.
struct SonarAlarmSettings {
  uint8_t shallowOn = 0;        // 1: the shallow alarm
  float shallowDepth = 1.0f;    // 2
  uint8_t deepOn = 0;           // 3: the deep alarm
  float deepDepth = 100.0f;     // 4
  uint8_t zoneOn = 0;           // 5: the zone alarm switch
  float zoneUpper = 20.0f;      // 6
  float zoneLower = 40.0f;      // 7
  uint8_t fishAlarmOn = 0;      // 8: the fish alarm switch that fish detection reads
  friend bool operator==(const SonarAlarmSettings&, const SonarAlarmSettings&) = default;
};

// A channel travels as a code: 0 for channel 1 (200 kHz), 1 for channel 0
// (50 kHz). Any code but 0 counts as 1, so a stray code never gives a
// channel index outside 0..1.
inline int16_t SonarChannelOfCode(uint32_t code) { return code == 0 ? 1 : 0; }
inline uint8_t SonarCodeOfChannel(int16_t channel) { return channel == 1 ? 0 : 1; }
