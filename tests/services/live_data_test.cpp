// The live data hub driven by scripted sonar mails through EventGenerator's
// dispatcher on a manual clock: the values published in its two source
// lists, the alarms in the alarm list (sounds into a fake output), the
// events a listening window hears, and the records in the settings store.

#include "services/live_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "foundation/settings_stream.h"
#include "kernel/clock.h"
#include "kernel/mailbox.h"
#include "platform/sound_fake.h"
#include "servers/alarms.h"
#include "servers/audio.h"
#include "services/component_registry.h"
#include "services/data_storage.h"
#include "services/event_generator.h"
#include "services/live_data_settings.h"
#include "services/settings_file_fixture.h"
#include "sonar/sonar.h"
#include "ui/group_manager.h"
#include "ui/window_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Strings = std::vector<std::string>;
using ui_test::TestWindow;

// Windows made by Listener take this array by pointer, so it has to outlive them; at namespace
// scope it does.
constexpr uint32_t kHubEvents[] = {2, 3, 4, 5, 6, 7, 8};

// GroupManager's started flag: alarms sound only once it is set.
struct StartedFlag : GroupManager {
  // Naming the member through the derived struct gives access to it, while the resulting pointer
  // still belongs to GroupManager and so can be applied to the singleton, which is no StartedFlag.
  static void Set(uint8_t on) { GroupManager::Instance().*(&StartedFlag::started_) = on; }
};

Bytes Stored(uint32_t item) {
  SettingsStream stream;
  // A failed read gives an empty list, so tests check for an absent record with empty().
  if (DataStorage::ReadField(&item, 0, &stream) != 0) return {};
  return Bytes(stream.Bytes(), stream.Bytes() + stream.Size());
}

void Store(uint32_t item, const Bytes& bytes) {
  SettingsStream stream;
  stream.WriteBytes(bytes.data(), static_cast<int32_t>(bytes.size()));
  // A failed assertion here leaves only this helper; the calling test carries on.
  ASSERT_EQ(DataStorage::WriteField(&item, 0, &stream), 0);
}

class LiveDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clock_.Set(5000);  // 0 would mean "no last speed"
    SetSystemClock(&clock_);
    DataStorage::SetFilePath(dir_.Path("unit.dat"));
    DataStorage::Load();
    DataStorage::ResetItems();
    // Audio is lent by raw pointer while audio_ keeps ownership, which is why TearDown has to take
    // it back.
    Audio::UseInstance(audio_.get());
    // Mail addressed to the EventGenerator component now arrives in generator_mail_, where
    // TakeRangeEvents counts it.
    ComponentRegistry::Subscribe(kComponentEventGenerator, ComponentRegistry::kServerPriority,
                                 generator_mail_.Address(), {1, 0});
    // The sonar is a singleton whose chart settings can outlast a test, so each test begins from 0
    // to 100 ft with the automatic range off. The zone alarm's sample indexes rely on this range.
    StoreChart(0.0f, 100.0f, 0);
    // Subscribing also puts the sonar device into both source lists; the lookups in Value depend
    // on that entry.
    generator_.Live().SubscribeSonar(hub_.Address());
  }
  // Runs while the members still exist, so neither global is left pointing at a destroyed audio_
  // or clock_.
  void TearDown() override {
    Audio::UseInstance(nullptr);
    SetSystemClock(nullptr);
  }

  static void StoreChart(float upper, float lower, uint8_t auto_range) {
    SonarChartSettings chart;
    chart.upper = upper;
    chart.lower = lower;
    chart.autoRange = auto_range;
    Sonar::Instance().SetChartSettings(0, chart);
  }

  LiveData& Live() { return generator_.Live(); }

  // A window that hears the hub's events.
  RefPtr<TestWindow> Listener() {
    RefPtr<TestWindow> window = bench_.Make({1, 5}, 0, 0, 10, 10);
    window->owner = MailboxAddress{3, 1};
    window->event_ids = kHubEvents;
    window->event_count = static_cast<int16_t>(std::size(kHubEvents));
    // Opening the window comes before any mail is sent; what the opening itself recorded is then
    // thrown away, so a test sees only the notices it caused.
    window->HandleEvent(kEventOpen, 0, 0);
    window->TakeCalls();
    return window;
  }

  void Send(RefPtr<Mail> mail) { generator_.Dispatch(mail); }
  void Depth(float depth, uint8_t valid = 1, float second = 0.0f, uint8_t second_valid = 0) {
    Send(MakeRef<SonarDepthMail>(0, SonarReading{depth, valid}, SonarReading{second, second_valid}, 1));
  }
  void Speed(float speed, uint8_t valid = 1) { Send(MakeRef<SonarWaterSpeedMail>(0, SonarReading{speed, valid})); }
  // The second reading is marked valid and the third invalid whatever is passed; only the first
  // one's flag can be chosen.
  void Temperatures(float t1, float t2, float t3, uint8_t valid1 = 1) {
    const SonarReading t[3] = {{t1, valid1}, {t2, 1}, {t3, 0}};
    Send(MakeRef<SonarTemperaturesMail>(0, t));
  }

  DataValue Value(DataSources& list, uint32_t item) {
    MutexGuard guard(generator_.TheMutex());
    DataValue value;
    list.GetSourceValue(value, DataSourceKey{kSonarSourceDevice, item, 0});
    return value;
  }
  // In the depth list, items 10 and 11 are the two depths, 12 is the water distance and 13 the
  // water speed.
  DataValue DepthValue(uint32_t item) { return Value(Live().DepthSources(), item); }

  static void SetAlarms(const SonarAlarmSettings& settings) { SaveSonarAlarmSettings(settings); }
  // The kinds in the alarm list, head first.
  static std::vector<uint32_t> AlarmKinds() {
    std::vector<uint32_t> kinds;
    uint32_t kind = 0;
    uint16_t priority = 0, id = 0;
    // RecordAt ends the loop by returning false for the first index past the list.
    for (int32_t i = 0; AlarmList::Instance().RecordAt(i, &kind, &priority, &id); ++i) kinds.push_back(kind);
    return kinds;
  }
  // Event 8 mails that reached EventGenerator's mailbox.
  int TakeRangeEvents() {
    int count = 0;
    RefPtr<Mail> mail;
    // Empties the mailbox, including mails that are not counted, so each call reports only what
    // came since the one before.
    while (generator_mail_.Take(&mail) == 0 && mail) {
      if (mail->message_id == kRaiseEvent && static_cast<RaiseEventMail&>(*mail).event_id == 8) ++count;
    }
    return count;
  }

  ManualClock clock_;
  settings_test::TempDir dir_;
  // Must stay above audio_: members are built in this order and destroyed in reverse, and Audio is
  // constructed on this output.
  sound::FakeSoundOutput output_;
  std::unique_ptr<Audio> audio_ = std::make_unique<Audio>(output_);
  Mailbox generator_mail_;
  Mailbox hub_;  // the sonar's mails to the hub; the tests hand theirs to Dispatch
  // The process-wide instance, not a fresh one per test.
  EventGenerator& generator_ = EventGenerator::Instance();
  ui_test::WindowBench bench_;
};

