#pragma once
// A ring of timed samples of three series (the temperature history that the
// temperature graph draws: water temperature, temperature 2, temperature 3).
// A sample is taken at most once per interval; a full ring drops its oldest.
//
// `AddSample` is called by the live data's owner with the EventGenerator
// mutex held; `CopyLast` and `Resize` take that mutex themselves.

#include <cstdint>

#include "foundation/ref_ptr.h"

class HistoryBuffer {
 public:
  // The stored value of a sample that was not valid.
  static constexpr float kMissing = -10000.0f;
  // The ring's indices are u16; one slot stays free.
  static constexpr uint32_t kMaxCapacity = 0xFFFE;

  // Holds (minutes x 60) / (interval_ms x 0.001) samples, truncated; nothing
  // for 0 minutes or a 0 ms interval.
  HistoryBuffer(uint32_t minutes, uint32_t interval_ms);

  // Stores the three values (kMissing for one not valid) when the ring is
  // empty or more than the interval has passed since the last stored
  // sample. Allocates nothing.
  void AddSample(float a, bool a_valid, float b, bool b_valid, float c, bool c_valid);

  // The newest min(n, held) samples into a, b, c, oldest first; returns how
  // many. Each array must take min(n, capacity) values.
  uint32_t CopyLast(uint32_t n, float* a, float* b, float* c);

  // Fits the ring to `samples` samples over `minutes` minutes (the interval
  // becomes minutes x 60000 / samples ms, truncated) and carries the samples
  // that cover the new span over at the new interval. Nothing when minutes
  // and interval are unchanged, or for 0 minutes or 0 samples.
  void Resize(uint32_t minutes, uint32_t samples);

  uint32_t GetIntervalMs() const { return interval_ms_; }
  uint32_t GetMinutes() const { return minutes_; }
  uint32_t Capacity() const { return capacity_; }
  // The samples that `minutes` minutes take at the interval; 0 for a 0 ms
  // interval.
  uint32_t SamplesFor(uint32_t minutes) const;
  // `CopyLast` of the samples of the last `minutes` minutes.
  uint32_t CopyMinutes(uint32_t minutes, float* a, float* b, float* c);

 private:
  struct Series {
    RefPtr<float> a, b, c;
  };
  static Series MakeSeries(uint32_t capacity);
  uint32_t CopyLastLocked(uint32_t n, float* a, float* b, float* c) const;
  uint16_t Wrap(uint32_t index) const { return static_cast<uint16_t>(index > capacity_ ? 0 : index); }

  uint16_t oldest_ = 0;
  uint16_t next_ = 0;  // oldest == next: empty
  Series series_;
  uint32_t interval_ms_ = 0;
  uint32_t minutes_ = 0;
  uint32_t capacity_ = 0;
  uint32_t last_stored_ms_ = 0;
};
