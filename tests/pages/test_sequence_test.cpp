// The factory test sequence in GroupManager's test mode "TEST", driven by
// hand on the manual clock: the mails to component 11 are handed to the
// manager by the test, keys go in as key mails, frames are compared whole.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/settings_stream.h"
#include "foundation/unit_settings.h"
#include "graphics/builtin_images.h"
#include "graphics/display_panel.h"
#include "graphics/sheet_fixture.h"
#include "kernel/clock.h"
#include "kernel/mailbox.h"
#include "pages/contrast_test_page.h"
#include "pages/software_info_page.h"
#include "pages/test_sequencer.h"
#include "servers/audio_settings.h"
#include "services/component_registry.h"
#include "services/data_storage.h"
#include "services/product_identity.h"
#include "services/water_calibration.h"
#include "sonar/sonar.h"
#include "sonar/sonar_settings.h"
#include "ui/group_manager.h"
#include "ui/key_server.h"
#include "ui/menu_server.h"
#include "ui/sonar_layout.h"

namespace {

// Drives the factory test pages through a GroupManager whose mails and time move only when the
// test moves them. Boot() sets model and test mode and dispatches a layout reload, after which the
// sequencer is the base window and each test page a popup known by its id. Tap() sends a key down
// and up, and Settle() runs mails and queued keys until nothing is left. Registry, clock, model
// name and stored settings are shared by the program, so SetUp() and Boot() put what they need in
// place.
constexpr uint32_t kExit = 5;
constexpr uint32_t kUp = 0;
constexpr uint32_t kLeft = 2;
constexpr uint32_t kDown = 1;
constexpr uint32_t kEnter = 6;

class Manager : public GroupManager {
 public:
  // Left empty so that the walk needs no sound output.
  void PlayTones(const RefPtr<ToneSequence>&, uint32_t) override {}
};

class TestSequenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetSystemClock(&clock_);
    // Mails for the manager's component now wait in the test's own mailbox until Settle() takes
    // them out.
    ComponentRegistry::Subscribe(kComponentGroupManager, 128, gm_box_.Address(), {1, 0});
    RegisterBuiltinImages();  // as the layout's start does
    DataStorage::ClearGroups();
    MenuServer::ClearStack();
    panel::SetContrastPot(0);  // the contrast test of an earlier walk turned it
  }
  // Runs before the members are destroyed; otherwise the registry and the system clock would keep
  // pointing at a dead mailbox and clock.
  void TearDown() override {
    ComponentRegistry::Unsubscribe(gm_box_.Address());
    GroupManager::SetTestMode(0);
    SetSystemClock(nullptr);
  }

  // The unit started as `model` with "TEST" on the command line.
  void Boot(const char* model) {
    // Model and test mode have to be set before the reload mail, since that mail brings up the
    // sequencer and its first page.
    product_identity_testing::UseBaseName(model);
    GroupManager::SetTestMode(1);
    SonarLayoutWrite(1);
    gm_.Dispatch(Mail(kComponentGroupManager, kGroupManagerReloadLayout));
    Settle();
  }
  // Every mail to GroupManager handled and every queued key taken.
  void Settle() {
    // A mail can queue keys and a key can send mails, so both are drained in turn until a whole
    // round finds nothing. The limit of 100 turns an endless exchange into a failure instead of a
    // hang.
    for (int round = 0; round < 100; ++round) {
      RefPtr<Mail> mail;
      bool any = false;
      while (gm_box_.Take(&mail) == 0) {
        gm_.Dispatch(*mail);
        any = true;
      }
      while (!gm_.IdleStep()) any = true;
      if (!any) return;
    }
    // FAIL() leaves only this function; the calling test goes on with its next line.
    FAIL() << "GroupManager never settles";
  }
  // Settling between the two mails lets the page finish with the press before the release arrives.
  void Tap(uint32_t key) {
    gm_.Dispatch(KeyMail(kKeyDownMail, 0, key));
    Settle();
    gm_.Dispatch(KeyMail(kKeyUpMail, 0, key));
    Settle();
  }
  // The popups from the bottom, as their ids.
  std::vector<uint32_t> Popups() const {
    std::vector<uint32_t> ids;
    for (int i = 0; i < gm_.PopupCount(); ++i) ids.push_back(gm_.Popup(i).id);
    return ids;
  }
  // Null unless exactly one base with a window is up. The cast is unchecked, so call it only after
  // Boot(). The pointer is borrowed from the manager's window.
  TestSequencer* Sequencer() const {
    if (gm_.BaseCount() != 1 || !gm_.Base(0).HasWindow()) return nullptr;
    return static_cast<TestSequencer*>(gm_.Base(0).handle->window.get());
  }

  // Clock and mailbox are declared before the manager, so they are destroyed after it.
  ManualClock clock_{1000};
  Mailbox gm_box_;
  Manager gm_;
};

