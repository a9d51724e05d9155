// The LCD contrast test, Key Test and Backlight/Audio Test pages with their
// slots called directly: the pages are dialogs of a real sequencer on the
// window tests' screen, the mails to GroupManager are read back as texts,
// EventGenerator keeps the animation's timers on the manual clock.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "graphics/display_api.h"
#include "graphics/display_panel.h"
#include "kernel/clock.h"
#include "kernel/mailbox.h"
#include "pages/backlight_audio_test_page.h"
#include "pages/contrast_test_page.h"
#include "pages/key_test_page.h"
#include "pages/test_sequencer.h"
#include "platform/can_driver.h"
#include "platform/lcd_panel.h"
#include "servers/audio_settings.h"
#include "foundation/settings_stream.h"
#include "services/data_storage.h"
#include "services/event_generator.h"
#include "sonar/sonar.h"
#include "sonar/sonar_fixture.h"
#include "ui/group_manager.h"
#include "ui/window_fixture.h"

namespace {

using Strings = std::vector<std::string>;

// The system clock, the CAN switch and EventGenerator are shared by the whole test program, so
// SetUp points them at this object's members and TearDown takes them back. The timers are cleared
// before the mailbox is detached, and the clock is detached while clock_ still exists. A test
// opens its page through one of the two helpers, calls slots, and reads the results from the page,
// the sequencer and the collected mails.
class FactoryPagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetSystemClock(&clock_);
    SetCanEnabled(0);
    // Timers left by an earlier test would upset the checks that exactly one is pending.
    generator_.ClearTimers();
    generator_.SetOwnMailbox(generator_box_.Address());
    // The pot is global too, and the table of presses below counts from 0.
    panel::SetContrastPot(0);
    const uint32_t key[2] = {0, 1};
    const PageArguments arguments{key, 0, PackSize(480, 480), &kNoMailbox, &bench_.mutex, bench_.port,
                                  &SonarLayout::Active(), 0, nullptr};
    sequencer_ = MakeRef<TestSequencer>(arguments);
  }
  // The bus and EventGenerator's mailbox are the unit's for the next test.
  void TearDown() override {
    generator_.ClearTimers();
    generator_.SetOwnMailbox(kNoMailbox);
    SetCanEnabled(1);
    SetSystemClock(nullptr);
  }

  // A page made by `make` for the sequencer, opened.
  template <class Page>
  RefPtr<Page> Open(RefPtr<Window> (*make)(const RefPtr<TestSequencer>&)) {
    RefPtr<Window> page = make(sequencer_);
    EXPECT_TRUE(page.get());
    // The tests start from the state after this event. By then the contrast page has its first
    // timer pending and the audio page has stored its starting settings.
    page->HandleEvent(kEventOpen, 0, 0);
    // The downcast is unchecked, so Page has to be the class that `make` really builds.
    return RefPtr<Page>(static_cast<Page*>(page.get()));
  }
  // The page made by the factory's row, as "LCDTEST" opens it.
  RefPtr<ContrastTestPage> OpenOutsideTheSequence() {
    const uint32_t key[2] = {1, 15};
    const PageArguments arguments{key, 0, 0, &kNoMailbox, &bench_.mutex, bench_.port, &SonarLayout::Active(), 0,
                                  nullptr};
    RefPtr<Window> page = MakeContrastTestPage(arguments);
    page->HandleEvent(kEventOpen, 0, 0);
    return RefPtr<ContrastTestPage>(static_cast<ContrastTestPage*>(page.get()));
  }
  // Time passes in EventGenerator's 5 ms ticks; its timer mails to itself
  // are handled as its task would.
  void Run(uint32_t ms) {
    // The mailbox is emptied after every tick, so a timer that a handled event asks for starts
    // from that tick and not from the end of the run. Run(100) is 20 ticks. A time that is not a
    // multiple of 5 is rounded up, so 101 would give 21.
    for (uint32_t t = 0; t < ms; t += 5) {
      clock_.Advance(5);
      generator_.OnTick();
      RefPtr<Mail> mail;
      while (generator_box_.Take(&mail) == 0) generator_.Dispatch(mail);
    }
  }
  // Taking also empties the list. A bare call therefore throws away the mails so far, and the next
  // check sees just those of the keys pressed in between.
  Strings Mails() { return bench_.mails.Take(); }
  static bool Has(const Strings& mails, const std::string& text) {
    for (const std::string& m : mails) {
      // Searching backwards from position 0 can match at the very start and nowhere else, so this
      // is a prefix test. The expected text may leave out whatever follows the key in the mail.
      if (m.rfind(text, 0) == 0) return true;
    }
    return false;
  }

  ManualClock clock_{1000};
  ui_test::WindowBench bench_;
  EventGenerator& generator_ = EventGenerator::Instance();
  Mailbox generator_box_;
  RefPtr<TestSequencer> sequencer_;
};

