// GroupManager's keys, timers, POWER and sounds, driven by hand on the manual
// clock: key mails are dispatched, idle steps run, and the unit's own
// EventGenerator keeps the one-shot timers, counted in the ticks the test
// hands it, and mails their expiry back. Panes and popups are windows that
// log the key events they receive ("1:3" is event 3 at the window of id 1).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundation/debug_trace.h"
#include "graphics/display_api.h"
#include "kernel/clock.h"
#include "kernel/mailbox.h"
#include "kernel/mailbox_registry.h"
#include "platform/can_driver.h"
#include "platform/shell_link.h"
#include "servers/audio.h"
#include "servers/audio_fixture.h"
#include "servers/tone_notation.h"
#include "servers/tone_sequence_fixture.h"
#include "services/component_registry.h"
#include "services/data_storage.h"
#include "services/event_generator.h"
#include "services/settings_file_fixture.h"
#include "services/start_up.h"
#include "ui/group_manager.h"
#include "ui/group_manager_mails.h"
#include "ui/key_server.h"
#include "ui/menu_server.h"
#include "ui/page_factory.h"
#include "ui/window.h"

namespace {

constexpr uint32_t kUp = 0, kDown = 1, kLeft = 2, kRight = 3, kMenu = 4, kExit = 5, kEnter = 6, kPages = 8,
                   kZoomOut = 9, kZoomIn = 10, kPower = 11, kWaypoint = 12;

std::vector<std::string> g_keys;
std::vector<std::string> g_releases;  // what a popup saw as its last use went
std::vector<std::string> g_startup_log;
std::string g_settings_path;

bool StateRecordStored() {
  const uint32_t item = 86;
  uint16_t fields = 0;
  DataStorage::GetItemFieldCount(&item, &fields);
  return fields > 0;
}

// A pane or popup that logs every key event it receives. Group 0 are panes,
// 1 plain popups, 2 alarm popups, 3 popups that take only arrows and EXIT.
class KeyWindow : public Window {
 public:
  explicit KeyWindow(const PageArguments& a)
      : Window(a.key, a.position, a.size, 0, a.parent, a.mutex, a.port, a.factory, a.language), id_(a.key[1]) {
    focusable = selectable = 1;
  }
  void OnKeyUp(uint8_t pressed) override { Log(1, pressed); }
  void OnKeyDown(uint8_t pressed) override { Log(3, pressed); }
  void OnKeyLeft(uint8_t pressed) override { Log(5, pressed); }
  void OnKeyRight(uint8_t pressed) override { Log(7, pressed); }
  void OnKeyEnter(uint8_t pressed) override { Log(9, pressed); }
  void OnKeyExit(uint8_t pressed) override { Log(11, pressed); }
  void OnKeyPages(uint8_t pressed) override { Log(15, pressed); }
  void OnKeyMenu(uint8_t pressed) override { Log(17, pressed); }
  void OnKeyWaypoint(uint8_t pressed) override { Log(19, pressed); }
  void OnKeyZoomIn(uint8_t pressed) override { Log(21, pressed); }
  void OnKeyZoomOut(uint8_t pressed) override { Log(23, pressed); }
  void OnKeyExtra1(uint8_t pressed) override { Log(25, pressed); }
  void OnKeyPower(uint8_t pressed) override { Log(27, pressed); }
  void Refresh() override {}
  // What power-off had done by the time this popup went.
  void OnLastUseReleased() override {
    g_releases.push_back("menus " + std::to_string(MenuServer::GetDepth()) + " state " +
                         std::to_string(StateRecordStored()) + " file " +
                         std::to_string(std::filesystem::exists(g_settings_path)) + " ended " +
                         std::to_string(shell::ShutdownRequested()));
  }

