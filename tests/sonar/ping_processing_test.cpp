/*
 * Drives SonarProcessChannelPing over one channel's buffers, a ping at a time, and checks what it
 * hands to its hooks and leaves in the channel. The fixture owns the channel parts, fills the raw
 * samples, and records the hooks' ping records, painted columns, depth mails and ping-done calls.
 * State carries over from ping to ping, so the number and order of Pings calls matter: the first
 * ping on a fresh channel is spent on a restart and paints nothing. The index and resampling
 * helpers are also called directly.
 */
#include "sonar/ping_processing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "sonar/sonar_resample.h"

namespace {

// What send_ping_record received, with the indices in the order of the hook's arguments: bottom
// before top.
struct Record {
  uint8_t gain;
  uint16_t bottom, top;
};

// One channel processed ping by ping on the simulator's road, with the
// hooks recording what they were handed.
class PingProcessingTest : public ::testing::Test {
 protected:
  // ch_ is a plain alias of what parts_ owns, so it stays valid as long as the fixture does.
  PingProcessingTest() : parts_(std::make_unique<SonarChannelParts>(palettes_)), ch_(parts_.get()) {
    in_.channel = 1;
    in_.simulating = 1;
    in_.simulator_running = 1;
    SetRange(0.0f, 40.0f);
    in_.depth_a = 20.0f;
    in_.depth_a_valid = 1;
    hooks_.send_ping_record = [this](const SonarChannelPing&, uint8_t gain, uint16_t b, uint16_t t) {
      records_.push_back({gain, b, t});
    };
    hooks_.paint_column = [this](const SonarChannelPing& ch, int32_t, int32_t) {
      column_.assign(ch.column, ch.column + kSonarColumnSamples);
      ++painted_;
    };
    hooks_.notify_depth = [this](float, uint8_t) { ++depth_mails_; };
    hooks_.notify_ping_done = [this] { ++ping_done_; };
  }

  // Keeps the scale in step with the limits: 0 to 40 ft over 1920 raw samples is about 0.0208 ft
  // per sample.
  void SetRange(float upper, float lower) {
    in_.upper = upper;
    in_.lower = lower;
    in_.sample_scale = (lower - upper) / 1920.0f;
  }

  void Pings(int n, uint8_t fill = 77) {
    for (int i = 0; i < n; ++i) {
      // The samples are refilled for each ping because processing works in this same buffer and
      // can clear or filter it.
      std::fill(ch_->raw, ch_->raw + kSonarRawSamples, fill);
      SonarChannelPing view = parts_->View();
      SonarProcessChannelPing(in_, &view, hooks_);
    }
  }

