// The quick adjustment popups (Sensitivity, Grayline, Chart Speed, Ping
// Speed, Depth Range) on a fresh sonar: their place, the frequency question
// of the split-frequency chart, what each key press writes, and what a
// close marks changed; the place and the title of every sonar menu page.

#include "sonar/quick_adjust_popups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "foundation/text_helpers.h"
#include "graphics/canvas_fixture.h"
#include "graphics/sheet_fixture.h"
#include "graphics/text_draw.h"
#include "graphics/text_api.h"
#include "services/event_generator.h"
#include "services/live_data.h"
#include "sonar/adjust_zone_alarm_page.h"
#include "sonar/chart_data_shown_page.h"
#include "sonar/depth_range_page.h"
#include "sonar/sonar_alarms_page.h"
#include "sonar/sonar_chart_limits_page.h"
#include "sonar/sonar_debug_page.h"
#include "sonar/sonar_features_page.h"
#include "sonar/sonar_menu_fixture.h"
#include "sonar/sonar_simulator_page.h"
#include "sonar/sonar_test_page.h"
#include "sonar/transducer_type_page.h"
#include "sonar/units_of_measure_page.h"
#include "sonar/water_calibration_pages.h"
#include "ui/message_box.h"
#include "ui/sonar_layout.h"
#include "widgets/knob_slider.h"
#include "widgets/list_box.h"

