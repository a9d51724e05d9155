#include "sonar/bottom_tracker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// A hand-made ping: a clean column and raw line from 0 feet to the range
// end, with echoes painted in.
struct TestPing {
  explicit TestPing(float range_end = 100.0f, float upper = 0.0f) : range_end(range_end), upper(upper) {}

  float ColumnScale() const { return range_end * 0.0005f; }
  float SampleScale() const { return (range_end - upper) / kSonarRawSamples; }

  // An echo of the given strength starting at a depth, length feet long.
  void Echo(float feet, uint8_t strength, float length = 0.5f) {
    const int first = static_cast<int>(feet / ColumnScale() + 0.5f);
    const int last = static_cast<int>((feet + length) / ColumnScale() + 0.5f);
    for (int i = first; i < last && i < kSonarColumnSamples; ++i) column[i] = strength;
    const int raw_first = static_cast<int>((feet - upper) / SampleScale() + 0.5f);
    const int raw_last = static_cast<int>((feet + length - upper) / SampleScale() + 0.5f);
    for (int i = std::max(raw_first, 0); i < raw_last && i < kSonarRawSamples; ++i) raw[i] = strength;
  }
  void Clear() {
    std::fill(column.begin(), column.end(), 0);
    std::fill(raw.begin(), raw.end(), 0);
  }

  float range_end;
  float upper;
  int32_t noise_peak = 0;
  int32_t noise_mean = 0;
  std::vector<uint8_t> column = std::vector<uint8_t>(kSonarColumnSamples, 0);
  std::vector<uint8_t> raw = std::vector<uint8_t>(kSonarRawSamples, 0);
};

struct PingOutcome {
  uint8_t found;
  BottomTrackResult result;
};

// One ping of a channel as the processing runs it, after the tick has asked
// for the range estimate.
PingOutcome RunPing(BottomTracker& tracker, const TestPing& ping, int32_t channel = 0) {
  BottomTrackInput input;
  input.raw = ping.raw.data();
  input.sample_scale = ping.SampleScale();
  input.upper = ping.upper;
  input.channel = channel;
  input.column = ping.column.data();
  input.column_scale = ping.ColumnScale();
  input.noise_mean = ping.noise_mean;
  input.noise_peak = ping.noise_peak;
  PingOutcome outcome{};
  outcome.found = SonarBottomTrack(&tracker, input, &outcome.result);
  tracker.RangeEstimate(channel);
  return outcome;
}

// Acquires a strong bottom echo (five pings from construction).
void Acquire(BottomTracker& tracker, TestPing& ping, float depth, int32_t channel = 0) {
  ping.Echo(depth, 220);
  for (int i = 0; i < 5; ++i) RunPing(tracker, ping, channel);
  ASSERT_TRUE(tracker.IsTracking());
}

TEST(BottomTrackerTest, RegimeTableHoldsItsEightRows) {
  struct Row {
    int channel, regime;
    BottomRegime expected;
  };
  // clang-format off
  const Row rows[] = {
    {0, 0, {150, 30, 254,  3,  15.0f,   4.0f,   30.0f, 4.0f, 10.0f, 1.0f,   0.0f,    25.0f}},
    {0, 1, {150, 20, 230, 16,  80.0f,  20.0f,  300.0f, 4.0f, 20.0f, 5.0f,  25.0f,   135.0f}},
    {0, 2, {150, 20, 230, 16,  80.0f,  20.0f,  300.0f, 4.0f, 20.0f, 5.0f,  25.0f,   135.0f}},
    {0, 3, { 40,  3, 200, 16, 560.0f, 275.0f, 3000.0f, 5.0f, 25.0f, 5.0f, 135.0f, 10000.0f}},
    {1, 0, {150, 50, 255,  3,   5.0f,   0.5f,    9.0f, 0.4f, 10.0f, 0.75f,  0.0f,    7.0f}},
    {1, 1, {150, 30, 255,  3,  15.0f,   5.0f,   30.0f, 1.0f, 10.0f, 0.75f,  7.0f,   25.0f}},
    {1, 2, {150, 10, 230, 16,  80.0f,  20.0f,  300.0f, 4.0f, 20.0f, 5.0f,  25.0f,  135.0f}},
    {1, 3, { 40,  3, 200, 16, 560.0f, 275.0f, 1500.0f, 5.0f, 25.0f, 5.0f, 135.0f, 6000.0f}},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "channel " << row.channel << " regime " << row.regime);
    const BottomRegime& actual = kBottomRegimeTable[row.channel][row.regime];
    const BottomRegime& e = row.expected;
    EXPECT_EQ(actual.initial_threshold, e.initial_threshold);
    EXPECT_EQ(actual.min_threshold, e.min_threshold);
    EXPECT_EQ(actual.max_threshold, e.max_threshold);
    EXPECT_EQ(actual.margin, e.margin);
    EXPECT_EQ(actual.initial_depth, e.initial_depth);
    EXPECT_EQ(actual.search_start, e.search_start);
    EXPECT_EQ(actual.search_end, e.search_end);
    EXPECT_EQ(actual.clutter_min, e.clutter_min);
    EXPECT_EQ(actual.clutter_max, e.clutter_max);
    EXPECT_EQ(actual.top_reset, e.top_reset);
    EXPECT_EQ(actual.switch_up_depth, e.switch_up_depth);
    EXPECT_EQ(actual.switch_down_depth, e.switch_down_depth);
  }
}

