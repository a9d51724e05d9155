// Units of Measure, Keel Offset, Calibrate Speed and Sonar Simulator on a
// fresh sonar, and the checks of the alarm and calibration records as they
// are loaded: what each page stores, and when.

#include "sonar/units_of_measure_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "foundation/text_helpers.h"
#include "foundation/unit_settings.h"
#include "graphics/sheet_fixture.h"
#include "services/live_data_settings.h"
#include "services/water_calibration.h"
#include "sonar/sonar_menu_fixture.h"
#include "services/event_generator.h"
#include "services/live_data.h"
#include "sonar/sonar_chart_limits_page.h"
#include "sonar/sonar_simulator_page.h"
#include "sonar/transducer_type_page.h"
#include "sonar/water_calibration_pages.h"
#include "widgets/check_box.h"
#include "widgets/drop_down.h"
#include "widgets/number_edit.h"
#include "widgets/radio_button.h"
#include "ui/message_box.h"

namespace sonar_test {
namespace {

using U = UnitsOfMeasurePage;
using Marked = std::vector<std::pair<uint32_t, uint32_t>>;
constexpr uint32_t kRussian = 7;

// Copies the float's bytes as they lie in memory, so a NaN enters a record with its bits unchanged
// and a stored field can be compared byte for byte.
Bytes FloatBytes(float value) {
  uint8_t raw[4];
  std::memcpy(raw, &value, 4);
  return Bytes(raw, raw + 4);
}

// The readers load the record afresh on each call and keep no copy, so a call before and one after
// an action show whether that action reached the store.
class SonarSetupPagesTest : public SonarMenuFixture {
 protected:
  UnitSettings Units() {
    UnitSettings units;
    LoadUnitSettings(&units);
    return units;
  }
  // Not a pure read: a keel offset that is not a number is replaced by 0 in the stored record too,
  // so a call here can itself change item 10.
  WaterCalibration Calibration() {
    WaterCalibration calibration;
    LoadWaterCalibration(&calibration);
    return calibration;
  }
};

TEST_F(SonarSetupPagesTest, UnitsShowTheStoredChoicesAndAreWrittenOnlyOnClose) {
  UnitSettings stored;
  stored.length = 1;
  // No list on the page edits this field. Since `expected` starts as a copy of `stored`, the 4 has
  // to come through the close untouched, so the page must write back what it loaded and not a
  // fresh record.
  stored.unused = 4;
  stored.heading_reference = 0;
  SaveUnitSettings(&stored);
  OpenAs<U>(&MakeUnitsOfMeasurePage, 1000);
  std::vector<std::string> shown;
  // Counts through the list ids, so those from kSpeedDistance to kPressure must stay consecutive
  // and in the order of the expected texts.
  for (int id = U::kSpeedDistance; id <= U::kPressure; ++id) shown.push_back(Markup(List(id)->GetSelectedText()));
  EXPECT_EQ(shown, (std::vector<std::string>{"Statute", "Feet", "Fahrenheit", "Gallons", "PSI"}));
  EXPECT_EQ(page_->WidgetAt(U::kHeading)->visible, 0);

  List(U::kVolume)->Select(0);
  List(U::kDepth)->Select(2);
  List(U::kSpeedDistance)->Select(1);
  List(U::kTemperature)->Select(1);
  List(U::kPressure)->Select(3);
  EXPECT_EQ(Units(), stored) << "nothing before the close";
  // Empties the marks gathered so far, so that the single {4, 0} below can only come from the
  // close.
  TakeMarked();
  page_->Dismiss();
  UnitSettings expected = stored;
  expected.volume = 0;
  expected.depth = 2;
  expected.speed_distance = 1;
  expected.temperature = 1;
  expected.pressure = 3;
  EXPECT_EQ(Units(), expected);
  EXPECT_EQ(TakeMarked(), (Marked{{4, 0}}));
}

TEST_F(SonarSetupPagesTest, TheKeelOffsetIsEnteredInTheDepthUnitAndStoredInFeet) {
  UseDepthUnit(2);
  // Metres divided by 0.3048: 0.5 gives 1.6404 ft and -9.9 gives -32.48 ft, so the sign has to
  // survive the conversion.
  struct Case {
    float entered;
    float stored_feet;
  } const cases[] = {{0.5f, 1.6404f}, {-9.9f, -32.48f}};
  for (const Case& c : cases) {
    OpenAs<KeelOffsetPage>(&MakeKeelOffsetPage, 1008);
    EXPECT_EQ(Markup(page_->WidgetAt(KeelOffsetPage::kUnit)->caption), "m");
    Entry(0)->SetFloatValue(c.entered);
    // The offset is in the store as soon as this handler returns, unlike the units of measure,
    // which wait for the close.
    page_->OnControlAction(KeelOffsetPage::kEntry);
    EXPECT_NEAR(Calibration().keel_offset, c.stored_feet, 0.005f) << c.entered;
  }
  TakeMarked();
  page_->Dismiss();
  EXPECT_EQ(TakeMarked(), (Marked{{10, 0}}));
  OpenAs<KeelOffsetPage>(&MakeKeelOffsetPage, 1008);
  // The way back: -32.48 ft from the store times 0.3048 must show as -9.9 m again.
  EXPECT_NEAR(Entry(0)->GetFloat(), -9.9f, 0.001f);
}

TEST_F(SonarSetupPagesTest, TheSpeedCalibrationIsStoredAsEntered) {
  // The number goes into the record unscaled, negative as well as positive. It is stored on the
  // control action, while item 10 is marked on the close.
  for (int32_t percent : {-99, 99}) {
    OpenAs<CalibrateSpeedPage>(&MakeCalibrateSpeedPage, 1009);
    Entry(0)->SetValue(percent);
    page_->OnControlAction(CalibrateSpeedPage::kEntry);
    EXPECT_EQ(Calibration().speed_calibration, percent);
  }
  TakeMarked();
  page_->Dismiss();
  EXPECT_EQ(TakeMarked(), (Marked{{10, 0}}));
}

TEST_F(SonarSetupPagesTest, TheSimulatorSwitchStoresChartZeroAndTheSonarKeepsSimulating) {
  StartTask();
  auto* page = OpenAs<SonarSimulatorPage>(&MakeSonarSimulatorPage, 1017);
  EXPECT_EQ(page->WidgetAt(SonarSimulatorPage::kChartUsed)->visible, 0);
  EXPECT_EQ(page->WidgetAt(SonarSimulatorPage::kSimulatePosition)->visible, 0);
  auto* box = static_cast<CheckBox*>(page->WidgetAt(SonarSimulatorPage::kSimulatorOn));
  box->is_checked = 1;
  page->OnControlAction(SonarSimulatorPage::kSimulatorOn);
  // `on` and `chart` start at values the checks would reject, so a getter that wrote nothing would
  // fail the test.
  uint8_t on = 0;
  int32_t chart = -1;
  uint8_t position = 0;
  sonar().GetSimulatorSettings(&on, &chart, &position);
  EXPECT_EQ(on, 1);
  EXPECT_EQ(chart, 0);
  // Unticking has two separate results: the stored byte becomes 0, while the running sonar stays
  // in simulation.
  box->is_checked = 0;
  page->OnControlAction(SonarSimulatorPage::kSimulatorOn);
  EXPECT_EQ(Stored(8, 0).at(0), 0) << "stored off";
  EXPECT_EQ(state().Simulating(), 1) << "no transducer: the sonar keeps simulating";
}

TEST_F(SonarSetupPagesTest, RecordsThatNoPageCouldShowAreReadAsTheirDefaults) {
  // A NaN compares false with every bound, so a check written as "below the minimum or above the
  // maximum" would let it through.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    float shallow, zone_upper;
  } const cases[] = {{"NaN shallow depth", nan, 20.0f}, {"zone limit 20000 ft", 1.0f, 20000.0f}};
  for (const Case& c : cases) {
    // The record is one byte of flags and four floats, the first the shallow depth and the third
    // the upper zone limit. The flags are not 0 here, so the defaults written back can be seen in
    // byte 0 afterwards.
    Bytes bytes{0x05};
    for (float depth : {c.shallow, 100.0f, c.zone_upper, 40.0f}) {
      const Bytes f = FloatBytes(depth);
      bytes.insert(bytes.end(), f.begin(), f.end());
    }
    Store(9, 0, bytes);
    SonarAlarmSettings alarms;
    LoadSonarAlarmSettings(alarms);
    // One bad depth throws away the whole alarm record, its good depths and flags included; the
    // calibration record below loses only the bad field.
    EXPECT_EQ(alarms, SonarAlarmSettings{}) << c.name;
    SonarAlarmSettings again;
    LoadSonarAlarmSettings(again);
    EXPECT_EQ(Stored(9, 0).at(0), 0) << c.name << ": the defaults written back";
  }
  Bytes calibration = FloatBytes(nan);
  // The speed calibration follows the float with its low byte first, so these two bytes read as 5.
  calibration.insert(calibration.end(), {0x05, 0x00});
  Store(10, 0, calibration);
  EXPECT_EQ(Calibration().keel_offset, 0.0f);
  EXPECT_EQ(Calibration().speed_calibration, 5) << "the rest of the record is kept";
  const Bytes stored = Stored(10, 0);
  // Stops the test on a short record, since begin() + 4 would then point past the end.
  ASSERT_GE(stored.size(), 4u);
  EXPECT_EQ(Bytes(stored.begin(), stored.begin() + 4), FloatBytes(0.0f)) << "written back";
}

// ---- Sonar Chart Limits ----

class ChartLimitsTest : public SonarSetupPagesTest {
 protected:
  SonarChartLimitsPage* OpenLimits() { return OpenAs<SonarChartLimitsPage>(&MakeSonarChartLimitsPage, 1007); }
  // Enters the limits and closes: the error box's text, or "" when none.
  std::string Close(int32_t upper, int32_t lower) {
    Entry(SonarChartLimitsPage::kUpper)->SetValue(upper);
    Entry(SonarChartLimitsPage::kLower)->SetValue(lower);
    // Old boxes and old close requests are dropped before Dismiss, so the returned text and
    // closes_ tell only of this attempt.
    boxes_.clear();
    TakeAsked();
    page_->Dismiss();
    closes_ = TakeAsked().closes;
    MessageBox* box = LastBox();
    if (!box) return "";
    std::string text = Markup(box->Text());
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
  }
  int closes_ = 0;  // popups the last `Close` closed
  // Puts a depth in feet into the live data under the sonar's device. The lock is taken after the
  // subscription and held to the end of the method, so the store runs under it.
  void GiveDepth(double feet) {
    LiveData& live = EventGenerator::Instance().Live();
    live.SubscribeSonar(MailboxAddress{3, 1});
    MutexGuard guard(EventGenerator::Instance().TheMutex());
    live.DepthSources().StoreDeviceValue(kSonarSourceDevice, DataValue(LiveData::kDepthItem, 1, feet));
  }
};

TEST_F(ChartLimitsTest, WrongLimitsKeepThePageWithAnErrorBox) {
  OpenLimits();
  EXPECT_EQ(Entry(SonarChartLimitsPage::kUpper)->GetInt(), 0);
  EXPECT_EQ(Entry(SonarChartLimitsPage::kLower)->GetInt(), 100);
  const SonarChartSettings before = StoredChart();
  // A gap of 3 ft is less than the 5 ft demanded, so Dismiss raises the box and asks for no close;
  // the answer to the box then decides.
  EXPECT_EQ(Close(0, 3), "The lower limit must be at least 5 ft below the upper limit.");
  EXPECT_EQ(closes_, 0);
  page_->DeliverDialogResult(SonarChartLimitsPage::kChange);
  EXPECT_EQ(TakeAsked().closes, 0) << "Change keeps the page";
  page_->DeliverDialogResult(2);
  EXPECT_EQ(TakeAsked().closes, 1) << "Cancel closes it";
  EXPECT_EQ(StoredChart(), before);

  OpenLimits();
  TakeMarked();
  EXPECT_EQ(Close(0, 100), "");
  EXPECT_EQ(closes_, 1);
  EXPECT_EQ(StoredChart(), before) << "the same limits close unwritten";
  EXPECT_TRUE(TakeMarked().empty());
}

TEST_F(ChartLimitsTest, InMetresTheGreatestLimitIsTheSonarsDeepestRange) {
  // The argument is how many of the unit make a foot. Stored lower limits are stretched by
  // 1.0738255, so 2838 m comes to about 9998 ft, while 2839 m would pass 10000; 1552 units of 6 ft
  // come to about 9999 ft. In feet the result is a flat 6000.
  EXPECT_EQ(GreatestChartLimit(1.0), 6000);
  EXPECT_EQ(GreatestChartLimit(1.0 / 6), 1552);
  EXPECT_EQ(GreatestChartLimit(0.3048), 2838);
  UseDepthUnit(2);
  OpenLimits();
  EXPECT_EQ(Close(0, 2900), "The lower limit must not be greater than 2838 m.");
  // The page is still open after the refused 2900, so this corrects the entry in place.
  EXPECT_EQ(Close(0, 2800), "");
  EXPECT_FLOAT_EQ(StoredChart().lower, static_cast<float>(2800 * 1.0738255 / 0.3048));
}

TEST_F(ChartLimitsTest, LimitsThatLoseTheBottomSwitchTheAutomaticRangeAndFishOff) {
  GiveDepth(20.0);
  SonarFeatures features;
  sonar().GetFeatures(0, &features);
  // Both bytes are set first, so the zeros read at the end show a real change.
  features.bytes[2] = features.bytes[3] = 1;
  sonar().SetFeatures(0, features);
  OpenLimits();
  TakeMarked();
  EXPECT_EQ(Close(0, 30), "");
  EXPECT_EQ(StoredChart().autoRange, 1) << "20 ft lies in 40..95 % of 32.2 ft";
  EXPECT_FLOAT_EQ(StoredChart().lower, static_cast<float>(30 * 1.0738255));
  EXPECT_EQ(TakeMarked(), (Marked{{7, 0}}));
  OpenLimits();
  // The lower limit is stored as 60 * 1.0738255, about 64.4 ft. The depth of 20 ft is only 31 % of
  // that, short of the 40 % needed, so autoRange goes to 0 and the two feature bytes are cleared,
  // which marks item 5 as well.
  EXPECT_EQ(Close(10, 60), "");
  EXPECT_EQ(StoredChart().autoRange, 0);
  EXPECT_FLOAT_EQ(StoredChart().upper, 10.0f);
  EXPECT_EQ(Stored(5, 0)[2], 0);
  EXPECT_EQ(Stored(5, 0)[3], 0);
  EXPECT_EQ(TakeMarked(), (Marked{{5, 0}, {7, 0}}));
}

// ---- Transducer Type ----

TEST_F(SonarSetupPagesTest, ADetectedTransducerIsOnlyNamed) {
  SonarFrequencyMode mode;
  mode.mode = 0;
  sonar().SetFrequencyMode(mode);
  page_ = Open(&MakeTransducerTypePage, 1016);
  MessageBox* box = LastBox();
  ASSERT_NE(box, nullptr);
  const std::string text = Markup(box->Text());
  // "200 kHz Only" has 12 characters; only the end is compared, so the wording before it is left
  // open.
  EXPECT_EQ(text.substr(text.size() - 12), "200 kHz Only");
  EXPECT_EQ(page_->dismissed, 1);
}

TEST_F(SonarSetupPagesTest, HighPowerNeedsAYesAndARadioChoiceClearsIt) {
  SonarFrequencyMode mode;
  mode.mode = TransducerTypePage::kUserChosenMode;
  sonar().SetFrequencyMode(mode);
  page_ = Open(&MakeTransducerTypePage, 1016);
  ASSERT_EQ(page_->dismissed, 0);
  auto type = [this] {
    SonarFrequencyMode stored;
    sonar().GetTransducerType(&stored);
    return stored;
  };
  auto* box = Box(TransducerTypePage::kHighPower);
  EXPECT_TRUE(Radio(TransducerTypePage::kDual)->selected) << "type 2";
  box->is_checked = 1;
  page_->OnControlAction(TransducerTypePage::kHighPower);
  ASSERT_NE(LastBox(), nullptr);
  EXPECT_EQ(type().high_power, 0) << "nothing before the answer";
  // The tick is already in the box when the question appears, so a refusal has to take it out
  // again as well as leave the stored type alone.
  page_->DeliverDialogResult(2);
  EXPECT_EQ(type().high_power, 0);
  EXPECT_EQ(box->is_checked, 0);
  box->is_checked = 1;
  page_->OnControlAction(TransducerTypePage::kHighPower);
  page_->DeliverDialogResult(1);
  EXPECT_EQ(type().high_power, 1);
  EXPECT_EQ(box->is_checked, 1);
  // The handler is called directly, so the test moves the selection between the radio buttons
  // itself before telling the page.
  Radio(TransducerTypePage::kDual)->selected = 0;
  Radio(TransducerTypePage::k50Only)->selected = 1;
  page_->OnControlAction(TransducerTypePage::k50Only);
  // The 1 is the 50 kHz type, and the 0 shows that high power, confirmed for the old type, does
  // not carry over.
  EXPECT_EQ(type(), (SonarFrequencyMode{1, 0}));
  EXPECT_EQ(box->is_checked, 0);
}

TEST_F(SonarSetupPagesTest, GoldenFrames) {
  struct Case {
    PageMaker make;
    uint32_t id;
    const char* name;
    uint64_t english, russian;
  } const cases[] = {
      {&MakeUnitsOfMeasurePage, 1000, "page_units_of_measure", 0x2b8f87c6e84906bfull,
       0x8254335a938602cull},
      {&MakeSonarSimulatorPage, 1017, "page_sonar_simulator", 0xbfeb574dfb27988ull,
       0x235f193d173042f6ull},
      {&MakeKeelOffsetPage, 1008, "page_keel_offset", 0x4171dfd617cc9490ull,
       0xf52bcbe8cc9464ffull},
      {&MakeCalibrateSpeedPage, 1009, "page_calibrate_speed", 0x9f7a80690201b1a2ull,
       0x4b5c341728652725ull},
      {&MakeSonarChartLimitsPage, 1007, "page_sonar_chart_limits", 0x78fd4e9f38c6a729ull,
       0x2250bb48b7f65878ull},
      {&MakeTransducerTypePage, 1016, "page_transducer_type", 0xec68754e5a906e18ull,
       0xd5f59e941165156cull},
  };
  SonarFrequencyMode chosen_by_user;
  // In mode 0 the transducer page dismisses itself with a box, as ADetectedTransducerIsOnlyNamed
  // shows; this mode keeps it open to be drawn.
  chosen_by_user.mode = TransducerTypePage::kUserChosenMode;
  sonar().SetFrequencyMode(chosen_by_user);
  for (const Case& c : cases) {
    for (uint32_t language : {0u, kRussian}) {
      RefPtr<Window> page = Open(c.make, c.id, language);
      // Clears the frame after opening, so the comparison covers only what the one draw event
      // paints.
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