namespace sonar_test {
namespace {

constexpr uint32_t kRussian = 7;
// The preset that SetUp makes active. The tests read and write their settings under it, and it is
// the second half of most marked pairs.
constexpr uint16_t kPreset = 3;

using Marked = std::vector<std::pair<uint32_t, uint32_t>>;

// Opens the popups on preset 3 and gives the tests short ways to choose the shown frequency and to
// read either grayline record.
class QuickAdjustTest : public SonarMenuFixture {
 protected:
  // Byte 1 of the features selects the frequency: 1 for 50 kHz, 0 for 200 kHz. The record is read
  // first so that its other bytes stay as they were.
  void SetShownFrequency(uint8_t byte1) {
    SonarFeatures features;
    sonar().GetFeatures(kPreset, &features);
    features.bytes[1] = byte1;
    sonar().SetFeatures(kPreset, features);
  }
  SonarGrayline Grayline(uint8_t fifty) {
    SonarGrayline grayline;
    if (fifty) {
      sonar().GetGrayline50(kPreset, &grayline);
    } else {
      sonar().GetGrayline200(kPreset, &grayline);
    }
    return grayline;
  }
  void SetUp() override {
    sonar().SetActivePreset(kPreset);
    // Drops what has been marked so far, so that a test compares its own marks alone.
    TakeMarked();
  }
};

TEST_F(QuickAdjustTest, EveryPageStandsWhereTheGeometryTablePutsIt) {
  struct Case {
    uint32_t id;
    int x, y, w, h;
  } const cases[] = {
      {1003, 0, 152, 73, 176},  {1004, 0, 152, 73, 176},  {1006, 0, 152, 73, 176},   {1018, 0, 152, 73, 176},
      {1005, 0, 165, 118, 315}, {1017, 0, 124, 385, 201}, {1001, 0, 38, 480, 404},  {1002, 56, 40, 368, 400},
      {1000, 42, 123, 395, 234}, {1012, 73, 203, 333, 73}, {1015, 0, 0, 480, 480},
  };
  for (const Case& c : cases) {
    const uint32_t key[2] = {1, c.id};
    const PageArguments a{key, 0, 0, &kNoMailbox, &mutex_, port_, &SonarLayout::Active(), 0, nullptr};
    RefPtr<SonarMenuPage> page = MakeRef<SonarMenuPage>(a, nullptr, 0);
    EXPECT_EQ((std::vector<int>{page->x, page->y, page->w, page->h}), (std::vector<int>{c.x, c.y, c.w, c.h}))
        << c.id;
    // Right and bottom are inclusive, hence the - 1: page 1003 at x 0, y 152 and 73 x 176 ends at
    // 72 and 327.
    EXPECT_EQ(page->right, c.x + c.w - 1) << c.id;
    EXPECT_EQ(page->bottom, c.y + c.h - 1) << c.id;
  }
  // These ids have no entry in the table, so a caller of the lookup must be ready for null.
  EXPECT_EQ(FindSonarPageGeometry(1011), nullptr);
  EXPECT_EQ(FindSonarPageGeometry(1013), nullptr);
  EXPECT_EQ(FindSonarPageGeometry(1019), nullptr);
}

TEST_F(QuickAdjustTest, ChartSpeedWritesEveryPressAndShowsItsShareOfEight) {
  SonarChartSettings chart = StoredChart(kPreset);
  chart.speed = 3;
  StoreChart(chart, kPreset);
  auto* page = OpenAs<ChartSpeedPage>(&MakeChartSpeedPage, 1006);
  EXPECT_EQ(page->Slider()->GetValue(), 3);
  // The percentage is cut, not rounded: 3 / 8 is 37.5 % and shows as 37.
  EXPECT_EQ(Markup(page->ValueText()), "37%");
  EXPECT_TRUE(page->Slider()->editing) << "the arrows move the slider at once";
  Press(kEventUpPress);
  EXPECT_EQ(StoredChart(kPreset).speed, 4);
  EXPECT_EQ(Markup(page->ValueText()), "50%");
  Press(kEventDownPress);
  Press(kEventDownPress);
  EXPECT_EQ(StoredChart(kPreset).speed, 2);
  EXPECT_EQ(Markup(page->ValueText()), "25%");
  // The press has to reach both places, the stored preset and the running sonar's chart state,
  // without waiting for the popup to close.
  EXPECT_EQ(state().Chart().speed, 2) << "applied to the sonar";
}

TEST_F(QuickAdjustTest, PingSpeedStepsByAQuarterAndAsksForARedraw) {
  auto* page = OpenAs<PingSpeedPage>(&MakePingSpeedPage, 1018);
  // The stored speed runs from -1 to 1 and the slider from 0 to 100, so a value v stands at (v +
  // 1) x 50. The fresh 50 is therefore a speed of 0, one quarter step down is 25 or -0.5, and 1.0
  // is 100.
  EXPECT_EQ(page->Slider()->GetValue(), 50);
  EXPECT_EQ(Markup(page->ValueText()), "50%");
  // Discards the requests made while opening, so that the redraw counted below comes from the
  // press.
  TakeAsked();
  Press(kEventDownPress);
  EXPECT_EQ(page->Slider()->GetValue(), 25);
  EXPECT_FLOAT_EQ(StoredChart(kPreset).pingSpeed, -0.5f);
  EXPECT_EQ(Markup(page->ValueText()), "25%");
  EXPECT_GE(TakeAsked().redraws, 1);
  SonarChartSettings chart = StoredChart(kPreset);
  chart.pingSpeed = 1.0f;
  StoreChart(chart, kPreset);
  // Opened again so that the slider starts from the speed just stored.
  page = OpenAs<PingSpeedPage>(&MakePingSpeedPage, 1018);
  EXPECT_EQ(page->Slider()->GetValue(), 100);
  EXPECT_EQ(Markup(page->ValueText()), "100%");
}

TEST_F(QuickAdjustTest, GraylineEditsTheRecordOfTheShownFrequencyAtLevelZero) {
  // No sonar window in the stored layout: the view kind is 4, read as the chart.
  for (uint8_t fifty : {0, 1}) {
    SCOPED_TRACE(fifty ? "50 kHz" : "200 kHz");
    SetShownFrequency(fifty);
    SonarGrayline grayline = Grayline(fifty);
    // Two levels get different values, so that an edit of the wrong level would show. The text is
    // the value's share of 50: 20 reads 40 % and 21 reads 42 %.
    grayline.values[0] = 20;
    grayline.values[1] = 7;
    fifty ? sonar().SetGrayline50(kPreset, grayline) : sonar().SetGrayline200(kPreset, grayline);
    // A copy of the other frequency's record, taken before the popup opens, to prove that the
    // press leaves it alone.
    const SonarGrayline other = Grayline(!fifty);
    auto* page = OpenAs<GraylinePage>(&MakeGraylinePage, 1004);
    EXPECT_EQ(Markup(page->ValueText()), "40%");
    Press(kEventUpPress);
    EXPECT_EQ(Grayline(fifty).values[0], 21);
    EXPECT_EQ(Grayline(fifty).values[1], 7);
    EXPECT_EQ(Grayline(!fifty), other);
    EXPECT_EQ(Markup(page->ValueText()), "42%");
    page->Dismiss();
    // The mark names the record edited: item 95 holds the 50 kHz grayline and item 94 the 200 kHz
    // one.
    EXPECT_EQ(TakeMarked(), (Marked{{fifty ? 95u : 94u, kPreset}}));
  }
}

TEST_F(QuickAdjustTest, SensitivityFollowsEventSevenAndBeepsOncePerRefusedPress) {
  auto* page = OpenAs<SensitivityPage>(&MakeSensitivityPage, 1003);
  EXPECT_EQ(page->LevelIndex(), 0u) << "no sonar window: level 0";
  SonarLevels levels;
  // The two codes carry different levels, so that 55 on the slider proves which was taken: code 0,
  // the 200 kHz side.
  levels.byCode[0][0] = 55;
  levels.byCode[1][0] = 12;
  EventGenerator::Instance().Live().OnPingEvent(levels);
  EXPECT_EQ(page->Slider()->GetValue(), 55);
  EXPECT_EQ(Markup(page->ValueText()), "55%");

  // The sonar's own level is at its top while the live copy still shows 98.
  for (int channel = 0; channel < 2; ++channel) state().Levels()[channel][0] = 100;
  levels.byCode[0][0] = 98;
  EventGenerator::Instance().Live().OnPingEvent(levels);
  TakeAsked();
  Press(kEventUpPress);
  EXPECT_EQ(TakeAsked().beeps, 1) << "99 is a step past the sonar's 100";
  // Press and release are sent apart here, to see that the beep belongs to the press. Without the
  // distinction a single refused press would beep twice.
  page->HandleEvent(kEventUpPress, 0, 0);
  EXPECT_EQ(TakeAsked().beeps, 1);
  page->HandleEvent(kEventUpPress + 1, 0, 0);
  EXPECT_EQ(TakeAsked().beeps, 0) << "none for the release";
  EXPECT_EQ(state().Levels()[0][0], 100);
}

TEST_F(QuickAdjustTest, SensitivityWritesTheStepToTheChosenChannel) {
  SetShownFrequency(1);
  SonarLevels levels;
  levels.byCode[1][0] = 40;
  // Delivered before the page opens, so the slider has to start from a level that is already in
  // the live data.
  EventGenerator::Instance().Live().OnPingEvent(levels);
  auto* page = OpenAs<SensitivityPage>(&MakeSensitivityPage, 1003);
  ASSERT_EQ(page->Slider()->GetValue(), 40);
  // Live levels are indexed by frequency code but the sonar's own by channel, so
  // SonarChannelOfCode has to translate between them.
  const int16_t fifty = state().Levels()[SonarChannelOfCode(1)][0];
  const int16_t two_hundred = state().Levels()[SonarChannelOfCode(0)][0];
  Press(kEventDownPress);
  Press(kEventDownPress);
  Press(kEventDownPress);
  // The write is relative: the channel drops by three from whatever it held, while the slider goes
  // from 40 to 37. The other channel must keep its level.
  EXPECT_EQ(state().Levels()[SonarChannelOfCode(1)][0], fifty - 3);
  EXPECT_EQ(state().Levels()[SonarChannelOfCode(0)][0], two_hundred);
  EXPECT_EQ(Markup(page->ValueText()), "37%");
}

TEST_F(QuickAdjustTest, TheSplitChartAsksWhichFrequencyAndDrawsNothingUntilAnswered) {
  struct Case {
    PageMaker make;
    uint32_t id;
    const char* question;
  } const cases[] = {{&MakeGraylinePage, 1004, "Adjust grayline for which frequency?"},
                     {&MakeSensitivityPage, 1003, "Adjust sensitivity for which frequency?"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.question);
    // Layout page (2, 0) is the counterexample, which must open the popup without a box; (2, 2) is
    // the split chart.
    ShowLayoutPage(2, 0);
    Open(c.make, c.id);
    EXPECT_EQ(TakeAsked().pushed, 0) << "only the split chart asks";
    ShowLayoutPage(2, 2);
    for (uint8_t fifty : {0, 1}) {
      SetShownFrequency(fifty);
      // page_ keeps the reference, so the popup stays alive while its box is open and page points
      // into it.
      page_ = Open(c.make, c.id);
      auto* page = static_cast<SonarMenuPage*>(page_.get());
      MessageBox* box = LastBox();
      ASSERT_NE(box, nullptr);
      EXPECT_TRUE(page->Waiting());
      EXPECT_EQ(Markup(box->title), "Question");
      std::string text = Markup(box->Text());
      std::replace(text.begin(), text.end(), '\n', ' ');  // as the box wrapped it
      EXPECT_EQ(text, c.question);
      // The box starts on the frequency currently shown: button 1 for 50 kHz, button 2 for 200
      // kHz.
      EXPECT_EQ(box->ButtonNumber(box->focus), fifty ? 1 : 2);
      // Comparing hashes around a draw event detects a change anywhere on the screen, not just
      // inside the popup's own rectangle.
      const uint64_t before = graphics_test::FrameHash(Frame());
      page->HandleEvent(kEventDrawActive, 0, 0);
      EXPECT_EQ(graphics_test::FrameHash(Frame()), before) << "nothing drawn while the question waits";
    }
  }
}

TEST_F(QuickAdjustTest, TheAnswerPicksTheGraylineRecordAndNoAnswerClosesUnchanged) {
  ShowLayoutPage(2, 2);
  struct Case {
    uint16_t answer;
    uint32_t item_changed;  // 0: none
  } const cases[] = {{0, 0}, {1, 95}, {2, 94}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    // Taken afresh for each answer, because the press of an earlier case has already changed one
    // of the records.
    const Bytes fifty = Stored(95, kPreset);
    const Bytes two_hundred = Stored(94, kPreset);
    auto* page = OpenAs<GraylinePage>(&MakeGraylinePage, 1004);
    LastBox();
    // The answer goes straight to the page, with the button's number as its value; 0 stands for no
    // answer.
    page->DeliverDialogResult(c.answer);
    if (c.answer == 0) {
      EXPECT_EQ(TakeAsked().closes, 1);
      continue;
    }
    EXPECT_FALSE(page->Waiting());
    EXPECT_EQ(page->Frequency(), c.answer == 1 ? kFrequency50 : kFrequency200);
    Press(kEventUpPress);
    // Compares two truth values, so it fails both when the chosen record stays the same and when
    // the other one changes.
    EXPECT_EQ(Stored(95, kPreset) != fifty, c.item_changed == 95);
    EXPECT_EQ(Stored(94, kPreset) != two_hundred, c.item_changed == 94);
  }
}

TEST_F(QuickAdjustTest, ClosingMarksTheEditedItemsEvenWhenNothingChanged) {
  struct Case {
    PageMaker make;
    uint32_t id;
    // Pairs of item and preset in the order they are marked; the vectors are compared whole, so a
    // reordered close fails too. Chart speed, ping speed and depth range share item 7, while
    // sensitivity's item 77 is marked under preset 0.
    Marked marked;
  } const cases[] = {
      {&MakeSensitivityPage, 1003, {{77, 0}}},
      {&MakeGraylinePage, 1004, {{94, kPreset}}},
      {&MakeChartSpeedPage, 1006, {{7, kPreset}}},
      {&MakePingSpeedPage, 1018, {{7, kPreset}}},
      {&MakeDepthRangePage, 1005, {{7, kPreset}}},
      {&MakeSonarFeaturesPage,
       1001,
       {{5, kPreset}, {7, kPreset}, {95, kPreset}, {94, kPreset}, {6, kPreset}, {71, kPreset}, {12, kPreset}}},
      {&MakeChartDataShownPage, 1002, {}},
  };
  for (const Case& c : cases) {
    page_ = Open(c.make, c.id);
    // Clears the marks and requests of opening, leaving those of the close.
    TakeMarked();
    TakeAsked();
    page_->Dismiss();
    // The second call must add nothing: a page that is already dismissed neither marks its items
    // again nor asks for another close.
    page_->Dismiss();
    EXPECT_EQ(TakeMarked(), c.marked) << c.id;
    EXPECT_EQ(TakeAsked().closes, 1) << c.id;
  }
}

// ---- Depth Range ----

class DepthRangeTest : public QuickAdjustTest {
 protected:
  DepthRangePage* OpenRange() { return OpenAs<DepthRangePage>(&MakeDepthRangePage, 1005); }
  // Stores a range the way the page does, with the lower limit expanded beyond the nominal depth:
  // 100 ft is kept as about 107.38.
  void SetRangeFeet(float feet) {
    SonarChartSettings chart = StoredChart(kPreset);
    chart.upper = 0.0f;
    chart.lower = static_cast<float>(ExpandChartRange(0.0f, feet));
    StoreChart(chart, kPreset);
  }
  static std::vector<int> Ranges(const DepthRangePage& page) {
    std::vector<int> ranges;
    for (int i = 0; i < page.RowCount(); ++i) ranges.push_back(page.RowAt(i).range);
    return ranges;
  }
  // Answers -1 for a range that is not listed. Choose passes the result straight to Select, so its
  // callers must name a range the list has.
  static int RowOf(const DepthRangePage& page, int range) {
    for (int i = 0; i < page.RowCount(); ++i) {
      if (page.RowAt(i).range == range) return i;
    }
    return -1;
  }
  void Choose(DepthRangePage* page, int range) {
    page->List()->Select(RowOf(*page, range), 0);
    // Reports the selection to the page as the list's action, which is what makes the page act on
    // the new row.
    page->OnControlAction(DepthRangePage::kList);
  }
};

TEST_F(DepthRangeTest, TheListEndsAtTheModelsDeepestRangeInTheDepthUnit) {
  struct Case {
    const char* model;
    int32_t unit;
    float range_feet;
    int rows, first, last, selected;
  } const cases[] = {
      {"SF400", 2, 100.0f, 13, 2, 300, 30},   // 100 ft shows as 30 m
      {"SF420", 0, 100.0f, 16, 5, 4000, 100},
      {"SF420", 1, 120.0f, 17, 1, 1000, 20},
      {"SF400", 1, 120.0f, 13, 1, 150, 20},
      {"SF420", 0, 8000.0f, 16, 5, 4000, 4000},  // beyond the list: its largest
      {"SF420", 7, 60.0f, 16, 5, 4000, 60},     // a stored unit outside 0..2 is feet
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.model) + " unit " + std::to_string(c.unit));
    UseModel(c.model);
    UseDepthUnit(c.unit);
    SetRangeFeet(c.range_feet);
    DepthRangePage* page = OpenRange();
    ASSERT_EQ(page->RowCount(), c.rows);
    EXPECT_EQ(page->List()->GetCount(), c.rows);
    EXPECT_EQ(page->RowAt(0).range, c.first);
    EXPECT_EQ(page->RowAt(c.rows - 1).range, c.last);
    EXPECT_EQ(page->RowAt(page->List()->selected).range, c.selected);
  }
}