  ColourPalettes palettes_;
  std::unique_ptr<SonarChannelParts> parts_;
  SonarChannelParts* ch_;
  PingProcessInput in_;
  PingProcessHooks hooks_;
  std::vector<Record> records_;
  std::vector<uint8_t> column_;
  int painted_ = 0;
  int depth_mails_ = 0;
  int ping_done_ = 0;
};

TEST_F(PingProcessingTest, TheFirstPingRestartsTheChannel) {
  Pings(1);
  EXPECT_EQ(painted_, 0);
  EXPECT_EQ(ch_->counters.pings_received, 1u);
  Pings(1);
  EXPECT_EQ(painted_, 1);
  EXPECT_EQ(ping_done_, 1);
  EXPECT_EQ(ch_->counters.pings_drawn, 1u);
  EXPECT_EQ(ch_->counters.pings_received, 2u);
}

TEST_F(PingProcessingTest, ChartSpeedFiveDrawsEveryFourthPing) {
  in_.chart_speed = 5;
  // The skip is 8 - 5 = 3, so of the next twelve pings every fourth is drawn: 12 / 4 = 3. The
  // restart ping is counted as received, which makes 13.
  Pings(1);  // the restart: skip 3
  Pings(12);
  EXPECT_EQ(painted_, 3);
  EXPECT_EQ(ping_done_, 3);
  EXPECT_EQ(records_.size(), 3u);
  EXPECT_EQ(ch_->counters.pings_received, 13u);
}

TEST_F(PingProcessingTest, AStoppedChartDrawsNothingButCountsThePings) {
  Pings(1);
  in_.chart_running = 0;
  Pings(5);
  EXPECT_EQ(painted_, 0);
  EXPECT_EQ(ping_done_, 0);
  EXPECT_TRUE(records_.empty());
  EXPECT_EQ(ch_->counters.pings_received, 6u);
}

TEST_F(PingProcessingTest, TheRestartMarkClearsTheBuffersExceptAtChartSpeedEight) {
  for (uint16_t speed : {uint16_t{7}, uint16_t{8}}) {
    in_.chart_speed = speed;
    Pings(2);
    const int painted = painted_;
    // Setting the mark to the current count makes the next ping a restart. The 55 in the column
    // and the 99 in the raw samples then tell a cleared buffer from a kept one.
    ch_->counters.restart_mark = ch_->counters.pings_received;
    std::fill(ch_->column, ch_->column + kSonarColumnSamples, 55);
    Pings(1, 99);
    EXPECT_EQ(painted_, painted) << speed;
    const uint8_t kept = speed == 8 ? 99 : 0;
    EXPECT_TRUE(std::all_of(ch_->raw, ch_->raw + kSonarRawSamples, [&](uint8_t s) { return s == kept; })) << speed;
    EXPECT_EQ(ch_->column[10], speed == 8 ? 55 : 0) << speed;
    EXPECT_EQ(ch_->counters.skip, 8 - speed) << speed;
  }
}

TEST_F(PingProcessingTest, TheUpperLimitLeavesTheTopOfTheColumnEmpty) {
  SetRange(10.0f, 40.0f);  // range end 40: 10 / (40 x 0.0005) = 500 samples
  Pings(2);
  ASSERT_EQ(column_.size(), static_cast<size_t>(kSonarColumnSamples));
  EXPECT_TRUE(std::all_of(column_.begin(), column_.begin() + 500, [](uint8_t s) { return s == 0; }));
  // The remaining 30 ft take 30 / 0.02 = 1500 samples, indices 500 to 1999.
  EXPECT_EQ(column_[500], 77);
  EXPECT_EQ(column_[1999], 77);
}

TEST_F(PingProcessingTest, TheRecordCarriesTheSimulatedGainAndIndices) {
  ch_->state.noise.sensitivity_percent = 60;
  Pings(2);
  ASSERT_EQ(records_.size(), 1u);
  EXPECT_EQ(ch_->state.noise.strength_floor, 0);  // no bottom found before this ping
  EXPECT_EQ(ch_->state.bottom_found, 1);          // the simulator's depth is valid
  // 3 + 197 x 40 / 100 = 81 (the per-tick analysis' 198 form would give 82).
  EXPECT_EQ(records_[0].gain, 81);
  // The simulator's clutter ends at 6.8 ft: round(6.8 x 1920 / 40) = 326.
  EXPECT_EQ(records_[0].top, 326);
  EXPECT_GE(records_[0].bottom, 1);
  // Read before the next ping, since that ping computes the floor from it and may then move the
  // tracker on. A threshold of 81 would give 100 - 7800 / 197 = 61.
  const int32_t threshold = ch_->tracker.Regime(ch_->tracker.CurrentRegime()).threshold;
  Pings(1);
  EXPECT_EQ(ch_->state.noise.strength_floor, 100 + (3 - threshold) * 100 / 197);
  EXPECT_LT(ch_->state.noise.strength_floor, 100);
}

TEST_F(PingProcessingTest, IndicesStayInsideTheRawSamples) {
  // With the upper limit below the simulator's 6.8 ft top the top index
  // would be negative; a depth near the lower limit puts the edge there.
  SetRange(10.0f, 40.0f);
  in_.depth_a = 39.0f;
  Pings(2);
  ASSERT_EQ(records_.size(), 1u);
  EXPECT_EQ(records_[0].top, 0);
  EXPECT_EQ(records_[0].bottom, 1920);

  int32_t t;
  int32_t b;
  // At 0.02 ft per sample 50 ft would be index 2500, which is held at 1920. A found bottom is at
  // least 1, even at 0.001 ft, so that 0 can mean no bottom found, as in the last call.
  SonarPingIndices(50.0f, 60.0f, 1, 0.0f, 0.02f, &t, &b);
  EXPECT_EQ(t, 1920);
  EXPECT_EQ(b, 1920);
  SonarPingIndices(0.0f, 0.001f, 1, 0.0f, 0.02f, &t, &b);
  EXPECT_EQ(b, 1);
  SonarPingIndices(3.0f, 9.0f, 0, 0.0f, 0.02f, &t, &b);
  EXPECT_EQ(t, 150);
  EXPECT_EQ(b, 0);
}

TEST_F(PingProcessingTest, DepthMailOnlyOffTheSimulatorsRoad) {
  Pings(3);
  EXPECT_EQ(depth_mails_, 0);
  in_.simulating = 0;
  in_.simulator_running = 0;
  // No restart intervenes here, so both pings are drawn and mailed: two ping-done calls from
  // before plus these two make 4.
  Pings(2);
  EXPECT_EQ(depth_mails_, 2);
  EXPECT_EQ(ping_done_, 4);
}

TEST_F(PingProcessingTest, RawDisplaySkipsTheFiltersAndTheColouring) {
  in_.raw_display = 1;
  Pings(2, 123);
  std::vector<uint8_t> seen;
  // Replaces the fixture's hook to look at the raw samples instead of the column.
  hooks_.paint_column = [&](const SonarChannelPing& ch, int32_t, int32_t) { seen.assign(ch.raw, ch.raw + 1920); };
  Pings(1, 123);
  EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](uint8_t s) { return s == 123; }));
  EXPECT_EQ(ch_->state.colour_count, 0u);
}

TEST(PingRecordSamples, RawOrResampledWithScaledIndices) {
  std::vector<uint8_t> raw(1920);
  // A varying pattern, so that a shifted or wrongly picked sample shows in the comparison.
  for (int32_t i = 0; i < 1920; ++i) raw[i] = static_cast<uint8_t>(i * 13 % 256);
  std::vector<uint8_t> out(1920, 0);
  uint16_t b;
  uint16_t t;
  EXPECT_EQ(SonarPingRecordSamples(480, raw.data(), 1003, 327, out.data(), &b, &t), 480);
  EXPECT_EQ(b, 250);  // 1003 x 480 / 1920 = 250.75
  EXPECT_EQ(t, 81);   // 327 x 480 / 1920 = 81.75
  std::vector<uint8_t> expected(480);
  SonarResample(1920, raw.data(), 480, expected.data());
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), out.begin()));

  // A wanted count of 1920 or more yields the 1920 raw samples unchanged, with the indices
  // unscaled.
  for (uint16_t wanted : {uint16_t{0xFFFF}, uint16_t{1920}, uint16_t{4000}}) {
    std::fill(out.begin(), out.end(), 0);
    EXPECT_EQ(SonarPingRecordSamples(wanted, raw.data(), 1003, 327, out.data(), &b, &t), 1920) << wanted;
    EXPECT_EQ(out, raw);
    EXPECT_EQ(b, 1003);
    EXPECT_EQ(t, 327);
  }
}

}  // namespace