// The modes run from 1 to 4. UP goes one down and DOWN one up, both wrapping, and MENU goes to 1.
// DOWN and MENU need a press before their release counts, while UP acts on any release.
TEST_F(FactoryPagesTest, ContrastModesWrapAndDownAndMenuActOnTheirReleaseAfterAPress) {
  RefPtr<ContrastTestPage> page = Open<ContrastTestPage>(&MakeContrastTestInSequence);
  EXPECT_EQ(page->Mode(), 2);
  EXPECT_EQ(page->InSequence(), 1);
  Mails();
  page->OnKeyDown(0);  // a release without its press
  page->OnKeyMenu(0);
  EXPECT_EQ(page->Mode(), 2);
  EXPECT_TRUE(Mails().empty());
  page->OnKeyUp(1);
  EXPECT_EQ(page->Mode(), 2) << "UP acts on its release";
  page->OnKeyUp(0);
  EXPECT_EQ(page->Mode(), 1);
  // The press and the release of UP together gave one mail, as the list was last emptied before
  // the press.
  EXPECT_EQ(Mails(), Strings{"11 level 2"});
  // This release has no press before it and still counts for UP: 1 wraps to 4.
  page->OnKeyUp(0);
  EXPECT_EQ(page->Mode(), 4);
  page->OnKeyDown(1);
  EXPECT_EQ(page->Mode(), 4);
  page->OnKeyDown(0);
  EXPECT_EQ(page->Mode(), 1);
  page->OnKeyDown(0);
  EXPECT_EQ(page->Mode(), 1) << "the latch was used";
  // Two full presses, so the latch is set again each time: 1 to 2 to 3.
  page->OnKeyDown(1);
  page->OnKeyDown(0);
  page->OnKeyDown(1);
  page->OnKeyDown(0);
  EXPECT_EQ(page->Mode(), 3);
  // Starting from 3 tells MENU apart from the other keys, since one step would give 2 or 4 and not
  // 1.
  page->OnKeyMenu(1);
  page->OnKeyMenu(0);
  EXPECT_EQ(page->Mode(), 1);
}

// Each repeated press adds 3 to the step up to 12, and a change of direction starts again at 3
// even without a release. LEFT thus gives -3, -9, -18, -30 and -42, then RIGHT gives -42 + 3 = -39
// and -39 + 6 = -33.
TEST_F(FactoryPagesTest, ThePotMovesWithGrowingStepsInsideTheOpenRange) {
  RefPtr<ContrastTestPage> page = Open<ContrastTestPage>(&MakeContrastTestInSequence);
  const uint32_t display_item = 1;
  struct Press {
    bool left;
    uint16_t step;
    int16_t pot;
  };
  // LEFT held (presses without a release), then RIGHT after it.
  const Press presses[] = {{true, 3, -3},   {true, 6, -9},   {true, 9, -18}, {true, 12, -30},
                           {true, 12, -42}, {false, 3, -39}, {false, 6, -33}};
  for (const Press& p : presses) {
    // The stored item is removed before each press, so what is loaded afterwards was written by
    // that press and not by an earlier one.
    DataStorage::DeleteItem(&display_item);
    if (p.left) {
      page->OnKeyLeft(1);
    } else {
      page->OnKeyRight(1);
    }
    EXPECT_EQ(page->StepSize(), p.step);
    EXPECT_EQ(panel::GetContrastPot(), p.pot);
    // The slider shows the pot times 20, for example -840 at -42.
    EXPECT_EQ(page->SliderValue(), p.pot * 20);
    DisplaySettings stored;
    stored.contrast = 0;
    LoadDisplaySettings(&stored);
    EXPECT_EQ(stored.contrast, 10) << "written with contrast 10";
  }
  // The release sets the step to 0, so the next press starts at 3 again.
  page->OnKeyRight(0);
  EXPECT_EQ(page->StepSize(), 0);
}

