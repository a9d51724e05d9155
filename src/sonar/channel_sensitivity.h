#pragma once
// The sensitivity side of a sonar channel: the gain limits, the gain
// threshold for a sensitivity percent, the channel values that the per-tick
// noise analysis reads and sets, and the per-tick bookkeeping of the three
// sensitivity levels against the measured echo strength.

#include <cstdint>

#include "foundation/running_average.h"

// Gain limits (sample levels) of both channels.
constexpr int32_t kSonarGainMinimum = 3;
constexpr int32_t kSonarGainMaximum = 200;
// The analysis divides by the width of the gain range counted inclusively.
constexpr int32_t kSonarGainWidth = kSonarGainMaximum - kSonarGainMinimum + 1;

// The gain threshold (sample level) for a sensitivity percent of either
// channel: 100 % gives 3, 0 % gives 200; integer arithmetic truncating toward
// zero over maximum - minimum (so 60 % gives 81). Takes no lock.
int32_t SonarGainFromPercent(int16_t channel, int16_t percent);

// The values of one channel's state that the noise analysis reads and sets;
// the diagnostic names of "Show Parameters" in the comments.
struct ChannelNoiseState {
  uint8_t gain_threshold = 0;          // ChartLine: echoes at and above it count
  uint32_t noise_class = 0;            // NoiseDisc, 0..5
  uint32_t transmit_profile = 0;       // ChartDisc, 0..5: column of the pulse table
  int16_t strength_percent = 100;      // RS: measured echo strength
  int16_t strength_floor = 0;
  int16_t sensitivity_percent = 100;
  int16_t colour_count_threshold = 0;  // POS: a sample level
  RunningAverage noise_average{10, 100.0f};  // NoiseAverage: means of the noise line
  uint8_t noise_peak = 0;                    // MaxNoiseValue
};

// What the noise analysis takes besides the tracker and the channel state.
struct NoiseAnalysisInput {
  const uint8_t* noise_line = nullptr;  // kNoiseLineSamples samples
  int16_t level0 = 100;                 // sensitivity level 0 of the channel
  uint8_t auto_sensitivity = 0;
  int16_t offset0 = 0;                  // SB: offset 0 of the channel
  int32_t noise_rejection = 0;          // 0..3
  uint8_t features_auto = 0;            // automatic depth range (features byte 0)
  uint8_t debug_manual = 0;             // the debug page's manual byte: the profile stays
  uint32_t colour_count = 0;            // samples at or above POS in the last column
  int16_t channel_level = 100;          // upper bound of the sensitivity used for the gain
};

constexpr int32_t kNoiseLineSamples = 200;

// Per-tick bookkeeping of one channel's levels and offsets (three each).
// Without auto sensitivity the offsets follow the levels: offset 0 =
// sensitivity percent - strength, offset j = level j - strength. With it the
// levels follow the strength: level 0 = sensitivity percent, level j =
// offset j + strength, at most 100 and at least the strength floor.
void FollowSensitivityLevels(uint8_t auto_sensitivity, const ChannelNoiseState& state, int16_t levels[3],
                             int16_t offsets[3]);