// ---- depth and its alarms ----

TEST_F(LiveDataTest, ShallowAlarmRisesBelowItsDepthAndClearsTwoFeetAbove) {
  SonarAlarmSettings alarms;
  alarms.shallowOn = 1;
  alarms.shallowDepth = 10.0f;
  SetAlarms(alarms);
  Depth(9.9f);
  EXPECT_EQ(AlarmKinds(), std::vector<uint32_t>{kAlarmShallow});
  {
    MutexGuard guard(generator_.TheMutex());
    EXPECT_EQ(Live().ShallowLatch(), 1);
  }
  // Empties the list but leaves the hub's latch set, so a further shallow depth must not raise the
  // alarm again.
  AlarmList::Instance().ClearAll();
  Depth(9.5f);
  EXPECT_TRUE(AlarmKinds().empty()) << "raised once while latched";
  // Put back by hand, because the list was just emptied and the clearing below needs a listed
  // alarm to remove.
  Alarms::Raise(kAlarmShallow);
  // With the alarm at 10 ft the clearing limit is 12 ft, and 12.0 itself is not enough: the alarm
  // goes only at 12.1.
  for (float depth : {10.0f, 11.0f, 12.0f}) {
    Depth(depth);
    EXPECT_EQ(AlarmKinds(), std::vector<uint32_t>{kAlarmShallow}) << depth;
  }
  Depth(12.1f);
  EXPECT_TRUE(AlarmKinds().empty());
  EXPECT_EQ(Live().ShallowLatch(), 0);
  Depth(9.9f);
  EXPECT_EQ(AlarmKinds(), std::vector<uint32_t>{kAlarmShallow}) << "rises again after clearing";
}

TEST_F(LiveDataTest, DeepAlarmRisesAboveItsDepthAndClearsTwoFeetBelow) {
  SonarAlarmSettings alarms;
  alarms.deepOn = 1;
  alarms.deepDepth = 100.0f;
  SetAlarms(alarms);
  Depth(100.0f);
  EXPECT_TRUE(AlarmKinds().empty()) << "at the depth itself: not yet";
  Depth(100.1f);
  EXPECT_EQ(AlarmKinds(), std::vector<uint32_t>{kAlarmDeep});
  // The limit is 100 - 2 = 98 ft, and 98.0 itself still keeps the alarm; 97.9 clears it.
  for (float depth : {100.0f, 99.0f, 98.0f}) {
    Depth(depth);
    EXPECT_EQ(AlarmKinds(), std::vector<uint32_t>{kAlarmDeep}) << depth;
  }
  Depth(97.9f);
  EXPECT_TRUE(AlarmKinds().empty());
}

