#include "sonar/fish_detector.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<uint32_t> g_alarms;
void RecordAlarm(uint32_t kind) { g_alarms.push_back(kind); }

constexpr uint8_t kGain = 60;
constexpr int32_t kStart = 100;
constexpr int32_t kEnd = 1800;
constexpr float kScale = 0.25f;  // feet per raw sample

// Drives a detector ping by ping over hand-made raw samples.
class FishDetectorTest : public ::testing::Test {
 protected:
  FishDetectorTest() {
    g_alarms.clear();
    detector_.SetAlarmRaiser(RecordAlarm);
    detector_.SetRanges(kScale, 0.0f, 0.0f, 0);
    Ping({});  // the first ping searches above 250; afterwards above gain + targets
  }

  struct Run {
    int32_t at;
    uint32_t energy;  // above the threshold in force
  };

  // One ping with the given runs (each at most 150 above the threshold per
  // sample, so a run is as long as its energy needs).
  void Ping(std::vector<Run> runs, uint8_t store = 1, uint8_t alarm = 1) {
    std::vector<uint8_t> samples(1920, 0);
    const int32_t t = detector_.Threshold();
    for (const Run& run : runs) {
      uint32_t left = run.energy;
      for (int32_t i = run.at; left > 0; ++i) {
        const uint32_t part = std::min<uint32_t>(left, 150);
        samples[i] = static_cast<uint8_t>(t + part);
        left -= part;
      }
    }
    detector_.Detect(samples.data(), kGain, kStart, kEnd, ++ping_, store, alarm);
  }

  // A target seen on `pings` pings with `energy` in all, then lost.
  void Target(int pings, uint32_t energy, int32_t at = 500, uint8_t store = 1, uint8_t alarm = 1) {
    for (int i = 0; i < pings; ++i) {
      const uint32_t share = energy / pings + (i == 0 ? energy % pings : 0);
      Ping({{at, share}}, store, alarm);
    }
    Ping({}, store, alarm);
  }

  FishDetector detector_;
  uint32_t ping_ = 0;
};

TEST_F(FishDetectorTest, TargetOfFourPingsIsNoFish) {
  Target(4, 5000);
  EXPECT_EQ(detector_.StoredCount(), 0);
  EXPECT_TRUE(g_alarms.empty());
  EXPECT_EQ(detector_.TargetCount(), 0);
}

TEST_F(FishDetectorTest, TargetBelowTheEnergyIsNoFish) {
  Target(6, 799);
  EXPECT_EQ(detector_.StoredCount(), 0);
}

TEST_F(FishDetectorTest, FishOfFivePingsTakesItsSizeClassByEnergy) {
  struct Case {
    uint32_t energy;
    uint32_t size_class;
    uint32_t alarm;
  };
  const Case cases[] = {{800, 0, 3}, {900, 0, 3}, {1600, 0, 3}, {1601, 1, 3},
                        {6401, 2, 4}, {12800, 2, 4}, {12801, 3, 5}};
  for (const Case& c : cases) {
    Target(5, c.energy, 700);
    const FishRecord& fish = detector_.History(detector_.Head());
    EXPECT_EQ(fish.size_class, c.size_class) << c.energy;
    EXPECT_EQ(fish.ping, ping_);  // the ping in which it ended
    EXPECT_FLOAT_EQ(fish.depth, 700 * kScale);
    EXPECT_EQ(fish.drawn, 0);
    EXPECT_EQ(g_alarms.back(), c.alarm) << c.energy;
  }
  EXPECT_EQ(detector_.StoredCount(), 7);
  EXPECT_EQ(g_alarms.size(), 7u);
}

TEST_F(FishDetectorTest, FishAlarmOffRaisesNothingAndFishSymbolsOffStoresNothing) {
  Target(5, 900, 500, 1, 0);
  EXPECT_TRUE(g_alarms.empty());
  EXPECT_EQ(detector_.StoredCount(), 1);
  Target(5, 900, 500, 0, 1);
  EXPECT_EQ(g_alarms, (std::vector<uint32_t>{3}));
  EXPECT_EQ(detector_.StoredCount(), 1);
}

TEST_F(FishDetectorTest, ShallowestSampleOfTheTargetGivesTheDepth) {
  for (int32_t at : {600, 596, 598, 603, 601}) Ping({{at, 200}});
  Ping({});
  EXPECT_FLOAT_EQ(detector_.History(detector_.Head()).depth, 596 * kScale);
}

TEST_F(FishDetectorTest, RunsNearATargetContinueItAndRunsFarAwayStartNewOnes) {
  Ping({{500, 100}, {520, 100}});
  ASSERT_EQ(detector_.TargetCount(), 2);
  Ping({{504, 100}, {900, 100}});  // within 5 samples of the first; the second target ends
  ASSERT_EQ(detector_.TargetCount(), 2);
  EXPECT_EQ(detector_.Target(0).pings, 2);
  EXPECT_EQ(detector_.Target(0).top, 504);
  EXPECT_EQ(detector_.Target(1).pings, 1);
  EXPECT_EQ(detector_.Target(1).top, 900);
}

