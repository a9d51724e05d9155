/*
 * Checks a ring of samples in three parallel series that covers a span of minutes at a fixed
 * interval. The fixture puts a manual clock in place, since the buffer decides by elapsed time
 * whether to keep a sample. Ramps of rising numbers go in and the newest ones are copied out
 * oldest first, so the values themselves show which samples were kept, dropped or resampled. Heap
 * use is compared where no new arrays may be made.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "foundation/heap.h"
#include "kernel/clock.h"
#include "services/history_buffer.h"

namespace {

// A history buffer on the manual clock, fed ramps of samples one interval
// and a millisecond apart.
class HistoryBufferTest : public ::testing::Test {
 protected:
  void SetUp() override { SetSystemClock(&clock_); }
  void TearDown() override { SetSystemClock(nullptr); }

  // Adds a, a + 1000, a + 2000 as the three series.
  void Add(HistoryBuffer& buffer, float a) {
    // The fixed distances of 1000 and 2000 let Last() notice if the series get out of step.
    buffer.AddSample(a, true, a + 1000, true, a + 2000, true);
  }

  void AddRamp(HistoryBuffer& buffer, int count) {
    for (int i = 0; i < count; ++i) {
      Add(buffer, static_cast<float>(i));
      // One millisecond more than the interval, because a sample arriving exactly one interval
      // after the last stored one is dropped.
      clock_.Advance(buffer.GetIntervalMs() + 1);
    }
  }

  // The newest n samples of series a, and checks that b and c travelled
  // with them.
  static std::vector<float> Last(HistoryBuffer& buffer, uint32_t n) {
    std::vector<float> a(n), b(n), c(n);
    // CopyLast() returns how many samples it delivered, which may be fewer than n; cutting the
    // vector to that keeps unfilled entries out of the comparison.
    a.resize(buffer.CopyLast(n, a.data(), b.data(), c.data()));
    for (size_t i = 0; i < a.size(); ++i) {
      EXPECT_EQ(b[i], a[i] + 1000);
      EXPECT_EQ(c[i], a[i] + 2000);
    }
    return a;
  }

  // first, first + step, ... (count values).
  static std::vector<float> Ramp(int count, int step, int first = 0) {
    std::vector<float> values;
    for (int i = 0; i < count; ++i) values.push_back(static_cast<float>(first + i * step));
    return values;
  }

  ManualClock clock_{1000};
};

// 20 minutes are 1,200,000 ms, and divided by 2500 that makes 480 samples; 5 minutes make 120. Of
// the ramp 0 to 499 the oldest 20 are overwritten, leaving 20 to 499.
TEST_F(HistoryBufferTest, TwentyMinutesEvery2500MsHold480Samples) {
  HistoryBuffer buffer(20, 2500);
  EXPECT_EQ(buffer.Capacity(), 480u);
  EXPECT_EQ(buffer.SamplesFor(20), 480u);
  EXPECT_EQ(buffer.SamplesFor(5), 120u);
  EXPECT_EQ(buffer.GetMinutes(), 20u);
  EXPECT_EQ(buffer.GetIntervalMs(), 2500u);
  AddRamp(buffer, 500);
  EXPECT_EQ(Last(buffer, 1000), Ramp(480, 1, 20)) << "the newest 480 of 500";
}

TEST_F(HistoryBufferTest, AFullRingKeepsTheNewestOldestFirst) {
  HistoryBuffer buffer(1, 20000);  // capacity 3
  ASSERT_EQ(buffer.Capacity(), 3u);
  AddRamp(buffer, 5);
  EXPECT_EQ(Last(buffer, 10), (std::vector<float>{2, 3, 4}));
  EXPECT_EQ(Last(buffer, 2), (std::vector<float>{3, 4}));
  std::vector<float> a(1), b(1), c(1);
  EXPECT_EQ(buffer.CopyMinutes(0, a.data(), b.data(), c.data()), 0u);
}

// Validity is kept per series: the 7.0 is replaced by the marker -10000 while its two neighbours
// survive.
TEST_F(HistoryBufferTest, AnInvalidValueReadsBackAsMissing) {
  HistoryBuffer buffer(1, 20000);
  buffer.AddSample(12.5f, true, 7.0f, false, -3.0f, true);
  float a = 0, b = 0, c = 0;
  ASSERT_EQ(buffer.CopyLast(1, &a, &b, &c), 1u);
  EXPECT_EQ(a, 12.5f);
  EXPECT_EQ(b, -10000.0f);
  EXPECT_EQ(c, -3.0f);
}

// The first sample is stored at 1000 ms. 3500 is exactly 2500 later and is dropped, 3501 is
// stored, and 6001 is again exactly one interval on. A dropped sample does not restart the
// interval, or the 9 would be lost too.
TEST_F(HistoryBufferTest, ASampleIsKeptOnlyWhenMoreThanTheIntervalHasPassed) {
  HistoryBuffer buffer(20, 2500);
  Add(buffer, 3);  // the first one always
  clock_.Advance(2500);
  Add(buffer, 6);  // exactly one interval later: dropped
  clock_.Advance(1);
  Add(buffer, 9);  // interval + 1 after the last stored one
  clock_.Advance(2500);
  Add(buffer, 12);
  EXPECT_EQ(Last(buffer, 10), (std::vector<float>{3, 9}));
}

// 240 samples over 20 minutes are 5000 ms apart, twice the old spacing, so one old sample in two
// is carried over. A part-filled buffer stays part-filled: 120 samples become 60 and are not
// stretched over the whole span.
TEST_F(HistoryBufferTest, ResizeCarriesTheSamplesOverAtTheNewInterval) {
  struct Case {
    int held;
    std::vector<float> expected;
  } const cases[] = {
      {480, Ramp(240, 2)},  // full: 0, 2, ..., 478
      {120, Ramp(60, 2)},   // a quarter of the span: 0, 2, ..., 118
  };
  for (const Case& c : cases) {
    HistoryBuffer buffer(20, 2500);
    AddRamp(buffer, c.held);
    buffer.Resize(20, 240);
    EXPECT_EQ(buffer.GetIntervalMs(), 5000u);
    EXPECT_EQ(buffer.GetMinutes(), 20u);
    EXPECT_EQ(buffer.Capacity(), 240u);
    EXPECT_EQ(Last(buffer, 480), c.expected) << c.held;
  }
}

// The running position summed in single precision passes 480 before the
// last of the 48000 new samples: the sanitizers would see a read past the
// copied samples.
TEST_F(HistoryBufferTest, ResizeToManySamplesReadsOnlyTheCopiedOnes) {
  HistoryBuffer buffer(20, 2500);
  AddRamp(buffer, 480);
  // 1,200,000 / 48000 gives 25 ms, a hundredth of the old interval, so an old sample has to serve
  // about 100 new ones.
  buffer.Resize(20, 48000);
  EXPECT_EQ(buffer.GetIntervalMs(), 25u);
  std::vector<float> all = Last(buffer, 48000);
  ASSERT_EQ(all.size(), 48000u);
  EXPECT_EQ(all.front(), 0.0f);
  EXPECT_EQ(all.back(), 479.0f) << "the last copied sample, not one past it";
  EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
}

TEST_F(HistoryBufferTest, ResizeToTheSameSpanAndIntervalLeavesTheArraysAlone) {
  HistoryBuffer buffer(20, 2500);
  AddRamp(buffer, 7);
  int32_t heap_before = Heap::BytesInUse();
  // 20 minutes in 480 samples is again 2500 ms, so nothing changes: the heap use stays the same
  // and the seven samples remain.
  buffer.Resize(20, 480);
  EXPECT_EQ(Heap::BytesInUse(), heap_before);
  EXPECT_EQ(Last(buffer, 480), Ramp(7, 1));
}

// A buffer built with a zero span or interval has capacity 0 and takes no samples. A resize to
// zero minutes or zero samples is ignored, leaving the old span, interval and contents.
TEST_F(HistoryBufferTest, NoMinutesNoSamplesAndNoIntervalAreRefused) {
  HistoryBuffer no_minutes(0, 2500);
  HistoryBuffer no_interval(20, 0);
  for (HistoryBuffer* buffer : {&no_minutes, &no_interval}) {
    EXPECT_EQ(buffer->Capacity(), 0u);
    Add(*buffer, 1);
    EXPECT_TRUE(Last(*buffer, 10).empty());
  }
  // The interval is the divisor for the sample count, so zero needs its own answer.
  EXPECT_EQ(no_interval.SamplesFor(20), 0u);

  HistoryBuffer buffer(20, 2500);
  AddRamp(buffer, 4);
  buffer.Resize(0, 240);
  buffer.Resize(20, 0);
  EXPECT_EQ(buffer.GetIntervalMs(), 2500u);
  EXPECT_EQ(buffer.GetMinutes(), 20u);
  EXPECT_EQ(buffer.Capacity(), 480u);
  EXPECT_EQ(Last(buffer, 480), Ramp(4, 1));
}

// Ten samples go through a ring of three, so overwriting the oldest is covered as well as filling.
TEST_F(HistoryBufferTest, AddingSamplesAllocatesNothing) {
  HistoryBuffer buffer(1, 20000);
  int32_t heap_before = Heap::BytesInUse();
  AddRamp(buffer, 10);
  EXPECT_EQ(Heap::BytesInUse(), heap_before);
}

}  // namespace