TEST_F(LiveDataTest, DepthsArePublishedWithTheKeelOffsetAndAlarmsCompareWithout) {
  RefPtr<TestWindow> window = Listener();
  // A 3 ft offset turns 9.9 into 12.9 and 40.5 into 43.5. Compared with the offset included, 12.9
  // would not be below the 10 ft limit and no alarm would rise.
  SaveWaterCalibration(WaterCalibration{3.0f, 0});
  SonarAlarmSettings alarms;
  alarms.shallowOn = 1;
  alarms.shallowDepth = 10.0f;
  SetAlarms(alarms);
  Depth(9.9f, 1, 40.5f, 1);
  EXPECT_FLOAT_EQ(DepthValue(10).value, 12.9f);
  EXPECT_EQ(DepthValue(10).valid, 1);
  EXPECT_FLOAT_EQ(DepthValue(11).value, 43.5f);
  EXPECT_EQ(DepthValue(11).valid, 1);
  EXPECT_EQ(AlarmKinds(), std::vector<uint32_t>{kAlarmShallow}) << "9.9 ft below the transducer";
  // One mail carries both depths and raises event 4 once, not once per depth.
  EXPECT_EQ(window->TakeCalls(), Strings{"notice 4"});
  MutexGuard guard(generator_.TheMutex());
  EXPECT_FLOAT_EQ(Live().Depth(), 9.9f);
  EXPECT_EQ(Live().DepthFlag(), 1);
}

TEST_F(LiveDataTest, AnInvalidDepthIsPublishedAsSuchAndTouchesNeitherAlarmsNorChart) {
  RefPtr<TestWindow> window = Listener();
  // The automatic range is on and both alarms are set, so a valid 5 ft would raise the shallow
  // alarm and a valid 50 ft the deep one; only the valid flag holds them back.
  StoreChart(0.0f, 100.0f, 1);
  SonarAlarmSettings alarms;
  alarms.shallowOn = alarms.deepOn = 1;
  alarms.shallowDepth = 10.0f;
  alarms.deepDepth = 20.0f;
  SetAlarms(alarms);
  Depth(5.0f, 0);
  Depth(50.0f, 0);
  EXPECT_EQ(DepthValue(10).valid, 0);
  // The reading itself is still published; readers have to look at the valid flag before using it.
  EXPECT_FLOAT_EQ(DepthValue(10).value, 50.0f);
  EXPECT_TRUE(AlarmKinds().empty());
  EXPECT_EQ(TakeRangeEvents(), 0);
  SonarChartSettings chart;
  Sonar::Instance().GetChartSettings(0, &chart);
  EXPECT_EQ(chart.lower, 100.0f);
  EXPECT_EQ(window->TakeCalls(), (Strings{"notice 4", "notice 4"}));
}

TEST_F(LiveDataTest, TheAutomaticRangeFollowsAValidDepthOnlyWhenItsByteIsSet) {
  StoreChart(0.0f, 100.0f, 0);
  Depth(30.0f);
  SonarChartSettings chart;
  Sonar::Instance().GetChartSettings(0, &chart);
  EXPECT_EQ(chart.lower, 100.0f);
  EXPECT_EQ(TakeRangeEvents(), 0);
  StoreChart(0.0f, 100.0f, 1);
  Depth(30.0f);
  Sonar::Instance().GetChartSettings(0, &chart);
  // For 30 ft the lower limit becomes 60 times kChartRangeFactor, and event 8 goes out once. The
  // same depth with the byte clear left the limit at 100 and raised nothing.
  EXPECT_FLOAT_EQ(chart.lower, 60.0f * kChartRangeFactor);
  EXPECT_EQ(TakeRangeEvents(), 1);
}