 private:
  void Log(uint32_t press, uint8_t pressed) {
    g_keys.push_back(std::to_string(id_) + ":" + std::to_string(pressed ? press : press + 1));
  }
  uint32_t id_;
};

RefPtr<Window> MakeKeyWindow(const PageArguments& a) { return MakeRef<KeyWindow>(a); }

// Records the sequences handed to Audio as "mode:notation", unless told to
// play them.
class TestManager : public GroupManager {
 public:
  void PlayTones(const RefPtr<ToneSequence>& sequence, uint32_t mode) override {
    if (!record_sounds) return GroupManager::PlayTones(sequence, mode);
    sounds.push_back(std::to_string(mode) + ":" + DescribeToneSequence(*sequence));
  }
  void DropBaseWindows() { ClearBaseWindows(); }
  bool record_sounds = true;
  std::vector<std::string> sounds;
};

constexpr uint32_t kMode = 3;
constexpr uint32_t kPage = 4;

class GroupManagerKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetSystemClock(&clock_);
    SetCanEnabled(0);
    for (uint32_t group : {0u, 1u, 2u, 3u}) AddPageClass({group, 1, 99, false, false, MakeKeyWindow});
    DataStorage::ClearGroups();
    MenuServer::ClearStack();
    generator_.ClearTimers();
    ComponentRegistry::Subscribe(kComponentEventGenerator, 128, generator_box_.Address(), {1, 0});
    gm_.Start(gm_box_.Address());
    Settle();
    // The 1000 ms tick that EventGenerator's arrival starts would add frame
    // timers to the lists these tests count.
    EventGeneratorProxy().CancelPeriodicTimer(1000, gm_box_.Address());
    Settle();
    g_keys.clear();
    g_releases.clear();
  }
  void TearDown() override {
    ComponentRegistry::Unsubscribe(gm_box_.Address());
    ComponentRegistry::Unsubscribe(generator_box_.Address());
    for (uint32_t group : {0u, 1u, 2u, 3u}) RemovePageClass(group, 1);
    generator_.ClearTimers();
    SetSystemClock(nullptr);
  }

  // A page of panes {0, id} side by side; the first is active.
  void ShowPanes(std::initializer_list<uint32_t> ids) {
    uint16_t x = 0;
    for (uint32_t id : ids) {
      const uint32_t key[2] = {0, id};
      const uint16_t position[2] = {x, 0};
      const uint16_t size[2] = {240, 480};
      const uint32_t options[4] = {0, 0, 79, 0};
      uint16_t index = 0;
      ASSERT_EQ(DataStorage::AddWindow(&kMode, &kPage, key, position, size, options, &index), 0);
      x = static_cast<uint16_t>(x + 240);
    }
    gm_.ShowPage(kMode, kPage);
    Settle();
    g_keys.clear();
    gm_.sounds.clear();
  }

  // Every mail handled and every queued item taken, without time passing.
  void Settle() {
    for (int round = 0; round < 1000; ++round) {
      RefPtr<Mail> mail;
      while (generator_box_.Take(&mail) == 0) {
        if (mail->message_id == kStartOneShotTimer) {
          started_tags_.push_back(static_cast<const TimerRequestMail&>(*mail).tag);
        }
        generator_.Dispatch(mail);
      }
      while (gm_box_.Take(&mail) == 0) gm_.Dispatch(*mail);
      while (!gm_.IdleStep()) {
      }
      if (MailboxRegistry::CountMails(generator_box_.Address()) == 0 &&
          MailboxRegistry::CountMails(gm_box_.Address()) == 0) {
        return;
      }
    }
    FAIL() << "GroupManager never settles";
  }
  // Time passes in 5 ms ticks, each handled by EventGenerator.
  void Run(uint32_t ms) {
    for (uint32_t t = 0; t < ms; t += 5) {
      clock_.Advance(5);
      generator_.OnTick();
      Settle();
    }
  }
  void Down(uint32_t key) {
    gm_.Dispatch(KeyMail(kKeyDownMail, 0, key));
    Settle();
  }
  void Up(uint32_t key) {
    gm_.Dispatch(KeyMail(kKeyUpMail, 0, key));
    Settle();
  }
  void Tap(uint32_t key) {
    Down(key);
    Up(key);
  }
  void Send(const Mail& mail) {
    gm_.Dispatch(mail);
    Settle();
  }
  static std::vector<std::string> Keys() {
    std::vector<std::string> out;
    out.swap(g_keys);
    return out;
  }

  ManualClock clock_{1000};
  EventGenerator& generator_ = EventGenerator::Instance();
  Mailbox generator_box_;
  Mailbox gm_box_;
  TestManager gm_;
  std::vector<uint16_t> started_tags_;
};

using Events = std::vector<std::string>;

