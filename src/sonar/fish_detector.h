#pragma once
// Fish detection of one sonar channel: between the end of the surface
// clutter and the upper edge of the bottom, echo runs that recur in nearby
// samples on consecutive pings are followed as targets; a target that ends
// after at least five pings with enough energy is a fish of one of four size
// classes. A fish can sound the fish alarm and is kept, with its depth and
// ping number, in a history ring from which the chart draws fish symbols.
// Belongs to the Sonar object; not locked.

#include <cstdint>

struct FishSymbolSize {
  uint16_t width;
  uint16_t height;
};

struct FishTarget {
  uint8_t seen = 0;        // seen in this ping
  int16_t top = 0;         // first raw sample of its last run
  int16_t bottom = 0;      // one past the last sample of its last run
  int16_t pings = 0;
  uint32_t energy = 0;     // sum of the samples' excess over the threshold
  int16_t shallowest = 0;
};

struct FishRecord {
  uint32_t ping = 0;       // ping number (the channel's pings drawn)
  float depth = 0.0f;      // feet below the upper limit
  uint32_t size_class = 0; // 0..3
  uint8_t drawn = 0;
};

class FishDetector {
 public:
  static constexpr int32_t kMaxTargets = 30;
  static constexpr int32_t kHistorySize = 300;
  static constexpr uint16_t kNotFound = 0xFFFF;
  static constexpr int32_t kInitialThreshold = 250;
  static constexpr int32_t kSymbolSizes = 6;

  // Raises an alarm of a kind (3: small fish, 4: medium, 5: large).
  using AlarmRaiser = void (*)(uint32_t kind);

  FishDetector();

  // The sizes of the six fish symbols, smallest first.
  void SetSymbolSizes(const FishSymbolSize sizes[kSymbolSizes]);
  const FishSymbolSize& SymbolSize(int32_t index) const { return symbol_sizes_[index % kSymbolSizes]; }

  // Where the fish alarm goes; none (the default) raises nothing.
  void SetAlarmRaiser(AlarmRaiser raiser) { raise_alarm_ = raiser; }

  // New scales (feet per raw sample), limits and depth-label switch. Stored
  // fish keep their depth relative to the new upper limit; the targets are
  // dropped and the threshold starts again at 250.
  void SetRanges(float scale, float upper, float keel_offset, uint8_t depth_labels);

  // Searches raw samples [start, end) (kept within 0..1920) of one ping.
  // Fish that ended in it sound the fish alarm when fish_alarm is set and
  // enter the history when store_fish is set.
  void Detect(const uint8_t* samples, uint8_t gain_threshold, int32_t start, int32_t end, uint32_t ping,
              uint8_t store_fish, uint8_t fish_alarm);

  // Ring index of the oldest stored fish whose ping number is at least ping;
  // kNotFound when none. Ping numbers are taken to rise through the ring.
  uint16_t FindSince(uint32_t ping) const;
  // Forgets every stored fish from a ping before the given one.
  void DropBefore(uint32_t ping);

  // The history ring: stored fish lie after the tail up to the head, so
  // head = tail means empty.
  const FishRecord& History(int32_t index) const { return history_[index % kHistorySize]; }
  FishRecord& History(int32_t index) { return history_[index % kHistorySize]; }
  int16_t Head() const { return head_; }
  int16_t Tail() const { return tail_; }
  int32_t StoredCount() const { return (head_ - tail_ + kHistorySize) % kHistorySize; }

  int32_t TargetCount() const { return target_count_; }
  const FishTarget& Target(int32_t index) const { return targets_[index % kMaxTargets]; }
  int32_t Threshold() const { return threshold_; }
  float SampleScale() const { return scale_; }
  float UpperLimit() const { return upper_; }
  float KeelOffset() const { return keel_offset_; }
  uint8_t DepthLabels() const { return depth_labels_; }

 private:
  void FollowRun(int32_t run_start, int32_t run_end, uint32_t energy, int32_t start, int32_t end);
  void RemoveTarget(int32_t index);
  void EndTarget(const FishTarget& target, uint32_t ping, uint8_t store_fish, uint8_t fish_alarm);

  FishSymbolSize symbol_sizes_[kSymbolSizes];
  FishTarget targets_[kMaxTargets];
  int32_t target_count_ = 0;
  FishRecord history_[kHistorySize];
  int16_t head_ = 0;
  int16_t tail_ = 0;
  float scale_ = 0.0f;
  float upper_ = 0.0f;
  float keel_offset_ = 0.0f;
  uint8_t depth_labels_ = 0;
  int32_t threshold_ = kInitialThreshold;
  AlarmRaiser raise_alarm_ = nullptr;
};
