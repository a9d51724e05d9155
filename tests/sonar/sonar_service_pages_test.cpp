// The sonar's two service pages on a fresh sonar with the live data hub,
// drawn on a 480 x 480 surface, their slots called directly: Sonar Debug
// (what it shows, what closing it applies) and Sonar Test (its screens, the
// settings and parameters each forces, the verdicts, the calibration, the
// trace and its chart image).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/settings_stream.h"
#include "graphics/display_api.h"
#include "graphics/sheet_fixture.h"
#include "pages/test_sequencer.h"
#include "services/data_storage.h"
#include "services/event_generator.h"
#include "services/live_data.h"
#include "sonar/sonar_debug_page.h"
#include "sonar/sonar_menu_fixture.h"
#include "sonar/sonar_test_page.h"
#include "text/sonar_service_texts.h"
#include "ui/group_manager.h"
#include "ui/group_manager_mails.h"
#include "ui/message_box.h"
#include "ui/sonar_layout.h"
#include "widgets/check_box.h"
#include "widgets/number_edit.h"
#include "widgets/step_slider.h"
#include "widgets/text_field.h"

namespace sonar_test {
namespace {

// Takes the text at language index 0 and narrows each character code to one char, so two texts can
// be compared as std::string and print readably when a check fails.
std::string English(const LocalizedText& text) {
  const String s = text.Text(0);
  std::string out;
  for (int i = 0; i < s.Length(); ++i) out += static_cast<char>(s.At(i)->code);
  return out;
}

// Does the same narrowing for a String whose language is already chosen. A code such as 0xB0
// becomes the single byte that the "\xB0" literals in the expected texts hold; codes above 255
// would lose their upper bits.
std::string Plain(const String& s) {
  std::string out;
  for (int i = 0; i < s.Length(); ++i) out += static_cast<char>(s.At(i)->code);
  return out;
}

class ServicePageTest : public SonarMenuFixture {
 protected:
  // The hub is subscribed to this fixture's own recorder. The final Take() throws away what set-up
  // sent to the group manager, so the first Mails() or Boxes() of a test starts from an empty
  // list.
  explicit ServicePageTest(const char* model = "SF420") {
    UseModel(model);
    Live().SubscribeSonar(hub_.Address());
    group_manager_.Take();
  }
  // The live data belongs to the EventGenerator singleton and outlives the fixture, so the
  // references it gathered during a test are let go here rather than carried into the next test.
  ~ServicePageTest() override { Live().ReleaseSharedRefs(); }

  LiveData& Live() { return EventGenerator::Instance().Live(); }

  // The [2] in the parameter is just a pointer to C++, so callers must pass an array of two
  // elements and keep it alive while the page is being made.
  PageArguments Arguments(const uint32_t key[2]) {
    return PageArguments{key, 0, 0, &owner_, &mutex_, port_, &SonarLayout::Active(), 0, nullptr};
  }

  // Makes the page and sends it the open event, after which its widgets can be read. The cast is
  // unchecked and relies on the maker returning a SonarDebugPage. The typed reference is taken
  // while the first one still holds the page.
  RefPtr<SonarDebugPage> OpenDebug() {
    const uint32_t key[2] = {1, 1014};
    RefPtr<Window> page = MakeSonarDebugPage(Arguments(key));
    page->HandleEvent(kEventOpen, 0, 0);
    return RefPtr<SonarDebugPage>(static_cast<SonarDebugPage*>(page.get()));
  }

  // Tuning mode, as the page factory makes it for the tuning test mode.
  RefPtr<SonarTestPage> OpenTuning() {
    const uint32_t key[2] = {1, 1015};
    RefPtr<Window> page = MakeSonarTestPage(Arguments(key));
    page->HandleEvent(kEventOpen, 0, 0);
    return RefPtr<SonarTestPage>(static_cast<SonarTestPage*>(page.get()));
  }

  // Sequence mode: a dialog of a real sequencer.
  RefPtr<SonarTestPage> OpenInSequence() {
    const uint32_t key[2] = {0, 1};
    PageArguments a = Arguments(key);
    a.size = PackSize(480, 480);
    // Kept in the fixture so a test can set and read the step while the page runs. It stays null
    // in tuning mode, and a second call of this helper replaces it.
    sequencer_ = MakeRef<TestSequencer>(a);
    RefPtr<Window> page = MakeSonarTestInSequence(sequencer_);
    // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros need a function that returns
    // void. A null page is reported here and then dereferenced on the next line.
    EXPECT_TRUE(page.get());
    page->HandleEvent(kEventOpen, 0, 0);
    return RefPtr<SonarTestPage>(static_cast<SonarTestPage*>(page.get()));
  }

  // A key's press and release.
  template <class Page>
  static void Tap(Page& page, void (Window::*key)(uint8_t)) {
    (page.*key)(1);
    (page.*key)(0);
  }

  // The ids of the mails to GroupManager since the last call; the windows
  // pushed as popups go to *pushed.
  std::vector<uint16_t> Mails(std::vector<RefPtr<Window>>* pushed = nullptr) {
    std::vector<uint16_t> ids;
    // Take() empties the recorder, so calling Mails() and ignoring its result is how the tests
    // drop everything sent before the step they are about to check.
    for (const RefPtr<Mail>& mail : group_manager_.Take()) {
      ids.push_back(mail->message_id);
      // The id decides the mail's real type, so the static_cast below is valid only after this
      // test.
      if (pushed && mail->message_id == kGroupManagerOpenPopupWindow) {
        pushed->push_back(RefPtr<Window>(static_cast<const OpenPopupWindowMail&>(*mail).window.get()));
      }
    }
    return ids;
  }
  // The texts of the message boxes pushed since the last call.
  std::vector<std::string> Boxes() {
    // Goes through Mails(), so it also uses up the ids of the other mails. A test that needs both
    // ids and box texts has to collect them in one Mails() call.
    std::vector<RefPtr<Window>> pushed;
    Mails(&pushed);
    std::vector<std::string> texts;
    for (const RefPtr<Window>& window : pushed) {
      // Pushed popups need not be message boxes: the sequencer's next page arrives by the same
      // mail. The dynamic_cast leaves those out.
      if (auto* box = dynamic_cast<MessageBox*>(window.get())) texts.push_back(Plain(box->Text()));
    }
    return texts;
  }

  uint8_t Pixel(int x, int y) const { return Frame().PixelAt(x, y); }

