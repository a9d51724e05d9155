// EventGenerator's start-up and Demo Mode on the test thread: readiness
// notices delivered by hand, ticks stepped by hand, the mails to GroupManager
// captured at a mailbox standing for it, the live data's steps seen in what
// they leave behind, the service port opened on the scripted serial line.

#include <gtest/gtest.h>

#include <memory>
#include <semaphore>
#include <string>
#include <vector>

#include "foundation/settings_stream.h"
#include "graphics/display_api.h"
#include "kernel/kernel_fixture.h"
#include "kernel/mailbox.h"
#include "platform/can_driver.h"
#include "platform/com_port_manager.h"
#include "platform/lcd_panel.h"
#include "platform/serial_fake_line.h"
#include "platform/sound_fake.h"
#include "servers/alarms.h"
#include "servers/audio.h"
#include "servers/audio_settings.h"
#include "services/data_storage.h"
#include "services/event_generator.h"
#include "services/live_data.h"
#include "services/live_data_settings.h"
#include "services/product_identity.h"
#include "sonar/sonar.h"
#include "ui/group_manager.h"
#include "ui/group_manager_mails.h"
#include "ui/group_manager_proxy.h"
#include "ui/key_server.h"

namespace {

using Strings = std::vector<std::string>;

// The mails sent to component 11, as "id" or "1 {mode, window}".
class GroupManagerMails {
 public:
  GroupManagerMails() {
    ComponentRegistry::Subscribe(kComponentGroupManager, ComponentRegistry::kServerPriority, box_.Address(), {1, 0});
  }
  Strings Take() {
    Strings texts;
    RefPtr<Mail> mail;
    while (box_.Take(&mail) == 0 && mail) {
      std::string text = std::to_string(mail->message_id);
      if (mail->message_id == kGroupManagerShowPage) {
        const auto& show = static_cast<const ShowPageMail&>(*mail);
        text += " {" + std::to_string(show.mode) + ", " + std::to_string(show.window) + "}";
      }
      if (mail->message_id != kGroupManagerSetAudioSettings) texts.push_back(text);
    }
    return texts;
  }

 private:
  Mailbox box_;
};

std::vector<uint8_t> Field(uint32_t item) {
  SettingsStream stream;
  std::vector<uint8_t> bytes;
  if (DataStorage::ReadField(&item, 0, &stream) != 0) return bytes;
  uint8_t byte = 0;
  for (;;) {
    stream.ReadU8(byte);
    if (stream.Failed()) break;
    bytes.push_back(byte);
  }
  return bytes;
}

// A mark in field 24 of a settings item, which nothing but a deletion of the
// item removes: Reset Options deletes the items below 112 that it does not
// keep. Item 44 (popup help) is one it deletes.
constexpr uint32_t kResetItem = 44;
constexpr uint8_t kMark[3] = {0xA5, 0x5A, 0xC3};

void MarkItem(uint32_t item) {
  SettingsStream stream;
  stream.SetContents(kMark, 3);
  DataStorage::WriteField(&item, 24, &stream);
}

bool ItemMarked(uint32_t item) {
  SettingsStream stream;
  if (DataStorage::ReadField(&item, 24, &stream) != 0 || stream.ByteCount() < 3) return false;
  return stream.Bytes()[0] == kMark[0] && stream.Bytes()[2] == kMark[2];
}

void StoreDemoModeFlag(uint8_t flag) {
  SettingsStream stream;
  stream.WriteBool(flag != 0);
  DataStorage::WriteField(&kDemoModeFlagItem, 0, &stream);
}

class EventGeneratorStartUp : public ::testing::Test {
 protected:
  void SetUp() override {
    SetCanEnabled(0);
    lcd::CreateFrameBuffer();  // the screen port is a surface over the window's frame buffer
    ComPortManager::Instance().SetDeviceFactory(line_.Factory());
    ComPortManager::Instance().SetDevicePath(1, "fake");
    Audio::UseInstance(audio_.get());
  }
  void TearDown() override {
    ComPortManager::Instance().Close(1);
    ComPortManager::Instance().SetDevicePath(1, "");
    ComPortManager::Instance().SetDeviceFactory(&MakeTermiosSerialDevice);
    Audio::UseInstance(nullptr);
  }