TEST_F(LiveDataTest, SwitchingAnAlarmOffClearsItsLatchButNotTheListedAlarm) {
  SonarAlarmSettings alarms;
  alarms.shallowOn = alarms.deepOn = 1;
  alarms.shallowDepth = 10.0f;
  // The limits overlap on purpose: 9 ft is below 10 and above 5, so one report raises both alarms.
  alarms.deepDepth = 5.0f;
  SetAlarms(alarms);
  Depth(9.0f);
  EXPECT_EQ(AlarmKinds(), (std::vector<uint32_t>{kAlarmShallow, kAlarmDeep}));
  alarms.shallowOn = 0;
  SetAlarms(alarms);
  {
    MutexGuard guard(generator_.TheMutex());
    EXPECT_EQ(Live().ShallowLatch(), 0);
    EXPECT_EQ(Live().DeepLatch(), 1) << "the deep switch stayed on";
  }
  EXPECT_EQ(AlarmKinds(), (std::vector<uint32_t>{kAlarmShallow, kAlarmDeep}));
  // 20 ft is beyond the 12 ft at which an enabled shallow alarm would clear, and is still too deep
  // for the deep alarm to clear, so the list stays as it was.
  Depth(20.0f);
  EXPECT_EQ(AlarmKinds(), (std::vector<uint32_t>{kAlarmShallow, kAlarmDeep})) << "switched off: not cleared by depth";
}

// ---- water speed and distance ----

TEST_F(LiveDataTest, TheSpeedIsCalibratedInPercent) {
  for (int16_t percent : {int16_t{10}, int16_t{-10}, int16_t{0}}) {
    SaveWaterCalibration(WaterCalibration{0.0f, percent});
    Speed(10.0f);
    // At 10.0 a calibration of 10 percent gives 11.0, -10 gives 9.0 and 0 leaves 10.0. The
    // tolerance allows for float rounding.
    EXPECT_NEAR(DepthValue(13).value, 10.0 + percent / 10.0, 1e-5) << percent;
    EXPECT_EQ(DepthValue(13).valid, 1);
  }
  Speed(4.0f, 0);
  EXPECT_EQ(DepthValue(13).valid, 0);
  EXPECT_EQ(DepthValue(12).valid, 1) << "the distance is always valid";
}

TEST_F(LiveDataTest, ValidReportsAddSpeedTimesTimeAndStoreTheDistance) {
  RefPtr<TestWindow> window = Listener();
  SaveWaterCalibration(WaterCalibration{0.0f, 10});
  Speed(10.0f);
  EXPECT_EQ(DepthValue(12).value, 0.0) << "the first report only starts the clock";
  EXPECT_TRUE(Stored(kWaterDistanceSettingsItem).empty()) << "nothing added, nothing stored";
  clock_.Advance(1000);
  Speed(10.0f);
  // The factor is 1 / 3,600,000, milliseconds to hours: 1000 ms at 11.0 per hour adds 11 / 3600,
  // about 0.00306. The product is formed in double and then narrowed to float; the exact
  // comparisons below need the same rounding.
  const float expected = static_cast<float>(1000 * static_cast<double>(11.0f) * 2.7777777777777776e-7);
  EXPECT_FLOAT_EQ(static_cast<float>(DepthValue(12).value), 11.0f / 3600.0f);
  EXPECT_EQ(DepthValue(12).value, static_cast<double>(expected));
  SettingsStream stored;
  stored.SetContents(Stored(kWaterDistanceSettingsItem).data(), 8);
  double distance = 0.0;
  stored.ReadF64(distance);
  // The record is a 64-bit double, but the value in it is the float total widened, so it equals
  // the published one exactly.
  EXPECT_EQ(distance, static_cast<double>(expected));
  // Each report raises event 6, including the first one, which adds no distance.
  EXPECT_EQ(window->TakeCalls(), (Strings{"notice 6", "notice 6"}));
}

TEST_F(LiveDataTest, AnInvalidReportStopsTheDistanceAndTheNextValidOneOnlyRestartsTheClock) {
  Speed(36.0f);
  clock_.Advance(1000);
  Speed(36.0f);
  const double after_one = DepthValue(12).value;
  // 36 per hour for one second is 36 / 3600 = 0.01.
  EXPECT_NEAR(after_one, 0.01, 1e-6);
  clock_.Advance(5000);
  // Ten seconds pass between the valid reports on either side of this one. Counting them would add
  // 0.1, but the invalid report drops the stored time, so the total stays at 0.01 until a second
  // valid report follows.
  Speed(36.0f, 0);
  clock_.Advance(5000);
  Speed(36.0f);
  EXPECT_EQ(DepthValue(12).value, after_one) << "the time without a valid speed is not counted";
  clock_.Advance(1000);
  Speed(36.0f);
  EXPECT_NEAR(DepthValue(12).value, 0.02, 1e-6);
}

