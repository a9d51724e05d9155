/*
 * Drives the sonar object through its task: a test posts mails or calls Tick, pumps the mailbox
 * and reads the inner state through state(). A posted mail has no effect before Pump. Tick only
 * queues a tick mail; handling that mail runs a list of steps that can end in a process-ping mail
 * or in the simulator. PingReady is the gate: while it is 0 no tick mail is queued, so a tick that
 * starts no ping must leave it at 1. Further tests cover subscribers, the two channels, the test
 * parameters and the kind of view.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/random_generator.h"
#include "foundation/settings_stream.h"
#include "foundation/stream_records.h"
#include "kernel/mailbox_registry.h"
#include "services/component_registry.h"
#include "services/data_storage.h"
#include "sonar/chart_store.h"
#include "sonar/sonar_fixture.h"

namespace sonar_test {
namespace {

using Mails = std::vector<RefPtr<Mail>>;

class SonarTaskTest : public SonarFixture {};

// ---- the object and the task ----

TEST_F(SonarTaskTest, InitialStateOfTheObject) {
  SonarTestAccess& s = state();
  // No task has been started yet, so the sonar has no mailbox of its own.
  EXPECT_EQ(s.OwnMailbox(), kNoMailbox);
  DeviceKey device;
  sonar().GetSourceDevice(&device);
  const SonarFrequencyMode both{2, 0};
  struct Field {
    const char* name;
    double actual;
    double expected;
  };
  // The values are widened to double so that one table can hold bytes, 32-bit ids and negative
  // numbers. A double represents these integers exactly, so comparing with == is sound.
  const Field fields[] = {
      {"transmit enabled", double(s.TransmitEnabled()), 1},
      {"follow transducer", double(s.FollowTransducer()), 1},
      {"chart scrolling", double(s.ChartScrolling()), 1},
      {"ping ready", double(s.PingReady()), 1},
      {"source device id", double(device.device_id), 0xFFFFFFFF},
      {"source device address", double(device.address), 0xFF},
      {"simulator chart", double(s.SimulatorChart()), -1},
      {"pulse A ch0", double(s.Channel(0).pulse_a), 300},
      {"pulse A ch1", double(s.Channel(1).pulse_a), 300},
      {"ping period", double(s.Channel(1).ping_period), 200},
      {"pulse B", double(s.Channel(0).pulse_b), 150},
      {"range step value", double(s.Channel(1).range_step_value), 20},
      {"strength", double(s.Channel(0).noise.strength_percent), 100},
      {"sensitivity", double(s.Channel(1).noise.sensitivity_percent), 100},
      {"level", double(s.Channel(0).level), 100},
      {"voltage trim 1", double(s.VoltageTrims()[0]), 12},
      {"voltage trim 2", double(s.VoltageTrims()[1]), 12},
      {"active channel", double(s.ActiveChannel()), 1},
      {"frequency mode", double(s.FrequencyMode() == both), 1},
      {"transducer type", double(s.TransducerType() == both), 1},
      {"debug ping period", double(sonar().GetDebugPingPeriod()), 200},
      {"level ch0", double(s.Levels()[0][2]), 70},
      {"level ch1", double(s.Levels()[1][0]), 95},
  };
  for (const Field& field : fields) EXPECT_EQ(field.actual, field.expected) << field.name;
  uint8_t status = 0;
  EXPECT_EQ(sonar().GetSonarStatus(&status), 0u);
  EXPECT_EQ(status, 255);
}

TEST_F(SonarTaskTest, StartStoresTheMailboxTakesThePresetDefaultsAndRegisters) {
  // Preset 3 as four bytes, the lowest first; ActivePreset() reads it back as 3 after the start.
  Store(kSonarActivePresetItem, 0, {3, 0, 0, 0});
  // These three values are moved off their defaults, so the checks show StartTask putting them
  // back.
  state().Features().bytes[0] = 0;
  state().Noise(0).noise_rejection = 3;
  state().Chart().speed = 2;
  StartTask();
  EXPECT_EQ(state().OwnMailbox(), TaskMailbox());
  EXPECT_EQ(state().ActivePreset(), 3u);
  EXPECT_EQ(state().Features().bytes[0], 1) << "the features copy is the preset's default";
  EXPECT_EQ(state().Noise(0).noise_rejection, 1u);
  EXPECT_EQ(state().Chart(), SonarChartSettings());
  // The default lower limit of 100 ft, stretched by 1.0738255, is spread over 1920 samples.
  EXPECT_FLOAT_EQ(state().SampleScale(), 107.38255f / 1920.0f);
  MailboxAddress provider;
  ProviderInfo info;
  ASSERT_EQ(ComponentRegistry::Lookup(kComponentSonar, &provider, &info), 0u);
  EXPECT_EQ(provider, TaskMailbox());
  EXPECT_EQ(info.value, 2u);
  EXPECT_EQ(info.value2, 0u);
}

// ---- subscriptions ----

class Counted : public SonarChartImages {
 public:
  // Counts itself in here and out in the destructor, so *alive_ shows when the last reference to a
  // context has been let go.
  explicit Counted(int* alive) : alive_(alive) { ++*alive_; }
  ~Counted() override { --*alive_; }

 private:
  int* alive_;
};

TEST_F(SonarTaskTest, EachListTakesTwoAndAThirdAfterAnUnsubscribe) {
  struct List {
    const char* name;
    // The lambdas capture nothing and so convert to plain function pointers. They also hide extra
    // arguments, such as the 480 of SubscribePingRecords, so that six different lists fit one test
    // body.
    bool (*subscribe)(Sonar&, uint16_t, const MailboxAddress&);
    void (*unsubscribe)(Sonar&, uint16_t, const MailboxAddress&);
  };
  const List lists[] = {
      {"depth", [](Sonar& s, uint16_t k, const MailboxAddress& a) { return s.SubscribeDepth(k, a); },
       [](Sonar& s, uint16_t k, const MailboxAddress& a) { s.UnsubscribeDepth(k, a); }},
      {"temperatures", [](Sonar& s, uint16_t k, const MailboxAddress& a) { return s.SubscribeTemperatures(k, a); },
       [](Sonar& s, uint16_t k, const MailboxAddress& a) { s.UnsubscribeTemperatures(k, a); }},
      {"water speed", [](Sonar& s, uint16_t k, const MailboxAddress& a) { return s.SubscribeWaterSpeed(k, a); },
       [](Sonar& s, uint16_t k, const MailboxAddress& a) { s.UnsubscribeWaterSpeed(k, a); }},
      {"ping records", [](Sonar& s, uint16_t k, const MailboxAddress& a) { return s.SubscribePingRecords(k, 480, a); },
       [](Sonar& s, uint16_t k, const MailboxAddress& a) { s.UnsubscribePingRecords(k, a); }},
      {"levels", [](Sonar& s, uint16_t k, const MailboxAddress& a) { return s.SubscribePingEvents(k, a); },
       [](Sonar& s, uint16_t k, const MailboxAddress& a) { s.UnsubscribePingEvents(k, a); }},
      {"ping done", [](Sonar& s, uint16_t k, const MailboxAddress& a) { return s.AttachChartBitmaps(k, nullptr, a); },
       [](Sonar& s, uint16_t k, const MailboxAddress& a) { s.UnsubscribePingDone(k, a); }},
  };
  Recorder a, b, c;
  for (const List& list : lists) {
    EXPECT_TRUE(list.subscribe(sonar(), 7, a.Address())) << list.name;
    EXPECT_TRUE(list.subscribe(sonar(), 9, b.Address())) << list.name;
    EXPECT_FALSE(list.subscribe(sonar(), 4, c.Address())) << list.name;
    // An entry is found by key and address together: 9 belongs to b, so asking with a's address
    // removes nothing and the list stays full.
    list.unsubscribe(sonar(), 9, a.Address());  // another key: not an entry
    EXPECT_FALSE(list.subscribe(sonar(), 4, c.Address())) << list.name;
    list.unsubscribe(sonar(), 7, a.Address());
    EXPECT_TRUE(list.subscribe(sonar(), 4, c.Address())) << list.name;
  }
}

TEST_F(SonarTaskTest, ARefusedSubscriptionReleasesItsContext) {
  int alive = 0;
  Recorder a, b, c;
  EXPECT_TRUE(sonar().AttachChartBitmaps(1, RefPtr<SonarChartImages>(MakeRef<Counted>(&alive)), a.Address()));
  EXPECT_TRUE(sonar().AttachChartBitmaps(2, RefPtr<SonarChartImages>(MakeRef<Counted>(&alive)), b.Address()));
  EXPECT_EQ(alive, 2);
  // The refused context must be gone when the call returns; if the sonar kept a reference to it,
  // `alive` would read 3 here.
  EXPECT_FALSE(sonar().AttachChartBitmaps(3, RefPtr<SonarChartImages>(MakeRef<Counted>(&alive)), c.Address()));
  EXPECT_EQ(alive, 2);
  sonar().UnsubscribePingDone(1, a.Address());
  EXPECT_EQ(alive, 1);
}

TEST_F(SonarTaskTest, ASubscriberHolding100MailsMissesTheNotification) {
  StartTask();
  Recorder full, nearly;
  // One subscriber is at the limit and the other a single mail short of it, so one depth input
  // shows both sides: the first stays at 100, the second ends with the depth mail as its
  // hundredth.
  full.Fill(100);
  nearly.Fill(99);
  sonar().SubscribeDepth(1, full.Address());
  sonar().SubscribeDepth(2, nearly.Address());
  Post(MakeRef<SonarDepthInputMail>(SonarReading{33.0f, 1}, 0));
  Pump();
  EXPECT_EQ(full.Count(), 100);
  Mails got = nearly.Take();
  ASSERT_EQ(got.size(), 100u);
  EXPECT_EQ(got.back()->message_id, kSonarDepth);
}

// ---- inputs ----

TEST_F(SonarTaskTest, DepthInputFillsThePairOfItsChannel) {
  struct Case {
    uint8_t simulating;
    uint8_t features_code;
    uint8_t input_code;
    bool sets_a;
    bool sets_b;
  };
  // While simulating, an input fills both pairs whatever its code. Otherwise it goes to pair A
  // when its code equals features byte 1 and to pair B when it does not: features 1 with input 0
  // sets only B.
  const Case cases[] = {
      {1, 0, 1, true, true},  {1, 1, 0, true, true},  {0, 0, 0, true, false},
      {0, 0, 1, false, true}, {0, 1, 1, true, false}, {0, 1, 0, false, true},
  };
  StartTask();
  for (const Case& c : cases) {
    state().Simulating() = c.simulating;
    state().Features().bytes[1] = c.features_code;
    // Each pair starts with a value of its own and valid 0, so a pair left alone can be told from
    // one that was written.
    state().DepthA() = {1.0f, 0};
    state().DepthB() = {2.0f, 0};
    Post(MakeRef<SonarDepthInputMail>(SonarReading{41.5f, 1}, c.input_code));
    Pump();
    const std::string name = std::to_string(c.simulating) + "/" + std::to_string(c.features_code) + "/" +
                             std::to_string(c.input_code);
    EXPECT_EQ(state().DepthA(), (c.sets_a ? SonarReading{41.5f, 1} : SonarReading{1.0f, 0})) << name;
    EXPECT_EQ(state().DepthB(), (c.sets_b ? SonarReading{41.5f, 1} : SonarReading{2.0f, 0})) << name;
  }
}

TEST_F(SonarTaskTest, DepthMailCarriesBothPairsAndThe200kHzFlagToEachSubscriberWithItsKey) {
  StartTask();
  Recorder first, second;
  sonar().SubscribeDepth(11, first.Address());
  sonar().SubscribeDepth(12, second.Address());
  state().DepthB() = {8.25f, 1};
  Post(MakeRef<SonarDepthInputMail>(SonarReading{17.5f, 1}, 0));
  // The first input has to be handled before the features byte changes, or both mails would go out
  // with the 50 kHz setting.
  Pump();
  state().Features().bytes[1] = 1;  // the next input shows the 50 kHz channel
  Post(MakeRef<SonarDepthInputMail>(SonarReading{19.0f, 0}, 1));
  Pump();
  Mails got = first.Take();
  ASSERT_EQ(got.size(), 2u);
  const auto& one = As<SonarDepthMail>(got, 0);
  EXPECT_EQ(one.component_id, kComponentSonar);
  EXPECT_EQ(one.key, 11);
  EXPECT_EQ(one.depth_a, (SonarReading{17.5f, 1}));
  EXPECT_EQ(one.depth_b, (SonarReading{8.25f, 1}));
  EXPECT_EQ(one.is_200khz, 1);
  const auto& two = As<SonarDepthMail>(got, 1);
  EXPECT_EQ(two.depth_a, (SonarReading{19.0f, 0}));
  EXPECT_EQ(two.is_200khz, 0);
  got = second.Take();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(As<SonarDepthMail>(got, 0).key, 12);
  float depth = 0;
  // 9 is neither of the two flag values, so the 0 checked below must have been written by
  // GetDepth. The pair it returns is A, with the value kept although it is not valid.
  uint8_t valid = 9;
  EXPECT_EQ(sonar().GetDepth(&depth, &valid), 0u);
  EXPECT_EQ(depth, 19.0f);
  EXPECT_EQ(valid, 0);
}

TEST_F(SonarTaskTest, TemperatureAndWaterSpeedInputsGoOutAsMailsTwoAndThree) {
  StartTask();
  Recorder temperatures, speed;
  sonar().SubscribeTemperatures(5, temperatures.Address());
  sonar().SubscribeWaterSpeed(6, speed.Address());
  // The second reading is marked invalid and still has to arrive with its -2.0: the flag travels
  // beside the number and does not blank it.
  Post(MakeRef<SonarTemperatureInputMail>(SonarReading{14.5f, 1}, SonarReading{-2.0f, 0}, SonarReading{21.0f, 1}));
  Post(MakeRef<SonarWaterSpeedInputMail>(SonarReading{6.5f, 1}));
  Pump();
  Mails got = temperatures.Take();
  ASSERT_EQ(got.size(), 1u);
  const auto& t = As<SonarTemperaturesMail>(got, 0);
  EXPECT_EQ(t.message_id, kSonarTemperatures);
  EXPECT_EQ(t.key, 5);
  EXPECT_EQ(t.temperatures[0], (SonarReading{14.5f, 1}));
  EXPECT_EQ(t.temperatures[1], (SonarReading{-2.0f, 0}));
  EXPECT_EQ(t.temperatures[2], (SonarReading{21.0f, 1}));
  got = speed.Take();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(As<SonarWaterSpeedMail>(got, 0).key, 6);
  EXPECT_EQ(As<SonarWaterSpeedMail>(got, 0).speed, (SonarReading{6.5f, 1}));
  float t1, t2, t3, s;
  uint8_t v1, v2, v3, vs;
  sonar().GetTemperatures(&t1, &v1, &t2, &v2, &t3, &v3);
  sonar().GetWaterSpeed(&s, &vs);
  EXPECT_EQ(std::vector<float>({t1, t2, t3, s}), std::vector<float>({14.5f, -2.0f, 21.0f, 6.5f}));
  EXPECT_EQ(std::vector<int>({v1, v2, v3, vs}), std::vector<int>({1, 0, 1, 1}));
}

// ---- the tick gate ----

TEST_F(SonarTaskTest, TheTickPostsOneMailWhileAPingMayStart) {
  StartTask();
  state().PingReady() = 0;
  sonar().Tick();
  EXPECT_EQ(QueuedAtTask(), 0) << "the previous ping is still in work";
  state().PingReady() = 1;
  sonar().Tick();
  sonar().Tick();
  sonar().Tick();
  EXPECT_EQ(QueuedAtTask(), 1) << "one tick mail at a time";
  Pump();
  sonar().Tick();
  EXPECT_EQ(QueuedAtTask(), 1) << "the handler took the last one";
}

TEST_F(SonarTaskTest, WithoutTheSimulatorEachTickPostsOneProcessPingWhileTransmitting) {
  StartTask();
  for (int i = 0; i < 3; ++i) TickAndPump();
  EXPECT_EQ(state().Counters(1).pings_received, 3u);
  EXPECT_EQ(state().PingReady(), 1);
  // Apart from transmit, the pulses, the ping period, the voltage and the range step repeat the
  // initial values, so the missing ping is down to the first argument.
  sonar().SetTestParameters(0, 0, 300, 200, 12, 150, 0, 20, 100);  // transmit off
  TickAndPump();
  EXPECT_EQ(state().Counters(1).pings_received, 3u);
  const SonarTickSteps steps = sonar().LastTickSteps();
  ASSERT_EQ(steps.count, 2);
  // The step that would post the ping is gone, and the channel update is now the last one.
  EXPECT_EQ(steps.steps[1], SonarTickStep::ChannelUpdate);
}

TEST_F(SonarTaskTest, AFailedProcessPingPostSetsPingReadyAgain) {
  StartTask();
  Recorder other;
  // The task's mailbox is full: mail 4 finds no room.
  for (int i = 0; i < MailboxRegistry::kMaxMails; ++i) Post(MakeRef<Mail>(kComponentSonar, uint16_t{5}));
  state().PingReady() = 0;
  // The mailbox has no room for a tick mail, so one is handed to the handler directly. Its own
  // post of a process-ping mail then fails. If PingReady stayed 0 after that, Tick would queue
  // nothing more and the pings would stop.
  sonar().HandleMail(Mail(kComponentSonar, kSonarTickStep));
  EXPECT_EQ(state().PingReady(), 1);
  EXPECT_EQ(Pump(), MailboxRegistry::kMaxMails);
  EXPECT_EQ(state().Counters(1).pings_received, 0u);
}

TEST_F(SonarTaskTest, RequestsStrayIdsAndOtherComponentsAreDropped) {
  StartTask();
  const Mail dropped[] = {{kComponentSonar, 10000 + kSonarProcessPing},
                          {kComponentSonar, kSonarMessageLimit + kSonarProcessPing},
                          {kComponentSonar, 5},
                          {kComponentAudio, kSonarProcessPing}};
  for (const Mail& mail : dropped) sonar().HandleMail(mail);
  EXPECT_EQ(state().Counters(1).pings_received, 0u);
  // The plain id from the sonar's own component is counted, which shows that the mails above were
  // dropped for their id or component and not because HandleMail was called directly.
  sonar().HandleMail(Mail(kComponentSonar, kSonarProcessPing));
  EXPECT_EQ(state().Counters(1).pings_received, 1u);
}

// The check is the unit's own: it reads hardware status bytes that nothing
// fills here, so it never trips by itself.
TEST_F(SonarTaskTest, ThePendingHardwareCheckRunsInsteadOfAPing) {
  StartTask();
  state().HardwareCheckPending() = 1;
  clock_.Advance(5000);
  TickAndPump();
  EXPECT_EQ(state().HardwareCheckPending(), 0);
  EXPECT_EQ(state().FrequencyChosen(), 0);
  EXPECT_EQ(state().Counters(1).pings_received, 0u) << "no mail 4 with the check";
  // With the bytes at 0 the check ran without any result. Bytes of 200 add up to 32000 and trip
  // it, which sets FrequencyChosen and asks for the operation flag to be cleared.
  for (int i = 0; i < Sonar::kHardwareStatusBytes; ++i) state().HardwareStatus()[i] = 200;  // 32000
  state().HardwareCheckPending() = 1;
  TickAndPump();
  EXPECT_EQ(state().FrequencyChosen(), 1);
  EXPECT_EQ(state().OperationFlagClearRequest(), 1);
}

// ---- the tick's order ----

std::vector<SonarTickStep> Steps(const SonarTickSteps& steps) {
  // Copies only the first `count` entries, so whatever the array holds beyond them cannot upset a
  // comparison.
  return std::vector<SonarTickStep>(steps.steps, steps.steps + steps.count);
}

TEST_F(SonarTaskTest, ThePingParametersAndTheSimulatorRunOnlyWhileSimulating) {
  using S = SonarTickStep;
  StartTask();
  TickAndPump();
  EXPECT_EQ(Steps(sonar().LastTickSteps()), (std::vector<S>{S::NoiseLine, S::ChannelUpdate, S::ProcessPingPost}));
  // Simulating changes both ends of the list: the ping parameters come in at the front, and the
  // simulator takes the place of the process-ping post.
  state().Simulating() = 1;
  TickAndPump();
  EXPECT_EQ(Steps(sonar().LastTickSteps()),
            (std::vector<S>{S::PingParameters, S::NoiseLine, S::ChannelUpdate, S::Simulator}));
  EXPECT_EQ(state().PingReady(), 1) << "the simulator delivered nothing";
  EXPECT_EQ(state().HardwareCheckPending(), 1) << "the first simulated ping arms the check";
  // A stopped chart drops only the simulator step; the ping parameters are still worked out.
  state().Chart().running = 0;
  TickAndPump();
  EXPECT_EQ(Steps(sonar().LastTickSteps()), (std::vector<S>{S::PingParameters, S::NoiseLine, S::ChannelUpdate}));
  EXPECT_EQ(state().PingReady(), 1) << "a stopped chart leaves the next tick free";
}

TEST_F(SonarTaskTest, TheNoiseLineTakesTheFirst200DrawsAndTheSimulatorTheNext) {
  // The reference values come from the same generator, which is then rewound so that the tick
  // meets the sequence again from its first value. This holds only if the generator is at its
  // start state when the test begins, and if StartTask draws nothing.
  std::vector<int32_t> expected;
  for (int i = 0; i < 201; ++i) expected.push_back(RandomGenerator::Next());
  RandomGenerator::Restart();
  StartTask();
  // Off the simulator's road: while simulating the channel update clears
  // the line after the draws.
  state().Simulating() = 0;
  TickAndPump();
  for (int i = 0; i < Sonar::kNoiseLineDraws; ++i) {
    // The draw is made unsigned before the remainder is taken, so a negative value also gives a
    // result from 0 to 19.
    ASSERT_EQ(state().NoiseLine(1)[i], static_cast<uint32_t>(expected[i]) % 20) << i;
  }
  // One more draw shows that exactly 200 were used; a draw more or less in the tick would shift
  // the values the simulator gets.
  EXPECT_EQ(RandomGenerator::Next(), expected[200]) << "the next draw (the simulator's) is the 201st value";
}

// ---- dual ----

TEST_F(SonarTaskTest, DualAlternatesTheChannelEachTickWhileModeTwoAndTheWishStand) {
  StartTask();
  // The wish alone is not enough: dual also needs mode 2 in force, which is the initial mode here.
  sonar().SetDualWanted(1);
  uint8_t dual = 0;
  sonar().GetDualActive(&dual);
  EXPECT_EQ(dual, 1);
  std::vector<int16_t> channels;
  for (int i = 0; i < 4; ++i) {
    TickAndPump();
    channels.push_back(sonar().LastTickSteps().channels[0]);
  }
  // Channel 1 is active at the start and the tick changes over before it records the channel, so
  // the first entry is 0.
  EXPECT_EQ(channels, (std::vector<int16_t>{0, 1, 0, 1}));
  // (Each processed ping reports its channel's depth: set pair B after them.)
  state().DepthB() = {30.0f, 1};
  sonar().SetDualWanted(0);
  sonar().GetDualActive(&dual);
  EXPECT_EQ(dual, 0);
  // Only the valid flag goes; the value of 30 ft stays in the pair.
  EXPECT_EQ(state().DepthB(), (SonarReading{30.0f, 0})) << "withdrawing the wish clears valid B";
  state().FrequencyMode() = {1, 0};
  sonar().SetDualWanted(1);
  sonar().GetDualActive(&dual);
  EXPECT_EQ(dual, 0) << "one frequency in force";
}

TEST_F(SonarTaskTest, TheNewActiveChannelTakesTheLastDepthOfTheOld) {
  StartTask();
  state().Channel(1).last_depth = 12.5f;
  state().Channel(1).bottom_found = 1;
  state().Channel(0).last_depth = 80.0f;
  // Called here because it also chooses the active channel again from features byte 1. Code 0
  // keeps channel 1, so nothing is copied and channel 0 keeps its 80. With code 1 below, channel 0
  // becomes active and takes over the 12.5 and the bottom flag.
  sonar().SetDualWanted(0);  // features code 0: channel 1 stays
  EXPECT_EQ(state().Channel(0).last_depth, 80.0f);
  state().Features().bytes[1] = 1;
  sonar().SetDualWanted(0);
  EXPECT_EQ(state().ActiveChannel(), 0);
  EXPECT_EQ(state().Channel(0).last_depth, 12.5f);
  EXPECT_EQ(state().Channel(0).bottom_found, 1);
}

// ---- the Sonar Test page ----

TEST_F(SonarTaskTest, TestParametersSetTheChannelOfTheirCodeAndRestartIt) {
  struct Case {
    uint8_t code;
    int16_t voltage;
    uint16_t sensitivity;
    int16_t channel;
    uint16_t trim1, trim2;
    uint8_t gain;
  };
  // Code 0 works on channel 1, codes 1 and 5 on channel 0. The first trim is the voltage held to
  // 0..99, the second the smaller of that and 12: 150 gives 99 and 12, 7 gives 7 and 7, -20 gives
  // 0 and 0. The gains fit 200 - 1.97 * sensitivity with the fraction dropped, so 60 gives 81.8
  // and then 81.
  const Case cases[] = {
      {0, 150, 100, 1, 99, 12, 3},  {1, 40, 60, 0, 40, 12, 81},  {5, 7, 0, 0, 7, 7, 200},
      {0, -20, 100, 1, 0, 0, 3},
  };
  for (const Case& c : cases) {
    // A fresh sonar for each case, so the trims and counters of the case before cannot pass for
    // results of this one.
    Sonar& sonar = SonarTestAccess::Fresh();
    SonarTestAccess s(sonar);
    // A restart notes the channel's ping count at that moment, so restart_mark must come out as
    // this 7.
    s.Counters(c.channel).pings_received = 7;
    sonar.SetTestParameters(1, c.code, 250, 330, c.voltage, 120, 2, 24, c.sensitivity);
    const std::string name = "code " + std::to_string(c.code) + " voltage " + std::to_string(c.voltage);
    EXPECT_EQ(s.ActiveChannel(), c.channel) << name;
    EXPECT_EQ(s.VoltageTrims()[0], c.trim1) << name;
    EXPECT_EQ(s.VoltageTrims()[1], c.trim2) << name;
    EXPECT_EQ(s.Channel(c.channel).noise.gain_threshold, c.gain) << name;
    EXPECT_EQ(s.Channel(c.channel).noise.sensitivity_percent, c.sensitivity) << name;
    EXPECT_EQ(s.Levels()[c.channel][0], c.sensitivity) << name;
    EXPECT_EQ(s.Counters(c.channel).restart_mark, 7u) << name;
    EXPECT_EQ(s.Channel(c.channel).range_step_value, 24) << name;
    uint8_t transmit, code;
    uint16_t pulse_a, period, voltage, pulse_b, history;
    EXPECT_EQ(sonar.GetTestParameters(&transmit, &code, &pulse_a, &period, &voltage, &pulse_b, &history), 0u);
    EXPECT_EQ(std::vector<int>({transmit, code, pulse_a, period, voltage, pulse_b, history}),
              std::vector<int>({1, c.code == 0 ? 0 : 1, 250, 330, c.trim2, 120, 2}))
        << name;
  }
}

// ---- the view kind ----

TEST_F(SonarTaskTest, ViewKindFollowsTheActiveWindowAndTheStoredLayout) {
  // Builds a group with one page of two windows, a chart first and the wanted pane second. The
  // second AddWindow overwrites `index`, so the pane becomes the active window and the kind cannot
  // be taken from the first window by mistake.
  auto layout = [](uint32_t group, uint32_t pane) {
    DataStorage::ClearGroups();
    const uint32_t page = 1;
    const uint32_t other[2] = {0, 1001};
    const uint32_t key[2] = {0, pane};
    const uint16_t position[2] = {0, 0};
    const uint16_t size[2] = {240, 480};
    const uint32_t options[4] = {0, 0, 79, 0};
    uint16_t index = 0;
    DataStorage::AddWindow(&group, &page, other, position, size, options, &index);
    DataStorage::AddWindow(&group, &page, key, position, size, options, &index);
    DataStorage::SetActiveWindow(&group, &page, index);
    DataStorage::SetGroupCurrentPage(&group, &page);
    DataStorage::SetCurrentGroup(&group);
  };
  // Writes the record that decides between kinds 1 and 2 for a flasher. Only the flag `c` is set
  // here; the others keep their defaults.
  auto store_layout = [](bool c) {
    SonarLayoutSettings settings;
    settings.c = c;
    SettingsStream stream;
    stream << settings;
    const uint32_t item = 26;
    DataStorage::WriteField(&item, 0, &stream);
  };
  auto kind = [this] {
    // 99 is none of the kinds expected here, so a getter that wrote nothing would be noticed.
    uint32_t kind = 99;
    sonar().GetSonarViewKind(&kind);
    return kind;
  };
  EXPECT_EQ(kind(), 4u) << "no group";
  layout(2, 1005);
  EXPECT_EQ(kind(), 1u) << "flasher, no layout record";
  store_layout(true);
  EXPECT_EQ(kind(), 2u) << "flasher, third flag set";
  store_layout(false);
  EXPECT_EQ(kind(), 1u) << "flasher, third flag clear";
  layout(2, 1001);
  EXPECT_EQ(kind(), 0u) << "a chart";
  layout(3, 1005);
  EXPECT_EQ(kind(), 0u) << "a flasher outside the sonar group";
  // Group 3 is still the current one from the layout before, so giving it an empty page is enough
  // to leave no active window.
  const uint32_t group = 3, empty_page = 4;
  DataStorage::SetPage(&group, &empty_page, nullptr, 0);
  DataStorage::SetGroupCurrentPage(&group, &empty_page);
  EXPECT_EQ(kind(), 4u) << "a page without an active window";
}

// ---- the chart and the debug values ----

TEST_F(SonarTaskTest, ChartScrollingIsStoredOnlyWithAFullHolderOfTheActiveChannel) {
  // No chart has been rendered yet, so there is no holder and the request changes nothing.
  sonar().SetChartScrolling(0);
  EXPECT_EQ(state().ChartScrolling(), 1);
  const uint16_t size[2] = {8, 4};
  const uint32_t key[2] = {0, 1001};
  CountedPtr<Sonar::ChartHolder> other, full, view;
  // The fifth argument is the frequency code: 1 gives channel 0, and 0 gives channel 1, which is
  // the active one here. `other` and `full` are full holders, `view` is not.
  ASSERT_EQ(sonar().RenderChart(size, 0, 0, 1, 1, key, &other), 0u);  // channel 0
  ASSERT_EQ(sonar().RenderChart(size, 0, 0, 1, 0, key, &full), 0u);
  ASSERT_EQ(sonar().RenderChart(size, 1, 0, 0, 0, key, &view), 0u);
  // Dropping the reference is what takes the full holder away; the two holders left must not be
  // enough to let the value be stored.
  full = CountedPtr<Sonar::ChartHolder>();  // the view stays, of channel 1
  sonar().SetChartScrolling(0);
  EXPECT_EQ(state().ChartScrolling(), 1) << "a view, and a full holder of the other channel";
  ASSERT_EQ(sonar().RenderChart(size, 0, 0, 1, 0, key, &full), 0u);
  sonar().SetChartScrolling(0);
  EXPECT_EQ(state().ChartScrolling(), 0);
  uint8_t scrolling = 0;
  // The query changes what it reads: the state was 0, yet it reports 1 and leaves 1 behind. That
  // is why the stored 0 is checked before this call.
  EXPECT_EQ(sonar().QueryChartScrolling(&scrolling), 1);
  EXPECT_EQ(scrolling, 1);
  EXPECT_EQ(state().ChartScrolling(), 1);
  sonar().SetChartFreeze(1);
  EXPECT_EQ(state().ChartFreeze(), 1);
}

TEST_F(SonarTaskTest, DebugValuesReadBackAndTheProfileStaysWithinThePulseTable) {
  sonar().SetDebugPingPeriod(75);
  sonar().SetMiscDebugFlag(3);
  EXPECT_EQ(sonar().GetDebugPingPeriod(), 75);
  EXPECT_EQ(sonar().GetMiscDebugFlag(), 3);
  // 0, 4 and 5 are kept as given; after the request for 6 the profile reads 5, so it does not pass
  // that value.
  for (uint16_t profile : {0, 4, 5}) {
    sonar().SetDebugProfile(profile);
    EXPECT_EQ(sonar().GetDebugProfile(), profile);
  }
  sonar().SetDebugProfile(6);
  EXPECT_EQ(sonar().GetDebugProfile(), 5);
}

TEST_F(SonarTaskTest, CopiedValuesReadBack) {
  SonarAlarmSettings alarms;
  alarms.zoneOn = 1;
  alarms.fishAlarmOn = 1;
  alarms.deepDepth = 250.0f;
  sonar().SetAlarmSettings(&alarms);
  EXPECT_EQ(state().AlarmSettings(), alarms);
  const DeviceKey key{0x1234567, 0x23};
  sonar().SetSourceDevice(&key);
  DeviceKey read;
  sonar().GetSourceDevice(&read);
  EXPECT_EQ(read, key);
  sonar().SetParametersFrozen(1);
  EXPECT_EQ(state().ParametersFrozen(), 1);
  // Both fields start at 9, so the {2, 0} checked below must come from the getter.
  SonarFrequencyMode mode{9, 9};
  EXPECT_EQ(sonar().GetActiveFrequencyMode(&mode), 0u);
  EXPECT_EQ(mode, (SonarFrequencyMode{2, 0}));
}

}  // namespace
}  // namespace sonar_test