  // What one readiness notice did: the live data's steps, "tone" when the
  // start-up tone played, and how often the service port opened. Each step
  // is seen in what it leaves: a distance and alarm settings stored afresh
  // for every notice reach the hub only when it loads them, re-applying the
  // sonar records clears the stored debug record's first byte, and the
  // subscription sets the sonar's source device. (A step that runs twice in
  // one notice is named once.)
  std::string Notice(uint32_t component) {
    ++notices_;
    const double distance = notices_ + 0.5;
    SaveWaterDistance(distance);
    SonarAlarmSettings alarms;
    alarms.shallowDepth = 10.0f + static_cast<float>(notices_);
    SettingsStream stream;
    stream << alarms;
    DataStorage::WriteField(&kSonarAlarmSettingsItem, 0, &stream);
    generator_.Live().SetSonarAlarmSettings(SonarAlarmSettings{});
    SettingsStream debug;
    debug.WriteBytes("\x01\x01\x01\x01\x01\x01\x01", 7);
    DataStorage::WriteField(&kSonarDebugItem, 0, &debug);
    Sonar::Instance().SetSourceDevice(&kNullDevice);

    audio_->PlayToneSequence(Envelope(5), kPlayCutting, &handle_);  // a mark the start-up tone overwrites
    line_.ClearLog();
    generator_.OnServerReady(component);
    EXPECT_TRUE(line_.WaitUntilIdle());
    std::string done;
    auto note = [&done](const char* step) { done += (done.empty() ? "" : " ") + std::string(step); };
    {
      MutexGuard guard(generator_.TheMutex());
      if (generator_.Live().WaterDistance() == static_cast<float>(distance)) note("LoadWaterDistance");
      if (generator_.Live().AlarmSettings().shallowDepth == alarms.shallowDepth) note("LoadSettings");
    }
    if (Field(kSonarDebugItem).at(0) == 0) note("ReapplySonarSettings");
    DeviceKey device;
    Sonar::Instance().GetSourceDevice(&device);
    if (device == kSonarSourceDevice) note("SubscribeSonar");
    if (audio_->Synth().attack_ms() == 20) done += done.empty() ? "tone" : " tone";
    int opens = 0;
    for (const std::string& entry : line_.Log()) opens += entry == "open fake";
    EXPECT_EQ(opens, 1) << "every notice reopens the service port";
    return done;
  }
  static RefPtr<ToneSequence> Envelope(uint16_t attack) {
    RefPtr<ToneSequence> sequence = MakeToneSequence();
    sequence->AddEnvelope(attack, 512, 5, 512, 5);
    return sequence;
  }