  Recorder hub_;
  MailboxAddress owner_{3, 1};
  RefPtr<TestSequencer> sequencer_;
};

// ---- Sonar Debug ----

class SonarDebugPageTest : public ServicePageTest {
 protected:
  // Sets up values that the tests can recognise again. The arguments of SetTestParameters are
  // transmit, channel code, pulse A, ping period, voltage, pulse B, history depth, range step and
  // sensitivity, so the range step starts at 72 and the sensitivity at 55. TakeMarked() then
  // clears the marks these writes left, so later checks see just the page's own writes.
  SonarDebugPageTest() {
    sonar().SetDebugSettings(SonarDebugSettings{{1, 0, 0, 1, 1, 0, 1}});
    sonar().SetDebugPingPeriod(350);
    sonar().SetDebugProfile(3);
    // The 50 kHz channel active with its own values.
    sonar().SetTestParameters(1, 1, 300, 120, 40, 60, 4, 72, 55);
    TakeMarked();
  }

  // The id must name a check box, since the cast is unchecked. The same holds for Tick(), and for
  // Entry() with number edits.
  static bool Ticked(SonarDebugPage& page, int8_t id) {
    return static_cast<CheckBox*>(page.WidgetAt(id))->is_checked != 0;
  }
  static void Tick(SonarDebugPage& page, int8_t id, uint8_t on) {
    static_cast<CheckBox*>(page.WidgetAt(id))->is_checked = on;
  }
  static NumberEdit& Entry(SonarDebugPage& page, int8_t id) { return *static_cast<NumberEdit*>(page.WidgetAt(id)); }
};

TEST_F(SonarDebugPageTest, OpensWithTheRecordTheOverridesAndTheActiveChannelsParameters) {
  RefPtr<SonarDebugPage> page = OpenDebug();
  EXPECT_EQ(page->w, 429);
  EXPECT_EQ(page->h, 417);
  // Centred on the 480 wide surface with integer division: 51 / 2 gives 25.
  EXPECT_EQ(page->x, (480 - 429) / 2);
  EXPECT_EQ(Plain(page->title), "Sonar Debug");
  using P = SonarDebugPage;
  // Bytes 0, 3, 4 and 6 of the record are set.
  const std::pair<int8_t, bool> ticks[] = {{P::kDigitalDepth, true},   {P::kFishId, false},
                                           {P::kShowParameters, true}, {P::kDisableDigital, false},
                                           {P::kShallowMode, true},    {P::kOverrideDisc, true},
                                           {P::kOverridePeriod, false}, {P::kOverride, false},
                                           {P::kMiscBool, false}};
  for (const auto& [id, on] : ticks) EXPECT_EQ(Ticked(*page, id), on) << int{id};
  uint8_t transmit = 0, code = 0;
  uint16_t a = 0, period = 0, voltage = 0, b = 0, history = 0;
  // The voltage entry is compared with what the sonar reports back, not with the 40 given in the
  // fixture; the other entries are compared with the fixture's numbers.
  sonar().GetTestParameters(&transmit, &code, &a, &period, &voltage, &b, &history);
  const std::pair<int8_t, int32_t> values[] = {{P::kPulseA, 300},        {P::kPulseB, 60},
                                               {P::kHistoryDepth, 4},    {P::kVoltage, voltage},
                                               {P::kDiscrimination, 3},  {P::kPingPeriod, 350}};
  for (const auto& [id, value] : values) EXPECT_EQ(Entry(*page, id).GetInt(), value) << int{id};
}

TEST_F(SonarDebugPageTest, TheEntriesRanges) {
  RefPtr<SonarDebugPage> page = OpenDebug();
  using P = SonarDebugPage;
  const std::pair<int8_t, int32_t> ranges[] = {{P::kPulseA, 9999},       {P::kPulseB, 9999},  {P::kHistoryDepth, 9},
                                               {P::kDiscrimination, 5},  {P::kPingPeriod, 9999}, {P::kVoltage, 99}};
  for (const auto& [id, max] : ranges) {
    EXPECT_EQ(Entry(*page, id).RangeMin(), 0) << int{id};
    EXPECT_EQ(Entry(*page, id).RangeMax(), max) << int{id};
    // A value beyond the maximum is clamped, not refused: for the history depth, 9 + 7 = 16 is set
    // and 9 is read back.
    Entry(*page, id).SetValue(max + 7);
    EXPECT_EQ(Entry(*page, id).GetInt(), max) << int{id};
  }
}

TEST_F(SonarDebugPageTest, ClosingUnchangedRewritesTheRecordAndAppliesFullSensitivity) {
  // The stored bytes are taken before the page opens. Closing without an edit must write the same
  // bytes again and still mark the item once, so the write does not depend on a change.
  const Bytes before = Stored(kSonarDebugItem, 0);
  ASSERT_FALSE(before.empty());
  RefPtr<SonarDebugPage> page = OpenDebug();
  // Drops the mails of opening, so the count of close requests further down covers the closing
  // alone.
  Mails();
  // A key is a pair of events: the press, and the press code plus one for the release.
  page->HandleEvent(kEventExitPress, 0, 0);
  page->HandleEvent(kEventExitPress + 1, 0, 0);
  EXPECT_EQ(Stored(kSonarDebugItem, 0), before);
  EXPECT_EQ(TakeMarked(), (std::vector<std::pair<uint32_t, uint32_t>>{{kSonarDebugItem, 0}}));
  uint16_t range_step = 0, sensitivity = 0;
  sonar().GetTestLevels(&range_step, &sensitivity);
  // The fixture left 72 and 55 here. Closing replaces both with 20 and 100 although nothing on the
  // page was edited, while pulse lengths and ping period keep the values that were read.
  EXPECT_EQ(range_step, 20);
  EXPECT_EQ(sensitivity, 100);
  // Channel codes and channel indexes run opposite ways: code 1, the 50 kHz channel, is index 0,
  // and code 0, the 200 kHz channel, is index 1.
  EXPECT_EQ(state().ActiveChannel(), 0) << "the channel of the code read";
  EXPECT_EQ(state().Channel(0).pulse_a, 300);
  EXPECT_EQ(state().Channel(0).ping_period, 120);
  EXPECT_EQ(state().Channel(0).pulse_b, 60);
  EXPECT_EQ(state().ParametersFrozen(), 0);
  EXPECT_EQ(sonar().GetDebugPingPeriod(), 350);
  EXPECT_EQ(sonar().GetDebugProfile(), 3);
  const std::vector<uint16_t> mails = Mails();
  EXPECT_EQ(std::count(mails.begin(), mails.end(), kGroupManagerClosePopup), 1);
  // A second close applies nothing again.
  TakeMarked();
  // The exit key has already closed the page, so this call must find the work done and leave the
  // item unmarked.
  page->Dismiss();
  EXPECT_TRUE(TakeMarked().empty());
}

TEST_F(SonarDebugPageTest, ClosingAppliesTheEditsInTheStoredByteOrder) {
  RefPtr<SonarDebugPage> page = OpenDebug();
  using P = SonarDebugPage;
  // The ticks and numbers are changed straight in the widgets and nothing reaches the sonar until
  // Dismiss(), which reads all of them at once.
  Tick(*page, P::kDigitalDepth, 0);
  Tick(*page, P::kFishId, 1);
  Tick(*page, P::kOverridePeriod, 1);
  Tick(*page, P::kMiscBool, 1);
  Entry(*page, P::kPingPeriod).SetValue(275);
  Entry(*page, P::kDiscrimination).SetValue(2);
  Entry(*page, P::kPulseA).SetValue(1234);
  Entry(*page, P::kPulseB).SetValue(33);
  Entry(*page, P::kHistoryDepth).SetValue(6);
  Entry(*page, P::kVoltage).SetValue(9);
  page->Dismiss();
  SonarDebugSettings debug;
  sonar().GetDebugSettings(&debug);
  // The record went from 1,0,0,1,1,0,1 to 0,1,1,1,1,0,1: digital depth cleared byte 0, and fish id
  // and override period set bytes 1 and 2. In stored order that gives byte 2 = 1, byte 0 = 0, byte
  // 1 = 1, then 1, 1, 0, 1.
  EXPECT_EQ(debug, (SonarDebugSettings{{0, 1, 1, 1, 1, 0, 1}}));
  // Stored as bytes 2, 0, 1, 4, 3, 5, 6.
  EXPECT_EQ(Stored(kSonarDebugItem, 0), (Bytes{1, 0, 1, 1, 1, 0, 1}));
  EXPECT_EQ(sonar().GetDebugPingPeriod(), 275);
  EXPECT_EQ(sonar().GetDebugProfile(), 2);
  // This tick is not one of the record's seven bytes; it has its own getter.
  EXPECT_EQ(sonar().GetMiscDebugFlag(), 1);
  EXPECT_EQ(state().Channel(0).pulse_a, 1234);
  EXPECT_EQ(state().Channel(0).pulse_b, 33);
  EXPECT_EQ(state().Channel(0).history_depth, 6);
  EXPECT_EQ(state().VoltageTrims()[0], 9);
}

TEST_F(SonarDebugPageTest, OverrideKeepsThePulseLengthsUntilClosedUnticked) {
  // The task has to run, with simulation on, for TickAndPump() to process the range change.
  // Without that the pulse length would stay at 777 whether frozen or not, and the test would
  // prove nothing.
  StartTask();
  state().Simulating() = 1;
  RefPtr<SonarDebugPage> page = OpenDebug();
  Entry(*page, SonarDebugPage::kPulseA).SetValue(777);
  Tick(*page, SonarDebugPage::kOverride, 1);
  page->Dismiss();
  EXPECT_EQ(state().ParametersFrozen(), 1);
  SonarChartSettings chart;
  sonar().GetChartSettings(0, &chart);
  // A new chart range is what normally makes the sonar choose its parameters again, so it is the
  // change that the freeze has to withstand.
  chart.lower = 30.0f;
  sonar().SetChartSettings(0, chart);
  TickAndPump();
  EXPECT_EQ(state().Channel(0).pulse_a, 777) << "frozen across the range change";

  RefPtr<SonarDebugPage> again = OpenDebug();
  // The tick is not restored from the frozen state: the page opens with it clear although the
  // parameters are still frozen. Closing it untouched therefore lifts the freeze.
  EXPECT_FALSE(Ticked(*again, SonarDebugPage::kOverride));
  EXPECT_EQ(Entry(*again, SonarDebugPage::kPulseA).GetInt(), 777);
  again->Dismiss();
  EXPECT_EQ(state().ParametersFrozen(), 0);
  TickAndPump();
  // Reads whichever channel is active now, since the normal choice of parameters need not stay on
  // channel 0.
  EXPECT_NE(state().Channel(state().ActiveChannel()).pulse_a, 777) << "the normal parameters again";
}

// ---- Sonar Test ----

class SonarTestPageTest : public ServicePageTest {
 protected:
  explicit SonarTestPageTest(const char* model = "SF420") : ServicePageTest(model) {}

