#pragma once
// The history of a channel's processed pings that the two column filters
// work from. The temporal minimum filter keeps the last four pings and lets
// an echo through only where the previous pings (the history depth) had it
// too, so a one-ping speck of noise goes. Surface clarity keeps a slowly
// following background per sample (16 times the averaged sample) and takes a
// share of it away from every sample, most near the surface and fading
// towards the bottom, so the surface clutter thins out. Each channel has two
// stores: the column's and the noise line's. Belongs to the Sonar object;
// not locked.

#include <cstdint>

#include "foundation/running_average.h"

class ColumnHistory {
 public:
  static constexpr int32_t kSlots = 4;
  static constexpr int32_t kSamples = 1920;
  static constexpr int32_t kClutterAverageLength = 20;

  ColumnHistory();

  // New ranges and clarity mode (0..3, kept within); both filters start again.
  void SetRanges(float scale, float upper, float lower, int32_t mode);

  // Keeps the n samples (at most 1920) as the newest ping and lowers each to
  // the minimum of it in the previous depth pings; a depth above 3 acts as 3.
  void MinFilter(uint8_t* samples, int32_t n, int32_t depth);

  // Thins the surface clutter of a 1920-sample ping in the store's clarity
  // mode: samples below level are water; limit is the bottom's sample index
  // (1920 when none; below 2 or above 1920 the whole ping is searched).
  void SurfaceClarity(uint8_t* samples, int32_t level, int32_t limit);

  int32_t ClarityMode() const { return mode_; }
  bool IsFresh() const { return fresh_ != 0; }
  bool IsClarityFresh() const { return clarity_fresh_ != 0; }
  int32_t SlotIndex() const { return index_; }
  const int32_t* Background() const { return background_; }
  // The mean clutter end (raw samples) of the last surface clarity pass.
  int32_t ClutterEnd() const { return clutter_end_.Mean(); }
  float SampleScale() const { return scale_; }
  float UpperLimit() const { return upper_; }
  float LowerLimit() const { return lower_; }

 private:
  void UpdateBackground(int32_t i, const uint8_t* samples) {
    background_[i] += samples[i] - background_[i] / 16;
  }

  uint8_t slots_[kSlots][kSamples];
  uint8_t fresh_ = 1;
  int16_t index_ = 0;
  int32_t mode_ = 0;
  uint8_t clarity_fresh_ = 1;
  int32_t background_[kSamples];
  RunningAverage clutter_end_{kClutterAverageLength, 1.0f};
  float lower_ = 0.0f;
  float upper_ = 0.0f;
  float scale_ = 0.0f;
};