TEST_F(GroupManagerKeysTest, EachKeyReachesTheActivePaneAsItsPressAndReleaseWithAClick) {
  ShowPanes({1, 2});
  const struct {
    uint32_t key;
    Events events;
  } cases[] = {{kUp, {"1:1", "1:2"}},     {kDown, {"1:3", "1:4"}},     {kLeft, {"1:5", "1:6"}},
               {kRight, {"1:7", "1:8"}},  {kMenu, {"1:17", "1:18"}},   {kExit, {"1:11", "1:12"}},
               {kEnter, {"1:9", "1:10"}}, {kPages, {"1:15", "1:16"}},  {kWaypoint, {"1:19", "1:20"}},
               {kZoomIn, {"1:21", "1:22"}}, {kZoomOut, {"1:23", "1:24"}}, {7, {}}};
  for (const auto& c : cases) {
    Tap(c.key);
    EXPECT_EQ(Keys(), c.events) << c.key;
    EXPECT_EQ(gm_.sounds, (Events{"0:R10 T2048/50"})) << c.key;
    gm_.sounds.clear();
  }
  // A key event made by a mail goes the same way, without a click.
  Send(SelectionKeyMail(7));
  EXPECT_EQ(Keys(), (Events{"1:7"}));
  EXPECT_TRUE(gm_.sounds.empty());
}

TEST_F(GroupManagerKeysTest, PopupsTakeTheKeysOfTheirKind) {
  ShowPanes({1});
  const struct {
    uint32_t popup_group;
    uint8_t visible;
    uint32_t key;
    Events events;
  } cases[] = {
      // Alarm popups take only ENT and EXIT; arrows reach the pane below.
      {2, 1, kUp, {"1:1", "1:2"}},
      {2, 1, kEnter, {"50:9", "50:10"}},
      {2, 1, kExit, {"50:11", "50:12"}},
      {2, 1, kMenu, {"1:17", "1:18"}},
      // Group 3 takes the arrows and EXIT; ENT and MENU fall to the pane.
      {3, 1, kRight, {"50:7", "50:8"}},
      {3, 1, kExit, {"50:11", "50:12"}},
      {3, 1, kEnter, {"1:9", "1:10"}},
      {3, 1, kMenu, {"1:17", "1:18"}},
      // Any other popup takes every key; a hidden one none.
      {1, 1, kMenu, {"50:17", "50:18"}},
      {1, 0, kMenu, {"1:17", "1:18"}},
  };
  for (const auto& c : cases) {
    const uint32_t key[2] = {c.popup_group, 50};
    gm_.OpenPopup(key);
    gm_.SetPopupOption(key, c.visible);
    Settle();
    Keys();
    Tap(c.key);
    EXPECT_EQ(Keys(), c.events) << c.popup_group << " " << c.key;
    gm_.CloseAllPopups();
  }
}

TEST_F(GroupManagerKeysTest, ASecondHeldKeyReachesOnlyAMultiKeyWindowButItsReleaseAlways) {
  ShowPanes({1});
  Down(kUp);
  Down(kDown);
  Up(kDown);
  Up(kUp);
  EXPECT_EQ(Keys(), (Events{"1:1", "1:4", "1:2"}));
  const uint32_t pane[2] = {0, 1};
  Send(SetWindowFlagMail(pane, 1));
  Down(kUp);
  Down(kDown);
  Up(kDown);  // UP, still held, is pressed again
  Up(kUp);
  EXPECT_EQ(Keys(), (Events{"1:1", "1:3", "1:4", "1:1", "1:2"}));
}

TEST_F(GroupManagerKeysTest, ARegisteredRepeatStartsAfter500msThenRunsAtItsPeriod) {
  ShowPanes({1});
  const uint32_t pane[2] = {0, 1};
  Send(SendToWindowMail(pane, kUp, 1, 300));
  Send(SendToWindowMail(pane, kUp, 1, 150));  // the period changes, no second entry
  EXPECT_EQ(gm_.Base(0).repeat_count, 1);
  Down(kUp);
  EXPECT_EQ(Keys(), (Events{"1:1"}));
  Run(495);
  EXPECT_TRUE(Keys().empty());
  Run(5);
  EXPECT_EQ(Keys(), (Events{"1:1"}));
  EXPECT_EQ(gm_.RepeatPeriod(), 150u);
  Run(145);
  EXPECT_TRUE(Keys().empty());
  Run(5);
  EXPECT_EQ(Keys(), (Events{"1:1"}));
  Run(150);
  Up(kUp);
  EXPECT_EQ(Keys(), (Events{"1:1", "1:2"}));
  EXPECT_EQ(gm_.RepeatPeriod(), 500u);
  Run(1000);
  EXPECT_TRUE(Keys().empty());
  // Removed, the key no longer repeats.
  Send(SendToWindowMail(pane, kUp, 0, 0));
  EXPECT_EQ(gm_.Base(0).repeat_count, 0);
  Down(kUp);
  Run(1000);
  Up(kUp);
  EXPECT_EQ(Keys(), (Events{"1:1", "1:2"}));
}