  // The screens visited by `count` presses of a key.
  static std::vector<int16_t> Walk(SonarTestPage& page, void (Window::*key)(uint8_t), int count) {
    // Each entry is the screen after a full press and release, so the starting screen is not in
    // the list.
    std::vector<int16_t> screens;
    for (int i = 0; i < count; ++i) {
      Tap(page, key);
      screens.push_back(page.Screen());
    }
    return screens;
  }
  // Sequence mode on the screen.
  RefPtr<SonarTestPage> OpenOnScreen(int16_t screen) {
    // The screen asked for must be one the model visits. The loop below steps until it is reached
    // and would not end on the SF500 for screen 11, say, which that model skips.
    RefPtr<SonarTestPage> page = OpenInSequence();
    while (page->Screen() != screen) Tap(*page, &Window::OnKeyDown);
    return page;
  }
};

class OneFrequencyDigitalTest : public SonarTestPageTest {
 protected:
  OneFrequencyDigitalTest() : SonarTestPageTest("SF500") {}
};

TEST_F(OneFrequencyDigitalTest, TheSequenceSkipsTheFiftyKilohertzAndSecondDigitalScreens) {
  RefPtr<SonarTestPage> page = OpenInSequence();
  EXPECT_EQ(page->InSequence(), 1);
  EXPECT_EQ(page->Screen(), 0);
  // Of the fourteen screens this model leaves out 1, 6 to 9, 11 and 13. Seven steps go once round
  // and end on 0 again, and stepping up from 0 wraps to 12, then passes over 11 to 10.
  EXPECT_EQ(Walk(*page, &Window::OnKeyDown, 7), (std::vector<int16_t>{2, 3, 4, 5, 10, 12, 0}));
  EXPECT_EQ(Walk(*page, &Window::OnKeyUp, 2), (std::vector<int16_t>{12, 10}));
  page->OnKeyDown(1);
  EXPECT_EQ(page->Screen(), 10) << "keys act on their release";
}

TEST_F(SonarTestPageTest, TwoFrequencyAnalogModelsVisitEveryScreenAndMenuGoesToTheFirst) {
  RefPtr<SonarTestPage> page = OpenInSequence();
  EXPECT_EQ(Walk(*page, &Window::OnKeyDown, 14),
            (std::vector<int16_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 0}));
  EXPECT_EQ(Walk(*page, &Window::OnKeyUp, 1), (std::vector<int16_t>{13}));
  Tap(*page, &Window::OnKeyMenu);
  EXPECT_EQ(page->Screen(), 0);
}

TEST_F(SonarTestPageTest, TuningModeStaysOnItsScreenAndRunsItAgain) {
  RefPtr<SonarTestPage> page = OpenTuning();
  EXPECT_EQ(page->InSequence(), 0);
  auto* slider = static_cast<StepSlider*>(page->WidgetAt(SonarTestPage::kDuty200));
  EXPECT_EQ(slider->visible, 1);
  // The slider has the focus and is already in edit mode on opening, so LEFT and RIGHT move it at
  // once without a key to enter editing.
  EXPECT_EQ(page->focus, SonarTestPage::kDuty200);
  EXPECT_EQ(page->edit_mode, 1);
  EXPECT_EQ(page->WidgetAt(SonarTestPage::kDuty50)->visible, 0);
  for (auto key : {&Window::OnKeyDown, &Window::OnKeyUp, &Window::OnKeyMenu}) {
    // Overwrites every parameter with 1, so the range step of 72 read below can only come from the
    // page setting its screen up again on this key.
    sonar().SetTestParameters(1, 1, 1, 1, 1, 1, 1, 1, 1);
    Mails();
    Tap(*page, key);
    EXPECT_EQ(page->Screen(), 0);
    uint16_t range_step = 0, sensitivity = 0;
    sonar().GetTestLevels(&range_step, &sensitivity);
    EXPECT_EQ(range_step, 72) << "run again";
    const std::vector<uint16_t> mails = Mails();
    EXPECT_NE(std::find(mails.begin(), mails.end(), kGroupManagerRequestRedraw), mails.end());
  }
  // LEFT and RIGHT move the slider in edit mode.
  const int16_t before = slider->GetValue();
  // Press and release together must move the slider by exactly one step.
  page->HandleEvent(kEventRightPress, 0, 0);
  page->HandleEvent(kEventRightPress + 1, 0, 0);
  EXPECT_EQ(slider->GetValue(), before + 1);
}

// Each screen's test parameters and title (sequence mode: R 20, B 200; the
// tuning screen in tuning mode: R 72, B 50).
TEST_F(SonarTestPageTest, EachScreensParametersAndTitle) {
  // One row for each screen. Code 0 goes with channel 1 and code 1 with channel 0. Pulse A is 0 on
  // the two "No PA" screens, and pulse B is 200 on screens 1, 6 and 13 and 50 on the others.
  struct Case {
    int16_t screen;
    uint8_t code;
    uint16_t pulse_a, pulse_b, range_step, sensitivity;
    const char* title;
    int16_t channel;
  };
  const Case cases[] = {
      {0, 0, 200, 50, 20, 100, "Sonar Test Mode : 200KHz tuning", 1},
      {1, 1, 200, 200, 20, 100, "Sonar Test Mode : 50KHz tuning", 0},
      {2, 0, 200, 50, 20, 100, "200KHz Max Sens (100%)", 1},
      {3, 0, 200, 50, 20, 80, "200KHz Max Diagnostic Sens (80%)", 1},
      {4, 0, 200, 50, 20, 40, "200KHz MidRange Sens (40%)", 1},
      {5, 0, 200, 50, 20, 0, "200KHz MinRange Sens (0%)", 1},
      {6, 1, 200, 200, 20, 100, "50KHz Max Sens (100%)", 0},
      {7, 1, 200, 50, 20, 80, "50KHz Max Diagnostic Sens (80%)", 0},
      {8, 1, 200, 50, 20, 40, "50KHz MidRange Sens (40%)", 0},
      {9, 1, 200, 50, 20, 0, "50KHz MinRange Sens(0%)", 0},
      {10, 0, 200, 50, 20, 100, "Sonar Test Mode : Digital", 1},
      {11, 0, 200, 50, 20, 100, "Sonar Test Mode : Digital", 1},
      {12, 0, 0, 50, 20, 100, "200KHz No PA - Max Sens (100%)", 1},
      {13, 1, 0, 200, 20, 100, "50KHz No PA - Max Sens (100%)", 0},
  };
  // The voltage trim expected in slot 0 is the third calibration trim on every screen, whichever
  // channel the screen shows.
  uint32_t trim_a = 0, trim_b = 0, trim_c = 0;
  GetCalibrationTrims(&trim_a, &trim_b, &trim_c);
  RefPtr<SonarTestPage> page = OpenInSequence();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    while (page->Screen() != c.screen) Tap(*page, &Window::OnKeyDown);
    // The code and the history depth start at 9, which no row expects, so a getter that left them
    // untouched would fail the checks.
    uint8_t transmit = 0, code = 9;
    uint16_t a = 0, period = 0, voltage = 0, b = 0, history = 9, range_step = 0, sensitivity = 0;
    sonar().GetTestParameters(&transmit, &code, &a, &period, &voltage, &b, &history);
    sonar().GetTestLevels(&range_step, &sensitivity);
    EXPECT_EQ(transmit, 1);
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(a, c.pulse_a);
    EXPECT_EQ(period, 100);
    EXPECT_EQ(b, c.pulse_b);
    EXPECT_EQ(history, 0);
    EXPECT_EQ(range_step, c.range_step);
    EXPECT_EQ(sensitivity, c.sensitivity);
    EXPECT_EQ(state().VoltageTrims()[0], trim_c);
    EXPECT_EQ(Plain(page->title), c.title);
    EXPECT_EQ(page->DisplayedChannel(), c.channel);
  }
  // Opened while the sequence page is still alive; its parameters replace those of the last
  // screen, 13, where the range step was 20 and pulse B 200.
  RefPtr<SonarTestPage> tuning = OpenTuning();
  uint8_t transmit = 0, code = 9;
  uint16_t a = 0, period = 0, voltage = 0, b = 0, history = 9, range_step = 0, sensitivity = 0;
  sonar().GetTestParameters(&transmit, &code, &a, &period, &voltage, &b, &history);
  sonar().GetTestLevels(&range_step, &sensitivity);
  EXPECT_EQ(range_step, 72);
  EXPECT_EQ(b, 50);
}

