#pragma once
// A moving average over the last `length` integer samples. The first sample
// (or a reset) fills the whole ring, so the mean is meaningful at once.
// Values given as floats are scaled by `scale` (default 100) to integers.
// Belongs to its owner; not locked.

#include <cstdint>

#include "foundation/ref_ptr.h"

class RunningAverage {
 public:
  static constexpr int32_t kDefaultLength = 10;
  static constexpr float kDefaultScale = 100.0f;

  RunningAverage() : RunningAverage(kDefaultLength, kDefaultScale) {}
  // A length below 1 is taken as 1 (a mean over no samples has no value).
  RunningAverage(int length, float scale);
  RunningAverage(const RunningAverage& other);
  // Copies the samples only between averages of equal length and scale;
  // otherwise the target stays as it was.
  RunningAverage& operator=(const RunningAverage& other);

  void Add(int32_t value);
  // sum / length, truncated toward zero.
  int32_t Mean() const;
  float ScaledMean() const { return static_cast<float>(Mean()) / scale_; }
  // Every sample becomes value.
  void Reset(int32_t value);
  // Add and Reset of value x scale (integer part).
  void AddScaled(float value) { Add(Scale(value)); }
  void ResetScaled(float value) { Reset(Scale(value)); }

  bool IsEmpty() const { return index_ < 0; }
  int32_t Length() const { return length_; }
  float ScaleFactor() const { return scale_; }

 private:
  int32_t Scale(float value) const;

  float scale_;
  int32_t index_ = -1;  // next sample to replace; -1 while empty
  int32_t length_;
  int64_t sum_ = 0;
  RefPtr<int32_t> ring_;
};