TEST_F(GroupManagerKeysTest, AMultiKeyWindowRepeatsEveryHeldKeyOfTheSamePeriod) {
  ShowPanes({1});
  const uint32_t pane[2] = {0, 1};
  Send(SetWindowFlagMail(pane, 1));
  Send(SendToWindowMail(pane, kUp, 1, 200));
  Send(SendToWindowMail(pane, kDown, 1, 200));
  Send(SendToWindowMail(pane, kLeft, 1, 350));
  Down(kUp);
  Down(kDown);
  Down(kLeft);
  EXPECT_EQ(Keys(), (Events{"1:1", "1:3", "1:5"}));
  Run(500);
  EXPECT_EQ(Keys(), (Events{"1:1", "1:3"}));
  Run(200);
  EXPECT_EQ(Keys(), (Events{"1:1", "1:3"}));
}

TEST_F(GroupManagerKeysTest, TheZoomKeys) {
  ShowPanes({1});
  // Both within 300 ms: the chord, once each way, and no zoom event.
  Down(kZoomIn);
  Run(100);
  Down(kZoomOut);
  Run(400);
  Up(kZoomIn);
  EXPECT_EQ(Keys(), (Events{"1:25"}));
  Up(kZoomOut);
  EXPECT_EQ(Keys(), (Events{"1:26"}));
  Run(1000);
  EXPECT_TRUE(Keys().empty());
  // A tap shorter than the hold: press and release together on release.
  Down(kZoomIn);
  Run(100);
  EXPECT_TRUE(Keys().empty());
  Up(kZoomIn);
  EXPECT_EQ(Keys(), (Events{"1:21", "1:22"}));
  Run(1000);
  EXPECT_TRUE(Keys().empty());
  // Held past the hold: the press at 300 ms, and again with the release.
  Down(kZoomOut);
  Run(295);
  EXPECT_TRUE(Keys().empty());
  Run(5);
  EXPECT_EQ(Keys(), (Events{"1:23"}));
  Run(200);
  Up(kZoomOut);
  EXPECT_EQ(Keys(), (Events{"1:23", "1:24"}));
}

TEST_F(GroupManagerKeysTest, PowerPressAndReleaseAreEachDeliveredTwice) {
  ShowPanes({1});
  Down(kPower);
  EXPECT_EQ(Keys(), (Events{"1:27", "1:27"}));
  Up(kPower);
  EXPECT_EQ(Keys(), (Events{"1:28", "1:28"}));
}

TEST_F(GroupManagerKeysTest, PowerTapsStepTheBacklightAndSaveTheSettings) {
  ShowPanes({1});
  const struct {
    uint32_t mode;
    uint8_t lamp;
    uint16_t level;
    uint8_t lamp_after;
    uint16_t level_after;
  } cases[] = {{kMode, 1, 10, 1, 5}, {kMode, 1, 5, 1, 1}, {kMode, 1, 1, 0, 0}, {kMode, 0, 0, 1, 10},
               {kMode, 1, 7, 1, 5},  {kMode, 1, 3, 1, 1}, {6, 1, 10, 0, 0},    {6, 0, 0, 1, 10}};
  for (const auto& c : cases) {
    gm_.SetCurrent(c.mode, kPage);
    DisplaySettings settings;
    settings.backlight = c.level;
    SaveDisplaySettings(&settings);
    SetBacklight(c.lamp);
    const uint32_t frames = gm_.FramesDrawn();
    Tap(kPower);
    DisplaySettings stored;
    LoadDisplaySettings(&stored);
    uint8_t lamp = 9;
    GetBacklight(&lamp);
    EXPECT_EQ(stored.backlight, c.level_after) << c.mode << " " << c.level;
    EXPECT_EQ(lamp, c.lamp_after) << c.mode << " " << c.level;
    EXPECT_GT(gm_.FramesDrawn(), frames);
  }
}