TEST_F(SonarTestPageTest, AScreenForcesTheTestSettingsIntoTheActivePreset) {
  // A preset other than 0 is made active, so that writes to the active preset can be told apart
  // from writes to the first one.
  sonar().SetActivePreset(3);
  SonarGrayline grayline;
  // Marks the second and third values. The page forces the first to 25 and must keep the other
  // two, so both graylines read 25, 41, 47 afterwards.
  grayline.values[1] = 41;
  grayline.values[2] = 47;
  sonar().SetGrayline200(3, grayline);
  sonar().SetGrayline50(3, grayline);
  sonar().SetTransducerType(SonarFrequencyMode{0, 0});
  RefPtr<SonarTestPage> page = OpenInSequence();
  SonarChartSettings chart;
  sonar().GetChartSettings(3, &chart);
  EXPECT_EQ(chart, (SonarChartSettings{1, 8, 0.0f, 60.0f, 0, 0.0f}));
  // The numbers pick the getter, 200 kHz or 50 kHz, and name the failing one in the message. The
  // grayline loop below works the same way.
  for (int item : {6, 71}) {
    SonarNoiseSettings noise;
    if (item == 6) {
      sonar().GetNoiseSettings200(3, &noise);
    } else {
      sonar().GetNoiseSettings50(3, &noise);
    }
    EXPECT_EQ(noise, (SonarNoiseSettings{0, 0, 0})) << item;
  }
  for (int item : {94, 95}) {
    SonarGrayline stored;
    if (item == 94) {
      sonar().GetGrayline200(3, &stored);
    } else {
      sonar().GetGrayline50(3, &stored);
    }
    EXPECT_EQ(stored, (SonarGrayline{{25, 41, 47}})) << item;
  }
  SonarFrequencyMode type;
  sonar().GetTransducerType(&type);
  EXPECT_EQ(type, (SonarFrequencyMode{2, 1}));
  EXPECT_EQ(state().ParametersFrozen(), 1);
  // Preset 0 is left alone.
  sonar().GetChartSettings(0, &chart);
  EXPECT_EQ(chart.lower, SonarChartSettings().lower);
}

