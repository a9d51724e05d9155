#include "sonar/column_history.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "foundation/rounding.h"

namespace {

// Per clarity mode 1..3: the share of the background taken near the surface,
// the share at the clutter end, and the offset taken besides.
struct ClarityParameters {
  int32_t run_length;  // samples below the level that end the clutter
  float start;
  float end;
  int32_t offset;
};
constexpr ClarityParameters kClarityParameters[4] = {
    {0, 0.0f, 0.0f, 0}, {20, 0.0f, 0.8f, 1}, {40, 0.4f, 0.9f, 7}, {60, 0.7f, 1.0f, 14}};

}  // namespace

ColumnHistory::ColumnHistory() {
  std::memset(slots_, 0xFF, sizeof(slots_));
  std::fill(std::begin(background_), std::end(background_), 8);
}

void ColumnHistory::SetRanges(float scale, float upper, float lower, int32_t mode) {
  fresh_ = 1;
  clarity_fresh_ = 1;
  mode_ = std::clamp(mode, 0, 3);
  scale_ = scale;
  upper_ = upper;
  lower_ = lower;
}

void ColumnHistory::MinFilter(uint8_t* samples, int32_t n, int32_t depth) {
  n = std::clamp(n, 0, kSamples);
  if (fresh_) {
    std::memset(slots_, 0xFF, sizeof(slots_));
    fresh_ = 0;
  }
  index_ = static_cast<int16_t>((index_ + 3) % kSlots);
  std::memcpy(slots_[index_], samples, static_cast<size_t>(n));
  depth = std::min(depth, kSlots - 1);
  for (int32_t d = 1; d <= depth; ++d) {
    const uint8_t* earlier = slots_[(index_ + d) % kSlots];
    for (int32_t i = 0; i < n; ++i) samples[i] = std::min(samples[i], earlier[i]);
  }
}

void ColumnHistory::SurfaceClarity(uint8_t* samples, int32_t level, int32_t limit) {
  if (mode_ == 0) {
    clarity_fresh_ = 1;
    return;
  }
  if (clarity_fresh_) {
    for (int32_t i = 0; i < kSamples; ++i) background_[i] = 16 * samples[i] + 8;
  }
  const ClarityParameters& p = kClarityParameters[mode_];

  // The clutter ends where a run of water samples begins.
  const int32_t scan_limit = (limit < 2 || limit > kSamples) ? kSamples : limit;
  int32_t clutter_end = limit;
  int32_t run = 0;
  for (int32_t i = 0; i < scan_limit; ++i) {
    run = samples[i] < level ? run + 1 : 0;
    if (run >= p.run_length) {
      clutter_end = i - p.run_length;
      break;
    }
  }
  if (clarity_fresh_) {
    clutter_end_.Reset(clutter_end);
  } else {
    clutter_end_.Add(clutter_end);
  }
  const int32_t mean = std::min(clutter_end_.Mean(), kSamples);
  clarity_fresh_ = 0;

  // Through the clutter the share of the background taken grows from the
  // start factor towards the end factor.
  float k = p.start;
  int32_t i = upper_ == 0.0f ? 4 : 0;
  if (mean > 0) {
    const float dk = (p.end - p.start) / static_cast<float>(mean);
    while (i < mean) {
      UpdateBackground(i, samples);
      const int32_t y = samples[i] - (RoundFloatToInt(k * static_cast<float>(background_[i] >> 4)) + p.offset);
      k += dk;
      if (k >= 1.0f) break;
      samples[i] = static_cast<uint8_t>(std::max(y, 0));
      ++i;
    }
  }
  // Below it the share fades away, then the offset.
  int32_t offset8 = p.offset * 8;
  while (i < kSamples) {
    UpdateBackground(i, samples);
    const int32_t y = samples[i] - (RoundFloatToInt(k * static_cast<float>(background_[i] >> 4)) + offset8 / 8);
    if (k > 0.0f) {
      k -= 0.02f;
    } else if (offset8 <= 0) {
      break;
    } else {
      --offset8;
    }
    samples[i] = static_cast<uint8_t>(std::max(y, 0));
    ++i;
  }
  for (; i < scan_limit; ++i) UpdateBackground(i, samples);
  for (; i < kSamples; ++i) background_[i] = 8;
}
