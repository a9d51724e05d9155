// "Sonar Features" and "Chart Data Shown" on a fresh sonar: what each
// control writes (the stored records, the sonar's records in force, the
// events raised), the chart-mode list, the models of one and two
// frequencies, the split chart and the digital data layout.

#include "sonar/sonar_features_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/text_helpers.h"
#include "graphics/sheet_fixture.h"
#include "sonar/adjust_zone_alarm_page.h"
#include "sonar/chart_data_shown_page.h"
#include "sonar/colour_palettes.h"
#include "sonar/sonar_alarms_page.h"
#include "sonar/sonar_debug_page.h"
#include "sonar/sonar_menu_fixture.h"
#include "sonar/sonar_simulator_page.h"
#include "sonar/transducer_type_page.h"
#include "widgets/check_box.h"
#include "widgets/drop_down.h"
#include "widgets/marked_control.h"
#include "widgets/radio_button.h"

namespace sonar_test {
namespace {

using P = SonarFeaturesPage;
using C = ChartDataShownPage;
constexpr uint32_t kRussian = 7;

// Helpers shared by the tests of both pages. Each helper that acts on a control goes through
// page_, so a page has to be open first; records and model or layout choices are set up before
// opening, because the tests expect the controls to show them from the start.
class SonarFeaturesTest : public SonarMenuFixture {
 protected:
  P* OpenFeatures(uint32_t language = 0) { return OpenAs<P>(&MakeSonarFeaturesPage, 1001, language); }
  // The user ticks or unticks a box and the page is told.
  void Toggle(int id, bool on) {
    // The widget's state changes before the page is told, since the action carries only the
    // control's id and the page has to look up the new state itself.
    Box(id)->is_checked = on ? 1 : 0;
    page_->OnControlAction(static_cast<uint16_t>(id));
  }
  void Choose(int id, int position) {
    // Select alone only moves the list; the OnControlAction call after it is what makes the page
    // store the choice.
    List(id)->Select(position);
    page_->OnControlAction(static_cast<uint16_t>(id));
  }
  // Marks in the sonar's records in force that a write of the stored record
  // replaces: what was written shows as a mark gone.
  void MarkRecordsInForce() {
    // These go straight into the records in force and leave the stored ones as they were. Each
    // mark must differ from what the page would write there, or a write would go unseen. Call this
    // after SetFeatures and SetAutoRange, whose own writes would wipe the marks.
    state().Features().bytes[4] = 9;
    state().Noise(0).surface_clarity = 3;
    state().Noise(1).surface_clarity = 3;
    state().Chart().speed = 5;
  }
  // Gives one letter per record written since MarkRecordsInForce: F for features, N for noise, C
  // for chart. Switching to manual gives "FNC", while unticking fish symbols gives "F".
  std::string Written() {
    std::string written;
    if (state().Features().bytes[4] != 9) written += "F";
    // N needs both noise marks gone, so an action that reached just one of the two frequencies
    // would leave the letter out and fail the comparison.
    if (state().Noise(0).surface_clarity != 3 && state().Noise(1).surface_clarity != 3) written += "N";
    if (state().Chart().speed != 5) written += "C";
    return written;
  }
  void SetFeatures(SonarFeatures features) { sonar().SetFeatures(0, features); }
  void SetAutoRange(uint8_t on) {
    // Reads the whole chart record and changes one field, so the other chart settings keep their
    // stored values.
    SonarChartSettings chart = StoredChart();
    chart.autoRange = on;
    StoreChart(chart);
  }
  uint8_t AutoRange() { return StoredChart().autoRange; }
  std::string Ticks() {
    std::string ticks;
    // The order here fixes the meaning of each digit: "0110" is manual off, auto range on, fish
    // symbols on, fish depths off. The ticks column of the case table relies on it.
    for (int id : {P::kManualMode, P::kAutoDepthRange, P::kFishSymbols, P::kFishDepths}) {
      ticks += Box(id)->is_checked ? '1' : '0';
    }
    return ticks;
  }
  // A width of -1 keeps a palette's entry out of the chart-mode list and 2 brings it in. The
  // second palette is handed over as three parts, all given the same width.
  void SetPalettes(bool first, bool second) {
    PaletteSource one;
    one.white_line_width = first ? 2 : -1;
    sonar().SetCustomPalette1(one);
    PaletteSource parts[3];
    for (PaletteSource& part : parts) part.white_line_width = second ? 2 : -1;
    sonar().SetCustomPalette2(parts);
  }
};

// Ticking one box can change others. Manual mode turns off auto range, fish symbols and fish
// depths; fish depths needs fish symbols, and both need auto range, so ticking depths from manual
// ends with "0111". Leaving manual restores none of them.
TEST_F(SonarFeaturesTest, EachActionWritesItsRecordsWithTheirInterlocks) {
  struct Case {
    const char* name;
    // Byte 0 is 0 in manual mode and 1 otherwise, byte 1 is the frequency, and bytes 2 and 3 are
    // fish symbols and fish depths. So {1, 0, 1, 1, 0} is automatic with both fish options on.
    Bytes features_before;
    uint8_t auto_before;
    int id;
    bool tick;
    Bytes features_after;  // item 5 as stored
    uint8_t auto_after;
    const char* ticks;  // manual, auto range, fish symbols, fish depths
    const char* written;
  } const cases[] = {
      {"manual on", {1, 0, 1, 1, 0}, 1, P::kManualMode, true, {0, 0, 0, 0, 0}, 0, "1000", "FNC"},
      {"manual off", {0, 0, 0, 0, 0}, 0, P::kManualMode, false, {1, 0, 0, 0, 0}, 0, "0000", "F"},
      {"fish depths alone", {0, 0, 0, 0, 0}, 0, P::kFishDepths, true, {1, 0, 1, 1, 0}, 1, "0111", "FC"},
      {"fish symbols from manual", {0, 0, 0, 0, 0}, 0, P::kFishSymbols, true, {1, 0, 1, 0, 0}, 1, "0110", "FC"},
      {"fish symbols off", {1, 0, 1, 1, 0}, 1, P::kFishSymbols, false, {1, 0, 0, 0, 0}, 1, "0100", "F"},
      {"auto range off", {1, 0, 1, 1, 0}, 1, P::kAutoDepthRange, false, {1, 0, 0, 0, 0}, 0, "0000", "FC"},
      {"auto range on", {0, 0, 0, 0, 0}, 0, P::kAutoDepthRange, true, {1, 0, 0, 0, 0}, 1, "0100", "FC"},
      {"auto sensitivity off", {1, 0, 1, 1, 0}, 1, P::kAutoSensitivity, false, {1, 0, 1, 1, 0}, 1, "0111", "N"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SonarFeatures features;
    std::copy(c.features_before.begin(), c.features_before.end(), features.bytes);
    SetFeatures(features);
    SetAutoRange(c.auto_before);
    // The page is opened again for each case, after the records are set, so no ticks carry over
    // from the case before.
    OpenFeatures();
    MarkRecordsInForce();
    // Drops the events raised by the setup and by opening, leaving just those of the toggle to be
    // compared below.
    TakeEvents();
    Toggle(c.id, c.tick);
    EXPECT_EQ(Stored(5, 0), c.features_after);
    EXPECT_EQ(AutoRange(), c.auto_after);
    EXPECT_EQ(Ticks(), c.ticks);
    EXPECT_EQ(Written(), c.written);
    // One event however many records were written: "manual on" writes three kinds and still raises
    // a single 42.
    EXPECT_EQ(TakeEvents(), (std::vector<uint32_t>{42}));
  }
}

// The page has one sensitivity box for two records, so a single untick must clear the flag for 50
// and for 200 kHz alike.
TEST_F(SonarFeaturesTest, AutoSensitivityGoesToBothNoiseRecords) {
  OpenFeatures();
  Toggle(P::kAutoSensitivity, false);
  SonarNoiseSettings fifty, two_hundred;
  sonar().GetNoiseSettings50(0, &fifty);
  sonar().GetNoiseSettings200(0, &two_hundred);
  EXPECT_EQ(fifty.automatic_sensitivity, 0);
  EXPECT_EQ(two_hundred.automatic_sensitivity, 0);
}

TEST_F(SonarFeaturesTest, TheDisplayOptionsGoToTheChartPanesRecordWithEventNine) {
  OpenFeatures();
  EXPECT_EQ(Stored(15, 0), (Bytes{0x03, 0x00, 0xA4, 0x02}));
  TakeEvents();
  Toggle(P::kZoneAlarmBar, true);
  // The zone alarm bar is bit 0x40 of byte 2: 0xA4 becomes 0xE4 and the other bits stay.
  EXPECT_EQ(Stored(15, 0), (Bytes{0x03, 0x00, 0xE4, 0x02}));
  Toggle(P::kZoomBar, false);
  Toggle(P::kAmplitudeScope, false);
  // Together the two unticks clear bit 0x20 of byte 2 (0xE4 to 0xC4) and bit 0x02 of byte 3. The
  // record is compared after both, so this check alone does not tell which box owns which bit.
  EXPECT_EQ(Stored(15, 0), (Bytes{0x03, 0x00, 0xC4, 0x00}));
  EXPECT_EQ(TakeEvents(), (std::vector<uint32_t>{9, 9, 9})) << "no event 42";
}

// The stored mode is not the list position: position 2 stores 7 and position 3 stores 2. With only
// the second palette set its entry moves up to position 4 but must still store 8, so the mapping
// has to follow the entries actually present.
TEST_F(SonarFeaturesTest, TheChartModeListHasTheCustomPalettesThatAreSet) {
  struct Case {
    bool first, second;
    std::vector<std::string> fifth_on;  // entries after the first four
    std::vector<uint32_t> modes;        // the mode each position stores
  } const cases[] = {
      {false, false, {}, {0, 1, 7, 2}},
      {false, true, {"User Defined Regions"}, {0, 1, 7, 2, 8}},
      {true, false, {"User Defined"}, {0, 1, 7, 2, 6}},
      {true, true, {"User Defined", "User Defined Regions"}, {0, 1, 7, 2, 6, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + std::to_string(c.second));
    SetPalettes(c.first, c.second);
    OpenFeatures();
    DropDown* list = List(P::kChartMode);
    std::vector<std::string> entries;
    for (int i = 0; i < list->list.GetCount(); ++i) {
      // Selecting without an action reads the text of each entry and leaves the stored mode alone.
      list->Select(i);
      entries.push_back(Markup(list->GetSelectedText()));
    }
    std::vector<std::string> expected = {"Grayscale", "Reverse Grayscale", "Bottom Black", "Lumetrace"};
    expected.insert(expected.end(), c.fifth_on.begin(), c.fifth_on.end());
    EXPECT_EQ(entries, expected);
    for (size_t position = 0; position < c.modes.size(); ++position) {
      Choose(P::kChartMode, static_cast<int>(position));
      SonarChartMode mode;
      sonar().GetChartMode(0, &mode);
      EXPECT_EQ(mode.words[0], c.modes[position]) << position;
    }
  }
}

TEST_F(SonarFeaturesTest, ModesWithoutAnEntryShowGrayscale) {
  // Both palettes are set so that mode 8 has an entry; 3, 4 and 5 have none even then and fall
  // back to the first entry.
  SetPalettes(true, true);
  for (uint32_t stored : {3u, 4u, 5u, 7u, 8u}) {
    SonarChartMode mode;
    mode.words[0] = stored;
    sonar().SetChartMode(0, mode);
    OpenFeatures();
    EXPECT_EQ(Markup(List(P::kChartMode)->GetSelectedText()),
              stored == 7 ? "Bottom Black" : stored == 8 ? "User Defined Regions" : "Grayscale")
        << stored;
  }
}

TEST_F(SonarFeaturesTest, AOneFrequencyModelHidesTheFrequencyAndEditsThe200KhzRecord) {
  // The model has to be chosen before the page opens, as the hidden controls are checked right
  // after opening.
  UseModel("SF400");
  OpenFeatures();
  for (int id : {P::kRadio200, P::kRadio50, P::kFrequencyGroup, P::kSurfaceClarity50, P::kNoiseRejection50,
                 P::kGroup50}) {
    EXPECT_EQ(page_->WidgetAt(id)->visible, 0) << id;
  }
  EXPECT_EQ(Markup(page_->WidgetAt(P::kLeftGroup)->caption), "200 KHz");
  // Item 71 is the 50 kHz noise record. Its bytes are kept so that the end of the test can show
  // that neither choice touched it.
  const Bytes fifty = Stored(71, 0);
  Choose(P::kSurfaceClarity, 2);
  Choose(P::kNoiseRejection, 3);
  SonarNoiseSettings noise;
  sonar().GetNoiseSettings200(0, &noise);
  EXPECT_EQ(noise.surface_clarity, 2);
  EXPECT_EQ(noise.noise_rejection, 3);
  EXPECT_EQ(Stored(71, 0), fifty);
}

TEST_F(SonarFeaturesTest, TwoFrequenciesShowTheChosenOneAndSwitchWithTheRadioButtons) {
  SonarNoiseSettings fifty;
  // A value unlike the 200 kHz one, so the list shows which record it is reading: 0 for 200 kHz, 2
  // once 50 kHz is chosen.
  fifty.surface_clarity = 2;
  sonar().SetNoiseSettings50(0, fifty);
  OpenFeatures();
  EXPECT_TRUE(Radio(P::kRadio200)->selected);
  EXPECT_EQ(List(P::kSurfaceClarity)->GetSelection(), 0);
  EXPECT_EQ(Radio(P::kRadio50)->enabled, 1) << "both frequencies in force";
  // ENT on "50 kHz": the radio group runs both buttons' actions.
  Radio(P::kRadio50)->selected = 1;
  // Both buttons are in their final state before either action runs. The action of the button that
  // lost its selection must then write nothing, which is why one event 42 is expected from two
  // calls.
  Radio(P::kRadio200)->selected = 0;
  TakeEvents();
  page_->OnControlAction(P::kRadio200);
  page_->OnControlAction(P::kRadio50);
  EXPECT_EQ(Stored(5, 0)[1], 1);
  EXPECT_EQ(TakeEvents(), (std::vector<uint32_t>{42}));
  EXPECT_EQ(List(P::kSurfaceClarity)->GetSelection(), 2);
  EXPECT_EQ(Markup(page_->WidgetAt(P::kLeftGroup)->caption), "50 KHz");
  // The same list now edits the 50 kHz record, since the switch changed its target as well as its
  // shown value.
  Choose(P::kNoiseRejection, 0);
  sonar().GetNoiseSettings50(0, &fifty);
  EXPECT_EQ(fifty.noise_rejection, 0);

  SonarFrequencyMode only200;
  only200.mode = 0;
  // Only the mode in force is changed here, and the page is opened again to pick it up. With a
  // single frequency in force there is nothing to switch between, so both buttons are disabled
  // though the model has two.
  state().FrequencyMode() = only200;
  OpenFeatures();
  EXPECT_EQ(Radio(P::kRadio200)->enabled, 0);
  EXPECT_EQ(Radio(P::kRadio50)->enabled, 0);
}

TEST_F(SonarFeaturesTest, TheSplitChartShowsBothFrequenciesSideBySide) {
  ShowLayoutPage(2, 2);
  SonarNoiseSettings fifty, two_hundred;
  // The four settings differ within each pair of lists, so a swap of the left lists (200 kHz) with
  // the 50 kHz ones would show.
  fifty.surface_clarity = 1;
  fifty.noise_rejection = 3;
  two_hundred.surface_clarity = 2;
  two_hundred.noise_rejection = 0;
  sonar().SetNoiseSettings50(0, fifty);
  sonar().SetNoiseSettings200(0, two_hundred);
  OpenFeatures();
  for (int id : {P::kRadio200, P::kRadio50, P::kFrequencyGroup}) EXPECT_EQ(page_->WidgetAt(id)->visible, 0) << id;
  for (int id : {P::kSurfaceClarity50, P::kNoiseRejection50, P::kGroup50, P::kLeftGroup}) {
    EXPECT_EQ(page_->WidgetAt(id)->visible, 1) << id;
  }
  EXPECT_EQ(List(P::kSurfaceClarity)->GetSelection(), 2);
  EXPECT_EQ(List(P::kNoiseRejection)->GetSelection(), 0);
  EXPECT_EQ(List(P::kSurfaceClarity50)->GetSelection(), 1);
  EXPECT_EQ(List(P::kNoiseRejection50)->GetSelection(), 3);
  // One change on each side, both read back afterwards: each must land in its own record without
  // undoing the other.
  Choose(P::kSurfaceClarity50, 0);
  Choose(P::kSurfaceClarity, 3);
  sonar().GetNoiseSettings50(0, &fifty);
  sonar().GetNoiseSettings200(0, &two_hundred);
  EXPECT_EQ(fifty.surface_clarity, 0);
  EXPECT_EQ(two_hundred.surface_clarity, 3);
}

// ---- Chart Data Shown ----

class ChartDataShownTest : public SonarFeaturesTest {
 protected:
  C* OpenShown(uint32_t language = 0) { return OpenAs<C>(&MakeChartDataShownPage, 1002, language); }
};

TEST_F(ChartDataShownTest, EachChangeWritesTheOptionsAndRaisesEventNine) {
  OpenShown();
  EXPECT_EQ(Markup(List(C::kDepthSize)->GetSelectedText()), "Large");
  TakeEvents();
  TakeAsked();
  Toggle(C::kWaterSpeed, true);
  // Water speed is bit 0x01 of byte 2, so 0xA4 becomes 0xA5.
  EXPECT_EQ(Stored(15, 0), (Bytes{0x03, 0x00, 0xA5, 0x02}));
  Toggle(C::kWaterTemperature, false);
  Toggle(C::kZoneAlarmBar, true);
  // Water temperature clears 0x04 and the zone alarm bar sets 0x40: 0xA5 goes to 0xA1, then 0xE1.
  EXPECT_EQ(Stored(15, 0), (Bytes{0x03, 0x00, 0xE1, 0x02}));
  Choose(C::kDepthSize, 1);
  // The depth size sits in byte 0, where Large is 3 and list position 1 is stored as 1.
  EXPECT_EQ(Stored(15, 0), (Bytes{0x01, 0x00, 0xE1, 0x02}));
  EXPECT_EQ(TakeEvents(), (std::vector<uint32_t>{9, 9, 9, 9}));
  // A lower bound, as a change may ask for more than one redraw.
  EXPECT_GE(TakeAsked().redraws, 4);
}

TEST_F(ChartDataShownTest, AStoredSizePastTheListShowsLargeAndIsWrittenAsLarge) {
  // Size 7 has no list entry. Opening shows Large in its place, and the next change of any option
  // writes the whole record from the controls: byte 0 turns from 7 to 3 while the ticked box adds
  // 0x08 to 0x04.
  Store(15, 0, {0x07, 0x00, 0x04, 0x00});
  OpenShown();
  EXPECT_EQ(Markup(List(C::kDepthSize)->GetSelectedText()), "Large");
  EXPECT_EQ(Box(C::kWaterTemperature)->is_checked, 1);
  Toggle(C::kTemperature2, true);
  EXPECT_EQ(Stored(15, 0), (Bytes{0x03, 0x00, 0x0C, 0x00}));
}

TEST_F(ChartDataShownTest, TheDigitalDataLayoutLeavesOnlyTheBarsToChange) {
  // Byte 2 is 0x62, that is 0x40, 0x20 and 0x02; the last is water distance, checked below. Size 2
  // is Medium, so a disabled list showing the default Large would be noticed.
  Store(15, 0, {0x02, 0x00, 0x62, 0x00});
  ShowLayoutPage(2, 3);
  OpenShown();
  // Walks the ids as a run, so the controls from kDepthSize to kTemperature3 must keep consecutive
  // ids, with the two bars outside that range.
  for (int id = C::kDepthSize; id <= C::kTemperature3; ++id) EXPECT_EQ(page_->WidgetAt(id)->enabled, 0) << id;
  for (int id : {C::kZoomBar, C::kZoneAlarmBar}) EXPECT_EQ(page_->WidgetAt(id)->enabled, 1) << id;
  EXPECT_EQ(Markup(List(C::kDepthSize)->GetSelectedText()), "Medium") << "values still shown";
  EXPECT_EQ(Box(C::kWaterDistance)->is_checked, 1);
}

// A check box or radio button draws its caption right of its mark, clipped
// to its own width: every caption of the pages with such controls ends
// inside it, in each language, a smaller font where the page's is too wide.
TEST_F(SonarFeaturesTest, EveryMarkedCaptionEndsInsideItsControl) {
  SonarFrequencyMode mode;
  mode.mode = TransducerTypePage::kUserChosenMode;
  sonar().SetFrequencyMode(mode);
  struct Case {
    PageMaker make;
    uint32_t id;
  } const cases[] = {
      {&MakeSonarFeaturesPage, 1001}, {&MakeChartDataShownPage, 1002}, {&MakeSonarAlarmsPage, 1010},
      {&MakeAdjustZoneAlarmPage, 1012}, {&MakeSonarDebugPage, 1014},   {&MakeTransducerTypePage, 1016},
      {&MakeSonarSimulatorPage, 1017},
  };
  for (const Case& c : cases) {
    for (uint32_t language = 0; language < 11; ++language) {
      page_ = Open(c.make, c.id, language);
      int marked = 0;
      for (int id = 0; id < page_->widget_count; ++id) {
        const auto* control = dynamic_cast<const MarkedControl*>(page_->WidgetAt(id));
        // Widgets of other kinds, and marked controls without a caption, have no text to measure.
        if (!control || control->caption.IsEmpty()) continue;
        ++marked;
        // The caption starts 18 pixels right of the control's left edge. With x1 at 10 and x2 at
        // 110, text of up to 82 pixels fits.
        EXPECT_LE(control->x1 + 18 + control->text_width, control->x2) << c.id << " language " << language
                                                                      << " control " << id;
      }
      // Guards against an empty pass: a page on which no captioned control was found would
      // otherwise meet every check above.
      EXPECT_GT(marked, 0) << c.id;
      page_->Close();
    }
  }
  // The last page was already closed in the loop, so the fixture's reference to it is dropped.
  page_ = nullptr;
}

// Compares the full drawing of both pages, in English and Russian, with recorded values. An
// intended change to how a page looks needs its values here renewed.
TEST_F(ChartDataShownTest, GoldenFrames) {
  struct Case {
    PageMaker make;
    uint32_t id;
    const char* name;
    uint64_t english, russian;
  } const cases[] = {
      {&MakeSonarFeaturesPage, 1001, "page_sonar_features", 0x6d3eb2ad273f5ea0ull,
       0x8bdd8cd51f8a8ad6ull},
      {&MakeChartDataShownPage, 1002, "page_chart_data_shown", 0x4c32f5ee07c098d3ull,
       0x900f9f3acd67f6c4ull},
  };
  for (const Case& c : cases) {
    for (uint32_t language : {0u, kRussian}) {
      RefPtr<Window> page = Open(c.make, c.id, language);
      // Clears what the previous page left in the frame, so the result depends on this page's
      // drawing alone.
      ClearFrame();
      page->HandleEvent(kEventDrawActive, 0, 0);
      const std::string name = std::string(c.name) + (language ? "_russian" : "");
      graphics_test::ExpectFrame(Frame(), name.c_str(), language ? c.russian : c.english);
      page->Close();
    }
  }
}

}  // namespace
}  // namespace sonar_test
