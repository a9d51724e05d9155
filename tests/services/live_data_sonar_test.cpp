// The live data hub with a fresh sonar on the simulator's road: what the
// subscription asks of the sonar, the mails that reach the hub's mailbox per
// tick and what they publish, and the re-application of the stored sonar
// records.

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "services/event_generator.h"
#include "services/live_data.h"
#include "sonar/chart_store.h"
#include "sonar/sonar_chart_pane_records.h"
#include "sonar/sonar_fixture.h"
#include "sonar/sonar_simulator.h"

namespace sonar_test {
namespace {

using Mails = std::vector<RefPtr<Mail>>;

// Sonar mails land in hub_ first and go on to the hub when a test calls DeliverToHub, so a test
// can count them before they take effect.
class LiveDataSonarTest : public SonarFixture {
 protected:
  LiveData& Live() { return EventGenerator::Instance().Live(); }

  // The mails the hub's mailbox got since the last call, counted by id, and
  // handed to EventGenerator's dispatcher as its task would.
  std::map<uint16_t, int> DeliverToHub() {
    // Callers look ids up with operator[], which gives 0 for an id that didn't arrive; a check for
    // zero mails therefore needs no special case.
    std::map<uint16_t, int> ids;
    for (const RefPtr<Mail>& mail : hub_.Take()) {
      ++ids[mail->message_id];
      // The id decides the mail's type, so the cast has to stay behind this check. The record is
      // copied here so that a test can look at it after the mail is gone.
      if (mail->message_id == kSonarPingRecord) last_record_ = static_cast<const SonarPingRecordMail&>(*mail).record;
      EventGenerator::Instance().Dispatch(mail);
    }
    return ids;
  }

  DataValue Published(DataSources& list, uint32_t item) {
    // The lock covers only the lookup; the value is returned as a copy, so callers may compare it
    // without holding the mutex.
    MutexGuard guard(EventGenerator::Instance().TheMutex());
    DataValue value;
    list.GetSourceValue(value, DataSourceKey{kSonarSourceDevice, item, 0});
    return value;
  }