  EventGenerator& generator_ = EventGenerator::Instance();
  FakeSerialLine line_;
  sound::FakeSoundOutput output_;
  std::unique_ptr<Audio> audio_ = std::make_unique<Audio>(output_);
  int32_t handle_ = -1;
  int notices_ = 0;
};

// An order of notices and what each one runs.
struct NoticeOrder {
  const char* name;
  std::vector<uint32_t> components;
  Strings effects;
};

class HandshakeOrders : public EventGeneratorStartUp, public ::testing::WithParamInterface<NoticeOrder> {};

void PrintTo(const NoticeOrder& order, std::ostream* out) { *out << order.name; }

constexpr const char* kStoreSteps = "LoadWaterDistance LoadSettings ReapplySonarSettings";
constexpr const char* kSonarSetUp = "ReapplySonarSettings SubscribeSonar";

TEST_P(HandshakeOrders, EachStepRunsWhenItsLastServerAnnouncesItself) {
  const NoticeOrder& order = GetParam();
  Strings effects;
  for (uint32_t component : order.components) effects.push_back(Notice(component));
  EXPECT_EQ(effects, order.effects);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, HandshakeOrders,
    testing::Values(
        NoticeOrder{"SelfAudioStoreGraphicsSonar",
                    {25, 3, 6, 10, 20},
                    {"", "", std::string(kStoreSteps) + " tone", "", kSonarSetUp}},
        NoticeOrder{"SonarBeforeTheStoreWaitsForStoreAndGraphics",
                    {20, 6, 10, 3, 25},
                    {"", kStoreSteps, kSonarSetUp, "tone", "LoadSettings"}},
        NoticeOrder{"RepeatedNoticesRunTheirStepsAgain",
                    {6, 3, 3, 25, 25, 10, 20, 20, 6},
                    {kStoreSteps, "tone", "tone", "LoadSettings", "LoadSettings", "", kSonarSetUp, kSonarSetUp,
                     kStoreSteps}},
        NoticeOrder{"OtherComponentsOnlyReopenThePort", {11, 2, 14}, {"", "", ""}}),
    [](const testing::TestParamInfo<NoticeOrder>& info) { return std::string(info.param.name); });

TEST_F(EventGeneratorStartUp, TheStoreNoticeLoadsTheStateAndAppliesTheSoundSettings) {
  SaveStateRecord(StateRecord{0.0, 1234});
  AudioSettings stored{0, 1, 2, 700};
  SaveAudioSettings(stored);
  Notice(kComponentDataStorage);
  EXPECT_EQ(generator_.OperatingSeconds(), 1234u);
  EXPECT_EQ(generator_.GetAudioSettings(), stored);
  EXPECT_EQ(Field(kSoundOptionsItem).size(), 14u) << "the sound options are written back";
}

// The stored bus list is loaded once: a repeated store notice keeps the
// devices heard since.
TEST_F(EventGeneratorStartUp, TheFirstStoreNoticeStartsTheDeviceManager) {
  DataSources& bus = generator_.Devices().BusList();
  EXPECT_EQ(bus.Loaded(), 0);
  Notice(kComponentDataStorage);
  EXPECT_EQ(bus.Loaded(), 1);
  EXPECT_EQ(bus.Count(), 0);
  bus.AddDevice(DeviceRecord(DeviceKey{0x0A1234, 0x20}));
  Notice(kComponentDataStorage);
  EXPECT_EQ(bus.Count(), 1);
}

TEST_F(EventGeneratorStartUp, GraphicsMakesThePortOfTheWholeScreen) {
  EXPECT_FALSE(generator_.ScreenPort());
  Notice(kComponentGraphics);
  RefPtr<GraphicsPort> port = generator_.ScreenPort();
  ASSERT_TRUE(port);
  uint32_t size = 0;
  port->GetSize(&size);
  EXPECT_EQ(size, 480u | (480u << 16));
}

// Demo Mode switched on in the settings file: the sonar set-up loads the
// flag and runs the Demo Mode set-up, whose Reset Options deletes the user's
// options (the flag, the state record and the unit's identity stay), sets
// English and writes the default layout again.
TEST_F(EventGeneratorStartUp, AStoredDemoModeFlagRunsTheSetUp) {
  GroupManagerMails group_manager;
  StoreDemoModeFlag(1);
  Notice(kComponentDataStorage);
  Notice(kComponentGraphics);
  Alarms::RaiseWithText(kAlarmDevice, String("Update"));
  ASSERT_EQ(AlarmList::Instance().Count(), 1);
  group_manager.Take();
  struct Item {
    uint32_t item;
    bool kept;
  };
  constexpr Item kItems[] = {{3, false},  {kResetItem, false}, {64, false}, {107, false}, {111, false},
                             {0, true},   {85, true},          {86, true},  {102, true},  {112, true}};
  for (Item item : kItems) MarkItem(item.item);
  GroupManagerProxy::StoreLayoutSet(3);
  Notice(kComponentSonar);
  EXPECT_EQ(generator_.OperationFlag(), 1);
  EXPECT_EQ(AlarmList::Instance().Count(), 0) << "device alarms are cleared";
  EXPECT_EQ(group_manager.Take(), (Strings{"6", "20", "14", "0"}))
      << "every popup closed, then English, a redraw and the layout reloaded";
  for (Item item : kItems) EXPECT_EQ(ItemMarked(item.item), item.kept) << "item " << item.item;
  uint32_t language = 9;
  GroupManagerProxy::GetLayoutSet(&language);
  EXPECT_EQ(language, 0u);
  uint8_t backlight = 0;
  GetBacklight(&backlight);
  EXPECT_EQ(backlight, 1);
  const AudioSettings quiet{1, 1, 0, 128};
  EXPECT_EQ(generator_.GetAudioSettings(), quiet);
  AudioSettings stored;
  LoadAudioSettings(&stored);
  EXPECT_EQ(stored, quiet);
  uint8_t on = 0, simulate_position = 0;
  int32_t chart = 0;
  Sonar::Instance().GetSimulatorSettings(&on, &chart, &simulate_position);
  EXPECT_EQ(on, 1);
  EXPECT_EQ(simulate_position, 1);
  SonarChartSettings settings;
  Sonar::Instance().GetChartSettings(0, &settings);
  EXPECT_EQ(settings.autoRange, 0);
  EXPECT_FLOAT_EQ(settings.lower, 64.42953f);
}

TEST_F(EventGeneratorStartUp, WithoutTheFlagTheSetUpDoesNotRun) {
  Notice(kComponentDataStorage);
  Notice(kComponentGraphics);
  MarkItem(kResetItem);
  Notice(kComponentSonar);
  EXPECT_EQ(generator_.OperationFlag(), 0);
  EXPECT_TRUE(ItemMarked(kResetItem)) << "no Reset Options";
  EXPECT_EQ(Field(kDemoModeFlagItem), std::vector<uint8_t>{0}) << "a missing flag is written back as 0";
}

// Leaving Demo Mode (1 to 0) restores the sound, the simulator, the chart
// and the sensitivity; 0 to 0 and 1 to 1 change nothing but the flag.
TEST_F(EventGeneratorStartUp, LeavingDemoModeRestoresWhatItChanged) {
  GroupManagerMails group_manager;
  constexpr uint32_t kLevelsItem = kSonarLevelsItem;
  struct Step {
    uint8_t flag;
    bool restores;
  };
  for (Step step : {Step{0, false}, Step{1, false}, Step{1, false}, Step{0, true}, Step{0, false}}) {
    SCOPED_TRACE(std::to_string(step.flag) + (step.restores ? " restores" : ""));
    generator_.EnterDemoMode();
    DataStorage::DeleteItem(&kLevelsItem);
    group_manager.Take();
    generator_.SetOperationFlag(step.flag);
    EXPECT_EQ(generator_.OperationFlag(), step.flag);
    uint8_t on = 0, simulate_position = 0;
    int32_t chart = 0;
    Sonar::Instance().GetSimulatorSettings(&on, &chart, &simulate_position);
    EXPECT_EQ(on, step.restores ? 0 : 1);
    SonarChartSettings settings, defaults;
    Sonar::Instance().GetChartSettings(0, &settings);
    GetDefaultChartSettings(0, &defaults);
    EXPECT_EQ(settings == defaults, step.restores);
    const AudioSettings expected = step.restores ? AudioSettings{1, 1, 0, 1024} : AudioSettings{1, 1, 0, 128};
    EXPECT_EQ(generator_.GetAudioSettings(), expected);
    uint16_t levels_written = 0;
    DataStorage::GetItemFieldCount(&kLevelsItem, &levels_written);
    EXPECT_EQ(levels_written > 0, step.restores) << "the sensitivity step stores the levels";
    EXPECT_EQ(group_manager.Take(), step.restores ? Strings{"14"} : Strings{});
  }
}

TEST(EventGeneratorProxyTest, SetOperationFlagStoresTheFlagBeforeItsMail) {
  Mailbox generator;
  ComponentRegistry::Subscribe(kComponentEventGenerator, 128, generator.Address(), {1, 0});
  EventGeneratorProxy().SetOperationFlag(1);
  EXPECT_EQ(Field(kDemoModeFlagItem), std::vector<uint8_t>{1});
  RefPtr<Mail> mail;
  ASSERT_EQ(generator.Take(&mail), 0u);
  EXPECT_EQ(mail->message_id, kSetOperationFlag);
  EXPECT_EQ(static_cast<const OperationFlagMail&>(*mail).flag, 1);
}

TEST(StateRecordTest, SecondsAreStoredAsTwelveBytesAndLoadBack) {
  SaveStateRecord(StateRecord{0.0, 1234});
  EXPECT_EQ(Field(kStateRecordItem),
            (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0, 0, 0xd2, 0x04, 0, 0}));
  EventGenerator::Instance().LoadState();
  EXPECT_EQ(EventGenerator::Instance().OperatingSeconds(), 1234u);
  SetCanEnabled(0);
  EventGenerator::Instance().OnTick();  // the first tick counts a second
  EventGenerator::Instance().SaveState();
  EXPECT_EQ(Field(kStateRecordItem), (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0, 0, 0xd3, 0x04, 0, 0}));
}