TEST_F(LiveDataTest, ResettingTheDistanceZeroesHubItemDeviceManagerAndStore) {
  Speed(36.0f);
  clock_.Advance(10000);
  Speed(36.0f);
  {
    MutexGuard guard(generator_.TheMutex());
    // The device manager keeps a distance of its own; 4.5 is put there so that the zero checked
    // later must come from the reset. The block frees the mutex before ResetWaterDistance is
    // called.
    generator_.Devices().SetWaterDistance(4.5f);
  }
  ASSERT_GT(DepthValue(12).value, 0.0);
  ResetWaterDistance();
  EXPECT_EQ(DepthValue(12).value, 0.0);
  EXPECT_EQ(DepthValue(12).valid, 1);
  MutexGuard guard(generator_.TheMutex());
  EXPECT_EQ(Live().WaterDistance(), 0.0f);
  EXPECT_EQ(generator_.Devices().WaterDistance(), 0.0f);
  // Eight zero bytes are the stored form of the double 0.0: the record is written as zero, not
  // deleted.
  EXPECT_EQ(Stored(kWaterDistanceSettingsItem), Bytes(8, 0));
}

// ---- temperatures, pings, levels ----

TEST_F(LiveDataTest, TemperaturesArePublishedSampledAndTheFirstReportAlsoRaisesTwo) {
  RefPtr<TestWindow> window = Listener();
  Temperatures(15.0f, 16.0f, 17.0f);
  // Event 2 comes with the first report only; event 5 comes with both.
  EXPECT_EQ(window->TakeCalls(), (Strings{"notice 2", "notice 5"}));
  Temperatures(15.5f, 16.0f, 17.0f);
  EXPECT_EQ(window->TakeCalls(), Strings{"notice 5"});
  DataSources& list = Live().TemperatureSources();
  EXPECT_EQ(Value(list, 14).value, 15.5);
  EXPECT_EQ(Value(list, 15).value, 16.0);
  EXPECT_EQ(Value(list, 16).valid, 0);
  float a[2], b[2], c[2];
  MutexGuard guard(generator_.TheMutex());
  // The clock stands still between the two reports, so the second falls inside the 2500 ms
  // interval and is published but not sampled. The history therefore holds 15.0 and not 15.5.
  ASSERT_EQ(Live().TemperatureHistory().CopyLast(2, a, b, c), 1u) << "one sample per 2500 ms";
  EXPECT_EQ(a[0], 15.0f);
  // The third reading was marked invalid, so the history has kMissing in its place instead of
  // 17.0.
  EXPECT_EQ(c[0], HistoryBuffer::kMissing);
}

TEST_F(LiveDataTest, PingRecordsGoToTheSlotOfTheirChannelAndRaiseNothing) {
  RefPtr<TestWindow> window = Listener();
  PingRecord record;
  record.channel_code = 1;
  record.bottom_index = 7;
  Send(MakeRef<SonarPingRecordMail>(0, record));
  record.channel_code = 0;
  record.bottom_index = 9;
  Send(MakeRef<SonarPingRecordMail>(0, record));
  record.channel_code = 1;
  record.bottom_index = 11;
  Send(MakeRef<SonarPingRecordMail>(0, record));
  {
    MutexGuard guard(generator_.TheMutex());
    // Slot and channel code run opposite ways: code 1 goes to slot 0 and code 0 to slot 1. The
    // later record for code 1 has replaced the first, so the index is 11 and no longer 7.
    EXPECT_EQ(Live().Ping(0).bottom_index, 11);
    EXPECT_EQ(Live().Ping(1).bottom_index, 9);
  }
  EXPECT_TRUE(window->TakeCalls().empty());
}

TEST_F(LiveDataTest, LevelsAreKeptAndOtherSonarMailsIgnored) {
  RefPtr<TestWindow> window = Listener();
  SonarLevels levels;
  levels.byCode[0][2] = 55;
  levels.byCode[1][0] = -3;
  Send(MakeRef<SonarLevelsMail>(0, levels));
  // Neither this id nor 30 makes the hub raise anything; the single notice 7 belongs to the levels
  // mail.
  Send(MakeRef<SonarNotice>(kSonarProcessPing, 0));
  Send(MakeRef<SonarNotice>(30, 0));
  EXPECT_EQ(window->TakeCalls(), Strings{"notice 7"});
  MutexGuard guard(generator_.TheMutex());
  EXPECT_EQ(Live().Levels().byCode[0][2], 55);
  EXPECT_EQ(Live().Levels().byCode[1][0], -3);
}