TEST_F(GroupManagerKeysTest, HoldingPowerForOneSecondClosesSavesAndEnds) {
  settings_test::TempDir dir;
  g_settings_path = dir.Path("unit.dat");
  DataStorage::SetFilePath(g_settings_path);
  SetStartupLogSink([](const char* line) { g_startup_log.push_back(line); });
  const uint32_t state_item = 86;
  DataStorage::DeleteItem(&state_item);
  ShowPanes({1});
  const uint32_t popup[2] = {1, 50};
  gm_.OpenPopup(popup);
  MenuServer::PushMenu(1);
  Settle();
  Down(kPower);
  Run(995);
  EXPECT_EQ(MenuServer::GetDepth(), 1);
  EXPECT_FALSE(shell::ShutdownRequested());
  Run(5);
  // Menus were closed before the popups, and the state and the settings
  // were saved after them.
  EXPECT_EQ(g_releases, (Events{"menus 0 state 0 file 0 ended 0"}));
  EXPECT_EQ(gm_.PopupCount(), 0);
  EXPECT_TRUE(StateRecordStored());
  EXPECT_TRUE(shell::ShutdownRequested());
  EXPECT_EQ(gm_.PowerOffRequested(), 0);
  for (int row = 0; row < kGroupManagerKeyRows; ++row) EXPECT_EQ(gm_.Held(row), 0) << row;
  EXPECT_EQ(std::count(g_startup_log.begin(), g_startup_log.end(), "power off"), 1);
  // The saved file holds the state record.
  DataStorage::DeleteItem(&state_item);
  ASSERT_GE(DataStorage::Load(), 0);
  EXPECT_TRUE(StateRecordStored());
  SetStartupLogSink(nullptr);
}

TEST_F(GroupManagerKeysTest, APressHandledAfterTheBaseWindowsWentBeeps) {
  ShowPanes({1});
  gm_.Dispatch(KeyMail(kKeyDownMail, 0, kUp));  // queued: a base window exists
  gm_.DropBaseWindows();
  Settle();
  EXPECT_EQ(gm_.sounds, (Events{"0:T384/200"}));
  EXPECT_TRUE(Keys().empty());
}

TEST_F(GroupManagerKeysTest, HelpShowsThreeSecondsAfterTheLastReleaseAndAPressHidesIt) {
  ShowPanes({1});
  Tap(kUp);
  Run(2995);
  EXPECT_EQ(gm_.HelpShown(), 0);
  Run(5);
  EXPECT_EQ(gm_.HelpShown(), 1);
  const uint32_t frames = gm_.FramesDrawn();
  Down(kUp);
  EXPECT_EQ(gm_.HelpShown(), 0);
  EXPECT_GT(gm_.FramesDrawn(), frames);
  // A press before the delay is over hides nothing and drops the delay,
  // also in EventGenerator's list.
  Up(kUp);
  Run(1000);
  Down(kRight);
  EXPECT_EQ(generator_.TimerCount(), 0);
  Run(5000);
  EXPECT_EQ(gm_.HelpShown(), 0);
  Up(kRight);
  // Switched off, the help never shows, also when it is switched off while
  // its delay runs.
  Send(SetPopupHelpMail(1));
  Tap(kUp);
  Send(SetPopupHelpMail(0));
  Run(5000);
  EXPECT_EQ(gm_.HelpShown(), 0);
  Tap(kUp);
  Run(5000);
  EXPECT_EQ(gm_.HelpShown(), 0);
}

TEST_F(GroupManagerKeysTest, TimerTags) {
  ShowPanes({1});
  // A tag that matches no running timer does nothing.
  const uint32_t frames = gm_.FramesDrawn();
  Send(TimerExpiredMail(4321));
  EXPECT_TRUE(Keys().empty());
  EXPECT_EQ(gm_.FramesDrawn(), frames);
  EXPECT_EQ(gm_.PowerOffRequested(), 0);
  EXPECT_EQ(gm_.HelpShown(), 0);
  // Two timers started without a frame between them get their own tags.
  started_tags_.clear();
  const uint16_t before = gm_.FrameCounter();
  gm_.Dispatch(KeyMail(kKeyDownMail, 0, kZoomIn));
  gm_.Dispatch(KeyMail(kKeyDownMail, 0, kPower));
  Settle();
  ASSERT_EQ(started_tags_.size(), 2u);
  EXPECT_EQ(started_tags_[0], before);
  EXPECT_EQ(started_tags_[1], static_cast<uint16_t>(before + 1));
}

