/*
 * Keeps the newest samples of three parallel series in rings that share one pair of indices.
 * AddSample writes at next_ and pushes oldest_ on when the ring is full; the copy methods read
 * back between these indices, oldest sample first. Resize builds new arrays aside, fills them from
 * such a copy and only then puts them in place.
 */
#include "services/history_buffer.h"

#include <algorithm>

#include "kernel/clock.h"
#include "kernel/mutex.h"
#include "services/event_generator.h"

namespace {

constexpr double kSecondsPerMs = 0.001;

// (minutes x 60) / (interval x 0.001), truncated, at most a ring's
// capacity; 0 for a 0 ms interval.
uint32_t SampleCount(uint32_t minutes, uint32_t interval_ms) {
  if (interval_ms == 0) return 0;
  double count = minutes * 60.0 / (interval_ms * kSecondsPerMs);
  // Compared as a double before the cast, since a large count would not fit uint32_t. 1 minute at
  // 7000 ms is 60 / 7 = 8.57, so 8 samples.
  return count >= HistoryBuffer::kMaxCapacity ? HistoryBuffer::kMaxCapacity : static_cast<uint32_t>(count);
}

}  // namespace

HistoryBuffer::HistoryBuffer(uint32_t minutes, uint32_t interval_ms)
    : interval_ms_(interval_ms), minutes_(minutes) {
  uint32_t capacity = SampleCount(minutes, interval_ms);
  series_ = MakeSeries(capacity);
  // A heap that cannot hold the ring leaves it holding nothing.
  capacity_ = series_.a ? capacity : 0;
}

HistoryBuffer::Series HistoryBuffer::MakeSeries(uint32_t capacity) {
  Series series{MakeRefArray<float>(capacity + 1), MakeRefArray<float>(capacity + 1),
                MakeRefArray<float>(capacity + 1)};
  // All three arrays or none, so callers need to test only a.
  if (!series.a || !series.b || !series.c) return Series();
  return series;
}

void HistoryBuffer::AddSample(float a, bool a_valid, float b, bool b_valid, float c, bool c_valid) {
  if (capacity_ == 0) return;
  uint32_t now = SystemClock().NowMs();
  // Unsigned subtraction stays right when the millisecond clock wraps: 5 - 0xFFFFFFFB is 10. At an
  // interval of 1000 ms a sample 1000 ms after the last is dropped, one after 1001 ms is stored.
  if (now - last_stored_ms_ <= interval_ms_ && oldest_ != next_) return;
  series_.a[next_] = a_valid ? a : kMissing;
  series_.b[next_] = b_valid ? b : kMissing;
  series_.c[next_] = c_valid ? c : kMissing;
  next_ = Wrap(next_ + 1u);
  // Capacity 3 means slots 0 to 3. From oldest 0 and next 3, the write to slot 3 wraps next to 0,
  // so oldest moves to 1 and slots 1 to 3 remain.
  if (next_ == oldest_) oldest_ = Wrap(oldest_ + 1u);
  last_stored_ms_ = now;
}

uint32_t HistoryBuffer::CopyLast(uint32_t n, float* a, float* b, float* c) {
  MutexGuard guard(EventGenerator::Instance().TheMutex());
  return CopyLastLocked(n, a, b, c);
}

uint32_t HistoryBuffer::CopyLastLocked(uint32_t n, float* a, float* b, float* c) const {
  int32_t wanted = static_cast<int32_t>(std::min(n, capacity_));
  int32_t count = next_ - oldest_;
  int32_t start = oldest_;
  // A negative count means the ring has wrapped, and then it is full.
  if (count < 0 || count > wanted) {
    // Counts back from next_. With capacity 3, oldest 1, next 0 and 2 wanted, start is -2 + 4 = 2,
    // and slots 2 and 3 are copied.
    start = next_ - wanted;
    if (start < 0) start += static_cast<int32_t>(capacity_) + 1;
    count = wanted;
  }
  for (int32_t i = 0, slot = start; i < count; ++i, slot = Wrap(slot + 1u)) {
    a[i] = series_.a[slot];
    b[i] = series_.b[slot];
    c[i] = series_.c[slot];
  }
  return static_cast<uint32_t>(count);
}

void HistoryBuffer::Resize(uint32_t minutes, uint32_t samples) {
  if (minutes == 0 || samples == 0) return;
  samples = std::min(samples, kMaxCapacity);
  double new_interval_s = minutes * 60.0 / samples;
  uint32_t new_interval_ms = static_cast<uint32_t>(new_interval_s * 1000.0);
  if (minutes == minutes_ && new_interval_ms == interval_ms_) return;

  MutexGuard guard(EventGenerator::Instance().TheMutex());
  // The old samples that cover the new span, oldest first.
  uint32_t covering = SampleCount(minutes, interval_ms_);
  Series resized = MakeSeries(samples);
  Series copied = MakeSeries(covering);
  // The ring is still untouched here, so a failed allocation leaves the old samples and settings
  // in use.
  if (!resized.a || !copied.a) return;
  uint32_t count = CopyLastLocked(covering, copied.a.get(), copied.b.get(), copied.c.get());
  // The part of the new ring that the copied samples cover: 600 samples at 1000 ms are half of 20
  // minutes, so they fill 200 of 400 slots. With no old samples fill is 0 and the loop, with its
  // count - 1, does not run.
  uint32_t fill = static_cast<uint32_t>(static_cast<double>(interval_ms_) * count / (minutes * 60000.0) * samples);
  fill = std::min(fill, samples);
  float step = static_cast<float>(covering) / static_cast<float>(samples);
  // The running position is summed in single precision and may come to one
  // past the last copied sample.
  float position = 0.0f;
  for (uint32_t i = 0; i < fill; ++i, position += step) {
    uint32_t from = std::min(static_cast<uint32_t>(position), count - 1);
    resized.a[i] = copied.a[from];
    resized.b[i] = copied.b[from];
    resized.c[i] = copied.c[from];
  }
  oldest_ = 0;
  next_ = static_cast<uint16_t>(fill);
  series_ = resized;
  minutes_ = minutes;
  interval_ms_ = new_interval_ms;
  capacity_ = samples;
}

uint32_t HistoryBuffer::SamplesFor(uint32_t minutes) const { return SampleCount(minutes, interval_ms_); }

// Each array must take SamplesFor(minutes) values, or the capacity if that is smaller.
uint32_t HistoryBuffer::CopyMinutes(uint32_t minutes, float* a, float* b, float* c) {
  return CopyLast(SamplesFor(minutes), a, b, c);
}