// A step that would leave the range is dropped whole and not shortened to fit: 291 is still
// accepted on either side, 303 is not.
TEST_F(FactoryPagesTest, TheLastStepIsRefusedAtTheEdge) {
  RefPtr<ContrastTestPage> page = Open<ContrastTestPage>(&MakeContrastTestInSequence);
  panel::SetContrastPot(-261);
  for (int i = 0; i < 3; ++i) page->OnKeyLeft(1);  // steps 3, 6, 9: -279
  EXPECT_EQ(panel::GetContrastPot(), -279);
  // The pot is moved underneath the held key. The page keeps its step of 9, so the next press uses
  // 12.
  panel::SetContrastPot(-291);
  page->OnKeyLeft(1);  // step 12: -303 is refused
  // The step grows even when the move itself is refused.
  EXPECT_EQ(page->StepSize(), 12);
  EXPECT_EQ(panel::GetContrastPot(), -291);
  page->OnKeyLeft(0);
  // 273 + 3 + 6 = 282, which leaves room for the step of 9 but not for the one of 12 after it.
  panel::SetContrastPot(273);
  page->OnKeyRight(1);
  page->OnKeyRight(1);
  EXPECT_EQ(panel::GetContrastPot(), 282);
  page->OnKeyRight(1);  // step 9: 291
  EXPECT_EQ(panel::GetContrastPot(), 291);
  page->OnKeyRight(1);  // step 12: 303 is refused
  EXPECT_EQ(panel::GetContrastPot(), 291);
}

TEST_F(FactoryPagesTest, TheAnimationAsksForOneEventAtATimeAndExitCancelsIt) {
  RefPtr<ContrastTestPage> page = Open<ContrastTestPage>(&MakeContrastTestInSequence);
  EXPECT_EQ(generator_.TimerCount(), 1) << "opened: event 0 in 100 ms";
  Run(100);
  EXPECT_EQ(page->Counter(), 1);
  EXPECT_EQ(generator_.TimerCount(), 1);
  // Two more periods of 100 ms bring two more events. Each one asks for its successor, so the
  // number of timers stays at 1 and does not pile up.
  Run(200);
  EXPECT_EQ(page->Counter(), 3);
  EXPECT_EQ(generator_.TimerCount(), 1);
  Mails();
  const int16_t step = sequencer_->Step();
  // EXIT does nothing on its press. Both the step and the dismissal belong to the release.
  page->OnKeyExit(1);
  EXPECT_EQ(sequencer_->Step(), step);
  page->OnKeyExit(0);
  EXPECT_EQ(sequencer_->Step(), step + 1) << "NextStep once";
  const Strings mails = Mails();
  EXPECT_TRUE(Has(mails, "4 {1, 15}")) << "the sequencer's step 0 opens the next page";
  EXPECT_TRUE(Has(mails, "5 {1, 15}")) << "the page dismisses itself";
  // Without the cancelling, this time would be enough for two more events and a counter of 5.
  Run(200);
  EXPECT_EQ(page->Counter(), 3) << "the pending event was cancelled";

  // Made by the page factory: no NextStep.
  RefPtr<ContrastTestPage> alone = OpenOutsideTheSequence();
  EXPECT_EQ(alone->InSequence(), 0);
  Mails();
  alone->OnKeyExit(0);
  // The step is still the one reached by the first page's exit.
  EXPECT_EQ(sequencer_->Step(), step + 1);
  // The whole list is compared here, so a mail opening another page would fail the test.
  EXPECT_EQ(Mails(), Strings{"5 {1, 15}"});
}

