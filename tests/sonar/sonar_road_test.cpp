// The sonar on the simulator's road, as the program runs it: switching the
// simulation through the settings record, the simulator step's mails, and
// whole laps of the track through the tick, the processing and the tracker.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "foundation/checksums.h"
#include "foundation/settings_stream.h"
#include "services/data_storage.h"
#include "services/data_storage_items.h"
#include "services/system_files.h"
#include "sonar/sonar_fixture.h"

namespace sonar_test {
namespace {

using Mails = std::vector<RefPtr<Mail>>;

class SonarRoadTest : public SonarFixture {
 protected:
  SonarRoadTest() {
    SystemFileNames names;
    names.flash_image = "/opt/unit.2/bin/sonar5.fl0";
    SetSystemFiles(names);
  }
};

TEST_F(SonarRoadTest, SwitchingOffKeepsTheSimulationOnAndTheRecordAsWritten) {
  StartTask();
  sonar().SetSimulatorSettings(0, 5, 1);
  EXPECT_EQ(state().Simulating(), 1);
  EXPECT_EQ(state().Simulation().forced, 1);
  EXPECT_EQ(state().SimulatorChart(), -1);
  EXPECT_TRUE(state().Simulator().IsRunning());
  EXPECT_EQ(state().Simulation().chart_log_path, "/opt/unit.2/bin/Default Chart.slg");
  uint8_t on = 9;
  int32_t chart = 0;
  uint8_t position = 0;
  sonar().GetSimulatorSettings(&on, &chart, &position);
  EXPECT_EQ(on, 0);
  EXPECT_EQ(chart, 5);
  EXPECT_EQ(position, 1);
  EXPECT_EQ(state().Simulation().operation_flag_cleared, 1) << "no Demo Mode flag stored";
}

TEST_F(SonarRoadTest, TheOperationFlagIsSeenClearedOnlyOnceItIsZero) {
  StartTask();
  const uint32_t item = SettingsItems::kDemoModeItem;
  Store(item, 0, {1});
  sonar().SetSimulatorSettings(1, -1, 1);
  EXPECT_EQ(state().Simulation().operation_flag_cleared, 0);
  Store(item, 0, {0});
  sonar().SetSimulatorSettings(1, -1, 1);
  EXPECT_EQ(state().Simulation().operation_flag_cleared, 1);
}

// Each tick: the simulator's depth and temperature as inputs, then the
// processed ping; ping-ready is set again once it is processed.
TEST_F(SonarRoadTest, EachTickPostsTheSimulatedDepthTemperatureAndPing) {
  StartTask();
  Recorder depth;
  Recorder temperatures;
  ASSERT_TRUE(sonar().SubscribeDepth(1, depth.Address()));
  ASSERT_TRUE(sonar().SubscribeTemperatures(2, temperatures.Address()));
  sonar().SetSimulatorSettings(1, -1, 1);
  TickAndPump();
  ASSERT_EQ(state().Simulator().Position(), 1);
  const float expected_depth = SonarSimDepth(state().Simulator().Profile()[1]);
  const Mails depth_mails = depth.Take();
  ASSERT_EQ(depth_mails.size(), 1u) << "no depth mail of the processing on the simulator's road";
  const SonarDepthMail& d = As<SonarDepthMail>(depth_mails, 0);
  EXPECT_EQ(d.depth_a, (SonarReading{expected_depth, 1}));
  EXPECT_EQ(d.depth_b, (SonarReading{expected_depth, 1}));
  EXPECT_NEAR(expected_depth, 15.0f, 0.1f);
  const Mails temperature_mails = temperatures.Take();
  ASSERT_EQ(temperature_mails.size(), 1u);
  const SonarTemperaturesMail& t = As<SonarTemperaturesMail>(temperature_mails, 0);
  EXPECT_EQ(t.temperatures[0], (SonarReading{SonarSimTemperature(1), 1}));
  EXPECT_EQ(t.temperatures[1].valid, 0);
  EXPECT_EQ(t.temperatures[2].valid, 0);
  EXPECT_EQ(state().Counters(1).pings_received, 1u);
  EXPECT_EQ(state().PingReady(), 1);
}

// Without a mailbox the posts fail: the step reports nothing delivered and
// the tick's handler sets ping-ready again.
TEST_F(SonarRoadTest, AFailedProcessPingPostLetsTheNextTickTryAgain) {
  sonar().SetSimulatorSettings(1, -1, 1);
  for (int i = 0; i < 2; ++i) {
    sonar().HandleMail(Mail(kComponentSonar, kSonarTickStep));
    EXPECT_EQ(state().PingReady(), 1);
  }
  EXPECT_EQ(state().Simulator().Position(), 2);
}

// The echo buffer on the road, where each tick's 200 noise-line draws come
// before the simulator's (product type 0, the default chart 0 .. 107.38 ft;
// CRC-16/ARC). Frozen: a change here changes the picture every user sees.
TEST_F(SonarRoadTest, EchoBuffersOfTheFirstLapOnTheRoad) {
  StartTask();
  sonar().SetSimulatorSettings(1, -1, 1);
  std::vector<std::pair<int32_t, uint16_t>> crcs;
  for (int32_t p = 1; p <= 560; ++p) {
    TickAndPump();
    ASSERT_EQ(state().Simulator().Position(), p);
    if (p == 1 || p == 101 || p == 250 || p == 560) {
      crcs.push_back({p, Crc16(state().Simulator().Echo(), kSimEchoSamples)});
    }
  }
  const std::vector<std::pair<int32_t, uint16_t>> frozen = {{1, 14509}, {101, 38952}, {250, 52491}, {560, 21386}};
  EXPECT_EQ(crcs, frozen);
}

// The tracker on the simulated track: it acquires during the first lap and
// then follows the profile over the next within 3 ft (1.47 ft at most,
// measured), except where the third structure and fish 19 to 22 lie in its
// window: over positions 355..440 it follows them, 8.62 ft above the bottom
// at most (pinned).
TEST_F(SonarRoadTest, TheTrackerFollowsTheSimulatedBottomOverALap) {
  StartTask();
  sonar().SetSimulatorSettings(1, -1, 1);
  int32_t acquired_at = -1;
  for (int32_t tick = 1; tick <= kSimTrackLength; ++tick) {
    TickAndPump();
    if (acquired_at < 0 && state().Tracker(1).IsTracking()) acquired_at = tick;
  }
  ASSERT_GE(acquired_at, 0) << "not acquired in the first lap";
  float largest_outside = 0.0f;
  float largest_inside = 0.0f;
  int32_t worst_position = -1;
  for (int32_t tick = 0; tick < kSimTrackLength; ++tick) {
    TickAndPump();
    const int32_t p = state().Simulator().Position();
    const float expected = SonarSimDepth(state().Simulator().Profile()[p]);
    const float difference = std::fabs(state().Channel(1).last_depth - expected);
    ASSERT_TRUE(state().Tracker(1).IsTracking()) << "lost at position " << p;
    if (p >= 355 && p <= 440) {
      largest_inside = std::max(largest_inside, difference);
    } else if (difference > largest_outside) {
      largest_outside = difference;
      worst_position = p;
    }
  }
  EXPECT_LE(largest_outside, 3.0f) << "at position " << worst_position;
  EXPECT_NEAR(largest_inside, 8.62f, 0.01f);
}

}  // namespace
}  // namespace sonar_test