TEST_F(LiveDataTest, PingTicksRaiseThreeAndUnderLoadAlternateFourFirst) {
  RefPtr<TestWindow> window = Listener();
  for (int i = 0; i < 2; ++i) Send(MakeRef<SonarNotice>(kSonarPingDone, 0));
  EXPECT_EQ(window->TakeCalls(), (Strings{"notice 3", "notice 3"}));
  // Without the Idle task the load estimate climbs one step per ten ticks.
  for (int i = 0; i < 400 && generator_.LoadEstimate() < LiveData::kBusyLoad; ++i) generator_.OnTick();
  // The limit of 400 ticks keeps the loop from running forever, and this check then stops the test
  // if the load was never reached. Reaching kBusyLoad exactly already counts as busy.
  ASSERT_EQ(generator_.LoadEstimate(), LiveData::kBusyLoad);
  window->TakeCalls();
  for (int i = 0; i < 4; ++i) Send(MakeRef<SonarNotice>(kSonarPingDone, 0));
  // Under load each ping-done mail still raises one event, but events 4 and 3 take turns, so event
  // 3 comes only half as often.
  EXPECT_EQ(window->TakeCalls(), (Strings{"notice 4", "notice 3", "notice 4", "notice 3"}));
}

// An own temperature sensor on the bus with one value.
void AddBusSensor(uint32_t id, uint16_t product, int8_t instance, uint32_t item, uint8_t valid) {
  DataSources& bus = EventGenerator::Instance().Devices().BusList();
  MutexGuard guard(EventGenerator::Instance().TheMutex());
  bus.SetLoaded(1);  // as the device manager's start leaves it
  DeviceRecord record(DeviceKey{id, static_cast<uint8_t>(id)});
  record.product_code = product;
  record.instance = instance;
  bus.AddDevice(record);
  const uint8_t value_instance = static_cast<uint8_t>(instance);
  // The value is first added as an entry that is not valid, then stored with the wanted flag; both
  // calls use the same item and instance so that they meet the same entry.
  bus.AddDeviceValue(record.key, DataValue(item, value_instance, 0, 0.0));
  bus.StoreDeviceValue(record.key, DataValue(item, value_instance, valid, 12.0));
}

TEST_F(LiveDataTest, TheWaterTemperatureSourceIsTheSonarsElseAnOwnSensorOnTheBusWhileValid) {
  // The answer when there is no usable source: the null device with no data item.
  const DataSourceKey none{kNullDevice, kNoDataItem, 0};
  EXPECT_EQ(Live().WaterTempSource(), none) << "nothing valid, no sensor";
  Temperatures(15.0f, 16.0f, 17.0f);
  EXPECT_EQ(Live().WaterTempSource(), (DataSourceKey{{0, 0}, 14, 0}));
  Temperatures(15.0f, 16.0f, 17.0f, 0);
  EXPECT_EQ(Live().WaterTempSource(), none);

  constexpr uint16_t kSensor = 9302;  // the own temperature sensor's product code
  AddBusSensor(1, kSensor, 2, 72, 1);
  AddBusSensor(2, 1234, 0, 71, 1);  // another product: not looked at
  AddBusSensor(3, kSensor, 4, 72, 1);
  // Sensors 1 and 3 have the right product code and neither has instance 0, so the one found last,
  // 3, is taken.
  EXPECT_EQ(Live().WaterTempSource(), (DataSourceKey{{3, 3}, 72, 4})) << "no instance 0: the last sensor";
  AddBusSensor(4, kSensor, 0, 71, 1);
  EXPECT_EQ(Live().WaterTempSource(), (DataSourceKey{{4, 4}, 71, 0})) << "the sensor of instance 0";
  {
    MutexGuard guard(generator_.TheMutex());
    // Sensor 3 is still valid at this point, but there is no falling back to it: once a sensor of
    // instance 0 exists, its own flag decides.
    generator_.Devices().BusList().StoreDeviceValue(DeviceKey{4, 4}, DataValue(71, 0, 0, 12.0));
  }
  EXPECT_EQ(Live().WaterTempSource(), none) << "its value not valid";
  Temperatures(15.0f, 16.0f, 17.0f);
  EXPECT_EQ(Live().WaterTempSource(), (DataSourceKey{{0, 0}, 14, 0})) << "the sonar's own comes first";
}

// ---- the zone alarm ----

// Chart 0..100 ft, 200 samples, level 50, zone 20.25..40.0 ft: first index
// 40.5 -> 41 (halves away from zero), last 80.
class ZoneAlarmTest : public LiveDataTest {
 protected:
  void SetUp() override {
    LiveDataTest::SetUp();
    StartedFlag::Set(1);
    alarms_.zoneOn = 1;
    alarms_.zoneUpper = 20.25f;
    alarms_.zoneLower = 40.0f;
    SetAlarms(alarms_);
  }
  // sample_count is what the record claims and held is what is really allocated; tests let them
  // differ to check that the scan stops at the smaller one. A negative target_index places no
  // target.
  void Ping(int32_t target_index, uint16_t count = 200, int32_t held = 200) {
    PingRecord record;
    record.gain_threshold = 50;
    record.sample_count = count;
    record.samples = MakeRefArray<uint8_t>(static_cast<uint32_t>(held));
    // 49 is one below the level and 50 equals it, so a sample counts as a target from the level
    // itself upwards.
    for (int32_t i = 0; i < held; ++i) record.samples[i] = 49;
    if (target_index >= 0) record.samples[target_index] = 50;
    // Stops the sound left by an earlier ping, so that ZoneRaised speaks only for the one sent
    // next.
    audio_->Stop(AlarmList::Instance().PlayHandle());
    Send(MakeRef<SonarPingRecordMail>(0, record));
  }
  // The zone alarm leaves no record: it sounds once.
  bool ZoneRaised() { return audio_->Playing(); }
  SonarAlarmSettings alarms_;
};