TEST_F(DepthRangeTest, ARangeInForceOutsideTheTableGetsARowOfItsOwn) {
  // The page divides the stored lower limit by the expansion factor, and 25 / 1.0738255 is about
  // 23.3. SetRangeFeet therefore expands the 25 first.
  SetRangeFeet(25.0f);  // a lower of 25.0 itself would show as 23
  DepthRangePage* page = OpenRange();
  const std::vector<int> ranges = Ranges(*page);
  ASSERT_GE(ranges.size(), 5u);
  // The extra row is put in by size, between 20 and 30, so the rows after it move down by one.
  // This is why other tests look rows up by range and not by index.
  EXPECT_EQ((std::vector<int>(ranges.begin(), ranges.begin() + 5)), (std::vector<int>{5, 10, 20, 25, 30}));
  EXPECT_EQ(page->List()->selected, 3);
  EXPECT_TRUE(page->RowAt(3).applicable);
}

TEST_F(DepthRangeTest, ChoosingARowWritesItFromTheSurfaceAndRaisesEventEight) {
  DepthRangePage* page = OpenRange();
  TakeEvents();
  Choose(page, 40);
  Choose(page, 100);
  EXPECT_FLOAT_EQ(StoredChart(kPreset).upper, 0.0f);
  // 100 ft times the expansion factor 1.0738255. Two choices raise event 8 twice, once for each
  // write.
  EXPECT_FLOAT_EQ(StoredChart(kPreset).lower, 107.38255f);
  EXPECT_EQ(TakeEvents(), (std::vector<uint32_t>{8, 8}));

  UseDepthUnit(2);
  page = OpenRange();
  Choose(page, 30);
  // Limits are stored in feet whatever the unit: 30 m is 98.43 ft, and expanded about 105.69.
  EXPECT_FLOAT_EQ(StoredChart(kPreset).lower, static_cast<float>(30 * 1.0738255 / 0.3048));

  // Out of edit mode (ENT ended it) the list writes nothing.
  page->edit_mode = 0;
  Choose(page, 60);
  EXPECT_FLOAT_EQ(StoredChart(kPreset).lower, static_cast<float>(30 * 1.0738255 / 0.3048));
}