TEST_F(SonarTestPageTest, ExitUnfreezesAndGoesOnWithTheSequence) {
  RefPtr<SonarTestPage> page = OpenInSequence();
  sequencer_->SetStep(4);
  Mails();
  page->OnKeyExit(1);
  EXPECT_EQ(state().ParametersFrozen(), 1) << "on the release";
  page->OnKeyExit(0);
  EXPECT_EQ(state().ParametersFrozen(), 0);
  // Leaving the page moves the sequencer on by one, from the 4 set above to 5.
  EXPECT_EQ(sequencer_->Step(), 5);
  const std::vector<uint16_t> mails = Mails();
  // The close request must be the last mail, so the next page is pushed before this one asks to be
  // closed. In tuning mode there is no next page and the close request is the only mail.
  EXPECT_EQ(mails.back(), kGroupManagerClosePopup);
  EXPECT_NE(std::find(mails.begin(), mails.end(), kGroupManagerOpenPopupWindow), mails.end()) << "the next page";

  RefPtr<SonarTestPage> tuning = OpenTuning();
  Mails();
  Tap(*tuning, &Window::OnKeyExit);
  EXPECT_EQ(Mails(), (std::vector<uint16_t>{kGroupManagerClosePopup}));
}

TEST_F(SonarTestPageTest, TheVerdicts) {
  // The fields are depth, speed, first temperature, second temperature and voltage. The cases
  // below start from these values, which pass with digital sensors.
  const SonarTestValues good{50.0f, 60.0f, 70.0f, 20.0f, 13.5f};
  SonarTestSensors digital;
  SonarTestSensors analog;
  analog.digital_temperature = 0;
  analog.temperature_inputs = 2;
  SonarTestSensors analog_one = analog;
  analog_one.temperature_inputs = 1;
  struct Case {
    SonarTestValues values;
    int16_t screen;
    const SonarTestSensors* sensors;
    const LocalizedText* failure;
  };
  // Changes a copy of the good values, so each case differs from them just in the fields its
  // lambda sets.
  const auto with = [&](auto change) {
    SonarTestValues v = good;
    change(v);
    return v;
  };
  // The limits differ in kind: depths of 49 and 51 still pass, while speeds of 59 and 61 and
  // voltages of 12.85 and 14.15 already fail. When several values are wrong one is named, in the
  // order voltage, depth, speed, temperature: depth 52 with 11.7 V reports the voltage.
  const Case cases[] = {
      {good, 10, &digital, nullptr},
      {with([](auto& v) { v.depth = 51.0f; }), 10, &digital, nullptr},
      {with([](auto& v) { v.depth = 49.0f; }), 10, &digital, nullptr},
      {with([](auto& v) { v.depth = 51.05f; }), 10, &digital, &kDepthOutOfSpec},
      {with([](auto& v) { v.speed = 59.0f; }), 10, &digital, &kSpeedOutOfSpec},
      {with([](auto& v) { v.speed = 61.0f; }), 10, &digital, &kSpeedOutOfSpec},
      {with([](auto& v) { v.voltage = 12.85f; }), 10, &digital, &kVoltageOutOfSpec},
      {with([](auto& v) { v.voltage = 14.15f; }), 10, &digital, &kVoltageOutOfSpec},
      {with([](auto& v) { v.voltage = 12.86f; }), 10, &digital, nullptr},
      {with([](auto& v) { v.depth = 52.0f, v.voltage = 11.7f; }), 10, &digital, &kVoltageOutOfSpec},
      {with([](auto& v) { v.depth = 52.0f, v.speed = 0.0f; }), 10, &digital, &kDepthOutOfSpec},
      {with([](auto& v) { v.t1 = 100.0f; }), 10, &digital, &kTemp1OutOfSpec},
      {with([](auto& v) { v.t1 = 100.0f, v.speed = 0.0f; }), 10, &digital, &kSpeedOutOfSpec},
      // Analog: screen 10 wants t1 hot and t2 cold, screen 11 the other way
      // round and takes no speed.
      {with([](auto& v) { v.t1 = 99.0f, v.t2 = 10.0f; }), 10, &analog, nullptr},
      {with([](auto& v) { v.t1 = 99.0f, v.t2 = 14.0f; }), 10, &analog, &kTemp2OutOfSpec},
      {with([](auto& v) { v.t1 = 10.0f, v.t2 = 99.0f; }), 10, &analog, &kTemp12OutOfSpec},
      {with([](auto& v) { v.t1 = 10.0f, v.t2 = 99.0f, v.speed = 0.0f; }), 11, &analog, nullptr},
      {with([](auto& v) { v.t1 = 14.0f, v.t2 = 99.0f; }), 11, &analog, &kTemp1OutOfSpec},
      {with([](auto& v) { v.t1 = 99.0f, v.t2 = 0.0f; }), 10, &analog_one, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.screen << " depth " << c.values.depth << " speed " << c.values.speed
                                      << " t " << c.values.t1 << "/" << c.values.t2 << " V " << c.values.voltage);
    const LocalizedText* failure = SonarTestFailure(c.values, c.screen, *c.sensors);
    // A null result means the values pass. Failures are compared by their text, so a mismatch
    // prints the message instead of a pointer.
    EXPECT_EQ(failure ? English(*failure) : "pass", c.failure ? English(*c.failure) : "pass");
  }

  // The error text lists all values in tenths, rounded to the nearest: 51.04 becomes 510, 21.26
  // becomes 213 and 9.94 becomes 99. Digital sensors get one temperature line, two analog inputs
  // get two.
  const SonarTestValues measured{51.04f, 60.0f, 21.26f, 9.94f, 11.7f};
  EXPECT_EQ(Plain(SonarTestErrorText(kVoltageOutOfSpec, measured, digital, 0)),
            "Voltage out of spec\n510 Depth\n600 Speed\n117 Voltage\n213 Temp");
  EXPECT_EQ(Plain(SonarTestErrorText(kDepthOutOfSpec, measured, analog, 0)),
            "Depth out of spec\n510 Depth\n600 Speed\n117 Voltage\n213 Temp1\n99 Temp2");
}

