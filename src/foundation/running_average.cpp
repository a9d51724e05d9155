/*
 * Keeps the latest samples in a ring together with their 64-bit sum, so a mean needs no pass over
 * the samples. A negative index marks the empty state: the next Add fills the whole ring, and
 * Reset goes through that same path. Without a ring (heap exhausted), Add leaves the sum as it
 * was.
 */
#include "foundation/running_average.h"

#include <algorithm>
#include <cmath>

// Members are initialised in declaration order, so length_ is already raised to at least 1 when it
// sizes the ring.
RunningAverage::RunningAverage(int length, float scale)
    : scale_(scale), length_(std::max(length, 1)), ring_(MakeRefArray<int32_t>(static_cast<uint32_t>(length_))) {}

RunningAverage::RunningAverage(const RunningAverage& other)
    : scale_(other.scale_),
      index_(other.index_),
      length_(other.length_),
      sum_(other.sum_),
      ring_(MakeRefArray<int32_t>(static_cast<uint32_t>(other.length_))) {
  if (ring_ && other.ring_) std::copy_n(other.ring_.get(), length_, ring_.get());
}

RunningAverage& RunningAverage::operator=(const RunningAverage& other) {
  if (this == &other || length_ != other.length_ || scale_ != other.scale_) return *this;
  if (!ring_ || !other.ring_) return *this;
  std::copy_n(other.ring_.get(), length_, ring_.get());
  index_ = other.index_;
  sum_ = other.sum_;
  return *this;
}

void RunningAverage::Add(int32_t value) {
  if (!ring_) return;
  if (index_ < 0) {
    std::fill_n(ring_.get(), length_, value);
    sum_ = int64_t{length_} * value;
    index_ = 0;
    return;
  }
  // Replaces the oldest sample in the sum: a ring of 4, 4, 4 that gets 10 has the sum 18 and the
  // mean 6.
  sum_ += int64_t{value} - ring_[index_];
  ring_[index_] = value;
  index_ = index_ + 1 == length_ ? 0 : index_ + 1;
}

int32_t RunningAverage::Mean() const { return static_cast<int32_t>(sum_ / length_); }

void RunningAverage::Reset(int32_t value) {
  index_ = -1;
  Add(value);
}

int32_t RunningAverage::Scale(float value) const {
  double scaled = std::trunc(static_cast<double>(value) * scale_);
  if (std::isnan(scaled)) return 0;
  // The clamp comes before the cast because converting an out-of-range double is undefined.
  return static_cast<int32_t>(std::clamp(scaled, double{INT32_MIN}, double{INT32_MAX}));
}
