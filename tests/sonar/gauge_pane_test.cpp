// The gauge panes 2000..2003 on the window tests' screen, with the values
// the live data hub publishes from scripted sonar reports and the bus list
// of the device manager: titles, the value box, the depth gauge's alarm
// depths through the blink phases, the battery symbol and the refresh of
// the data source.

#include "sonar/gauge_pane.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/text_helpers.h"
#include "nmea/n2k/device_record.h"
#include "graphics/text_api.h"
#include "kernel/mutex.h"
#include "nmea/data/battery_icon.h"
#include "nmea/data/data_item_names.h"
#include "pages/tests_server.h"
#include "services/event_generator.h"
#include "services/product_identity.h"
#include "sonar/pane_fixture.h"

namespace {

using pane_test::AddBusSensor;

constexpr DeviceKey kSonarDevice{0, 0};
constexpr DeviceKey kBusDevice{0x00123456, 0x22};
constexpr uint32_t kDepth = 10;
constexpr uint32_t kSecondDepth = 11;
constexpr uint32_t kWaterDistance = 12;
constexpr uint32_t kWaterSpeed = 13;
constexpr uint32_t kWaterTemp = 14;
constexpr uint32_t kSupplyVoltage = 9;
// Water speed has a separate item number on the bus: a pane asked for kWaterSpeed shows item 73
// once a bus device is the speed source, whereas distance keeps item 12.
constexpr uint32_t kBusWaterSpeed = 73;
// Where the panes stand.
constexpr int kX = 10;
constexpr int kY = 20;

// Opens its panes at one fixed corner, so the pixel checks can be written as offsets from kX and
// kY.
class GaugePaneTest : public pane_test::PaneFixture {
 protected:
  // The static_cast is unchecked and relies on MakeGaugePane making a GaugePane. Open sends
  // kEventOpen before it returns, so the caller gets a pane that is already open; drawing it is
  // left to the test.
  RefPtr<GaugePane> Gauge(uint32_t id, DataSourceKey source, int w = 160, int h = 120) {
    RefPtr<Window> pane = Open(&MakeGaugePane, id, kX, kY, w, h, &source);
    return RefPtr<GaugePane>(static_cast<GaugePane*>(pane.get()));
  }
  // The device manager's data is changed under the generator's mutex. The guard frees it on
  // return, before the test opens a pane.
  static void SetSpeedSource(const DeviceKey& key) {
    EventGenerator& generator = EventGenerator::Instance();
    MutexGuard guard(generator.TheMutex());
    generator.Devices().Fuel().SetSpeedSource(key);
  }
  // The sunken box's top-left corner differs from the pane's fill.
  bool BoxDrawn() const { return Pixel(kX + 4, kY + 25) != Pixel(kX + 2, kY + 40); }
};

// The number of greys tells an empty box from a filled one: a single grey is plain fill, more than
// one means that something was drawn on it. The second half repeats the measure with a real depth,
// which proves that it does notice digits.
TEST_F(GaugePaneTest, ASourceWithoutADataItemLeavesTitleAndValueEmptyButDrawsFrameAndBox) {
  RefPtr<GaugePane> empty = Gauge(GaugePane::kValuePane, DataSourceKey{kNullDevice, kNoDataItem, 0});
  empty->Draw();
  EXPECT_TRUE(empty->title.IsEmpty());
  EXPECT_TRUE(BoxDrawn());
  EXPECT_NE(Pixel(kX, kY), widget_test::kSentinel) << "the frame";
  // The box (R = w - 10 without a unit) holds nothing but its fill.
  EXPECT_EQ(Greys(kX + 6, kY + 27, kX + 154, kY + 114).size(), 1u);

  Depth(12.5f);
  RefPtr<GaugePane> depth = Gauge(GaugePane::kValuePane, DataSourceKey{kSonarDevice, kDepth, 0});
  depth->Draw();
  EXPECT_GT(Greys(kX + 6, kY + 27, kX + 127, kY + 114).size(), 1u) << "a value draws digits there";
}

TEST_F(GaugePaneTest, DashesAreFittedFromTheSmallerStartingFont) {
  // A wanted size between those of fonts 20 and 22 tells the two starts
  // apart: from 20 the fit climbs above it, from 22 it falls below.
  int32_t font = 20;
  uint16_t height = 0, descent = 0, wanted = 0, halo = 0;
  // The wanted size is read from font 20's own metrics, the fourth output, instead of being
  // written here as a number.
  GetFontMetrics(&font, &height, &descent, &wanted, &halo);
  const String dashes("---");
  int32_t from_20 = 20, from_22 = 22, fitted_20 = 0, fitted_22 = 0;
  FitFontToWidth(dashes, &from_20, wanted, 400, &fitted_20);
  FitFontToWidth(dashes, &from_22, wanted, 400, &fitted_22);
  // If both starts ended at the same font, the two checks below would pass whichever start
  // ValueFont used, so the test stops here in that case.
  ASSERT_NE(fitted_20, fitted_22);
  // Both calls name 22 as the kind's font, so only the text makes the difference: dashes are
  // fitted from 20 in spite of it.
  EXPECT_EQ(GaugePane::ValueFont(dashes, 22, wanted, 400), fitted_20);
  EXPECT_EQ(GaugePane::ValueFont(String("12.5"), 22, wanted, 400), fitted_22) << "other texts keep the kind's font";
}

TEST_F(GaugePaneTest, TitlesCarryTheFrequencyOnTwoFrequencyModels) {
  struct Case {
    const char* model;
    uint32_t id;
    uint32_t item;
    const char* suffix;
  } const cases[] = {
      {"SF400", GaugePane::kValuePane, kDepth, ""},
      {"SF400", GaugePane::kDepthPane, kDepth, ""},
      {"SF420", GaugePane::kDepthPane, kDepth, ": 200kHz"},
      {"SF420", GaugePane::kValuePane, kSecondDepth, ": 50kHz"},
      {"SF420", GaugePane::kValuePane, kWaterSpeed, ""},
      {"SF420", GaugePane::kVoltagePane, kSupplyVoltage, ": BAT"},  // this unit never runs on external power
  };
  for (const Case& c : cases) {
    // The model is chosen before the pane is opened, so that opening and drawing both see the same
    // name.
    product_identity_testing::UseBaseName(c.model);
    RefPtr<GaugePane> pane = Gauge(c.id, DataSourceKey{kSonarDevice, c.item, 0});
    pane->Draw();
    // The expected title is built from DataItemName, so the test fixes only the suffix and not the
    // wording of the item names.
    EXPECT_EQ(Markup(pane->title), Markup(DataItemName(c.item, 0, 0)) + c.suffix) << c.model << " " << c.item;
  }
  // The base name is shared state that outlives this test, so it is put back for the tests that
  // follow. The loop uses EXPECT only, because a failing ASSERT would return before this line.
  product_identity_testing::UseBaseName("sonar_emulator");
}

TEST_F(GaugePaneTest, TheTitleIsTheValuesOwnNameWhenItHasOne) {
  DataValue named(kBusWaterSpeed, 0, 1, 4.5);
  named.text = String("Log Aft");
  named.text_set = 1;
  {
    EventGenerator& generator = EventGenerator::Instance();
    MutexGuard guard(generator.TheMutex());
    // The device goes in before its value, which is filed under the device's key. The guard's
    // block ends before the pane is opened and drawn, so neither happens with the mutex held.
    DataSources& bus = generator.Devices().BusList();
    bus.SetLoaded(1);
    bus.AddDevice(DeviceRecord(kBusDevice));
    bus.AddDeviceValue(kBusDevice, named);
  }
  RefPtr<GaugePane> pane = Gauge(GaugePane::kValuePane, DataSourceKey{kBusDevice, kBusWaterSpeed, 0});
  pane->Draw();
  EXPECT_EQ(Markup(pane->title), "Log Aft");
}

// Both panes stand at the same place on one canvas, the boxed one first. The plain pane's check
// would therefore also fail if the earlier box still showed through.
TEST_F(GaugePaneTest, OnlyThePlainValuePaneHasNoBox) {
  Depth(12.5f);
  for (uint32_t id : {GaugePane::kValuePane, GaugePane::kPlainValuePane}) {
    RefPtr<GaugePane> pane = Gauge(id, DataSourceKey{kSonarDevice, kDepth, 0});
    pane->Draw();
    EXPECT_EQ(BoxDrawn(), id == GaugePane::kValuePane) << id;
    EXPECT_GT(Greys(kX + 10, kY + 27, kX + 120, kY + 114).size(), 1u) << id << ": the digits";
  }
}

TEST_F(GaugePaneTest, TheVoltagePaneShowsTheBatteryWhileTheSamplersFlagIsClear) {
  const Rect battery{kX + 10, kY + 27, kX + 150, kY + 114};
  // Draws the battery once more over the pane and compares the pictures: no change means that the
  // same icon was already there. The icon stays on the canvas afterwards, so the next Draw has to
  // paint over it. The 1170 must match tests.voltage, or the two icons could differ.
  const auto battery_again_changes_nothing = [&]() {
    const std::string before = bench_.canvas.Picture();
    DrawBatteryIcon(*bench_.port, 1170, Point{battery.x1, battery.y1}, Point{battery.x2, battery.y2});
    return bench_.canvas.Picture() == before;
  };
  Tests& tests = Tests::Instance();
  tests.voltage = 1170;
  tests.voltageValid = 0;
  RefPtr<GaugePane> pane = Gauge(GaugePane::kVoltagePane, DataSourceKey{kSonarDevice, kSupplyVoltage, 0});
  pane->Draw();
  EXPECT_FALSE(BoxDrawn());
  EXPECT_TRUE(battery_again_changes_nothing());

  tests.voltageValid = 1;  // as from the start: drawn as the value pane
  pane->Draw();
  EXPECT_TRUE(BoxDrawn());
  EXPECT_FALSE(battery_again_changes_nothing());
}

// The expected rows fit a box of h - 83 that stops at 60, so 140 gives 57 and 143 gives 60. The
// spacing fits (h - 143) / 3 rounded down: 200 gives 57 / 3 = 19 and 480 gives 337 / 3 = 112.
TEST_F(GaugePaneTest, TheDepthGaugeShrinksItsValueBoxBelow144Pixels) {
  struct Case {
    int h, value_height, spacing;
  } const cases[] = {{140, 57, 0}, {143, 60, 0}, {144, 60, 0}, {150, 60, 2}, {200, 60, 19}, {480, 60, 112}};
  for (const Case& c : cases) {
    const GaugePane::DepthRows rows = GaugePane::DepthGaugeRows(c.h);
    EXPECT_EQ(rows.value_height, c.value_height) << c.h;
    EXPECT_EQ(rows.spacing, c.spacing) << c.h;
  }
}

// The settings hold feet and the texts are rounded to whole units: 10 feet are 1.67 fathoms, shown
// as 2, and 100 feet are 16.67, shown as 17. In metres they are 3.05 and 30.48, shown as 3 and 30.
TEST_F(GaugePaneTest, TheAlarmDepthsAreShownInTheDepthUnit) {
  SonarAlarmSettings alarms;
  alarms.shallowDepth = 10.0f;
  alarms.deepDepth = 100.0f;
  EventGenerator::Instance().Live().SetSonarAlarmSettings(alarms);
  RefPtr<GaugePane> pane = Gauge(GaugePane::kDepthPane, DataSourceKey{kSonarDevice, kDepth, 0}, 160, 200);
  struct Case {
    int32_t unit;
    const char* shallow;
    const char* deep;
  } const cases[] = {{0, "10", "100"}, {1, "2", "17"}, {2, "3", "30"}};  // feet, fathoms, metres
  for (const Case& c : cases) {
    UnitSettings units = GetDefaultUnitSettings();
    units.depth = c.unit;
    SaveUnitSettings(&units);
    // The same pane stays open through all the units, so it has to take up the saved settings
    // through this event.
    pane->HandleEvent(kEventSettingsChanged, 0, 0);
    pane->Draw();
    EXPECT_EQ(Markup(pane->ShallowText()), c.shallow) << c.unit;
    EXPECT_EQ(Markup(pane->DeepText()), c.deep) << c.unit;
  }
}

TEST_F(GaugePaneTest, ASoundingAlarmKeepsItsDepthThroughTheBlinksOffPhase) {
  SonarAlarmSettings alarms;
  alarms.shallowOn = 1;
  alarms.shallowDepth = 10.0f;
  alarms.deepOn = 1;
  alarms.deepDepth = 100.0f;
  LiveData& live = EventGenerator::Instance().Live();
  live.SetSonarAlarmSettings(alarms);
  RefPtr<GaugePane> pane = Gauge(GaugePane::kDepthPane, DataSourceKey{kSonarDevice, kDepth, 0}, 160, 200);
  Depth(5.0f);  // the shallow alarm sounds
  SetBlink(1);
  pane->Draw();
  EXPECT_EQ(Markup(pane->ShallowText()), "10");

  // At 5 feet the shallow alarm sounds with the limit at 10 and at 12, and the deep one is silent
  // at 100 and at 90. Neither alarm changes state here, so only the blink phase can explain when a
  // new depth appears.
  alarms.shallowDepth = 12.0f;
  alarms.deepDepth = 90.0f;
  live.SetSonarAlarmSettings(alarms);
  SetBlink(0);
  pane->Draw();
  EXPECT_EQ(Markup(pane->ShallowText()), "10") << "sounding: frozen while the blink is off";
  EXPECT_EQ(Markup(pane->DeepText()), "90") << "silent: follows at once";
  const std::string off = bench_.canvas.Picture();

  SetBlink(1);
  pane->Draw();
  EXPECT_EQ(Markup(pane->ShallowText()), "12") << "the next on phase";
  EXPECT_NE(bench_.canvas.Picture(), off);
}

TEST_F(GaugePaneTest, TheWaterTempGaugeFollowsTheSourceTheLiveDataReports) {
  RefPtr<GaugePane> pane = Gauge(GaugePane::kValuePane, DataSourceKey{kSonarDevice, kWaterTemp, 0});
  EXPECT_EQ(pane->Source(), (DataSourceKey{kSonarDevice, kWaterTemp, 0})) << "no source reported: kept";
  Temperatures(15.0f, 1);
  // Event 2 is one of the four that the gauge panes register for; the pane was opened before the
  // report and is told of it this way.
  EventGenerator::Instance().RaiseEvent(2);
  EXPECT_EQ(pane->Source(), (DataSourceKey{kSonarDevice, kWaterTemp, 0})) << "the internal sensor";

  Temperatures(15.0f, 0);  // the sonar's sensor fails; a bus sensor of instance 0 reports
  AddBusSensor(7, 0, 71, 1, 12.0);
  EventGenerator::Instance().RaiseEvent(2);
  // AddBusSensor makes both parts of the key from its id, hence {7, 7}. The item changes along
  // with the device, and the title below must follow it.
  EXPECT_EQ(pane->Source(), (DataSourceKey{{7, 7}, 71, 0}));
  pane->Draw();
  EXPECT_EQ(Markup(pane->title), Markup(DataItemName(71, 0, 0)));
}

TEST_F(GaugePaneTest, TheWaterSpeedKeyMovesSpeedAndDistanceToThatDevice) {
  struct Case {
    DeviceKey speed_source;
    uint32_t item;
    DataSourceKey expected;
  } const cases[] = {
      {kBusDevice, kWaterSpeed, {kBusDevice, 73, 0}},
      {kBusDevice, kWaterDistance, {kBusDevice, kWaterDistance, 0}},
      {kBusDevice, kDepth, {kSonarDevice, kDepth, 0}},
      {DeviceKey{0xFFFFFFFF, 0x22}, kWaterSpeed, {{0xFFFFFFFF, 0x22}, 73, 0}},  // an address alone sets it
      {kSonarDevice, kWaterSpeed, {kSonarDevice, kWaterSpeed, 0}},               // the unit's own
      {kNullDevice, kWaterDistance, {kSonarDevice, kWaterDistance, 0}},
  };
  // The source is checked without any Draw or event, so it has to be settled by the time the pane
  // is open. The speed source outlives the test and the fixture's constructor does not reset it;
  // the last case leaves it at kNullDevice, which keeps the sonar's own items.
  for (const Case& c : cases) {
    SetSpeedSource(c.speed_source);
    RefPtr<GaugePane> pane = Gauge(GaugePane::kValuePane, DataSourceKey{kSonarDevice, c.item, 0});
    EXPECT_EQ(pane->Source(), c.expected) << c.item << " " << c.speed_source.device_id;
  }
}

TEST_F(GaugePaneTest, TheDepthGaugeCannotBePickedTheOthersCan) {
  for (uint32_t id = 2000; id <= 2003; ++id) {
    RefPtr<GaugePane> pane = Gauge(id, DataSourceKey{kSonarDevice, kDepth, 0});
    EXPECT_EQ(pane->selectable, id == GaugePane::kDepthPane ? 0 : 1) << id;
    EXPECT_EQ(pane->focusable, 0) << id;
    // An ASSERT, because the next line reads four ids through a raw pointer. The vectors are
    // compared in order, so a reordered registration fails as well.
    ASSERT_EQ(pane->event_count, 4);
    EXPECT_EQ(std::vector<uint32_t>(pane->event_ids, pane->event_ids + 4), (std::vector<uint32_t>{1, 12, 8, 2}));
  }
}

}  // namespace