TEST_F(FactoryPagesTest, DrawingPassesTheTrimAsTheVoltageAndKeepsTheChannelsValues) {
  RefPtr<ContrastTestPage> page = Open<ContrastTestPage>(&MakeContrastTestInSequence);
  Sonar& sonar = Sonar::Instance();
  // Apart from the two leading ones the values all differ, so one returned in the wrong place
  // would show. The voltage of 40 is the one that Draw has to replace.
  sonar.SetTestParameters(1, 1, 217, 130, 40, 53, 7, 33, 61);
  uint8_t transmit = 0, channel = 0;
  uint16_t pulse_a = 0, period = 0, voltage = 0, pulse_b = 0, history = 0, range = 0, sensitivity = 0;
  sonar.GetTestParameters(&transmit, &channel, &pulse_a, &period, &voltage, &pulse_b, &history);
  SonarTestAccess access(sonar);
  // Both entries start away from 66, so finding 66 in the first one shows that Draw wrote it.
  access.VoltageTrims()[0] = 12;
  access.VoltageTrims()[1] = 90;
  page->Draw();
  EXPECT_EQ(access.VoltageTrims()[0], 66) << "the third calibration trim";
  sonar.GetTestParameters(&transmit, &channel, &pulse_a, &period, &voltage, &pulse_b, &history);
  sonar.GetTestLevels(&range, &sensitivity);
  EXPECT_EQ(transmit, 1);
  EXPECT_EQ(channel, 1);
  EXPECT_EQ(pulse_a, 217);
  EXPECT_EQ(period, 130);
  EXPECT_EQ(voltage, 66) << "trim 2 at most the trim passed";
  EXPECT_EQ(pulse_b, 53);
  EXPECT_EQ(history, 7);
  EXPECT_EQ(range, 33);
  EXPECT_EQ(sensitivity, 61);
}

// Row k is 0xFF rotated right by k within 32 bits. At 1 the lowest bit comes back in at the top,
// giving 0x8000007F, and 31 to the right is the same as one to the left, 0x1FE.
TEST(ContrastPattern, RowsAreTheRotationOf0xFF) {
  EXPECT_EQ(ContrastTestPage::PatternRow(0), 0x000000FFu);
  EXPECT_EQ(ContrastTestPage::PatternRow(1), 0x8000007Fu);
  EXPECT_EQ(ContrastTestPage::PatternRow(8), 0xFF000000u);
  EXPECT_EQ(ContrastTestPage::PatternRow(31), 0x000001FEu);
  Bitmap8 image;
  image.Resize(PackSize(32, 32));
  ContrastTestPage::FillPattern(&image, 0);
  // Column c shows bit c, so the lowest bit is on the left. A set bit is drawn as 0 and a clear
  // one as 15.
  EXPECT_EQ(image.pixels()[0], 0);        // row 0: bits 0..7
  EXPECT_EQ(image.pixels()[8], 15);
  EXPECT_EQ(image.pixels()[32 + 31], 0);  // row 1: bit 31
  ContrastTestPage::FillPattern(&image, 5);  // mode 4 at counter 5: row 0 is k = 5
  // PatternRow(5) is 0xF8000007, so columns 0 to 2 and 27 to 31 are 0 and the rest are 15.
  for (int c = 0; c < 32; ++c) {
    EXPECT_EQ(image.pixels()[c], (ContrastTestPage::PatternRow(5) >> c) & 1 ? 0 : 15) << c;
  }
}

