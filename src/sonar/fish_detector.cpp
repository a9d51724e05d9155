#include "sonar/fish_detector.h"

#include <algorithm>

namespace {

constexpr int32_t kRawSamples = 1920;
// A run continues a target whose last run lies within this many samples.
constexpr int32_t kMatchDistance = 5;
constexpr int32_t kFishPings = 5;
constexpr uint32_t kFishEnergy = 800;

// The symbol sizes until the chart store hands over its images'.
constexpr FishSymbolSize kDefaultSymbolSizes[FishDetector::kSymbolSizes] = {
    {11, 7}, {15, 9}, {21, 13}, {29, 17}, {35, 21}, {43, 25}};

uint32_t SizeClass(uint32_t energy) {
  if (energy <= 1600) return 0;
  if (energy <= 6400) return 1;
  if (energy <= 12800) return 2;
  return 3;
}

// Alarm kinds of the four size classes.
constexpr uint32_t kFishAlarmKinds[4] = {3, 3, 4, 5};

}  // namespace

FishDetector::FishDetector() { SetSymbolSizes(kDefaultSymbolSizes); }

void FishDetector::SetSymbolSizes(const FishSymbolSize sizes[kSymbolSizes]) {
  std::copy_n(sizes, kSymbolSizes, symbol_sizes_);
}

void FishDetector::SetRanges(float scale, float upper, float keel_offset, uint8_t depth_labels) {
  const float delta = upper - upper_;
  if (delta != 0.0f) {
    for (int32_t i = head_; i != tail_; i = (i + kHistorySize - 1) % kHistorySize) history_[i].depth -= delta;
  }
  scale_ = scale;
  upper_ = upper;
  keel_offset_ = keel_offset;
  depth_labels_ = depth_labels;
  target_count_ = 0;
  for (FishTarget& target : targets_) target.seen = 0;
  threshold_ = kInitialThreshold;
}

void FishDetector::Detect(const uint8_t* samples, uint8_t gain_threshold, int32_t start, int32_t end, uint32_t ping,
                          uint8_t store_fish, uint8_t fish_alarm) {
  start = std::clamp(start, 0, kRawSamples);
  end = std::clamp(end, 0, kRawSamples);
  const int32_t t = threshold_;
  for (int32_t i = start; i < end;) {
    if (samples[i] <= t) {
      ++i;
      continue;
    }
    int32_t j = i;
    uint32_t energy = 0;
    while (j < end && samples[j] > t) energy += static_cast<uint32_t>(samples[j++] - t);
    FollowRun(i, j, energy, start, end);
    i = j + 1;
  }
  threshold_ = std::clamp(gain_threshold + target_count_, 15, 254);

  for (int32_t k = 0; k < target_count_;) {
    if (targets_[k].seen) {
      targets_[k++].seen = 0;
      continue;
    }
    EndTarget(targets_[k], ping, store_fish, fish_alarm);
    RemoveTarget(k);  // the last target moves to k and is looked at next
  }
}

// A run [run_start, run_end) continues the first target near it, or starts
// one. A run touching the searched span's ends may be cut, so it ends its
// target instead.
void FishDetector::FollowRun(int32_t run_start, int32_t run_end, uint32_t energy, int32_t start, int32_t end) {
  for (int32_t k = 0; k < target_count_; ++k) {
    FishTarget& target = targets_[k];
    const bool near = (target.top >= run_start - kMatchDistance && target.top < run_end + kMatchDistance) ||
                      (target.bottom >= run_start - kMatchDistance && target.bottom < run_end + kMatchDistance);
    if (!near) continue;
    if (run_start > start && run_end < end) {
      target.energy += energy;
      ++target.pings;
      target.seen = 1;
      target.top = static_cast<int16_t>(run_start);
      target.bottom = static_cast<int16_t>(run_end);
      target.shallowest = static_cast<int16_t>(std::min<int32_t>(target.shallowest, run_start));
    } else {
      RemoveTarget(k);
    }
    return;
  }
  if (target_count_ >= kMaxTargets) return;
  FishTarget& target = targets_[target_count_++];
  target.seen = 1;
  target.energy = energy;
  target.shallowest = static_cast<int16_t>(run_start);
  target.pings = 1;
  target.top = static_cast<int16_t>(run_start);
  target.bottom = static_cast<int16_t>(run_end);
}

void FishDetector::RemoveTarget(int32_t index) { targets_[index] = targets_[--target_count_]; }

void FishDetector::EndTarget(const FishTarget& target, uint32_t ping, uint8_t store_fish, uint8_t fish_alarm) {
  if (target.energy < kFishEnergy || target.pings < kFishPings) return;
  const uint32_t size_class = SizeClass(target.energy);
  if (fish_alarm && raise_alarm_) raise_alarm_(kFishAlarmKinds[size_class]);
  if (!store_fish) return;
  head_ = static_cast<int16_t>((head_ + 1) % kHistorySize);
  if (head_ == tail_) tail_ = static_cast<int16_t>((tail_ + 1) % kHistorySize);
  history_[head_] = {ping, static_cast<float>(target.shallowest) * scale_, size_class, 0};
}

uint16_t FishDetector::FindSince(uint32_t ping) const {
  // Binary search over the stored fish, oldest (position 0) to newest.
  int32_t low = 0;
  int32_t high = StoredCount();
  while (low < high) {
    const int32_t middle = (low + high) / 2;
    if (history_[(tail_ + 1 + middle) % kHistorySize].ping < ping) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  if (low == StoredCount()) return kNotFound;
  return static_cast<uint16_t>((tail_ + 1 + low) % kHistorySize);
}

void FishDetector::DropBefore(uint32_t ping) {
  const uint16_t first_kept = FindSince(ping);
  // The tail is the free slot before the oldest stored fish.
  tail_ = first_kept == kNotFound ? head_ : static_cast<int16_t>((first_kept + kHistorySize - 1) % kHistorySize);
}