TEST_F(ZoneAlarmTest, ATargetInsideTheZoneRaisesItAndOneOutsideClearsIt) {
  struct Case {
    int32_t index;
    // The chart has 2 samples per foot, so the zone covers indexes 41 to 79. The cases sit on both
    // sides of each end: 40 and 80 are already outside.
    bool raised;
  } const cases[] = {{41, true}, {40, false}, {79, true}, {80, false}, {-1, false}};
  for (const Case& c : cases) {
    Ping(c.index);
    EXPECT_EQ(ZoneRaised(), c.raised) << c.index;
  }
}

TEST_F(ZoneAlarmTest, AZoneBeyondTheChartScansEverySampleAndNoMore) {
  // Unclamped, -10 ft and 300 ft would give indexes -20 and 600. They are cut to the 200 samples,
  // so both 0 and 199 are found.
  alarms_.zoneUpper = -10.0f;
  alarms_.zoneLower = 300.0f;
  SetAlarms(alarms_);
  for (int32_t index : {0, 199}) {
    Ping(index);
    EXPECT_TRUE(ZoneRaised()) << index;
  }
  Ping(-1);
  EXPECT_FALSE(ZoneRaised());
  alarms_.zoneOn = 0;
  SetAlarms(alarms_);
  Ping(100);
  EXPECT_FALSE(ZoneRaised()) << "switched off";
}

// Under the sanitizers: none of these may read outside the samples held.
TEST_F(ZoneAlarmTest, DegenerateChartsZonesAndCountsReadOnlyTheSamplesHeld) {
  // Upper and lower limits are equal, so the scale divides by zero. No result is expected of the
  // ping; it only has to stay within the samples.
  StoreChart(50.0f, 50.0f, 0);  // an infinite scale
  Ping(199);
  StoreChart(50.0f, 50.0f + 1e-30f, 0);
  Ping(199);
  StoreChart(0.0f, 100.0f, 0);
  alarms_.zoneLower = std::nanf("");
  SetAlarms(alarms_);
  Ping(60);
  EXPECT_FALSE(ZoneRaised()) << "a NaN zone is empty";
  alarms_.zoneUpper = 0.0f;
  alarms_.zoneLower = 100.0f;
  SetAlarms(alarms_);
  // The record claims 5000 samples but holds 200, and the zone spans the whole chart, so only the
  // size of the buffer can end the scan.
  Ping(-1, 5000, 200);
  EXPECT_FALSE(ZoneRaised());
  Ping(199, 5000, 200);
  EXPECT_TRUE(ZoneRaised()) << "the last held sample is read";
}

// ---- stored records ----

TEST_F(LiveDataTest, MissingOrShortRecordsGiveTheirDefaultsWrittenBack) {
  SonarAlarmSettings alarms;
  LoadSonarAlarmSettings(alarms);
  EXPECT_EQ(alarms, kDefaultSonarAlarms);
  // The first byte packs the switches, all off; four little-endian floats follow: 1, 100, 20 and
  // 40.
  EXPECT_EQ(Stored(kSonarAlarmSettingsItem),
            (Bytes{0x00, 0x00, 0x00, 0x80, 0x3f, 0x00, 0x00, 0xc8, 0x42, 0x00, 0x00, 0xa0, 0x41, 0x00, 0x00, 0x20, 0x42}));
  // Starts from values that differ from the defaults, so the load must have replaced both fields.
  WaterCalibration calibration{1.0f, 3};
  LoadWaterCalibration(&calibration);
  EXPECT_EQ(calibration, kDefaultWaterCalibration);
  double distance = 7.0;
  LoadWaterDistance(distance);
  EXPECT_EQ(distance, 0.0);
  // By now each record in the table has been loaded once, and loading an absent record writes its
  // defaults at full size.
  for (const LiveDataRecordRow& row : kLiveDataRecords) {
    EXPECT_EQ(Stored(row.item).size(), static_cast<size_t>(row.size)) << row.meaning;
  }
  EXPECT_EQ(Stored(kWaterCalibrationItem), Bytes(6, 0));
  EXPECT_EQ(Stored(kWaterDistanceSettingsItem), Bytes(8, 0));

  // A short record is replaced whole.
  DataStorage::DeleteItem(&kWaterCalibrationItem);
  // Four of the six bytes: a complete 3.0 offset without the percentage. The readable half is not
  // kept; the defaults replace the whole record.
  Store(kWaterCalibrationItem, Bytes{0x00, 0x00, 0x40, 0x40});
  calibration = WaterCalibration{};
  LoadWaterCalibration(&calibration);
  EXPECT_EQ(calibration, kDefaultWaterCalibration);
  EXPECT_EQ(Stored(kWaterCalibrationItem), Bytes(6, 0));
  DataStorage::DeleteItem(&kSonarAlarmSettingsItem);
  // Five of the 17 bytes, with two switches on and a depth of 10.0; none of that may survive in
  // the result.
  Store(kSonarAlarmSettingsItem, Bytes{0x03, 0x00, 0x00, 0x20, 0x41});
  LoadSonarAlarmSettings(alarms);
  EXPECT_EQ(alarms, kDefaultSonarAlarms);
  EXPECT_EQ(Stored(kSonarAlarmSettingsItem).size(), 17u);
}

