// "Gauge Setup" over a test opener: the page's slots called directly, the
// opener's apply recorded, the values from a source table, the frames drawn
// on the window tests' screen.

#include "pages/gauge_setup_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/settings_stream.h"
#include "foundation/text_helpers.h"
#include "graphics/sheet_fixture.h"
#include "graphics/text_api.h"
#include "kernel/mutex.h"
#include "nmea/data/overlay_drawing.h"
#include "nmea/internal_sensors.h"
#include "nmea/source_table_fixture.h"
#include "services/event_generator.h"
#include "ui/message_box.h"
#include "ui/window_fixture.h"
#include "widgets/check_box.h"
#include "widgets/drop_down.h"
#include "widgets/gauge_element.h"
#include "widgets/number_edit.h"
#include "widgets/progress_bar.h"
#include "widgets/text_field.h"
#include "widgets/value_box.h"

namespace {

using P = GaugeSetupPage;
using Bytes = std::vector<uint8_t>;

// The source table's values and the boxes' keys both use this device, which is how the preview
// finds a value set by a test.
constexpr DeviceKey kDevice{0x00112233, 0x44};
constexpr uint32_t kDepthItem = 10;
constexpr uint32_t kVoltageItem = 9;
constexpr uint32_t kDistanceItem = 12;
// Where the box stands in the opener's overlay, away from the preview frame.
constexpr int16_t kOwnX = 300;
// Neither coordinate may coincide with the preview frame's, or a box applied at the wrong place
// would go unnoticed.
constexpr int16_t kOwnY = 41;

// A whole style is compared through the bytes it is stored as, so a difference in any stored field
// shows without naming each one here. The result is also a copy that later edits of the page leave
// alone.
Bytes Written(const GaugeStyle& style) {
  SettingsStream stream;
  WriteGaugeStyle(stream, style);
  return Bytes(stream.Bytes(), stream.Bytes() + stream.ByteCount());
}

// What the opener's apply received.
struct Applied {
  // Kept for comparing its address with the opener's.
  Window* parent;
  int16_t x, y;
  uint8_t right_anchored;
  Bytes style;
};
// RecordApply is a free function without a fixture to write to, so the list is static. It outlives
// a test, and the fixture's constructor has to empty it.
std::vector<Applied>& AppliedBoxes() {
  static std::vector<Applied> applied;
  return applied;
}
// The box is a reference to the caller's, so its values are copied out during the call.
void RecordApply(Window& parent, OverlayBox& box) {
  AppliedBoxes().push_back(Applied{&parent, box.x, box.y, box.right_anchored, Written(box.style)});
}

OverlayBox BoxOf(uint32_t item, uint32_t display_kind) {
  OverlayBox box(DataSourceKey{kDevice, item, 0}, 3, display_kind, 0, 1, 0, 0);
  box.x = kOwnX;
  box.y = kOwnY;
  // Set to nonzero so that an anchor lost on the way to the opener would show.
  box.right_anchored = 1;
  return box;
}

// The fixture holds the three things around the page: a source table for the values, the bench
// that collects its mails and the opener that it reports to. Open may be called several times in a
// test, each time replacing the page but keeping the other three.
class GaugeSetupPageTest : public ::testing::Test {
 protected:
  // The voltage is the unit's own sensors', which EventGenerator's sampler
  // of an earlier test may have stored: they start empty.
  GaugeSetupPageTest() {
    // This is in the constructor and not in SetUp, so it also runs for the derived frames fixture,
    // which has a SetUp of its own that does not call this one.
    AppliedBoxes().clear();
    {
      // The sampler's data is replaced under EventGenerator's mutex, which the inner block gives
      // back before any window is made.
      MutexGuard guard(EventGenerator::Instance().TheMutex());
      EventGenerator::Instance().Sensors() = InternalSensors();
    }
    opener_ = bench_.Make({1, 23}, 40, 40, 400, 400);
  }

  void Open(const OverlayBox& box, uint32_t language = 0) {
    // The page gets no language of its own in the call below, so it has to be set on the opener
    // before the page is made.
    opener_->language = language;
    page_ = MakeRef<GaugeSetupPage>(RefPtr<Window>(opener_), box, &RecordApply);
    page_->HandleEvent(kEventOpen, 0, 0);
    // The mails of opening are dropped, so a test that takes the pushed windows later finds just
    // the question.
    bench_.mails.Take();
  }