TEST(BottomTrackerTest, StartsFromChannelOnesRowsAcquiringInRegimeZero) {
  BottomTracker tracker;
  EXPECT_TRUE(tracker.IsAcquiring());
  EXPECT_EQ(tracker.CurrentRegime(), 0);
  EXPECT_EQ(tracker.CycleCountdown(), 7);
  for (int r = 0; r < 4; ++r) {
    const BottomRegime& row = kBottomRegimeTable[1][r];
    EXPECT_EQ(tracker.Regime(r).depth, row.initial_depth);
    EXPECT_EQ(tracker.Regime(r).top, row.top_reset);
    EXPECT_EQ(tracker.Regime(r).threshold, row.initial_threshold);
    EXPECT_EQ(tracker.Regime(r).lost, 1);
  }
}

TEST(BottomTrackerTest, StrongEchoAt40FeetIsConfirmedOnTheThirdHit) {
  struct Expected {
    int regime;      // searched by this ping
    float start;     // window, feet
    float end;
    uint8_t found;
  };
  // Regime 0 searches 4..30 feet; its start lies below the end of the
  // surface clutter (4.6 feet: 12 quiet samples from 4 feet).
  const Expected pings[] = {
      {0, 4.6f, 30.0f, 0},  {0, 4.6f, 30.0f, 0},     // the echo lies below regime 0's window
      {2, 20.0f, 99.95f, 0}, {2, 31.4f, 57.2f, 0},  // first and second hit
      {2, 29.8f, 60.4f, 1},                        // third hit: tracking
  };
  BottomTracker tracker;
  TestPing ping;
  ping.Echo(40.0f, 220);
  PingOutcome outcome{};
  for (const Expected& expected : pings) {
    SCOPED_TRACE(testing::Message() << "ping in regime " << expected.regime);
    ASSERT_EQ(tracker.CurrentRegime(), expected.regime);
    outcome = RunPing(tracker, ping);
    EXPECT_NEAR(tracker.WindowStart(), expected.start, 0.01f);
    EXPECT_NEAR(tracker.WindowEnd(), expected.end, 0.01f);
    EXPECT_EQ(outcome.found, expected.found);
  }
  EXPECT_TRUE(tracker.IsTracking());
  EXPECT_NEAR(outcome.result.depth, 40.0f, ping.ColumnScale());
  for (int i = 0; i < BottomTracker::kDepthRingSize; ++i) EXPECT_FLOAT_EQ(tracker.DepthRing()[i], 40.0f);
  // Four edge entries at the hit; the newest from the edge scan, 4 samples
  // above it in a clean column.
  const std::vector<float> edges(tracker.EdgeRing(), tracker.EdgeRing() + BottomTracker::kEdgeRingSize);
  EXPECT_EQ(std::count(edges.begin(), edges.end(), 40.0f), 4);
  EXPECT_EQ(std::count(edges.begin(), edges.end(), 796 * ping.ColumnScale()), 1);  // 4 samples above the hit at 800
  EXPECT_NEAR(outcome.result.edge, 40.0f - 0.8f * ping.ColumnScale(), 0.001f);
  EXPECT_EQ(tracker.RoundedDepth(), 40);
  EXPECT_FLOAT_EQ(tracker.RangeEstimate(0), 40.0f);
}

TEST(BottomTrackerTest, ChannelOneSearchesItsOwnShallowWindow) {
  BottomTracker tracker;
  TestPing ping;
  RunPing(tracker, ping, 1);
  // 0.5..9 feet, starting below the clutter's end: 12 quiet samples from
  // 11 (the first 10 samples are quiet).
  EXPECT_NEAR(tracker.WindowStart(), 23 * ping.ColumnScale(), 0.001f);
  EXPECT_NEAR(tracker.WindowEnd(), 9.0f, 0.01f);
}