TEST_F(OneFrequencyDigitalTest, ADigitalScreenTogglesTheBacklightOrNamesTheLastFailure) {
  RefPtr<SonarTestPage> page = OpenInSequence();
  // Set before the digital screen is reached, because the values are judged on entering it.
  page->SetMeasured(SonarTestValues{50.0f, 60.0f, 70.0f, 0.0f, 13.0f});
  uint8_t light = 0;
  GetBacklight(&light);
  while (page->Screen() != 5) Tap(*page, &Window::OnKeyDown);
  Boxes();
  Tap(*page, &Window::OnKeyDown);
  ASSERT_EQ(page->Screen(), 10);
  EXPECT_TRUE(Boxes().empty());
  uint8_t toggled = 0;
  GetBacklight(&toggled);
  EXPECT_NE(toggled, light);
  for (int8_t id : {SonarTestPage::kDepthField, SonarTestPage::kWaterTempField, SonarTestPage::kSpeedField,
                    SonarTestPage::kVoltageField}) {
    EXPECT_EQ(page->WidgetAt(id)->visible, 1) << int{id};
  }
  EXPECT_EQ(page->WidgetAt(SonarTestPage::kTemp2Field)->visible, 0) << "digital sensors";

  // Both depth and voltage are now out of range, and the box names the voltage, which is judged
  // first. Going up to screen 5 and down again enters screen 10 anew and so repeats the verdict.
  page->SetMeasured(SonarTestValues{52.0f, 60.0f, 70.0f, 0.0f, 11.7f});
  Tap(*page, &Window::OnKeyUp);
  Tap(*page, &Window::OnKeyDown);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Voltage out of spec\n520 Depth\n600 Speed\n117 Voltage\n700 Temp"}));
  GetBacklight(&light);
  // A failed verdict leaves the backlight as the last pass set it.
  EXPECT_EQ(light, toggled);
  Tap(*page, &Window::OnKeyDown);
  EXPECT_EQ(page->WidgetAt(SonarTestPage::kDepthField)->visible, 0) << "a chart screen";
}

TEST_F(SonarTestPageTest, ZoomInTakesTheCalibrationPointsOfTheAnalogSensors) {
  RefPtr<SonarTestPage> page = OpenOnScreen(10);
  // Entering a digital screen with failing values pushes a box of its own; it is dropped here so
  // that the next check sees the zoom key's mails alone.
  Boxes();
  EXPECT_EQ(page->WidgetAt(SonarTestPage::kTemp2Field)->visible, 1) << "analog, two inputs";
  // Outside the windows: a beep, nothing taken.
  page->SetMeasured(SonarTestValues{0.0f, 0.0f, 99.0f, 14.0f, 0.0f});
  Tap(*page, &Window::OnKeyZoomIn);
  EXPECT_EQ(Mails(), (std::vector<uint16_t>{kGroupManagerBeep}));
  // -1 stands for a reading not yet taken.
  EXPECT_EQ(page->RawReadings()[0], -1);
  page->SetMeasured(SonarTestValues{0.0f, 0.0f, 99.0f, 10.0f, 0.0f});
  page->OnKeyZoomIn(1);
  EXPECT_EQ(page->RawReadings()[0], -1) << "on the release";
  page->OnKeyZoomIn(0);
  // Readings are kept in tenths, 99.0 as 990 and 10.0 as 100. Screen 10 fills the first pair and
  // screen 11 the second; the page counts as calibrated once both pairs are there.
  EXPECT_EQ(std::vector<int16_t>(page->RawReadings(), page->RawReadings() + 4),
            (std::vector<int16_t>{990, 100, -1, -1}));
  EXPECT_EQ(page->Calibrated(), 0);
  Tap(*page, &Window::OnKeyDown);
  ASSERT_EQ(page->Screen(), 11);
  Boxes();
  page->SetMeasured(SonarTestValues{0.0f, 0.0f, 10.0f, 99.0f, 0.0f});
  Tap(*page, &Window::OnKeyZoomIn);
  EXPECT_EQ(page->RawReadings()[2], 100);
  EXPECT_EQ(page->RawReadings()[3], 990);
  EXPECT_EQ(page->Calibrated(), 1);
  EXPECT_TRUE(Boxes().empty());

  // The second point without the first.
  RefPtr<SonarTestPage> fresh = OpenOnScreen(11);
  Boxes();
  fresh->SetMeasured(SonarTestValues{0.0f, 0.0f, 10.0f, 99.0f, 0.0f});
  Tap(*fresh, &Window::OnKeyZoomIn);
  // The pair is stored even though the first one is missing. The box tells the user, and the page
  // stays uncalibrated.
  EXPECT_EQ(fresh->RawReadings()[2], 100);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Must calibrate from first digital screen first"}));
  EXPECT_EQ(fresh->Calibrated(), 0);
}