TEST_F(DepthRangeTest, WithAutoRangeOnlyRangesThatKeepTheBottomInTheirBandApply) {
  LiveData& live = EventGenerator::Instance().Live();
  live.SubscribeSonar(MailboxAddress{3, 1});
  {
    // The device value is stored under EventGenerator's mutex, and the inner block releases it
    // before the page is opened.
    MutexGuard guard(EventGenerator::Instance().TheMutex());
    live.DepthSources().StoreDeviceValue(kSonarSourceDevice, DataValue(LiveData::kDepthItem, 1, 50.0));
  }
  ASSERT_EQ(StoredChart(kPreset).autoRange, 1);
  DepthRangePage* page = OpenRange();
  // With the bottom at 50 ft, 60 and 100 put it at 83 % and 50 % of the range, which is accepted.
  // A range of 40 would end above the bottom, and 150 would put it at 33 %, too high on the chart.
  for (int range : {60, 100}) EXPECT_TRUE(page->RowAt(RowOf(*page, range)).applicable) << range;
  for (int range : {40, 150}) EXPECT_FALSE(page->RowAt(RowOf(*page, range)).applicable) << range;
  const SonarChartSettings before = StoredChart(kPreset);
  TakeEvents();
  Choose(page, 40);
  Choose(page, 150);
  // A refused row leaves the whole chart record as it was and raises no event; the 60 below shows
  // that the list still accepts a valid choice afterwards.
  EXPECT_EQ(StoredChart(kPreset), before);
  EXPECT_TRUE(TakeEvents().empty());
  Choose(page, 60);
  EXPECT_FLOAT_EQ(StoredChart(kPreset).lower, static_cast<float>(ExpandChartRange(0.0f, 60.0f)));
}

