// The ping road through the Sonar object: the tick's ping parameters, and
// mail 4's processing with the stored levels, the ping records, the depth
// and ping-done mails, and what it leaves on the heap.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "foundation/heap.h"
#include "services/data_storage.h"
#include "sonar/chart_store.h"
#include "sonar/sonar_fixture.h"
#include "servers/alarms.h"

namespace sonar_test {
namespace {

using Mails = std::vector<RefPtr<Mail>>;

// Trims that differ, so a wrong pick shows (the emulated hardware's are all 66).
void DifferentTrims(uint32_t* t1, uint32_t* t2, uint32_t* t3) {
  *t1 = 50;
  *t2 = 60;
  *t3 = 80;
}

Bytes LevelBytes(const std::vector<int16_t>& values) {
  Bytes bytes;
  for (int16_t value : values) {
    bytes.push_back(static_cast<uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
  }
  return bytes;
}

Bytes Pattern() {
  Bytes raw(kSonarRawSamples);
  for (int32_t i = 0; i < kSonarRawSamples; ++i) raw[i] = static_cast<uint8_t>(i * 13 % 256);
  return raw;
}

class SonarPingTest : public SonarFixture {
 protected:
  SonarPingTest() { StartTask(); }

  // The simulator's road as the test kit gives it: simulating, the
  // simulator running (its clutter ends at 6.8 ft) and its depth reported.
  void Simulate(float depth = 20.0f) {
    state().Simulating() = 1;
    state().Simulator().SetSimulate(1, -1);
    state().DepthA() = {depth, 1};
  }
  void SetChart(float upper, float lower) {
    state().Chart().upper = upper;
    state().Chart().lower = lower;
    state().SampleScaleValue() = (lower - upper) / kSonarRawSamples;
  }
  // Mail 4 on the active channel's raw ping.
  void ProcessPing(const Bytes& raw) {
    std::copy(raw.begin(), raw.end(), state().Raw(state().ActiveChannel()));
    Post(MakeRef<Mail>(kComponentSonar, kSonarProcessPing));
    Pump();
  }
  void ProcessPing(uint8_t fill) { ProcessPing(Bytes(kSonarRawSamples, fill)); }
};

TEST_F(SonarPingTest, TheTickSetsTheActiveChannelsPingParameters) {
  state().SetCalibrationTrims(&DifferentTrims);
  Simulate();
  struct Case {
    const char* name;
    float ping_speed;
    uint32_t group;
    uint8_t high_power, follow, override;
    int32_t column;
    uint16_t period, trim;
  };
  // Column 2 at 100 ms is row 0's 50 %: high power gives 60 + 20 x 50 / 100.
  const Case cases[] = {
      {"ping speed 0", 0.0f, 0, 1, 0, 0, 2, 100, 70},
      {"ping speed 1 outside group 2", 1.0f, 0, 0, 0, 0, 1, 100, 60},
      {"ping speed 1 in group 2", 1.0f, 2, 0, 1, 0, 0, 100, 50},
      {"ping speed -1", -1.0f, 0, 0, 1, 0, 4, 100, 50},
      {"the debug override wins over the simulator's 100", 0.0f, 0, 0, 0, 1, 2, 250, 60},
  };
  for (const Case& c : cases) {
    state().Chart().pingSpeed = c.ping_speed;
    ASSERT_EQ(DataStorage::SetCurrentGroup(&c.group), 0);
    state().FrequencyMode().high_power = c.high_power;
    state().FollowTransducer() = c.follow;
    state().Debug()[2] = c.override;
    state().DebugPingPeriod() = 250;
    TickAndPump();
    const SonarChannelState& channel = state().Channel(1);
    EXPECT_EQ(channel.column, c.column) << c.name;
    EXPECT_EQ(channel.ping_period, c.period) << c.name;
    EXPECT_EQ(state().VoltageTrims()[0], c.trim) << c.name;
  }

  // Frozen parameters keep the Sonar Test page's values; the range end
  // follows the lower limit.
  sonar().SetTestParameters(1, 0, 123, 321, 40, 45, 2, 77, 60);
  sonar().SetParametersFrozen(1);
  state().Debug()[2] = 0;
  SetChart(0.0f, 55.0f);
  TickAndPump();
  const SonarChannelState& channel = state().Channel(1);
  EXPECT_EQ(channel.pulse_a, 123);
  EXPECT_EQ(channel.ping_period, 321);
  EXPECT_EQ(channel.pulse_b, 45);
  EXPECT_EQ(channel.history_depth, 2);
  EXPECT_EQ(channel.range_step_value, 77);
  EXPECT_EQ(channel.range_end, 55.0f);
  EXPECT_EQ(state().VoltageTrims()[0], 40);
}

TEST_F(SonarPingTest, ChangedLevelsAreWrittenToTheActivePresetWithTheNextPing) {
  state().ActivePreset() = 3;
  sonar().LoadPresetLevels();
  EXPECT_TRUE(Stored(kSonarLevelsItem, 3).empty()) << "loading writes nothing";
  ProcessPing(0);
  const Bytes defaults = LevelBytes({70, 70, 70, 95, 95, 95, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(Stored(kSonarLevelsItem, 3), defaults);
  EXPECT_TRUE(Stored(kSonarLevelsItem, 0).empty());
  EXPECT_EQ(state().LevelsChanged(), 0);

  // Written once per change.
  const Bytes other = LevelBytes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  Store(kSonarLevelsItem, 3, other);
  ProcessPing(0);
  EXPECT_EQ(Stored(kSonarLevelsItem, 3), other);
}

TEST_F(SonarPingTest, EachPingRecordSubscriberGetsItsOwnSamplesInTheCountItAskedFor) {
  Simulate();
  SetChart(0.0f, 40.0f);
  Recorder raw_subscriber;
  Recorder small_subscriber;
  ASSERT_TRUE(sonar().SubscribePingRecords(7, kPingRecordRawSamples, raw_subscriber.Address()));
  ASSERT_TRUE(sonar().SubscribePingRecords(9, 480, small_subscriber.Address()));
  const Bytes pattern = Pattern();
  ProcessPing(pattern);  // the channel's first ping restarts it
  EXPECT_EQ(raw_subscriber.Count(), 0);
  ProcessPing(pattern);
  const Mails raw_mails = raw_subscriber.Take();
  const Mails small_mails = small_subscriber.Take();
  ASSERT_EQ(raw_mails.size(), 1u);
  ASSERT_EQ(small_mails.size(), 1u);

  const SonarPingRecordMail& raw_mail = As<SonarPingRecordMail>(raw_mails, 0);
  const PingRecord& raw = raw_mail.record;
  EXPECT_EQ(raw_mail.key, 7);
  EXPECT_EQ(raw.gain_threshold, 3) << "sensitivity 100 %";
  EXPECT_EQ(raw.top_index, 326) << "the simulator's 6.8 ft of 40";
  EXPECT_GE(raw.bottom_index, 1) << "the simulator's depth is valid";
  EXPECT_EQ(raw.range_start, 0.0f);
  EXPECT_EQ(raw.range_end, 40.0f);
  EXPECT_EQ(raw.channel_code, 0);
  ASSERT_EQ(raw.sample_count, kSonarRawSamples);
  EXPECT_TRUE(std::equal(pattern.begin(), pattern.end(), raw.samples.get()));

  const SonarPingRecordMail& small_mail = As<SonarPingRecordMail>(small_mails, 0);
  const PingRecord& small = small_mail.record;
  EXPECT_EQ(small_mail.key, 9);
  ASSERT_EQ(small.sample_count, 480);
  EXPECT_EQ(small.top_index, 326 * 480 / 1920);
  EXPECT_EQ(small.bottom_index, raw.bottom_index * 480 / 1920);
  for (int32_t i = 0; i < 480; ++i) {
    const uint8_t expected = *std::max_element(pattern.begin() + 4 * i, pattern.begin() + 4 * i + 4);
    ASSERT_EQ(small.samples.get()[i], expected) << i;
  }

  // The records keep their samples while the channel's buffer moves on; an
  // upper limit below the simulator's clutter end gives the top index 0.
  SetChart(10.0f, 40.0f);
  ProcessPing(201);
  EXPECT_TRUE(std::equal(pattern.begin(), pattern.end(), raw.samples.get()));
  const Mails next = raw_subscriber.Take();
  ASSERT_EQ(next.size(), 1u);
  EXPECT_EQ(As<SonarPingRecordMail>(next, 0).record.top_index, 0);
}

TEST_F(SonarPingTest, OffTheSimulatorsRoadADrawnPingReportsTheDepthThenPingDone) {
  Recorder depth;
  Recorder done;
  ASSERT_TRUE(sonar().SubscribeDepth(5, depth.Address()));
  ASSERT_TRUE(sonar().AttachChartBitmaps(6, RefPtr<SonarChartImages>(), done.Address()));
  ProcessPing(0);
  EXPECT_EQ(depth.Count() + done.Count(), 0) << "the restart draws nothing";
  ProcessPing(0);
  const Mails depth_mails = depth.Take();
  ASSERT_EQ(depth_mails.size(), 1u);
  const SonarDepthMail& mail = As<SonarDepthMail>(depth_mails, 0);
  EXPECT_EQ(mail.key, 5);
  EXPECT_EQ(mail.depth_a.valid, 0) << "nothing found in an empty ping";
  const Mails done_mails = done.Take();
  ASSERT_EQ(done_mails.size(), 1u);
  EXPECT_EQ(done_mails[0]->message_id, kSonarPingDone);
  EXPECT_EQ(As<SonarNotice>(done_mails, 0).key, 6);

  // A stopped chart draws and sends nothing, but counts the pings.
  state().Chart().running = 0;
  ProcessPing(0);
  EXPECT_EQ(depth.Count() + done.Count(), 0);
  EXPECT_EQ(state().Counters(1).pings_received, 3u);
  EXPECT_EQ(state().Counters(1).pings_drawn, 1u);
  EXPECT_EQ(state().PingReady(), 1);
}

TEST_F(SonarPingTest, HeapUseReturnsToItsBaselineAfter10000Pings) {
  Simulate();
  SetChart(0.0f, 40.0f);
  Recorder raw_subscriber;
  Recorder small_subscriber;
  ASSERT_TRUE(sonar().SubscribePingRecords(7, kPingRecordRawSamples, raw_subscriber.Address()));
  ASSERT_TRUE(sonar().SubscribePingRecords(9, 480, small_subscriber.Address()));
  const Bytes pattern = Pattern();
  ProcessPing(pattern);
  const int32_t baseline = Heap::BytesInUse();
  int32_t records = 0;
  for (int i = 0; i < 10000; ++i) {
    ProcessPing(pattern);
    records += static_cast<int32_t>(raw_subscriber.Take().size() + small_subscriber.Take().size());
  }
  EXPECT_EQ(records, 20000);
  EXPECT_EQ(Heap::BytesInUse(), baseline);
}

// ---- the per-tick channel update ----

TEST_F(SonarPingTest, WhileSimulatingTheChannelUpdateClearsBothNoiseLines) {
  state().Simulating() = 1;
  std::fill(std::begin(state().NoiseLine(0)), std::end(state().NoiseLine(0)), 9);
  TickAndPump();
  for (int ch = 0; ch < 2; ++ch) {
    const auto& line = state().NoiseLine(ch);
    EXPECT_TRUE(std::all_of(std::begin(line), std::end(line), [](uint8_t s) { return s == 0; })) << ch;
  }
}

TEST_F(SonarPingTest, TheAnalysisSetsTheGainAndTheLevelsGoOutAsMail53EveryTick) {
  Recorder levels;
  ASSERT_TRUE(sonar().SubscribePingEvents(4, levels.Address()));
  state().Simulating() = 1;
  // Without auto sensitivity: level 0 sets the gain by the 198 form, and
  // the offsets follow the levels.
  state().Noise(1).automatic_sensitivity = 0;
  state().Levels()[1][0] = 60;
  state().Levels()[1][2] = 47;
  TickAndPump();
  EXPECT_EQ(state().Channel(1).noise.gain_threshold, 82) << "3 + 40 x 198 / 100";
  const int16_t strength = state().Channel(1).noise.strength_percent;
  EXPECT_EQ(state().Offsets()[1][0], 60 - strength);
  EXPECT_EQ(state().Offsets()[1][2], 47 - strength);
  Mails mails = levels.Take();
  ASSERT_EQ(mails.size(), 1u);
  const SonarLevels& sent = As<SonarLevelsMail>(mails, 0).levels;
  EXPECT_EQ(sent.byCode[0][0], 60) << "channel 1 (code 0) first";
  EXPECT_EQ(sent.byCode[0][2], 47);
  EXPECT_EQ(sent.byCode[1][0], 70);

  // With it the levels follow the strength, within its floor and 100.
  state().Noise(1).automatic_sensitivity = 1;
  state().Offsets()[1][1] = 90;
  state().Offsets()[1][2] = -500;
  TickAndPump();
  const SonarChannelState& channel = state().Channel(1);
  EXPECT_EQ(state().Levels()[1][0], channel.noise.sensitivity_percent);
  EXPECT_EQ(state().Levels()[1][1], std::min(100, 90 + channel.noise.strength_percent));
  EXPECT_EQ(state().Levels()[1][2], std::max<int16_t>(0, channel.noise.strength_floor));
  EXPECT_EQ(levels.Take().size(), 1u);
}

TEST_F(SonarPingTest, TheDebugProfileOverrideSetsTheTransmitProfile) {
  state().Simulating() = 1;
  sonar().SetDebugProfile(4);
  state().Noise(1).noise_rejection = 0;  // the analysis' own profile is 0
  TickAndPump();
  EXPECT_EQ(state().Channel(1).noise.transmit_profile, 0u);
  state().Debug()[3] = 1;
  TickAndPump();
  EXPECT_EQ(state().Channel(1).noise.transmit_profile, 4u);
}

// A one-sample echo at sample 1000 on six drawn pings, then none: a fish of
// energy about 5 or 6 x 185 (class 0) between the simulator's clutter end
// and a bottom at the lower limit (the detector's first search is above 250).
TEST_F(SonarPingTest, AFishRaisesTheFishAlarmOnlyWhenItIsOn) {
  Simulate(39.0f);  // within 2 ft of the lower limit: the bottom edge is the limit
  SetChart(0.0f, 40.0f);
  Bytes echo(kSonarRawSamples, 0);
  echo[1000] = 200;
  state().Features().bytes[2] = 1;  // fish symbols (off by default on the test's unnamed model of type 0)
  for (uint8_t alarm : {uint8_t{0}, uint8_t{1}}) {
    state().AlarmSettings().fishAlarmOn = alarm;
    const int32_t stored = state().Detector(1).StoredCount();
    const uint16_t ids = AlarmList::Instance().NextId();
    ProcessPing(0);
    for (int i = 0; i < 6; ++i) ProcessPing(echo);
    ProcessPing(0);
    EXPECT_EQ(state().Detector(1).StoredCount(), stored + 1);
    // A fish alarm sounds once and is not kept in the list: its raise shows
    // as the one id it took.
    EXPECT_EQ(AlarmList::Instance().NextId() - ids, alarm) << int(alarm);
  }
}

// "Show Parameters": each label reads its own value, channel 0's first; the
// single rows show channel 0's range end and range step value and the
// count of the last coloured column, whichever channel coloured it.
TEST_F(SonarPingTest, TheDiagnosticLinesShowEachChannelsValuesUnderTheirLabels) {
  Simulate(30.0f);
  SetChart(0.0f, 40.0f);
  ProcessPing(0);          // the first ping only restarts the channel
  ProcessPing(Pattern());  // channel 1 colours a column
  for (int ch = 0; ch < 2; ++ch) {
    SonarChannelState& c = state().Channel(ch);
    const int k = ch + 1;
    c.pulse_a = uint16_t(300 * k);
    c.pulse_b = uint16_t(150 * k + 3);
    c.history_depth = uint16_t(k);
    c.noise.transmit_profile = uint32_t(3 + k);
    c.noise.noise_class = uint32_t(k);
    c.noise.gain_threshold = uint8_t(40 + k);
    c.noise.strength_percent = int16_t(-27 + k);
    c.noise.colour_count_threshold = int16_t(120 + k);
    c.noise.noise_peak = uint8_t(200 + k);
    c.range_end = 38.5f * k;
    c.range_step_value = uint16_t(20 * k);
    for (int i = 0; i < 3; ++i) c.noise.noise_average.Add(10 * k);
    state().Offsets()[ch][0] = int16_t(-5 * k);
  }
  SonarDiagnostics records[2];
  sonar().GetDiagnostics(records);
  const TrackerRegime& r0 = state().Tracker(0).Regime(state().Tracker(0).CurrentRegime());
  const TrackerRegime& r1 = state().Tracker(1).Regime(state().Tracker(1).CurrentRegime());
  auto pair = [](double a, double b, const char* format) {
    char text[64];
    std::snprintf(text, sizeof text, format, a, b);
    return std::string(text);
  };
  const std::string tv = std::to_string(state().Ramp(1).LastColourCount());
  ASSERT_NE(state().Ramp(1).LastColourCount(), state().Ramp(0).LastColourCount());
  const std::vector<std::string> expected = {
      "BLen = 300,600",
      "RcvInt = 153,303",
      "CCor = 1,2",
      "ChartDisc = 4,5",
      "NoiseDisc = 1,2",
      "ChartLine = 41,42",
      "DigLine = " + pair(r0.threshold, r1.threshold, "%.0f,%.0f"),
      "NoiseCount = " + pair(r0.noise_level, r1.noise_level, "%.0f,%.0f"),
      "CurrentNoiseCount = " + pair(state().Tracker(0).NoiseCount(), state().Tracker(1).NoiseCount(), "%.0f,%.0f"),
      "NoiseAverage = " + pair(records[0].noise_average, records[1].noise_average, "%.0f,%.0f"),
      "RS = -26,-25",
      "SB = -5,-10",
      "POS = 121,122",
      "TV = " + tv,
      "DigitalLL = 38.50",
      "LastValidDepth = " + pair(r0.depth, r1.depth, "%.2f,%.2f"),
      "OldSurfaceDepth = " + pair(r0.top, r1.top, "%.2f,%.2f"),
      "MaxNoiseValue = 201,202",
      "NoiseWindowLength = 20",
  };
  EXPECT_NE(records[0].noise_average, records[1].noise_average);
  std::vector<std::string> lines;
  for (int32_t row = 0; row < kSonarDiagnosticLabels; ++row) {
    char line[64];
    SonarDiagnosticLine(row, records, line, sizeof line);
    lines.push_back(line);
  }
  EXPECT_EQ(lines, expected);
  // A short buffer keeps what fits.
  char cut[8];
  EXPECT_EQ(SonarDiagnosticLine(0, records, cut, sizeof cut), 7u);
  EXPECT_STREQ(cut, "BLen = ");
}

}  // namespace
}  // namespace sonar_test