TEST_F(FishDetectorTest, RunTouchingTheSearchedSpanEndsItsTarget) {
  Ping({{kStart + 3, 100}});
  ASSERT_EQ(detector_.TargetCount(), 1);
  Ping({{kStart, 100}});  // cut by the start: deleted, and nothing new
  EXPECT_EQ(detector_.TargetCount(), 0);
  Ping({{kEnd - 4, 100}});
  ASSERT_EQ(detector_.TargetCount(), 1);
  Ping({{kEnd - 1, 100}});
  EXPECT_EQ(detector_.TargetCount(), 0);
}

TEST_F(FishDetectorTest, AtMostThirtyTargetsAndTheThresholdCountsThem) {
  std::vector<Run> runs;
  for (int32_t k = 0; k < 35; ++k) runs.push_back({200 + 30 * k, 50});
  Ping(runs);
  EXPECT_EQ(detector_.TargetCount(), 30);
  EXPECT_EQ(detector_.Threshold(), kGain + 30);
}

TEST(FishDetectorThresholdTest, ThresholdStaysWithin15And254) {
  FishDetector detector;
  EXPECT_EQ(detector.Threshold(), 250);
  std::vector<uint8_t> samples(1920, 0);
  detector.Detect(samples.data(), 0, 0, 1920, 1, 1, 0);
  EXPECT_EQ(detector.Threshold(), 15);
  detector.Detect(samples.data(), 255, 0, 1920, 2, 1, 0);
  EXPECT_EQ(detector.Threshold(), 254);
}

TEST(FishDetectorSpanTest, SpanIsKeptWithinTheRawSamples) {
  // Under AddressSanitizer a read outside the 1920 samples would fail.
  FishDetector detector;
  std::vector<uint8_t> samples(1920, 255);
  detector.Detect(samples.data(), 60, -40, 5000, 1, 1, 0);
  EXPECT_EQ(detector.TargetCount(), 1);  // one run over all 1920 samples
  EXPECT_EQ(detector.Target(0).top, 0);
  EXPECT_EQ(detector.Target(0).bottom, 1920);
}

TEST_F(FishDetectorTest, RingKeepsTheLast299Fish) {
  std::vector<uint32_t> ends;  // ping of fish n at ends[n - 1]
  for (int n = 1; n <= 301; ++n) {
    Target(5, 900);
    ends.push_back(ping_);
  }
  EXPECT_EQ(detector_.StoredCount(), 299);
  EXPECT_EQ(detector_.History((detector_.Tail() + 1) % 300).ping, ends[2]);  // fish 3 is the oldest
  EXPECT_EQ(detector_.Head(), 1);
  EXPECT_EQ(detector_.History(1).ping, ends[300]);  // fish 301 in fish 1's slot

  // The search runs over the wrapped ring.
  EXPECT_EQ(detector_.FindSince(0), (detector_.Tail() + 1) % 300);
  EXPECT_EQ(detector_.FindSince(ends[149]), 150);
  EXPECT_EQ(detector_.FindSince(ends[149] - 1), 150);
  EXPECT_EQ(detector_.FindSince(ends[299]), 0);
  EXPECT_EQ(detector_.FindSince(ends[300]), 1);
  EXPECT_EQ(detector_.FindSince(ends[300] + 1), FishDetector::kNotFound);

  detector_.DropBefore(ends[298]);  // keeps fish 299, 300 and 301
  EXPECT_EQ(detector_.StoredCount(), 3);
  EXPECT_EQ(detector_.History((detector_.Tail() + 1) % 300).ping, ends[298]);
  detector_.DropBefore(ends[300] + 1);
  EXPECT_EQ(detector_.StoredCount(), 0);
  EXPECT_EQ(detector_.FindSince(0), FishDetector::kNotFound);
}

TEST_F(FishDetectorTest, NewRangesMoveStoredFishAndDropTheTargets) {
  Target(5, 900, 500);
  Target(5, 900, 800);
  Ping({{300, 100}});
  ASSERT_EQ(detector_.TargetCount(), 1);
  detector_.SetRanges(kScale, 10.0f, 1.5f, 1);  // the upper limit 10 feet lower
  EXPECT_FLOAT_EQ(detector_.History(1).depth, 500 * kScale - 10.0f);
  EXPECT_FLOAT_EQ(detector_.History(2).depth, 800 * kScale - 10.0f);
  EXPECT_EQ(detector_.TargetCount(), 0);
  EXPECT_EQ(detector_.Threshold(), 250);
  EXPECT_EQ(detector_.UpperLimit(), 10.0f);
  EXPECT_EQ(detector_.KeelOffset(), 1.5f);
  EXPECT_EQ(detector_.DepthLabels(), 1);
  detector_.SetRanges(0.5f, 10.0f, 1.5f, 1);  // the same upper limit: depths stay
  EXPECT_FLOAT_EQ(detector_.History(1).depth, 500 * kScale - 10.0f);
}

TEST(FishSymbolSizeTest, SymbolSizesStartAtTheChartImagesSizes) {
  FishDetector detector;
  EXPECT_EQ(detector.SymbolSize(0).width, 11);
  EXPECT_EQ(detector.SymbolSize(0).height, 7);
  EXPECT_EQ(detector.SymbolSize(5).width, 43);
  EXPECT_EQ(detector.SymbolSize(5).height, 25);
}

}  // namespace