TEST(StateRecordTest, MissingOrShortItemsGiveZerosWrittenBack) {
  for (bool short_item : {false, true}) {
    SCOPED_TRACE(short_item ? "short" : "missing");
    DataStorage::DeleteItem(&kStateRecordItem);
    DataStorage::DeleteItem(&kDemoModeFlagItem);
    if (short_item) {
      SettingsStream state, flag;
      state.WriteF64(0.0).WriteU16(7);
      DataStorage::WriteField(&kStateRecordItem, 0, &state);
    }
    StateRecord loaded{1.0, 99};
    LoadStateRecord(&loaded);
    EXPECT_EQ(loaded.operating_seconds, 0u);
    EXPECT_EQ(Field(kStateRecordItem), std::vector<uint8_t>(12, 0));
    uint8_t flag = 9;
    LoadOperationFlag(&flag);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(Field(kDemoModeFlagItem), std::vector<uint8_t>{0});
  }
}

// The Demo Mode cycle over the tick, the flag loaded before tick 800. Each
// 20 s step is reported as the mails it sent and whether the Demo Mode
// set-up ran.
class DemoCycleTest : public EventGeneratorStartUp {
 protected:
  void StartInDemoMode(const char* model) {
    product_identity_testing::UseBaseName(model);
    StoreDemoModeFlag(1);
    for (uint32_t component : {kComponentDataStorage, kComponentGraphics, kComponentSonar}) Notice(component);
    ASSERT_EQ(generator_.OperationFlag(), 1);
    mails_.Take();
    MarkItem(kResetItem);
    AlarmList::Instance().ClearAll();
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) generator_.OnTick();
  }
  // What the step after `ticks` more ticks did: page mails ("1 {2, 5}"),
  // "alarm" for a raised Demo Mode alarm, "set-up" when the set-up ran.
  Strings StepAfter(int ticks) {
    AlarmList::Instance().ClearAll();
    Ticks(ticks);
    Strings done;
    for (const std::string& mail : mails_.Take()) {
      if (mail.rfind("1 ", 0) == 0) done.push_back(mail);
    }
    if (AlarmList::Instance().Count() == 1) done.push_back("alarm");
    if (!ItemMarked(kResetItem)) done.push_back("set-up");
    MarkItem(kResetItem);
    return done;
  }

  GroupManagerMails mails_;
};

