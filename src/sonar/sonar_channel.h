#pragma once
// The state record and the ping counters of one sonar channel, which the
// `Sonar` object keeps per channel and the ping processing works on.

#include <cstdint>

#include "sonar/channel_sensitivity.h"
#include "sonar/ping_params.h"

// The per-channel state record: the ping parameters (pulse A "BLen", pulse B
// "RcvInt", history depth "CCor", range step value "NoiseWindowLength",
// range end "DigitalLL", depth step index) and what the processing and the
// noise analysis keep; the diagnostic names of "Show Parameters" in the
// comments.
struct SonarChannelState : PingParams {
  ChannelNoiseState noise;        // gain threshold, classes, strength, sensitivity, noise figures
  float last_depth = 0.0f;        // feet
  uint8_t bottom_found = 0;
  int16_t level = 100;            // upper bound of the sensitivity used for the gain
  uint32_t colour_count = 0;      // TV: samples at or above the colour count threshold in the last column
};

// Per channel: the counters of the ping road.
struct SonarChannelCounters {
  uint16_t skip = 0;            // chart-speed skip counter
  uint32_t pings_drawn = 0;     // the ping number of fish detection
  uint32_t pings_received = 0;
  uint32_t restart_mark = 0;    // the channel restarts while pings received <= it
};