TEST_F(FactoryPagesTest, KeyTestShowsOnlyTheHeldKeysButton) {
  RefPtr<KeyTestPage> page = Open<KeyTestPage>(&MakeKeyTestInSequence);
  EXPECT_EQ(page->focus, -1);
  EXPECT_EQ(page->edit_mode, 0);
  using Slot = void (KeyTestPage::*)(uint8_t);
  struct Key {
    Slot slot;
    int16_t button;
  };
  // Button 10 is missing here because it is EXIT's, whose release leaves the page. It is checked
  // after the loop.
  const Key keys[] = {
      {&KeyTestPage::OnKeyUp, 1},       {&KeyTestPage::OnKeyLeft, 2},      {&KeyTestPage::OnKeyRight, 3},
      {&KeyTestPage::OnKeyDown, 4},     {&KeyTestPage::OnKeyZoomOut, 5},   {&KeyTestPage::OnKeyZoomIn, 6},
      {&KeyTestPage::OnKeyPages, 7},    {&KeyTestPage::OnKeyWaypoint, 8},  {&KeyTestPage::OnKeyMenu, 9},
      {&KeyTestPage::OnKeyEnter, 11},   {&KeyTestPage::OnKeyPower, 12},
  };
  for (const Key& k : keys) {
    Mails();
    ((*page).*k.slot)(1);
    // All twelve are looked at for each key, so a button left pressed by the key before would be
    // found.
    for (int16_t b = 1; b <= 12; ++b) EXPECT_EQ(page->Pressed(b), b == k.button) << k.button << " " << b;
    EXPECT_EQ(Mails(), Strings{"11 level 2"});
    ((*page).*k.slot)(0);
    for (int16_t b = 1; b <= 12; ++b) EXPECT_FALSE(page->Pressed(b));
    EXPECT_EQ(Mails(), Strings{"11 level 2"});
  }
  const int16_t step = sequencer_->Step();
  page->OnKeyExit(1);
  // EXIT's press does not show its button, unlike the keys of the table.
  EXPECT_FALSE(page->Pressed(10));
  page->OnKeyExit(0);
  EXPECT_EQ(sequencer_->Step(), step + 1);
  EXPECT_TRUE(Has(Mails(), "5 {1, 14}"));
}

TEST_F(FactoryPagesTest, BacklightAudioStepsTheVolumeAndTheBacklight) {
  // The first three values are the opposite of what opening should store, or at least differ from
  // it, while the volume is expected to be kept.
  SaveAudioSettings(AudioSettings{0, 0, 2, 1024});
  SetBacklight(1);
  RefPtr<BacklightAudioTestPage> page = Open<BacklightAudioTestPage>(&MakeBacklightAudioTestInSequence);
  AudioSettings stored;
  LoadAudioSettings(&stored);
  EXPECT_EQ(stored, (AudioSettings{1, 1, 0, 1024}));
  EXPECT_EQ(page->SliderValue(), 1024);
  EXPECT_EQ(page->BacklightState(), 0);

  Mails();
  page->OnKeyRight(1);  // at the top: a beep, nothing stored
  page->OnKeyRight(1);
  EXPECT_EQ(Mails(), Strings{"13"}) << "one beep for the held key";
  // The beep is given once until the key is released, so this release is what allows the next one.
  page->OnKeyRight(0);
  page->OnKeyRight(1);
  EXPECT_EQ(Mails(), Strings{"13"}) << "each press at the end beeps once";
  page->OnKeyRight(0);
  std::vector<int16_t> volumes;
  // A step is 102: ten of them take 1024 down to 4, the eleventh would give -98 and stops at 0,
  // and the twelfth stays there.
  for (int i = 0; i < 12; ++i) {
    page->OnKeyLeft(1);
    page->OnKeyLeft(0);
    volumes.push_back(page->Volume());
  }
  EXPECT_EQ(volumes, (std::vector<int16_t>{922, 820, 718, 616, 514, 412, 310, 208, 106, 4, 0, 0}));
  LoadAudioSettings(&stored);
  EXPECT_EQ(stored.volume, 0u);
  EXPECT_EQ(page->SliderValue(), 0);
  page->OnKeyRight(1);
  EXPECT_EQ(page->Volume(), 102);

  // The states: UP from full wraps to off, DOWN from off to full, MENU back
  // to full, ENT flips the backlight.
  page->OnKeyUp(1);
  // State 0 is full, 1 the dimmer one and 2 off. UP goes one down and DOWN one up through these
  // three, here on the press.
  EXPECT_EQ(page->BacklightState(), 2);
  page->OnKeyUp(1);
  EXPECT_EQ(page->BacklightState(), 1);
  page->OnKeyDown(1);
  EXPECT_EQ(page->BacklightState(), 2);
  page->OnKeyDown(1);
  EXPECT_EQ(page->BacklightState(), 0);
  // This moves the state to off first, so that MENU has something to bring back to full.
  page->OnKeyUp(1);
  page->OnKeyMenu(0);
  EXPECT_EQ(page->BacklightState(), 0);
  page->OnKeyEnter(0);
  EXPECT_EQ(page->BacklightState(), 2);
  page->OnKeyEnter(0);
  EXPECT_EQ(page->BacklightState(), 0);
}