TEST_F(LiveDataTest, StoredFormsRoundTripWithTheirSwitchBitsAndSignedPercent) {
  SaveWaterCalibration(WaterCalibration{2.5f, -10});
  // 2.5 is 0x40200000 with its low byte first, and -10 is 0xfff6 in two's complement, stored as f6
  // ff.
  EXPECT_EQ(Stored(kWaterCalibrationItem), (Bytes{0x00, 0x00, 0x20, 0x40, 0xf6, 0xff}));
  WaterCalibration calibration;
  LoadWaterCalibration(&calibration);
  EXPECT_EQ(calibration, (WaterCalibration{2.5f, -10}));

  // The unit's own form: shallow on at 35 ft.
  Store(kSonarAlarmSettingsItem,
        Bytes{0x01, 0x00, 0x00, 0x0c, 0x42, 0x00, 0x00, 0xc8, 0x42, 0x00, 0x00, 0xa0, 0x41, 0x00, 0x00, 0x20, 0x42});
  SonarAlarmSettings alarms;
  LoadSonarAlarmSettings(alarms);
  EXPECT_EQ(alarms.shallowOn, 1);
  EXPECT_EQ(alarms.shallowDepth, 35.0f);
  EXPECT_EQ(alarms.deepOn, 0);
  // Shallow is off and the other three switches are on, which gives 2 + 4 + 8 = 0x0e. The four
  // depths all differ, so swapped fields would show up in the round trip.
  alarms = SonarAlarmSettings{0, 1.0f, 1, 2.0f, 1, 3.0f, 4.0f, 1};
  SaveSonarAlarmSettings(alarms);
  EXPECT_EQ(Stored(kSonarAlarmSettingsItem)[0], 0x0e) << "deep bit 1, zone bit 2, fish bit 3";
  SonarAlarmSettings back;
  LoadSonarAlarmSettings(back);
  EXPECT_EQ(back, alarms);
  MutexGuard guard(generator_.TheMutex());
  EXPECT_EQ(Live().AlarmSettings(), alarms) << "saving hands them to the hub";
}

TEST_F(LiveDataTest, LoadSettingsHandsTheStoredRecordsToTheHub) {
  SettingsStream stream;
  // Written straight to the store: SaveSonarAlarmSettings would hand the record to the hub at once
  // and hide whether LoadSettings does it.
  stream << SonarAlarmSettings{1, 12.0f, 0, 100.0f, 0, 20.0f, 40.0f, 0};
  ASSERT_EQ(DataStorage::WriteField(&kSonarAlarmSettingsItem, 0, &stream), 0);
  Store(kWaterCalibrationItem, Bytes{0x00, 0x00, 0x40, 0x40, 0x05, 0x00});
  Live().LoadSettings();
  MutexGuard guard(generator_.TheMutex());
  EXPECT_EQ(Live().AlarmSettings().shallowDepth, 12.0f);
  EXPECT_EQ(Live().Calibration(), (WaterCalibration{3.0f, 5}));
}

TEST_F(LiveDataTest, TheStoredDistanceIsBackInTheHubAfterLoadingTheState) {
  SaveWaterDistance(12.5);
  Live().LoadWaterDistanceState();
  // Being the first valid report, it only starts the clock and adds no distance, so the published
  // value is exactly the 12.5 that was loaded.
  Speed(1.0f);
  EXPECT_EQ(DepthValue(12).value, 12.5);
}

}  // namespace