TEST_F(GroupManagerKeysTest, AFrameDrawnEarlyDropsTheFrameTimerAtEventGenerator) {
  ShowPanes({1});
  generator_.ClearTimers();
  gm_.RequestRedraw(0);  // the 200 ms frame timer
  Settle();
  EXPECT_EQ(generator_.TimerCount(), 1);
  const uint32_t frames = gm_.FramesDrawn();
  Send(RequestRedrawMail(2));  // drawn at once
  EXPECT_EQ(gm_.FramesDrawn(), frames + 1);
  EXPECT_EQ(generator_.TimerCount(), 0);
  Run(300);
  EXPECT_EQ(gm_.FramesDrawn(), frames + 1);
}

TEST_F(GroupManagerKeysTest, AThousandTapsLeaveEventGeneratorRoomForLaterTimers) {
  ShowPanes({1});
  for (int tick = 0; tick < 500; ++tick) {
    Tap(kUp);
    Tap(kDown);
    Run(5);
  }
  EXPECT_LE(generator_.TimerCount(), 3);
  Keys();
  Down(kZoomIn);
  Run(300);
  EXPECT_EQ(Keys(), (Events{"1:21"}));
}

TEST_F(GroupManagerKeysTest, PagesBlanksTheTraceLinesAndKeepsTheRingIndices) {
  ShowPanes({1});
  DebugTrace::Clear();
  for (int i = 0; i < 53; ++i) DbgPrintf("line %d", i);
  const uint32_t head = DebugTrace::Head(), tail = DebugTrace::Tail();
  ASSERT_NE(head, tail);
  Down(kPages);
  for (int i = 0; i < DebugTrace::kLines; ++i) EXPECT_EQ(DebugTrace::Line(i)[0], '\0') << i;
  EXPECT_EQ(DebugTrace::Head(), head);
  EXPECT_EQ(DebugTrace::Tail(), tail);
  Up(kPages);
}

TEST_F(GroupManagerKeysTest, TheSoundsFollowTheirSwitchesAndCutWhatPlays) {
  const struct {
    uint8_t key_beeps;
    uint8_t alarm_sounds;
    Events sounds;  // the click, then the beep
  } cases[] = {{1, 1, {"0:R10 T2048/50", "0:T384/200"}},
               {0, 1, {"0:R1", "0:T384/200"}},
               {1, 0, {"0:R10 T2048/50", "0:R1"}},
               {0, 0, {"0:R1", "0:R1"}}};
  for (const auto& c : cases) {
    AudioSettings settings;
    settings.key_beeps = c.key_beeps;
    settings.alarm_sounds = c.alarm_sounds;
    Send(AudioSettingsMail(kComponentGroupManager, kGroupManagerSetAudioSettings, settings));
    gm_.sounds.clear();
    Send(Mail(kComponentGroupManager, kGroupManagerConfirmSound));
    Send(Mail(kComponentGroupManager, kGroupManagerBeep));
    EXPECT_EQ(gm_.sounds, c.sounds) << int(c.key_beeps) << int(c.alarm_sounds);
  }
}

TEST_F(GroupManagerKeysTest, AKeyPressPlaysASilentBlockThenTheClick) {
  sound::FakeSoundOutput output;
  auto audio = std::make_unique<Audio>(output);
  gm_.record_sounds = false;
  gm_.SetAudio(audio.get());
  ShowPanes({1});
  Down(kEnter);
  // The click as the same Audio plays it alone.
  sound::FakeSoundOutput alone_output;
  auto alone = std::make_unique<Audio>(alone_output);
  int32_t handle = 0;
  alone->PlayToneSequence(tone_test::Parse("T2048/50"), kPlayCutting, &handle);
  ASSERT_EQ(alone_output.Written().size(), 1u);
  ASSERT_EQ(output.Written().size(), 2u);
  const std::vector<int16_t> silent = output.Values(0);
  EXPECT_EQ(silent.size(), 320u);  // 20 ms of stereo at 8000 Hz
  EXPECT_EQ(audio_test::Loudest(silent), 0);
  EXPECT_EQ(output.Values(1), alone_output.Values(0));
  EXPECT_GT(audio_test::Loudest(output.Values(1)), 1000);
  gm_.SetAudio(nullptr);
}

}  // namespace