// The panel's colours show what reached it: lamp and brightness.
TEST_F(FactoryPagesTest, BacklightStatesDriveTheLampAndBrightness) {
  panel::SetContrast(10);
  SetBacklight(1);
  RefPtr<BacklightAudioTestPage> page = Open<BacklightAudioTestPage>(&MakeBacklightAudioTestInSequence);
  struct Case {
    int presses;  // of DOWN from full
    uint8_t on;
    uint16_t brightness;
  };
  // The presses add up on the same page: none, then one, then one more, which walks through full,
  // half and off.
  const Case cases[] = {{0, 1, 10}, {1, 1, 5}, {1, 0, 0}};
  for (const Case& c : cases) {
    for (int i = 0; i < c.presses; ++i) page->OnKeyDown(1);
    page->Draw();
    // 9 is neither of the expected values, so a call that wrote nothing would be noticed.
    uint8_t on = 9;
    GetBacklight(&on);
    EXPECT_EQ(on, c.on) << c.brightness;
    auto frame = std::make_unique<lcd::Frame>();
    lcd::Palette palette{};
    lcd::TakeSnapshot(frame.get(), &palette);
    EXPECT_EQ(palette, lcd::BuildPalette(10, static_cast<int16_t>(c.brightness), c.on != 0)) << c.brightness;
  }
}

TEST_F(FactoryPagesTest, BacklightAudioExitRestoresTheUsersBacklightAndDisplaySettings) {
  DisplaySettings user;
  user.contrast = 7;
  user.backlight = 4;
  SaveDisplaySettings(&user);
  SetBacklight(1);
  RefPtr<BacklightAudioTestPage> page = Open<BacklightAudioTestPage>(&MakeBacklightAudioTestInSequence);
  const uint32_t display_item = 1;
  SettingsStream before;
  // The bytes are taken once the page is open, so the comparison covers what leaving it does to
  // the stored item.
  DataStorage::ReadField(&display_item, 0, &before);
  const int16_t step = sequencer_->Step();
  Mails();
  // EXIT's release works without a press before it, as on the contrast page.
  page->OnKeyExit(0);
  uint8_t on = 9;
  GetBacklight(&on);
  EXPECT_EQ(on, 1) << "the user's backlight (level 4) is back on";
  SettingsStream after;
  DataStorage::ReadField(&display_item, 0, &after);
  ASSERT_EQ(after.ByteCount(), before.ByteCount());
  EXPECT_EQ(std::vector<uint8_t>(after.Bytes(), after.Bytes() + after.ByteCount()),
            std::vector<uint8_t>(before.Bytes(), before.Bytes() + before.ByteCount()));
  EXPECT_EQ(sequencer_->Step(), step + 1);
  EXPECT_TRUE(Has(Mails(), "5 {1, 16}"));
}

}  // namespace