TEST_F(DemoCycleTest, TypeZeroAlternatesItsTwoPagesEveryFortySeconds) {
  StartInDemoMode("SF400");
  EXPECT_EQ(StepAfter(800), Strings{}) << "the first step comes with tick 801";
  EXPECT_EQ(StepAfter(1), (Strings{"1 {2, 5}", "alarm"})) << "the first step already changes the page";
  EXPECT_EQ(StepAfter(3999), Strings{});
  EXPECT_EQ(StepAfter(1), Strings{"alarm"});
  EXPECT_EQ(StepAfter(4000), (Strings{"1 {2, 0}", "alarm"}));
  EXPECT_EQ(StepAfter(4000), Strings{"alarm"});
  EXPECT_EQ(StepAfter(4000), (Strings{"1 {2, 5}", "alarm"}));
}

TEST_F(DemoCycleTest, OtherTypesStayOnTheFirstPage) {
  StartInDemoMode("SF520");
  EXPECT_EQ(StepAfter(801), (Strings{"1 {2, 0}", "alarm"}));
  EXPECT_EQ(StepAfter(4000), Strings{"alarm"});
  EXPECT_EQ(StepAfter(4000), (Strings{"1 {2, 0}", "alarm"}));
}

// After a key press the next step only restarts; the one after raises the
// alarm and runs the set-up again; pages change again at the sixth step
// after the restart.
TEST_F(DemoCycleTest, AKeyPressRestartsTheCycleAndRunsTheSetUpOneStepLater) {
  StartInDemoMode("SF400");
  EXPECT_EQ(StepAfter(801), (Strings{"1 {2, 5}", "alarm"}));
  KeyActivityFlag = 1;
  EXPECT_EQ(StepAfter(4000), Strings{}) << "the restart step";
  EXPECT_EQ(KeyActivityFlag, 0);
  EXPECT_EQ(StepAfter(4000), (Strings{"alarm", "set-up"}));
  for (int step = 2; step <= 5; ++step) EXPECT_EQ(StepAfter(4000), Strings{"alarm"}) << step;
  EXPECT_EQ(StepAfter(4000), (Strings{"1 {2, 0}", "alarm"})) << "the sixth step after the restart";
}