TEST_F(OneFrequencyDigitalTest, ZoomInDoesNothingWithDigitalSensors) {
  RefPtr<SonarTestPage> page = OpenOnScreen(10);
  Mails();
  page->SetMeasured(SonarTestValues{0.0f, 0.0f, 99.0f, 10.0f, 0.0f});
  Tap(*page, &Window::OnKeyZoomIn);
  // Not even the beep for readings outside the windows is sent, although these values would be
  // accepted with analog sensors.
  EXPECT_TRUE(Mails().empty());
  EXPECT_EQ(page->RawReadings()[0], -1);
}

TEST_F(SonarTestPageTest, TheMeasuredValuesFollowTheHubWithTheBlinkRule) {
  RefPtr<SonarTestPage> page = OpenOnScreen(10);
  {
    // The event generator's mutex is held for the stores and released at the end of the block,
    // before the page is notified.
    MutexGuard guard(EventGenerator::Instance().TheMutex());
    Live().DepthSources().StoreDeviceValue(kSonarSourceDevice, DataValue(LiveData::kDepthItem, 1, 50.25));
    Live().DepthSources().StoreDeviceValue(kSonarSourceDevice, DataValue(LiveData::kWaterSpeedItem, 1, 10.0));
    Live().TemperatureSources().StoreDeviceValue(kSonarSourceDevice, DataValue(LiveData::kWaterTempItem, 1, 20.0));
    Live().TemperatureSources().StoreDeviceValue(kSonarSourceDevice,
                                                 DataValue(LiveData::kTemperature2Item, 1, -5.0));
  }
  // One depth notice refreshes the speed and both temperatures as well.
  page->OnDeviceDatabaseNotice(LiveData::kDepthReportEvent);
  // Statute speed, degrees Fahrenheit, feet.
  EXPECT_FLOAT_EQ(page->Measured().depth, 50.25f);
  // The hub's speed is in knots: 10 knots are 11.5078 statute miles per hour. The temperatures are
  // stored in Celsius, so 20 becomes 68 and -5 becomes 23.
  EXPECT_NEAR(page->Measured().speed, 11.5077944802f, 1e-5);
  EXPECT_FLOAT_EQ(page->Measured().t1, 68.0f);
  EXPECT_FLOAT_EQ(page->Measured().t2, 23.0f);
  const auto text = [&](int8_t id) { return Plain(static_cast<TextField*>(page->WidgetAt(id))->GetText()); };
  // One decimal, with the tie 50.25 rounded up, and a leading space as padding. The voltage has
  // two decimals.
  EXPECT_EQ(text(SonarTestPage::kDepthField), " 50.3");
  EXPECT_EQ(text(SonarTestPage::kSpeedField), " 11.5");
  EXPECT_EQ(text(SonarTestPage::kWaterTempField), "68.0\xB0");
  EXPECT_EQ(text(SonarTestPage::kTemp2Field), "23.0\xB0");
  EXPECT_EQ(text(SonarTestPage::kVoltageField), "0.00");

  // An invalid depth is taken only in the blink's on phase.
  {
    MutexGuard guard(EventGenerator::Instance().TheMutex());
    Live().DepthSources().StoreDeviceValue(kSonarSourceDevice, DataValue(LiveData::kDepthItem, 0, 7.0));
  }
  // Phase 0 has to come first: it shows the old 50.25 being kept. Once phase 1 has taken the 7.0,
  // the old value is gone.
  for (uint8_t phase : {uint8_t{0}, uint8_t{1}}) {
    while (EventGenerator::Instance().BlinkPhase() != phase) EventGenerator::Instance().ToggleBlink();
    page->OnDeviceDatabaseNotice(LiveData::kDepthReportEvent);
    EXPECT_FLOAT_EQ(page->Measured().depth, phase ? 7.0f : 50.25f) << int{phase};
  }
}

TEST_F(SonarTestPageTest, TheDisplayedChannelsLastPingIsCopied) {
  RefPtr<SonarTestPage> page = OpenInSequence();  // screen 0: channel 1, the 200 kHz channel
  PingRecord record;
  record.channel_code = 0;
  // Longer than the 1920 samples the page shows, so the copy has to stop at its own length. The
  // last one, 1919 x 7 = 13433, is 121 after the cut to a byte.
  record.sample_count = 3000;
  record.samples = MakeRefArray<uint8_t>(3000);
  for (int i = 0; i < 3000; ++i) record.samples[i] = static_cast<uint8_t>(i * 7);
  {
    MutexGuard guard(EventGenerator::Instance().TheMutex());
    Live().OnPingRecord(record);
  }
  page->OnDeviceDatabaseNotice(LiveData::kPingDrawnEvent);
  EXPECT_EQ(page->Samples()[0], 0);
  EXPECT_EQ(page->Samples()[1919], static_cast<uint8_t>(1919 * 7));
}

TEST_F(SonarTestPageTest, TheTraceAndTheAverageItFeeds) {
  // Larger samples reach higher, which means a smaller y: from 477 for 0 up to 24, where the trace
  // stops from 128 on.
  const std::pair<uint8_t, int32_t> tops[] = {{0, 477}, {1, 474}, {100, 122}, {127, 26}, {128, 24}, {255, 24}};
  for (const auto& [s, top] : tops) EXPECT_EQ(SonarTestPage::TraceTop(s), top) << int{s};

  RefPtr<SonarTestPage> page = OpenInSequence();
  // Column i shows sample i x 1920 / 476: columns 48, 49, 50 and 55.
  page->Samples()[48 * 1920 / 476] = 200;
  // Integer division gives the sample index: 49 x 1920 / 476 is 197. This column's 7 is the value
  // the mean must equal; a plain mean of it with the 100 in column 55 would be 53.
  page->Samples()[49 * 1920 / 476] = 7;
  page->Samples()[50 * 1920 / 476] = 5;
  page->Samples()[55 * 1920 / 476] = 100;
  page->HandleEvent(kEventDrawActive, 0, 0);
  EXPECT_EQ(page->Average().Mean(), 7) << "column 48 and samples below 6 stay out";
  graphics_test::ExpectFrame(Frame(), "sonar_test_trace", 0x35cf26939a2c786eull);
  // Column 55 is drawn at x = 57, two pixels to the right. Its sample of 100 has its top at y 122,
  // so 122 and 300 share the trace's colour and 121 does not.
  const uint8_t trace = Pixel(57, 300);
  EXPECT_EQ(Pixel(57, 122), trace);
  EXPECT_NE(Pixel(57, 121), trace);
}