  // These four casts are unchecked, so the id has to belong to a control of that type.
  CheckBox* Check(int8_t id) { return static_cast<CheckBox*>(page_->WidgetAt(id)); }
  NumberEdit* Number(int8_t id) { return static_cast<NumberEdit*>(page_->WidgetAt(id)); }
  ValueBox* Spin(int8_t id) { return static_cast<ValueBox*>(page_->WidgetAt(id)); }
  DropDown* List(int8_t id) { return static_cast<DropDown*>(page_->WidgetAt(id)); }
  const GaugeStyle& Style() { return page_->Box().style; }

  // Chooses an entry of a drop-down as its editing would, and reports it.
  void Choose(int8_t id, int32_t entry) {
    // Selecting changes the list alone. The page takes the entry over when the action is reported.
    List(id)->Select(entry);
    page_->OnControlAction(static_cast<uint16_t>(id));
  }
  // Types a number into a field and ends the edit.
  void Enter(int8_t id, const char* text) {
    // The text may lie outside the allowed range. The page corrects it during the action, so tests
    // read back both the style and the field.
    Number(id)->SetText(String(text));
    page_->OnControlAction(static_cast<uint16_t>(id));
  }

  overlay_test::SourceTable sources_;
  ui_test::WindowBench bench_;
  RefPtr<ui_test::TestWindow> opener_;
  RefPtr<GaugeSetupPage> page_;
};

// The enable rules of the buttons and of each page's controls, for a text,
// a dial and a bar box, each with a ranged style (depth, kind 5) and an
// unranged one (the compass, kind 3).
struct MatrixCase {
  // The lists are ids separated by single spaces, in ascending order, because they are compared as
  // text with what the test collects.
  const char* name;
  uint32_t display_kind;
  uint32_t style_kind;
  const char* buttons;     // enabled buttons
  const char* shown[4];    // controls shown on each page
  const char* enabled[4];  // of those, the enabled ones
};

// All three display kinds share 23, 24, 26 and 37. A dial adds 25 and 28, a bar 27 and 29.
constexpr const char* kThemesDial = "23 24 25 26 28 37";
constexpr const char* kThemesBar = "23 24 26 27 29 37";
constexpr const char* kThemesText = "23 24 26 37";
constexpr const char* kMinMax = "5 6 7 8 9 10 38";
constexpr const char* kThresholds = "11 12 13 14 15 16 17 18 19 20 21 22 39 40 41 42 43 44";
constexpr const char* kText = "31 32 33 45";

// What is shown depends on the display kind alone, while what is enabled depends on the style's
// range as well. Button 1 needs a ranged style, button 3 a dial and button 2 both. A ranged text
// box has button 1 enabled although the controls of its page are all disabled.
const MatrixCase kMatrix[] = {
    {"text ranged", 0, 5, "0 1 4", {kThemesText, kMinMax, kThresholds, kText}, {"", "", "", ""}},
    {"text unranged", 0, 3, "0 4", {kThemesText, kMinMax, kThresholds, kText}, {"", "", "", ""}},
    {"dial ranged",
     1,
     5,
     "0 1 2 3 4",
     {kThemesDial, kMinMax, kThresholds, kText},
     {kThemesDial, kMinMax, kThresholds, kText}},
    {"dial unranged", 1, 3, "0 3 4", {kThemesDial, kMinMax, kThresholds, kText}, {"23 24 25 26 37", "", "", kText}},
    {"bar ranged",
     2,
     5,
     "0 1 4",
     {kThemesBar, kMinMax, kThresholds, kText},
     {"23 27 29 37", "5 8 38", "11 12 14 15 39", ""}},
    {"bar unranged", 2, 3, "0 4", {kThemesBar, kMinMax, kThresholds, kText}, {"23 27 37", "", "", ""}},
};

TEST_F(GaugeSetupPageTest, TheButtonsAndControlsFollowTheDisplayKindAndTheStylesRange) {
  for (const MatrixCase& c : kMatrix) {
    SCOPED_TRACE(c.name);
    Open(BoxOf(kDepthItem, c.display_kind));
    // The kind is changed behind the page's back after opening, so the checks depend on ShowPage
    // working out the enabled state again.
    page_->EditedBox().style.kind = c.style_kind;
    // Lists the visible ids from first to last, both included. A control that is enabled but
    // hidden is left out, so the enabled list is a part of the shown one.
    auto ids = [&](int first, int last, bool enabled_only) {
      std::string out;
      for (int id = first; id <= last; ++id) {
        if (id >= P::kTitle && id <= P::kFrameGroup) continue;
        const Widget* widget = page_->WidgetAt(id);
        if (!widget || !widget->visible || (enabled_only && !widget->enabled)) continue;
        out += (out.empty() ? "" : " ") + std::to_string(id);
      }
      return out;
    };
    // ShowPage is called directly, which also reaches the pages whose button is disabled in the
    // case at hand. The buttons are compared on each page because their state must not depend on
    // the page shown.
    for (int page = 0; page < 4; ++page) {
      page_->ShowPage(page);
      EXPECT_EQ(ids(P::kThemesButton, P::kRestoreDefaultsButton, true), c.buttons);
      EXPECT_EQ(ids(P::kMinValue, P::kTextGroup, false), c.shown[page]) << "page " << page;
      EXPECT_EQ(ids(P::kMinValue, P::kTextGroup, true), c.enabled[page]) << "page " << page;
    }
    EXPECT_EQ(page_->WidgetAt(P::kFrameGroup)->visible, 0);
    EXPECT_EQ(page_->WidgetAt(P::kTransparency)->visible, 0);
  }
}

TEST_F(GaugeSetupPageTest, MinimumAndMaximumStayOneApartAndTheRangesFollowThem) {
  Open(BoxOf(kDepthItem, kDialDisplay));
  ASSERT_EQ(Style().min_value, 0);
  ASSERT_EQ(Style().max_value, 100);
  // A maximum equal to the minimum of 0 is raised to 0 + 1.
  Enter(P::kMaxValue, "0");
  EXPECT_EQ(Style().max_value, 1);
  EXPECT_EQ(Number(P::kMaxValue)->GetInt(), 1);
  // The maximum is lowered first, since 70 would be a valid minimum below the default 100. Against
  // 40 it is cut to 40 - 1 = 39.
  Enter(P::kMaxValue, "40");
  Enter(P::kMinValue, "70");
  EXPECT_EQ(Style().min_value, 39);
  EXPECT_EQ(Number(P::kMinValue)->GetInt(), 39);
  EXPECT_EQ(Number(P::kMinValue)->RangeMin(), -10000);
  // Each field is limited by the other's value less or plus one: the minimum ends at 39 and the
  // maximum starts at 40.
  EXPECT_EQ(Number(P::kMinValue)->RangeMax(), 39);
  EXPECT_EQ(Number(P::kMaxValue)->RangeMin(), 40);
  EXPECT_EQ(Number(P::kMaxValue)->RangeMax(), 10000);
  // The bands and the major tick are bounded by the new range.
  EXPECT_EQ(Number(P::kLowerCautionFrom)->RangeMin(), 39);
  EXPECT_EQ(Number(P::kUpperDangerTo)->RangeMax(), 40);
  // The limit is the maximum itself and not the width of the range, which is just 1 here.
  EXPECT_EQ(Spin(P::kMajorTick)->max_value, 40);
  EXPECT_EQ(Spin(P::kMinorTick)->max_value, Style().major_step);
}

// Reversing the needle exchanges the start and end angles. The page keeps a copy of the direction
// last handled and compares with it, as a second exchange for the same direction would put the old
// angles back.
TEST_F(GaugeSetupPageTest, TheNeedleDirectionSwapsTheAnglesOnceForEachChange) {
  Open(BoxOf(kDepthItem, kDialDisplay));
  ASSERT_EQ(Style().start_angle, 230);
  ASSERT_EQ(Style().end_angle, 130);
  Choose(P::kNeedleDirection, 1);
  EXPECT_EQ(Style().start_angle, 130);
  EXPECT_EQ(Style().end_angle, 230);
  EXPECT_EQ(Style().reverse, 1);
  EXPECT_EQ(page_->NeedleDirectionCopy(), 1u);
  Choose(P::kNeedleDirection, 1);
  EXPECT_EQ(Style().start_angle, 130) << "the same direction again changes nothing";
  Choose(P::kNeedleDirection, 0);
  EXPECT_EQ(Style().start_angle, 230);
  EXPECT_EQ(Style().end_angle, 130);
  EXPECT_EQ(Style().reverse, 0);
  EXPECT_EQ(Spin(P::kMinAngle)->GetValue(), 230) << "the controls show the swap";
}

TEST_F(GaugeSetupPageTest, EveryChangeReachesTheOpenerOnceAtTheBoxsOwnPlace) {
  Open(BoxOf(kDepthItem, kDialDisplay));
  // The previewed box stands in this frame while the opener must get the place the box came from.
  // The loop checks both after each action.
  const Rect frame = page_->PreviewFrame();
  for (int id = P::kMinValue; id <= P::kTextPlacement; ++id) {
    SCOPED_TRACE(id);
    AppliedBoxes().clear();
    const Widget* gauge = page_->Box().gauge.get();
    // No value is changed beforehand: the action alone is enough for the box to be applied and the
    // gauge rebuilt.
    page_->OnControlAction(static_cast<uint16_t>(id));
    ASSERT_EQ(AppliedBoxes().size(), 1u);
    EXPECT_EQ(AppliedBoxes()[0].parent, opener_.get());
    EXPECT_EQ(AppliedBoxes()[0].x, kOwnX);
    EXPECT_EQ(AppliedBoxes()[0].y, kOwnY);
    EXPECT_EQ(AppliedBoxes()[0].right_anchored, 1);
    EXPECT_EQ(page_->Box().x, frame.x1);
    EXPECT_EQ(page_->Box().y, frame.y1);
    EXPECT_NE(page_->Box().gauge.get(), gauge) << "the preview's gauge is made again";
  }
  AppliedBoxes().clear();
  page_->OnButton(P::kMinMaxButton);
  page_->OnControlAction(P::kTitle);
  EXPECT_TRUE(AppliedBoxes().empty()) << "page buttons and widgets without a value apply nothing";
}

TEST_F(GaugeSetupPageTest, TransparencyAndTheFourEditedBandsLandInTheStyle) {
  OverlayBox box = BoxOf(kDepthItem, kDialDisplay);
  // Bands 0 and 3 are not edited by the page.
  box.style.band_on[0][0] = 1;
  box.style.band_low[0][0] = 7;
  box.style.band_high[0][0] = 9;
  box.style.band_low[1][0] = 61;
  Open(box);
  Check(P::kMakeTransparent)->is_checked = 1;
  page_->OnControlAction(P::kMakeTransparent);
  // The check box is stored as 100 or 0 and not as 1.
  EXPECT_EQ(Style().transparent_face, 100);
  Check(P::kMakeTransparent)->is_checked = 0;
  page_->OnControlAction(P::kMakeTransparent);
  EXPECT_EQ(Style().transparent_face, 0);

  struct Row {
    int8_t on, from, to;
    int group, band;
    const char *low, *high;
  };
  // Neighbouring bands share an edge, 13 on the lower side and 85 on the upper, and both must keep
  // it.
  const Row rows[] = {
      {P::kLowerCautionOn, P::kLowerCautionFrom, P::kLowerCautionTo, 0, 1, "13", "22"},
      {P::kLowerDangerOn, P::kLowerDangerFrom, P::kLowerDangerTo, 0, 2, "4", "13"},
      {P::kUpperCautionOn, P::kUpperCautionFrom, P::kUpperCautionTo, 1, 1, "70", "85"},
      {P::kUpperDangerOn, P::kUpperDangerFrom, P::kUpperDangerTo, 1, 2, "85", "97"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.on);
    // The box is turned to the opposite of the stored state, so the check cannot pass on the old
    // value.
    Check(row.on)->is_checked = !Style().band_on[row.group][row.band];
    // Remembered because the two entries that follow must leave the switch as it was set.
    const uint8_t on = Check(row.on)->is_checked;
    page_->OnControlAction(static_cast<uint16_t>(row.on));
    Enter(row.from, row.low);
    Enter(row.to, row.high);
    EXPECT_EQ(Style().band_on[row.group][row.band], on);
    EXPECT_EQ(Style().band_low[row.group][row.band], std::stoi(row.low));
    EXPECT_EQ(Style().band_high[row.group][row.band], std::stoi(row.high));
  }
  EXPECT_EQ(Style().band_on[0][0], 1);
  EXPECT_EQ(Style().band_low[0][0], 7);
  EXPECT_EQ(Style().band_high[0][0], 9);
  // These two were never set by the test, so they have to be still at 0 after all the edits.
  EXPECT_EQ(Style().band_on[1][0], 0);
  EXPECT_EQ(Style().band_low[1][0], 61);
  EXPECT_EQ(Style().band_high[1][0], 0);
}

TEST_F(GaugeSetupPageTest, RestoreDefaultsAsksAndOnlyYesReplacesTheStyle) {
  Open(BoxOf(kDepthItem, kDialDisplay));
  // With the direction, both angles and the maximum changed, the style is far enough from the
  // defaults to show whether it was replaced.
  Choose(P::kNeedleDirection, 1);
  Enter(P::kMaxValue, "60");
  const Bytes edited = Written(Style());
  AppliedBoxes().clear();

  page_->OnButton(P::kRestoreDefaultsButton);
  std::vector<RefPtr<Window>> pushed;
  // The page does not wait for an answer. It mails the question out as a window and continues
  // later in OnDialogResult, which the test calls itself.
  bench_.mails.Take(&pushed);
  ASSERT_EQ(pushed.size(), 1u) << "the question";
  auto* question = static_cast<MessageBox*>(pushed[0].get());
  question->HandleEvent(kEventOpen, 0, 0);
  EXPECT_EQ(question->title, "Warning");
  std::string text = Markup(question->Text());
  std::replace(text.begin(), text.end(), '\n', ' ');  // wrapped into lines
  EXPECT_EQ(text, "Are you sure you want to replace the current configuration with the default?");
  // The button numbers are the answers that OnDialogResult receives: 1 replaces the style, 2 does
  // not.
  EXPECT_EQ(question->ButtonNumber(0), 1);
  EXPECT_EQ(question->ButtonNumber(1), 2);

  // 0 belongs to neither button and counts as no.
  for (uint16_t answer : {0, 2}) {
    page_->OnDialogResult(answer);
    EXPECT_EQ(Written(Style()), edited) << answer;
  }
  EXPECT_TRUE(AppliedBoxes().empty());

  page_->OnDialogResult(1);
  // 5 is the style kind of a depth dial.
  EXPECT_EQ(Written(Style()), Written(GaugeStyle::CreateFromDefaults(5)));
  ASSERT_EQ(AppliedBoxes().size(), 1u);
  EXPECT_EQ(AppliedBoxes()[0].style, Written(GaugeStyle::CreateFromDefaults(5)));
  EXPECT_EQ(AppliedBoxes()[0].x, kOwnX);
  EXPECT_EQ(Number(P::kMaxValue)->GetInt(), 100) << "the controls show the defaults";
  // The copy has to go back with the style, or choosing direction 1 next would be taken for no
  // change and leave the angles alone.
  EXPECT_EQ(page_->NeedleDirectionCopy(), 0u);
}

TEST_F(GaugeSetupPageTest, RestoreDefaultsOfTrimTabsAndOfAnItemWithoutAGauge) {
  Open(BoxOf(kTrimTabsItem, kBarDisplay));
  // Written straight into the box, so this edit adds no entry to the list and the single one below
  // comes from the restoring.
  page_->EditedBox().style.max_value = 77;
  page_->OnDialogResult(1);
  EXPECT_EQ(Written(Style()), Written(GaugeStyle::CreateFromDefaults(11)));
  EXPECT_EQ(AppliedBoxes().size(), 1u);

  // Water distance has no dial: a stored dial of it keeps its style.
  AppliedBoxes().clear();
  OverlayBox distance = BoxOf(kDistanceItem, kDialDisplay);
  distance.style = GaugeStyle::CreateFromDefaults(0);
  // 55 marks the stored style, so a replacement by some default would be seen.
  distance.style.max_value = 55;
  Open(distance);
  const Bytes before = Written(Style());
  page_->OnDialogResult(1);
  EXPECT_EQ(Written(Style()), before);
  EXPECT_TRUE(AppliedBoxes().empty());
}

TEST_F(GaugeSetupPageTest, TrimTabsArePreviewedCentredAboveTheirLabels) {
  // The source does have a value, so the 0 expected at the end means that it was not passed on,
  // not that none was there.
  sources_.Set(kDevice, DataValue(kTrimTabsItem, 1, 40.0));
  Open(BoxOf(kTrimTabsItem, kBarDisplay));
  TextSize label;
  const int32_t font = OverlayFontsFor(3).caption;
  MeasureText(&font, String("PORT"), &label);
  const OverlayBox& box = page_->Box();
  ASSERT_TRUE(box.gauge);
  // The label's height and a gap of 5 are taken from the 204 available, which leaves the space for
  // the text.
  EXPECT_EQ(box.gauge->height, 204 - label.height - 5);
  // Half of the unused width goes on the left: a box 105 wide would start at 18 + 50 = 68.
  EXPECT_EQ(box.x, 18 + (205 - box.width) / 2);
  EXPECT_EQ(box.y, 52);
  page_->Draw();
  EXPECT_EQ(static_cast<ProgressBar*>(box.gauge.get())->value, 0) << "no value is set on the pair's bar";
}

TEST_F(GaugeSetupPageTest, TheTitleNamesTheItemAndThePreviewShowsTheSourcesValue) {
  sources_.Set(kDevice, DataValue(kDepthItem, 1, 37.8));
  sources_.Set(kDevice, DataValue(kVoltageItem, 1, 12.6));
  Open(BoxOf(kDepthItem, kDialDisplay));
  EXPECT_EQ(page_->title, "Gauge Setup: Depth");
  // Changed after opening, so the needle can show 41.5 only if drawing reads the source again.
  sources_.Set(kDevice, DataValue(kDepthItem, 1, 41.5));
  page_->Draw();
  EXPECT_FLOAT_EQ(static_cast<GaugeElement*>(page_->Box().gauge.get())->needle_value[0], 41.5f);

  Open(BoxOf(kDepthItem, kBarDisplay));
  page_->Draw();
  // The bar holds a whole number, so 41.5 becomes 41 where the dial's needle keeps the fraction.
  EXPECT_EQ(static_cast<ProgressBar*>(page_->Box().gauge.get())->value, 41) << "truncated";

  Open(BoxOf(kVoltageItem, kDigitalDisplay));
  EXPECT_FALSE(page_->Box().gauge);
  page_->Draw();  // a text box has no gauge to give the value to
}

// Whole frames of the page.
class GaugeSetupPageFrames : public GaugeSetupPageTest {
 protected:
  // The values are there before the page opens, so each frame shows the same readings and its
  // golden value stays the same.
  void SetUp() override {
    sources_.Set(kDevice, DataValue(kDepthItem, 1, 37.8));
    sources_.Set(kDevice, DataValue(kVoltageItem, 1, 12.6));
  }
  void Expect(const char* name, uint64_t golden) {
    page_->Draw();
    graphics_test::ExpectFrame(bench_.canvas.surface->target(), name, golden);
  }
};

TEST_F(GaugeSetupPageFrames, TheFourPagesOfADepthDial) {
  Open(BoxOf(kDepthItem, kDialDisplay));
  const uint64_t golden[4] = {0x9fabef69e8fcee7dull, 0xcbf8e688507ac405ull, 0xc340da478432483bull,
                              0x2c21f58c20c1c551ull};
  const char* names[4] = {"gauge_setup_themes", "gauge_setup_min_max", "gauge_setup_thresholds", "gauge_setup_text"};
  for (int page = 0; page < 4; ++page) {
    // The first four buttons are numbered like their pages, and a ranged dial has all of them
    // enabled.
    page_->OnButton(static_cast<uint16_t>(page));
    Expect(names[page], golden[page]);
  }
}

TEST_F(GaugeSetupPageFrames, ABarAndATextBox) {
  Open(BoxOf(kDepthItem, kBarDisplay));
  Expect("gauge_setup_bar", 0xb387677442771e70ull);
  Open(BoxOf(kVoltageItem, kDigitalDisplay));
  Expect("gauge_setup_digital", 0x149a10c139d092aeull);
}

TEST_F(GaugeSetupPageFrames, TheRestoreDefaultsQuestion) {
  Open(BoxOf(kDepthItem, kDialDisplay));
  // The page is drawn first so that the question appears over it in the compared frame.
  page_->Draw();
  page_->OnButton(P::kRestoreDefaultsButton);
  std::vector<RefPtr<Window>> pushed;
  bench_.mails.Take(&pushed);
  ASSERT_EQ(pushed.size(), 1u);
  // The test stands in for whoever would open the mailed window, so it sends the open event before
  // drawing.
  pushed[0]->HandleEvent(kEventOpen, 0, 0);
  pushed[0]->Draw();
  graphics_test::ExpectFrame(bench_.canvas.surface->target(), "gauge_setup_question", 0x0ad2a1d3d229d537ull);
}

TEST_F(GaugeSetupPageFrames, ThemesInRussian) {
  Open(BoxOf(kDepthItem, kDialDisplay), 7);
  Expect("gauge_setup_russian", 0x6182e88a8fb3b22full);
}

}  // namespace