TEST_F(DemoCycleTest, WithTheFlagOffTheCycleOnlyWaits) {
  for (uint32_t component : {kComponentDataStorage, kComponentGraphics, kComponentSonar}) Notice(component);
  mails_.Take();
  MarkItem(kResetItem);
  EXPECT_EQ(StepAfter(801 + 60000 + 1), Strings{});
  EXPECT_EQ(generator_.Demo().Countdown(), 60000 - 2);
}

// The set-up of the cycle's step lets go of every hold of the task: another
// task takes the mutex meanwhile, and the holds are all back afterwards.
kernel_test::EventLog g_log;
Task* g_waiter = nullptr;
std::binary_semaphore g_done{0};

TEST(DemoModeSetUpTest, EveryHoldOfTheMutexIsLetGoAroundTheSetUp) {
  kernel_test::BootKernel([](uint32_t) {
    Mutex& mutex = EventGenerator::Instance().TheMutex();
    g_waiter = Task::Create(
        251,
        [](uint32_t) {
          Mutex& held = EventGenerator::Instance().TheMutex();
          g_log.Add("waiter wants it");
          held.Lock();
          g_log.Add("waiter holds it");
          held.Unlock();
        },
        0, 0x1000, "Waiter");
    mutex.Lock();
    mutex.Lock();
    Kernel::MakeTaskReady(g_waiter);  // runs at once and waits for the mutex
    MarkItem(kResetItem);
    EventGenerator::Instance().EnterDemoModeReleased();
    g_log.Add(std::string("set-up ") + (ItemMarked(kResetItem) ? "did not run" : "ran") + ", holds " +
              std::to_string(mutex.HoldsOfRunningTask()));
    mutex.Unlock();
    mutex.Unlock();
    g_done.release();
  });
  ASSERT_TRUE(kernel_test::WaitFor(g_done));
  EXPECT_EQ(g_log.Events(), (Strings{"waiter wants it", "waiter holds it", "set-up ran, holds 2"}));
}

}  // namespace