TEST_F(SonarTestPageTest, ThePageHoldsAChartImageOfTheDisplayedChannelUnderItsOwnKey) {
  EXPECT_EQ(state().ChartHolderCount(), 2) << "the hub's two";
  RefPtr<SonarTestPage> page = OpenOnScreen(2);
  ASSERT_TRUE(page->Chart());
  const Sonar::ChartHolder& holder = *page->Chart();
  EXPECT_EQ(holder.width, 476);
  EXPECT_EQ(holder.height, 455);
  EXPECT_TRUE(holder.IsFull());
  // The page was opened through the sequencer with key {0, 1}, yet its image carries the key 1,
  // 1015 that tuning mode also uses.
  EXPECT_EQ(holder.key[0], 1u);
  EXPECT_EQ(holder.key[1], 1015u);
  EXPECT_EQ(holder.channel, 1);
  EXPECT_EQ(state().ChartHolderCount(), 3);
  // Copied as a number because holder refers to the live image, whose x moves on with the next
  // painted column.
  const int16_t x = holder.x;
  state().PaintChartColumn(1);
  EXPECT_EQ(page->Chart()->x, x + 1) << "painted with the channel's pings";
  state().PaintChartColumn(0);
  EXPECT_EQ(page->Chart()->x, x + 1);
  while (page->Screen() != 6) Tap(*page, &Window::OnKeyDown);
  // Chart() is asked again, since the image that holder refers to was given up when the page
  // changed channel.
  EXPECT_EQ(page->Chart()->channel, 0);
  EXPECT_EQ(state().ChartHolderCount(), 3) << "the other channel's image let go";
  page->Close();
  EXPECT_EQ(state().ChartHolderCount(), 2);
}

TEST_F(SonarTestPageTest, EveryScreenLeavesTheHubsChartsAsTheyWere) {
  // Copies the size and channel of the hub's two images into plain numbers, so the state before
  // the page can be compared with the state after it.
  const auto charts = [&] {
    std::vector<std::vector<int>> out;
    for (int i = 0; i < 2; ++i) {
      const Sonar::ChartHolder* holder = Live().ChartBitmap(i).get();
      out.push_back({holder->width, holder->height, holder->channel});
    }
    return out;
  };
  for (uint32_t type : {0u, 1u, 2u}) {
    for (uint32_t mode : {0u, 1u, 2u, 3u}) {
      SCOPED_TRACE(::testing::Message() << "type " << type << " mode " << mode);
      sonar().SetTransducerType(SonarFrequencyMode{type, 0});
      sonar().SetFrequencyMode(SonarFrequencyMode{mode, 0});
      const std::vector<std::vector<int>> before = charts();
      RefPtr<SonarTestPage> page = OpenInSequence();
      // Fourteen presses lead through the whole sequence and back to the first screen, so each
      // screen has had its chance to disturb the hub's images before the page exits and closes.
      for (int i = 0; i < 14; ++i) Tap(*page, &Window::OnKeyDown);
      Tap(*page, &Window::OnKeyExit);
      page->Close();
      EXPECT_EQ(charts(), before);
      EXPECT_EQ(state().ChartHolderCount(), 2);
    }
  }
}

// Whole frames: a sensitivity screen after 300 simulated pings, a digital
// screen with its measured values, and Sonar Debug over it.
TEST_F(OneFrequencyDigitalTest, GoldenFrames) {
  StartTask();
  sonar().SetSimulatorSettings(1, -1, 1);
  RefPtr<SonarTestPage> page = OpenOnScreen(2);
  // Pings may already have been drawn, so the 300 are counted from here, on channel 1, which this
  // screen shows. The loop's limit of 2000 rounds keeps the test from hanging when no pings come,
  // and the ASSERT then reports it.
  const uint32_t drawn = state().Counters(1).pings_drawn;
  for (int i = 0; i < 2000 && state().Counters(1).pings_drawn < drawn + 300; ++i) {
    clock_.Advance(50);
    TickAndPump();
  }
  ASSERT_GE(state().Counters(1).pings_drawn, drawn + 300);
  page->HandleEvent(kEventDrawActive, 0, 0);
  graphics_test::ExpectFrame(Frame(), "sonar_test_sensitivity", 0x1d28f27febbab5abull);

  while (page->Screen() != 10) Tap(*page, &Window::OnKeyDown);
  {
    MutexGuard guard(EventGenerator::Instance().TheMutex());
    Live().DepthSources().StoreDeviceValue(kSonarSourceDevice, DataValue(LiveData::kDepthItem, 1, 50.0));
    // 52 knots are about 59.8 statute miles per hour, and 21.5 degrees Celsius are 70.7
    // Fahrenheit.
    Live().DepthSources().StoreDeviceValue(kSonarSourceDevice, DataValue(LiveData::kWaterSpeedItem, 1, 52.0));
    Live().TemperatureSources().StoreDeviceValue(kSonarSourceDevice, DataValue(LiveData::kWaterTempItem, 1, 21.5));
  }
  page->OnDeviceDatabaseNotice(LiveData::kDepthReportEvent);
  page->HandleEvent(kEventDrawActive, 0, 0);
  graphics_test::ExpectFrame(Frame(), "sonar_test_digital", 0x907ed788f0f4707bull);

  // The test page is still open and its last frame is on the surface, so this golden frame holds
  // Sonar Debug together with what it leaves uncovered.
  RefPtr<SonarDebugPage> debug = OpenDebug();
  debug->HandleEvent(kEventDrawActive, 0, 0);
  graphics_test::ExpectFrame(Frame(), "sonar_debug", 0xa7c0402a6e133b2bull);
}

}  // namespace
}  // namespace sonar_test