TEST_F(TestSequenceTest, TheSequencerWritesTheFactoryDefaultsAndOpensTheContrastTest) {
  product_identity_testing::UseBaseName("SF420");
  Sonar& sonar = Sonar::Instance();
  uint32_t preset = 0;
  sonar.GetActivePreset(&preset);
  SonarDebugSettings debug;
  // Set to 1 so that the zeros expected in the first six bytes can only come from the sequencer's
  // write; the features below work the same way.
  for (uint8_t& b : debug.bytes) b = 1;
  sonar.SetDebugSettings(debug);
  SonarFeatures features;
  for (uint8_t& b : features.bytes) b = 1;
  sonar.SetFeatures(preset, features);
  SonarChartMode mode{{3, 5, 7}};
  sonar.SetChartMode(preset, mode);
  SaveAudioSettings(AudioSettings{0, 0, 2, 300});
  UnitSettings units{2, 1, 2, 1, 0, 0, 1, 0};
  SaveUnitSettings(&units);

  Boot("SF420");
  ASSERT_NE(Sequencer(), nullptr);
  // The counter names the step to come: step 0 has opened page 15 and moved it on to 1.
  EXPECT_EQ(Sequencer()->Step(), 1);
  EXPECT_EQ(Popups(), (std::vector<uint32_t>{15}));

  SonarChartSettings chart;
  sonar.GetChartSettings(preset, &chart);
  EXPECT_EQ(chart.running, 0);
  EXPECT_EQ(chart.speed, 8);
  EXPECT_EQ(chart.upper, 0.0f);
  EXPECT_EQ(chart.lower, 60.0f);
  EXPECT_EQ(chart.autoRange, 0);
  EXPECT_EQ(chart.pingSpeed, 0.0f);
  sonar.GetDebugSettings(&debug);
  EXPECT_EQ(debug, (SonarDebugSettings{{0, 0, 0, 0, 0, 0, 1}}));
  sonar.GetFeatures(preset, &features);
  EXPECT_EQ(features, (SonarFeatures{{0, 0, 0, 0, 1}}));
  sonar.GetChartMode(preset, &mode);
  // Only the first value is reset; the 5 and 7 written above have to survive.
  EXPECT_EQ(mode, (SonarChartMode{{0, 5, 7}}));
  SettingsStream calibration;
  ASSERT_EQ(DataStorage::ReadField(&kWaterCalibrationItem, 0, &calibration), 0);
  // Starts from values other than the default, so a read that fills nothing can't pass as a stored
  // default.
  WaterCalibration stored{9.0f, 9};
  calibration >> stored;
  EXPECT_EQ(stored, WaterCalibration{});
  AudioSettings sounds;
  LoadAudioSettings(&sounds);
  EXPECT_EQ(sounds, (AudioSettings{1, 1, 0, 1024}));
  LoadUnitSettings(&units);
  EXPECT_EQ(units, GetDefaultUnitSettings());
}

TEST_F(TestSequenceTest, ExitWalksTheStepsAndStartsAgain) {
  struct Case {
    const char* model;
    std::vector<uint32_t> walk;  // the page on top after each EXIT
  };
  // Steps 0 to 6 open 15, 14, 16, 1015, 17, 30 and 18. Boot() has opened 15 already, so each walk
  // begins with 14 and runs past 18 to show the wrap to 15.
  const Case cases[] = {
      {"SF420", {14, 16, 1015, 17, 30, 18, 15, 14}},
      {"SF400", {14, 16, 1015, 17, 18, 15}},  // no CAN bus: no CAN Test Page
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    Boot(c.model);
    ASSERT_EQ(Popups(), (std::vector<uint32_t>{15}));
    for (uint32_t next : c.walk) {
      const std::vector<uint32_t> before = Popups();
      Tap(kUp);
      Tap(kLeft);
      EXPECT_EQ(Popups(), before) << "other keys move nothing on";
      Tap(kExit);
      // A list of exactly one id also shows that EXIT closed the page before, not just covered it.
      EXPECT_EQ(Popups(), (std::vector<uint32_t>{next}));
    }
  }
}