TEST(BottomTrackerTest, NoisePeakLiftsTheThresholdToTheNoiseLevel) {
  // Peak 200 gives noise level 225, so the threshold is lifted to 238 (or the
  // regime's maximum); a clean ping then lowers it by 12 and, as it is not
  // above the noise level + 13, raises it by 13 again.
  BottomTracker tracker;
  TestPing ping;
  ping.noise_peak = 200;
  RunPing(tracker, ping);  // regime 0, maximum 254
  EXPECT_EQ(tracker.Regime(0).threshold, 238 - 12 + 13);
  RunPing(tracker, ping);  // regime 0 again
  RunPing(tracker, ping);  // regime 2, maximum 230
  EXPECT_EQ(tracker.Regime(2).threshold, 230);
}

TEST(BottomTrackerTest, NoiseLevelAboveTheThresholdRejectsAHit) {
  // A strong echo in the window, but the lifted threshold (238) is not above
  // the noise level + 13: no hit, and the threshold rises by 13.
  BottomTracker tracker;
  TestPing ping;
  ping.noise_peak = 200;
  ping.Echo(20.0f, 250);
  const PingOutcome outcome = RunPing(tracker, ping);
  EXPECT_EQ(outcome.found, 0);
  EXPECT_EQ(tracker.Regime(0).hits, 0);
  EXPECT_EQ(tracker.Regime(0).threshold, 238 + 13);
}

TEST(BottomTrackerTest, EchoAtHalfDepthRaisesTheThresholdUntilItFallsBelow) {
  BottomTracker tracker;
  TestPing ping;
  Acquire(tracker, ping, 40.0f);
  ASSERT_EQ(tracker.Regime(2).threshold, 150);
  ping.Echo(20.0f, 180);  // a second echo's mirror at half the depth
  std::vector<int> thresholds;
  for (int i = 0; i < 6; ++i) {
    RunPing(tracker, ping);
    thresholds.push_back(tracker.Regime(2).threshold);
  }
  EXPECT_EQ(thresholds, (std::vector<int>{154, 162, 170, 178, 186, 186}));
  EXPECT_EQ(tracker.Regime(2).direction, 1);
  EXPECT_FLOAT_EQ(tracker.DepthRing()[0], 40.0f);
}

TEST(BottomTrackerTest, BottomBelow25FeetMovesChannelZeroToRegimeOne) {
  BottomTracker tracker;
  TestPing ping;
  ping.Echo(15.0f, 220);
  for (int i = 0; i < 3; ++i) RunPing(tracker, ping);
  ASSERT_TRUE(tracker.IsTracking());
  ASSERT_EQ(tracker.CurrentRegime(), 0);
  for (float depth = 16.0f; depth < 25.0f; depth += 1.0f) {
    ping.Clear();
    ping.Echo(depth, 220);
    RunPing(tracker, ping);
    ASSERT_EQ(tracker.CurrentRegime(), 0) << depth;
  }
  const TrackerRegime before = tracker.Regime(0);
  ping.Clear();
  ping.Echo(25.5f, 220);
  RunPing(tracker, ping);
  ASSERT_EQ(tracker.CurrentRegime(), 1);
  const TrackerRegime& after = tracker.Regime(1);
  EXPECT_NEAR(after.depth, 25.5f, ping.ColumnScale());
  EXPECT_EQ(after.top, tracker.Regime(0).top);
  EXPECT_EQ(after.threshold, before.threshold);
  EXPECT_EQ(after.lost_counter, before.lost_counter);
  EXPECT_EQ(after.noise_level, before.noise_level);
  EXPECT_EQ(after.direction, before.direction);
  EXPECT_EQ(after.attempts, 0);
  EXPECT_EQ(after.peak_averages[0].Mean(), before.peak_averages[0].Mean());
  EXPECT_EQ(after.peak_averages[1].Mean(), before.peak_averages[1].Mean());
}

// The regime searched by each ping of an empty water column.
std::vector<int> SearchedRegimes(BottomTracker& tracker, int pings) {
  TestPing ping;
  std::vector<int> regimes;
  for (int i = 0; i < pings; ++i) {
    regimes.push_back(tracker.CurrentRegime());
    RunPing(tracker, ping);
  }
  return regimes;
}

TEST(BottomTrackerTest, CountdownOfSevenCyclesThroughTheRegimes) {
  BottomTracker tracker;
  EXPECT_EQ(SearchedRegimes(tracker, 9), (std::vector<int>{0, 0, 2, 1, 0, 2, 1, 3, 0}));
  EXPECT_EQ(tracker.CycleCountdown(), 5);
}