// A title longer than its bar is cut off: a popup's vertical title, drawn
// upwards from the row above bottom - 7, at the bar's top (y + 4); a page's
// title, drawn from x + 6, at the bar's right end (right - 4). Every title of
// the sonar pages fits its bar in each language, in the window's title font
// (Keel Offset and Calibrate Speed have none).
TEST_F(QuickAdjustTest, EveryTitleFitsItsBarInEachLanguage) {
  struct Case {
    PageMaker make;
    uint32_t id;
    bool vertical;
  } const cases[] = {
      {&MakeSensitivityPage, 1003, true},       {&MakeGraylinePage, 1004, true},
      {&MakeChartSpeedPage, 1006, true},        {&MakePingSpeedPage, 1018, true},
      {&MakeDepthRangePage, 1005, true},        {&MakeUnitsOfMeasurePage, 1000, false},
      {&MakeSonarFeaturesPage, 1001, false},    {&MakeChartDataShownPage, 1002, false},
      {&MakeSonarChartLimitsPage, 1007, false}, {&MakeSonarAlarmsPage, 1010, false},
      {&MakeAdjustZoneAlarmPage, 1012, false},  {&MakeSonarDebugPage, 1014, false},
      {&MakeSonarTestPage, 1015, false},        {&MakeTransducerTypePage, 1016, false},
      {&MakeSonarSimulatorPage, 1017, false},
  };
  for (const Case& c : cases) {
    for (uint32_t language = 0; language < LocalizedText::kLanguages; ++language) {
      RefPtr<Window> page = Open(c.make, c.id, language);
      SCOPED_TRACE(std::to_string(c.id) + " language " + std::to_string(language) + ": " + Markup(page->title));
      // An empty title would fit in any bar, so it has to be ruled out before measuring.
      ASSERT_FALSE(page->title.IsEmpty());
      EXPECT_EQ(page->vertical_title != 0, c.vertical);
      const int32_t font = static_cast<int32_t>(page->title_font);
      TextSize size;
      MeasureText(&font, page->title, &size);
      // The vertical title starts on row bottom - 8, so the inclusive count needs no + 1: for page
      // 1003 it is 320 - 156 = 164. The horizontal one counts both ends: page 1001 has 475 - 6 + 1
      // = 470.
      const int room = c.vertical ? (page->bottom - 7) - (page->y + 4) : (page->right - 4) - (page->x + 6) + 1;
      EXPECT_LE(size.width, room);
      page->Close();
    }
  }
}