TEST_F(TestSequenceTest, ACounterOutsideTheStepsOpensNothingAndWraps) {
  Boot("SF420");
  TestSequencer* sequencer = Sequencer();
  ASSERT_NE(sequencer, nullptr);
  struct Case {
    int16_t before;
    int16_t after;
    std::vector<uint32_t> opened;
  };
  // The old counter picks the page, then it goes up by one, and a result of 7 or more becomes 0: 6
  // opens 18 and wraps, 9 opens nothing and wraps. Negative values just count up, -3 to -2.
  const Case cases[] = {
      {9, 0, {}}, {7, 0, {}}, {-3, -2, {}}, {6, 0, {18}}, {4, 5, {17}}, {0, 1, {15}},
  };
  for (const Case& c : cases) {
    gm_.CloseAllPopups();
    sequencer->SetStep(c.before);
    sequencer->NextStep();
    Settle();
    EXPECT_EQ(sequencer->Step(), c.after) << c.before;
    EXPECT_EQ(Popups(), c.opened) << c.before;
  }
  // No new Boot(): the same sequencer has to notice the changed model when it takes the step.
  product_identity_testing::UseBaseName("SF400");
  gm_.CloseAllPopups();
  sequencer->SetStep(5);
  sequencer->NextStep();
  Settle();
  EXPECT_EQ(sequencer->Step(), 0) << "the skipped CAN step runs on to the last";
  EXPECT_EQ(Popups(), (std::vector<uint32_t>{18}));
}

TEST_F(TestSequenceTest, SoftwareInformationLines) {
  int16_t tops[5];
  // The first top is 480 - 6 * height and each next one is a line lower: 480 - 120 = 360 for 20,
  // 480 - 174 = 306 for 29.
  SoftwareInfoPage::LineTops(20, tops);
  EXPECT_EQ(std::vector<int16_t>(tops, tops + 5), (std::vector<int16_t>{360, 380, 400, 420, 440}));
  SoftwareInfoPage::LineTops(29, tops);
  EXPECT_EQ(std::vector<int16_t>(tops, tops + 5), (std::vector<int16_t>{306, 335, 364, 393, 422}));
}

// The software information page as the unit shows it, with and without
// NMEA 2000 (the frames differ in the serial line only).
TEST_F(TestSequenceTest, SoftwareInformationGoldenFrames) {
  struct Case {
    const char* model;
    const char* name;
    uint64_t golden;
  };
  const Case cases[] = {
      {"SF420", "software_information_n2k", 0x908a6c2519f02636ull},
      {"SF400", "software_information", 0x4106a72636c9490full},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    Boot(c.model);
    // Jumps straight to the last step, which opens page 18, instead of walking there with EXIT.
    Sequencer()->SetStep(6);
    Sequencer()->NextStep();
    Settle();
    ASSERT_EQ(Popups().back(), 18u);
    clock_.Advance(1000);
    gm_.DrawFrame();
    graphics_test::ExpectFrame(gm_.Surface()->target(), c.name, c.golden);
    gm_.CloseAllPopups();
  }
}

// The test pages as the unit shows them: the contrast test's four modes
// (the moving stripes at two counts), Key Test with ENT held and the
// Backlight/Audio Test.
TEST_F(TestSequenceTest, TestPageGoldenFrames) {
  Boot("SF420");
  auto expect = [this](const char* name, uint64_t golden) {
    clock_.Advance(1000);
    gm_.DrawFrame();
    graphics_test::ExpectFrame(gm_.Surface()->target(), name, golden);
  };
  auto top = [this]() { return gm_.Popup(gm_.PopupCount() - 1).handle->window.get(); };
  expect("contrast_mode_2", 0xcf0684521f3069f4ull);
  Tap(kDown);
  expect("contrast_mode_3", 0x2d9ab45bcfc84b25ull);
  Tap(kDown);
  expect("contrast_mode_4", 0x4bb41c19460cb045ull);
  auto* contrast = static_cast<ContrastTestPage*>(top());
  // The notice is called directly, without the event that normally brings it, so the redraw has to
  // be requested separately below.
  for (int i = 0; i < 5; ++i) contrast->OnDeviceDatabaseNotice(0);
  gm_.RequestRedraw(0);  // as the raised event asks
  expect("contrast_mode_4_counter_5", 0x8e7dfed95728dec5ull);
  Tap(kDown);
  expect("contrast_mode_1", 0x6426c6fee4b07755ull);
  Tap(kExit);
  // Only the press is sent, since Tap() would release the key before the frame is drawn. The
  // release follows before EXIT moves on to the next page.
  gm_.Dispatch(KeyMail(kKeyDownMail, 0, kEnter));
  Settle();
  expect("key_test_enter_held", 0x28f98bb4ce7f54bcull);
  gm_.Dispatch(KeyMail(kKeyUpMail, 0, kEnter));
  Tap(kExit);
  expect("backlight_audio_test", 0xfe1fb003d330ff18ull);
}

}  // namespace