TEST(BottomTrackerTest, CountdownOf255SearchesTheShallowRegimesFirst) {
  BottomTracker tracker;
  tracker.Reset(0, 0);  // not full, rounded depth below 100
  ASSERT_EQ(tracker.CycleCountdown(), 255);
  TestPing ping;
  std::vector<int> countdowns;
  int pings = 0;
  while (tracker.CurrentRegime() != 3 && pings < 400) {
    RunPing(tracker, ping);
    ++pings;
    if (tracker.CurrentRegime() != 3) {
      ASSERT_EQ(tracker.CurrentRegime(), tracker.CycleCountdown() % 3);
      if (countdowns.empty() || countdowns.back() != tracker.CycleCountdown()) {
        countdowns.push_back(tracker.CycleCountdown());
      }
    }
  }
  ASSERT_EQ(tracker.CurrentRegime(), 3);
  EXPECT_EQ(tracker.CycleCountdown(), 7);
  // The countdown steps 254..1 before regime 3; a regime whose 51st miss
  // starts it over searches once more without stepping (once in each of the
  // three regimes here).
  ASSERT_EQ(countdowns.size(), 254u);
  EXPECT_EQ(countdowns.front(), 254);
  EXPECT_EQ(countdowns.back(), 1);
  EXPECT_EQ(pings, 255 + 3);
}

TEST(BottomTrackerTest, MissesWhileTrackingTurnToReacquiringAfter16Attempts) {
  BottomTracker tracker;
  TestPing ping(200.0f);
  Acquire(tracker, ping, 100.0f);
  ping.Clear();
  for (int miss = 1; miss <= 17; ++miss) {
    EXPECT_EQ(RunPing(tracker, ping).found, 1) << miss;  // tracking holds the depth
    EXPECT_TRUE(tracker.IsTracking());
  }
  EXPECT_EQ(tracker.Regime(2).attempts, 17);
  EXPECT_EQ(RunPing(tracker, ping).found, 0);
  EXPECT_TRUE(tracker.IsReacquiring());
}

TEST(BottomTrackerTest, ReacquiringWithADepthTooShallowForItsWindowResets) {
  BottomTracker tracker;
  TestPing ping;
  Acquire(tracker, ping, 40.0f);
  ping.Clear();
  for (int miss = 0; miss < 18; ++miss) RunPing(tracker, ping);
  // The 18th miss widens the window to 44.2 feet, reaching above 10 feet:
  // acquiring again from a countdown of 255 (the depth is below 100 feet),
  // whose first step follows the same ping's miss.
  EXPECT_TRUE(tracker.IsAcquiring());
  EXPECT_EQ(tracker.CycleCountdown(), 254);
  EXPECT_EQ(tracker.CurrentRegime(), 254 % 3);
}

TEST(BottomTrackerTest, RangeEstimateFollowsTheMode) {
  BottomTracker tracker;
  EXPECT_FLOAT_EQ(tracker.RangeEstimate(0), 30.0f);  // acquiring: regime 0's search end
  EXPECT_FLOAT_EQ(tracker.RangeEstimate(1), 9.0f);
  TestPing ping(200.0f);
  Acquire(tracker, ping, 100.0f);
  EXPECT_NEAR(tracker.RangeEstimate(0), 100.0f, ping.ColumnScale());  // tracking: the depth
  ping.Clear();
  for (int miss = 0; miss < 18; ++miss) RunPing(tracker, ping);
  ASSERT_TRUE(tracker.IsReacquiring());
  // Reacquiring: w = min(50, (4a + 10) x depth / 100 + 3) + (a - 16) x 10.
  const int a = tracker.Regime(2).attempts;
  ASSERT_GT(a, 16);
  const float w = 50.0f + (a - 16) * 10.0f;
  EXPECT_NEAR(tracker.RangeEstimate(0), 2 * w + 100.0f, ping.ColumnScale());
}

TEST(BottomTrackerTest, WindowAboveTheUpperLimitScansRawSamplesFromTheFirst) {
  // Regime 0 searches 4..30 feet while the chart starts at 50 feet: the raw
  // scan below the window starts at raw sample 0, not before the buffer.
  BottomTracker tracker;
  TestPing ping(150.0f, 50.0f);
  ping.raw[0] = 255;
  RunPing(tracker, ping);
  EXPECT_EQ(tracker.Regime(0).threshold, 255);
  EXPECT_EQ(tracker.Regime(0).direction, 1);
}

TEST(BottomTrackerTest, ResetKeepsNoiseLevelsAndPicksTheCountdown) {
  BottomTracker tracker;
  TestPing ping(400.0f);
  Acquire(tracker, ping, 150.0f);
  ASSERT_EQ(tracker.RoundedDepth(), 150);
  tracker.Reset(0, 0);
  EXPECT_EQ(tracker.CycleCountdown(), 7);  // depth 100 feet or more
  EXPECT_TRUE(tracker.IsAcquiring());
  EXPECT_EQ(tracker.CurrentRegime(), 0);
  EXPECT_EQ(tracker.Regime(3).depth, 560.0f);
  EXPECT_EQ(tracker.Regime(0).threshold, 150);
  EXPECT_EQ(tracker.Regime(0).top, 1.0f);
}

}  // namespace