// A vertical title is centred across its 19-pixel bar: every pixel of its
// glyphs, descenders ("p", "g", Russian "р", "у", "д") and accents included,
// lies in the bar. The bar holds as many title pixels as the same title draws
// upright on a canvas that cuts nothing.
TEST_F(QuickAdjustTest, VerticalTitlesLieWholeInTheirBars) {
  struct Case {
    PageMaker make;
    uint32_t id;
  } const cases[] = {
      {&MakeSensitivityPage, 1003}, {&MakeGraylinePage, 1004}, {&MakeChartSpeedPage, 1006},
      {&MakePingSpeedPage, 1018},   {&MakeDepthRangePage, 1005},
  };
  for (const Case& c : cases) {
    for (uint32_t language : {0u, kRussian}) {
      // Starts from a cleared screen, so that pixels of the previous title cannot be counted.
      ClearFrame();
      RefPtr<Window> page = Open(c.make, c.id, language);
      page->HandleEvent(kEventDrawActive, 0, 0);
      SCOPED_TRACE(std::to_string(c.id) + " language " + std::to_string(language) + ": " + Markup(page->title));
      const Bitmap4& frame = Frame();
      // The bar's rows below the title's start hold only its fill.
      const uint8_t fill = frame.PixelAt(page->x + 4, page->bottom - 4);
      int in_bar = 0;
      for (int y = page->y + 4; y <= page->bottom - 4; ++y) {
        // Columns x + 4 to x + 22 are the 19 pixels of the bar. A pixel that differs from the fill
        // counts as part of the title.
        for (int x = page->x + 4; x <= page->x + 22; ++x) in_bar += frame.PixelAt(x, y) != fill;
      }
      graphics_test::Canvas upright(240, 40);
      SetFont(upright.context(), page->title_font);
      // Text is drawn in grey 15, and the count below looks for exactly that value.
      upright.SetGrey(kSlotText, 15);
      DrawText(upright.context(), 4, 4, page->title, 0, 0);
      int whole = 0;
      const Bitmap4& canvas = upright.context().target();
      for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) whole += canvas.PixelAt(x, y) == 15;
      }
      // Guards the comparison after it: two blank drawings would also agree.
      EXPECT_GT(whole, 100);
      EXPECT_EQ(in_bar, whole);
      page->Close();
    }
  }
}