  Recorder hub_;
  PingRecord last_record_;
};

TEST_F(LiveDataSonarTest, TheSubscribedHubGetsEachReportOnceAndPublishesIt) {
  StartTask();
  Live().SubscribeSonar(hub_.Address());
  // The counts of exactly 1 per tick further down would become 2 if this second call added another
  // delivery.
  Live().SubscribeSonar(hub_.Address());  // again, as at every readiness notice
  DeviceKey device;
  sonar().GetSourceDevice(&device);
  EXPECT_EQ(device, kSonarSourceDevice);

  sonar().SetSimulatorSettings(1, -1, 1);
  // Each tick: one depth and one temperature report; each drawn ping (the
  // chart's gate passes it) one record and one ping-done mail.
  ASSERT_EQ(state().ChartHolderCount(), 2) << "the first run's images left the sonar";
  // Taken before the first tick, because the check after the loop is on the distance moved and not
  // on an absolute column.
  const int16_t first_column = Live().ChartBitmap(0)->x;
  int drawn = 0;
  for (int tick = 1; tick <= 20; ++tick) {
    const uint32_t drawn_before = state().Counters(1).pings_drawn;
    TickAndPump();
    // A tick may draw no ping, so the expected number of record and ping-done mails comes from the
    // sonar's own counter and may be 0.
    const int expected = static_cast<int>(state().Counters(1).pings_drawn - drawn_before);
    std::map<uint16_t, int> ids = DeliverToHub();
    EXPECT_EQ(ids[kSonarDepth], 1) << tick;
    EXPECT_EQ(ids[kSonarTemperatures], 1) << tick;
    EXPECT_EQ(ids[kSonarPingRecord], expected) << tick;
    EXPECT_EQ(ids[kSonarPingDone], expected) << tick << ": one ping-done entry, with the images";
    EXPECT_LE(ids[kSonarLevels], 1) << tick;
    drawn += expected;
    // At least three ticks run, then the loop ends with the first tick that has seen a drawn ping;
    // 20 ticks are the limit, and the assertion below fails if none was drawn by then.
    if (drawn > 0 && tick >= 3) break;
  }
  ASSERT_GT(drawn, 0);
  EXPECT_EQ(Live().ChartBitmap(0)->x, first_column + drawn) << "a column painted per ping-done mail";
  EXPECT_EQ(last_record_.sample_count, kSonarRawSamples) << "every sample";
  const int32_t position = state().Simulator().Position();

  // The depth is a float and the published value a double, so the float is widened for an exact
  // comparison.
  const float depth = SonarSimDepth(state().Simulator().Profile()[position]);
  EXPECT_EQ(Published(Live().DepthSources(), LiveData::kDepthItem).value, static_cast<double>(depth));
  EXPECT_EQ(Published(Live().DepthSources(), LiveData::kDepthItem).valid, 1);
  EXPECT_EQ(Published(Live().TemperatureSources(), LiveData::kWaterTempItem).value,
            static_cast<double>(SonarSimTemperature(position)));
  // Published takes the same mutex by itself, so this guard starts only after the last of those
  // calls.
  MutexGuard guard(EventGenerator::Instance().TheMutex());
  EXPECT_EQ(Live().Ping(1).sample_count, kSonarRawSamples) << "the 200 kHz channel's slot";
  EXPECT_TRUE(Live().ChartImages());
}

TEST_F(LiveDataSonarTest, TheSetUpMakesTwoFullChartsThatAViewUnderTheOwnerKeyFinds) {
  StartTask();
  SonarFeatures features;
  sonar().GetFeatures(0, &features);
  // The holder's channel is the complement of the code: with shown_code 0 the wide chart has
  // channel 1 and the narrow one channel 0, and the view requested with code 0 comes from the wide
  // chart.
  for (uint8_t shown_code : {0, 1}) {
    features.bytes[1] = shown_code;
    sonar().SetFeatures(0, features);
    Live().SubscribeSonar(hub_.Address());
    // Still two in the second pass: subscribing again replaces the pair of charts instead of
    // adding another.
    ASSERT_EQ(state().ChartHolderCount(), 2);
    const Sonar::ChartHolder& wide = *Live().ChartBitmap(0);
    const Sonar::ChartHolder& narrow = *Live().ChartBitmap(1);
    EXPECT_EQ(wide.width, 480);
    EXPECT_EQ(wide.height, 480);
    EXPECT_EQ(wide.channel, 1 - shown_code);
    EXPECT_EQ(narrow.width, 240);
    EXPECT_EQ(narrow.height, 480);
    EXPECT_EQ(narrow.channel, shown_code);
    EXPECT_TRUE(wide.IsFull() && narrow.IsFull());
    EXPECT_TRUE(Live().ChartImages()->Holds(&wide) && Live().ChartImages()->Holds(&narrow));

    // A pane's view of the channel shown, under the owner key.
    const uint16_t size[2] = {479, 480};
    // Declared inside the loop so that the view, and its hold on the source chart, end with each
    // pass before the holders are counted again.
    CountedPtr<Sonar::ChartHolder> view;
    ASSERT_EQ(sonar().RenderChart(size, 0, -17, 0, shown_code, kChartOwnerKey, &view), 0u);
    EXPECT_EQ(view->source.get(), &wide);
  }
  EXPECT_EQ(Live().ReleaseSharedRefs(), 0u);
  EXPECT_EQ(state().ChartHolderCount(), 0);
  EXPECT_EQ(state().PingDoneCount(), 0) << "the hub's entry went with its images";
}

TEST_F(LiveDataSonarTest, TheSubscriptionFillsBothListsWithTheSonarDeviceOnce) {
  // The second run must find the device already listed; the count of 1 below would otherwise be 2.
  for (int run = 0; run < 2; ++run) Live().SubscribeSonar(hub_.Address());
  MutexGuard guard(EventGenerator::Instance().TheMutex());
  struct Case {
    DataSources& list;
    // The items are in list position order, which is not numeric: 13 stands before 12 in the depth
    // list.
    std::vector<uint32_t> items;
  } const cases[] = {{Live().DepthSources(), {10, 11, 13, 12}}, {Live().TemperatureSources(), {14, 15, 16}}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.list.Loaded(), 1);
    ASSERT_EQ(c.list.Count(), 1);
    EXPECT_EQ(c.list.GetKeyAt(0), kSonarSourceDevice);
    for (size_t i = 0; i < c.items.size(); ++i) {
      const DataValue value = c.list.GetValueAt(0, static_cast<int32_t>(i));
      EXPECT_EQ(value.data_id, c.items[i]);
      EXPECT_EQ(value.valid, 0);
    }
    // An index one past the last value yields a value marked kNoDataItem, which shows that the
    // list ends there.
    EXPECT_EQ(c.list.GetValueAt(0, static_cast<int32_t>(c.items.size())).data_id, kNoDataItem) << "no more";
  }
}

TEST_F(LiveDataSonarTest, ReleasingTheSharedReferencesDropsTheImages) {
  Live().SubscribeSonar(hub_.Address());
  EXPECT_EQ(Live().ReleaseSharedRefs(), 0u);
  MutexGuard guard(EventGenerator::Instance().TheMutex());
  EXPECT_FALSE(Live().ChartImages());
}

TEST_F(LiveDataSonarTest, ReapplyingWritesEachRecordBackThroughItsSetter) {
  StartTask();
  Store(kSonarDebugItem, 0, {1, 2, 3, 4, 5, 6, 7});
  // Switched on with chart 5, so that the 0 and the 5 read back below can be told apart from
  // settings that were never touched.
  sonar().SetSimulatorSettings(1, 5, 0);
  Store(kSonarFeaturesItem, 0, {0, 1, 1, 0, 0});
  SonarFrequencyMode transducer{1, 1};
  Store(kSonarTransducerItem, 0, {1, 0, 0, 0, 1});
  // Store only changes the settings store; the sonar must still hold other features here, or the
  // check after the call would prove nothing.
  ASSERT_NE(state().Features(), (SonarFeatures{{0, 1, 1, 0, 0}}));
  // Cleared after the preparations, so the count of 1 below belongs to the re-application alone.
  state().LevelsChanged() = 0;

  LiveData::ReapplySonarSettings();
  EXPECT_EQ(state().Features(), (SonarFeatures{{0, 1, 1, 0, 0}})) << "applied";
  EXPECT_EQ(state().TransducerType(), transducer);
  // Debug bytes 0 to 5 are zeroed in the store as well, while byte 6 keeps its 7 there and in the
  // sonar's state.
  EXPECT_EQ(Stored(kSonarDebugItem, 0), (Bytes{0, 0, 0, 0, 0, 0, 7})) << "the first six bytes cleared";
  EXPECT_EQ(state().Debug()[6], 7);
  // The 9 matches neither expected result, so it would show if the getter left a variable
  // unwritten.
  uint8_t on = 9;
  int32_t chart = 0;
  uint8_t position = 9;
  sonar().GetSimulatorSettings(&on, &chart, &position);
  EXPECT_EQ(on, 0) << "every re-application switches the simulator off";
  EXPECT_EQ(chart, 5);
  EXPECT_EQ(position, 0);
  EXPECT_EQ(Stored(kChartDisplayOptionsItem, 0).size(), 4u) << "the display options, saved again";
  EXPECT_EQ(state().LevelsChanged(), 1) << "the preset's levels, loaded last";
}

}  // namespace
}  // namespace sonar_test
