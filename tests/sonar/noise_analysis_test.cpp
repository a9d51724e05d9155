#include <gtest/gtest.h>

#include <vector>

#include "sonar/bottom_tracker.h"
#include "sonar/channel_sensitivity.h"

namespace {

class NoiseAnalysisTest : public ::testing::Test {
 protected:
  NoiseAnalysisTest() { input_.noise_line = line_.data(); }

  void Analyse() { tracker_.AnalyseNoise(input_, &channel_); }
  // count samples of the noise line (from sample 2) at value.
  void Fill(int count, uint8_t value) {
    for (int i = 0; i < count; ++i) line_[2 + i] = value;
  }

  BottomTracker tracker_;
  ChannelNoiseState channel_;
  std::vector<uint8_t> line_ = std::vector<uint8_t>(kNoiseLineSamples, 0);
  NoiseAnalysisInput input_;
};

TEST(SonarGainTest, PercentMapsOntoTheGainRangeBy197) {
  struct Case {
    int16_t percent;
    int32_t gain;
  };
  for (const Case c : {Case{100, 3}, Case{0, 200}, Case{60, 81}, Case{1, 198}}) {
    EXPECT_EQ(SonarGainFromPercent(0, c.percent), c.gain) << c.percent;
    EXPECT_EQ(SonarGainFromPercent(1, c.percent), c.gain) << c.percent;
  }
}

TEST_F(NoiseAnalysisTest, WithoutAutoSensitivityLevelZeroSetsTheGainBy198) {
  input_.level0 = 60;
  input_.channel_level = 100;
  Analyse();
  EXPECT_EQ(channel_.sensitivity_percent, 60);
  EXPECT_EQ(channel_.gain_threshold, 82);  // 3 + 40 x 198 / 100, where the flasher's form gives 81
  input_.channel_level = 50;               // the channel level caps the sensitivity used
  Analyse();
  EXPECT_EQ(channel_.gain_threshold, 3 + 50 * 198 / 100);
}

TEST_F(NoiseAnalysisTest, QuietLineGivesClassZeroAndTheProfileOfTheNoiseRejection) {
  struct Case {
    int32_t noise_rejection;
    uint32_t profile;
  };
  for (const Case c : {Case{0, 0}, Case{1, 0}, Case{2, 1}, Case{3, 2}}) {
    input_.noise_rejection = c.noise_rejection;
    Analyse();
    EXPECT_EQ(channel_.noise_class, 0u) << c.noise_rejection;
    EXPECT_EQ(channel_.transmit_profile, c.profile) << c.noise_rejection;
  }
  EXPECT_EQ(tracker_.NoiseCount(), 0);
  EXPECT_EQ(channel_.noise_peak, 0);
}

TEST_F(NoiseAnalysisTest, WithAutoFeaturesTheProfileRisesToTheClutterGrade) {
  // The clutter level of threshold 150 is 150 - 18 - 27 = 105.
  struct Case {
    int above;
    uint32_t profile;
  };
  input_.features_auto = 1;  // noise rejection 0: profile 0 from the noise
  for (const Case c : {Case{5, 0}, Case{6, 1}, Case{11, 2}, Case{16, 3}, Case{21, 4}, Case{26, 5}}) {
    std::fill(line_.begin(), line_.end(), 0);
    Fill(c.above, 106);
    line_[40] = 105;  // at the clutter level: not counted
    Analyse();
    EXPECT_EQ(tracker_.ClutterCount(), c.above);
    EXPECT_EQ(channel_.transmit_profile, c.profile) << c.above;
  }
  input_.debug_manual = 1;  // the debug page holds the profile
  channel_.transmit_profile = 2;
  Analyse();
  EXPECT_EQ(channel_.transmit_profile, 2u);
}

TEST_F(NoiseAnalysisTest, NoiseAboveTheGainRaisesTheNoiseLevelAndClass) {
  // At most 10 samples count a tick, one less is added; above 190 half.
  input_.noise_rejection = 1;
  channel_.gain_threshold = 40;  // effective gain 40 + 9 - 5 = 44
  Fill(30, 45);
  std::vector<uint32_t> classes;
  for (int tick = 1; tick <= 40; ++tick) {
    Analyse();
    if (tick == 1 || tick == 17 || tick == 22 || tick == 30) classes.push_back(channel_.noise_class);
  }
  EXPECT_EQ(tracker_.NoiseCount(), 30);
  // 9 after one tick, 153 after 17, 198 after 22 (then +4 a tick), 230 after 30.
  EXPECT_EQ(classes, (std::vector<uint32_t>{1, 2, 2, 3}));
  EXPECT_EQ(tracker_.Regime(0).noise_level, 198 + 18 * 4);
  input_.noise_rejection = 0;
  Analyse();
  EXPECT_EQ(tracker_.Regime(0).noise_level, 0);
}

TEST_F(NoiseAnalysisTest, PeakAboveTheSmoothedPeakRestartsItInEveryRegime) {
  Fill(1, 30);
  Analyse();
  EXPECT_EQ(channel_.noise_peak, 30);
  for (int r = 0; r < 4; ++r) EXPECT_EQ(tracker_.Regime(r).peak_averages[0].Mean(), 30);
  line_[2] = 20;  // below: smoothed over ten
  Analyse();
  EXPECT_EQ(channel_.noise_peak, (9 * 30 + 20) / 10);
  EXPECT_EQ(tracker_.Regime(1).peak_averages[0].Mean(), 30);
}

TEST_F(NoiseAnalysisTest, StrengthFromTheNoiseSetsTheAutoSensitivity) {
  // Peak 100 in every regime and a noise mean of 0: reference (100 + 0) / 2,
  // strength (3 - 50) x 100 / 198 + 100 = 77.
  Fill(1, 100);
  input_.auto_sensitivity = 1;
  input_.offset0 = 10;
  Analyse();
  EXPECT_EQ(channel_.strength_percent, 77);
  EXPECT_EQ(channel_.strength_floor, 0);  // acquiring
  EXPECT_EQ(channel_.sensitivity_percent, 87);
  EXPECT_EQ(channel_.gain_threshold, 3 + 13 * 198 / 100);
  // Colour count threshold: strength + offset - offset / 2 = 82 percent.
  EXPECT_EQ(channel_.colour_count_threshold, 3 + 18 * 198 / 100);
  input_.offset0 = 40;  // the sensitivity stops at 100
  Analyse();
  EXPECT_EQ(channel_.sensitivity_percent, 100);
  EXPECT_EQ(channel_.gain_threshold, 3);
}

TEST_F(NoiseAnalysisTest, FullColumnsMoveTheColourThresholdAgainstThem) {
  // Columns fuller than 1280 samples count the density counter up by one a
  // tick. Once its fifth q passes the reference (0 here) the colour percent
  // (strength 101 + offset -20 + 10) moves by -1 when D mod 5 is 0 or 1,
  // by +1 when it is 3 or 4.
  input_.colour_count = 1900;
  input_.offset0 = -20;
  std::vector<int> thresholds;
  for (int tick = 1; tick <= 9; ++tick) {
    Analyse();
    ASSERT_EQ(tracker_.DensityCounter(), tick);
    ASSERT_EQ(channel_.strength_percent, 101);
    thresholds.push_back(channel_.colour_count_threshold);
  }
  // 3 + (100 - percent) x 198 / 100 for percents 91, 90, 92.
  EXPECT_EQ(thresholds, (std::vector<int>{20, 20, 20, 20, 22, 22, 20, 18, 18}));
  // Empty columns count it down; at D mod 5 = 1 it drops by 5 more.
  input_.colour_count = 0;
  std::vector<int> counters;
  for (int tick = 0; tick < 6; ++tick) {
    Analyse();
    counters.push_back(tracker_.DensityCounter());
  }
  EXPECT_EQ(counters, (std::vector<int>{8, 7, 1, 0, 0, 0}));
}

TEST(SensitivityLevelsTest, WithoutAutoSensitivityTheOffsetsFollowTheLevels) {
  ChannelNoiseState state;
  state.strength_percent = 70;
  state.sensitivity_percent = 64;
  int16_t levels[3] = {64, 90, 30};
  int16_t offsets[3] = {1, 2, 3};
  FollowSensitivityLevels(0, state, levels, offsets);
  EXPECT_EQ(offsets[0], -6);
  EXPECT_EQ(offsets[1], 20);
  EXPECT_EQ(offsets[2], -40);
  EXPECT_EQ(levels[1], 90);
}

TEST(SensitivityLevelsTest, WithAutoSensitivityTheLevelsFollowTheStrength) {
  ChannelNoiseState state;
  state.strength_percent = 70;
  state.sensitivity_percent = 76;
  state.strength_floor = 45;
  int16_t levels[3] = {0, 0, 0};
  struct Case {
    int16_t offset;
    int16_t level;
  };
  for (const Case c : {Case{6, 76}, Case{40, 100}, Case{-40, 45}}) {
    int16_t offsets[3] = {9, c.offset, c.offset};
    FollowSensitivityLevels(1, state, levels, offsets);
    EXPECT_EQ(levels[0], 76);
    EXPECT_EQ(levels[1], c.level) << c.offset;
    EXPECT_EQ(levels[2], c.level) << c.offset;
    EXPECT_EQ(offsets[1], c.offset);
  }
}

}  // namespace