// ---- golden frames ----

// Each popup over "Full Sonar Chart" after 300 simulated pings from the
// generator's start state, as MENU on the chart opens it.
TEST_F(QuickAdjustTest, GoldenFrames) {
  // Run once, before the loop, so the ten frames share the same sonar history.
  RunPings(300);
  struct Case {
    PageMaker make;
    uint32_t id;
    const char* name;
    uint64_t english, russian;
  } const cases[] = {
      {&MakeSensitivityPage, 1003, "popup_sensitivity", 0xa4715d8411177820ull,
       0xdb0418d1cee2d88full},
      {&MakeGraylinePage, 1004, "popup_grayline", 0xbe292de9283a799full,
       0x6a2a757ab8125176ull},
      {&MakeChartSpeedPage, 1006, "popup_chart_speed", 0xb7b4a3f36fac1a7full,
       0x9aea2f4126461d45ull},
      {&MakePingSpeedPage, 1018, "popup_ping_speed", 0x70a6922ee4efaecfull,
       0x4aeadde993d02226ull},
      {&MakeDepthRangePage, 1005, "popup_depth_range", 0xec75c1d3b3134a8dull,
       0x9229e8e78c824593ull},
  };
  for (const Case& c : cases) {
    for (uint32_t language : {0u, kRussian}) {
      // Redraws the chart in the language of the case, which also covers the popup of the previous
      // round.
      DrawFullChart(language);
      RefPtr<Window> page = Open(c.make, c.id, language);
      page->HandleEvent(kEventDrawActive, 0, 0);
      const std::string name = std::string(c.name) + (language ? "_russian" : "");
      // The hash covers the whole screen, so a change to the chart or a font alters these values
      // as much as a change to the popup. Each language has its own hash and frame name.
      graphics_test::ExpectFrame(Frame(), name.c_str(), language ? c.russian : c.english);
      page->Close();
    }
  }
}

}  // namespace
}  // namespace sonar_test
