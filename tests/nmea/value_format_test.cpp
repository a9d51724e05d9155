#include "nmea/data/value_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "foundation/localized_text.h"
#include "foundation/settings_stream.h"
#include "foundation/stream_records.h"
#include "foundation/text_helpers.h"
#include "geo/position_format.h"
#include "geo/position_format_settings.h"
#include "nmea/data/sonar_layout_record.h"
#include "nmea/source_table_fixture.h"
#include "platform/can_driver.h"
#include "services/data_storage.h"
#include "services/event_generator.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct Shown {
  std::string value, unit, caption;
  uint8_t missing;
};

// The value is taken as a copy because the formatter may write to it, as the hours test shows. The
// optional arguments are in another order than in FormatDataValue, where abbreviate comes first
// and keep_invalid last.
Shown Format(const UnitSettings& units, DataValue value, uint8_t keep_invalid = 0, int32_t mode = 1,
             uint8_t abbreviate = 0) {
  GaugeTextSet texts;
  FormatDataValue(&texts, &units, kEnglish, &value, abbreviate, mode, keep_invalid);
  return {Markup(texts.value.text), Markup(texts.unit.text), Markup(texts.caption.text), texts.missing};
}

// As the expected texts show, speed_distance 0, 1, 2 is statute, nautical, metric; temperature 0,
// 1 is Fahrenheit, Celsius; depth 0, 1, 2 is feet, fathoms, metres. Volume and heading reference
// keep their defaults.
UnitSettings Units(int32_t speed_distance, int32_t temperature, int32_t depth, int32_t pressure) {
  UnitSettings units;
  units.speed_distance = speed_distance;
  units.temperature = temperature;
  units.depth = depth;
  units.pressure = pressure;
  return units;
}

// Stores the record the formatter consults for the heading mode. A failed ASSERT here leaves only
// this helper, and the calling test goes on.
void StoreHeadingMode(uint32_t mode) {
  SonarLayoutSettings record;
  record.e = mode;
  SettingsStream stream;
  stream << record;
  ASSERT_EQ(DataStorage::WriteField(&kSonarLayoutItem, 0, &stream), 0);
}

// The size of the converted value picks the decimals: two below 10, one below 100, none from
// there. The size is judged after rounding, so 9.4 gives 9.40 but 9.6 counts as 10 and stays 9.6.
// The item's row can allow fewer: 33 ft is 5.5 fathoms with one decimal. Short distances become
// whole numbers, 0.05 * 6076 = 303.8 showing as 304.
TEST(FormatDataValue, ConvertsIntoTheChosenUnitWithTheDecimalsOfItsSize) {
  const UnitSettings statute = Units(0, 0, 0, 2);
  const UnitSettings nautical = Units(1, 1, 0, 2);
  const UnitSettings metric = Units(2, 1, 2, 2);
  struct Case {
    const char* what;
    UnitSettings units;
    uint32_t id;
    double value;
    const char* text;
    const char* unit;
  } cases[] = {
      {"0.05 nm in statute units: whole feet, factor 6076", statute, 12, 0.05, "304", "ft"},
      {"0.05 nm in metric units: whole metres, factor 1852", metric, 12, 0.05, "93", "m"},
      {"0.1 nm is no short distance", statute, 12, 0.1, "0.12", "mi"},
      {"below 10 after rounding: two decimals", nautical, 1, 9.4, "9.40", "kn"},
      {"9.6 rounds to 10: one decimal", nautical, 1, 9.6, "9.6", "kn"},
      {"100 knots: none", nautical, 1, 100.0, "100", "kn"},
      {"knots in kph", metric, 1, 50.0, "92.6", "kph"},
      {"120 ft in metres keeps the row's decimal", metric, 10, 120.0, "36.6", "m"},
      {"120 ft in feet: none from 100", statute, 10, 120.0, "120", "ft"},
      {"fathoms", Units(0, 0, 1, 2), 11, 33.0, "5.5", "fa"},
      {"item 9 is kept in hundredths", statute, 9, 1260.0, "12.6", "V"},
      {"other voltages are volts", statute, 61, 12.6, "12.6", "V"},
      {"Fahrenheit", statute, 14, 20.0, "68.0", "\xB0" "F"},
      {"Celsius", nautical, 14, 20.0, "20.0", "\xB0" "C"},
      {"altitude stays in feet", statute, 0, 1234.0, "1234", "ft"},
      {"gallons to litres", Units(0, 0, 0, 2), 24, 2.0, "7.6", "L/hr"},
      {"revolutions", statute, 17, 2350.0, "2350", "RPM"},
      {"percent", statute, 25, 42.0, "42", "%"},
      {"economy in km per gallon", metric, 49, 2.0, "3.70", "km/gal"},
  };
  for (const Case& c : cases) {
    UnitSettings units = c.units;
    // Units leaves volume at its default, so the litres case has to set it here.
    if (c.id == 24) units.volume = 0;
    Shown shown = Format(units, DataValue(c.id, 1, c.value));
    EXPECT_EQ(shown.value, c.text) << c.what;
    EXPECT_EQ(shown.unit, c.unit) << c.what;
    EXPECT_EQ(shown.missing, 0) << c.what;
  }
}

// The loop index is the pressure setting itself, so both arrays must keep its order. 10 psi is
// 689.48 mb, six characters where the item has five, and shows as 689.5.
TEST(FormatDataValue, PressureInEachUnitWithOneDecimalOfMillibar) {
  // Item 20, Oil Pressure: width 5, two decimals; 10 psi.
  const char* texts[] = {"20.36", "689.5", "10.00", "68.95"};
  const char* units[] = {"\"Hg", "mb", "PSI", "kPa"};
  for (int32_t choice = 0; choice < 4; ++choice) {
    Shown shown = Format(Units(1, 1, 0, choice), DataValue(20, 1, 10.0));
    EXPECT_EQ(shown.value, texts[choice]) << choice;
    EXPECT_EQ(shown.unit, units[choice]) << choice;
  }
}

// A label wins over the abbreviation, and the abbreviation over the name. A label counts here with
// text_set at 1, so text and flag are set together.
TEST(FormatDataValue, CaptionsByNameAbbreviationOrLabelAndDepthsByFrequency) {
  UnitSettings units;
  EXPECT_EQ(Format(units, DataValue(13, 1, 5.0)).caption, "Water Speed");
  EXPECT_EQ(Format(units, DataValue(13, 1, 5.0), 0, 1, 1).caption, "W SPD");
  DataValue labelled(13, 1, 5.0);
  labelled.text = String("Log");
  labelled.text_set = 1;
  EXPECT_EQ(Format(units, labelled, 0, 1, 1).caption, "Log");

  EXPECT_EQ(Format(units, DataValue(10, 1, 20.0)).caption, "200kHz");
  EXPECT_EQ(Format(units, DataValue(11, 1, 20.0)).caption, "50kHz");
  DataValue labelled_depth(10, 1, 20.0);
  labelled_depth.text = String("Bow");
  labelled_depth.text_set = 1;
  EXPECT_EQ(Format(units, labelled_depth).caption, "200kHz") << "a depth keeps its frequency";
}

TEST(FormatDataValue, InvalidValuesShowNothingUnlessKeptAndModeThreeKeepsTheUnit) {
  UnitSettings units;  // Fahrenheit
  const DataValue water_temp(14, 0, 20.0);
  Shown hidden = Format(units, water_temp);
  EXPECT_EQ(hidden.value, "");
  EXPECT_EQ(hidden.unit, "");
  EXPECT_EQ(hidden.caption, "Water Temp");
  EXPECT_EQ(hidden.missing, 1);

  Shown kept = Format(units, water_temp, 1);
  EXPECT_EQ(kept.value, "68.0");
  EXPECT_EQ(kept.unit, "\xB0" "F");
  EXPECT_EQ(kept.missing, 1) << "kept, but still missing";

  Shown mode3 = Format(units, water_temp, 0, kKeepUnitMode);
  EXPECT_EQ(mode3.value, "");
  EXPECT_EQ(mode3.unit, "\xB0" "F");

  // Called directly because Shown carries neither value_shown nor text_kind.
  GaugeTextSet texts;
  DataValue value = water_temp;
  FormatDataValue(&texts, &units, kEnglish, &value, 0, 1, 0);
  EXPECT_EQ(texts.value_shown, 0);
  EXPECT_EQ(texts.text_kind, kNumberText);
}

// Items 27, 48 and 2 are passed with valid 0 and still come out as not missing; for hours the
// formatter even sets valid in the caller's value. The no-data item is the reverse: missing
// although passed as valid.
TEST(FormatDataValue, HoursPlainNumbersAndPositionsCountAsValid) {
  UnitSettings units;
  GaugeTextSet texts;
  DataValue hours(27, 0, 1234.5);  // not valid
  FormatDataValue(&texts, &units, kEnglish, &hours, 0, 1, 0);
  EXPECT_EQ(Markup(texts.value.text), "1234.50") << "no width limit";
  EXPECT_EQ(Markup(texts.unit.text), "");
  EXPECT_EQ(texts.text_kind, kTimeText);
  EXPECT_EQ(texts.missing, 0);
  EXPECT_EQ(hours.valid, 1);

  Shown k_value = Format(units, DataValue(48, 0, 1.25));
  EXPECT_EQ(k_value.value, "1.25");
  EXPECT_EQ(k_value.unit, "");
  EXPECT_EQ(k_value.missing, 0);

  DataValue position(2, 0, 0.0);
  FormatDataValue(&texts, &units, kEnglish, &position, 0, 1, 0);
  EXPECT_EQ(Markup(texts.value.text), " ");
  EXPECT_EQ(Markup(texts.caption.text), " ");
  EXPECT_EQ(texts.text_kind, kPositionText);
  EXPECT_EQ(texts.missing, 0);

  DataValue none(kNoDataItem, 1, 3.0);
  FormatDataValue(&texts, &units, kEnglish, &none, 0, 1, 0);
  EXPECT_EQ(texts.missing, 1) << "no item is never valid";
  EXPECT_EQ(Markup(texts.value.text), "");
}

// Directions come in radians and show as whole degrees from 0 up: pi / 2 gives 90, and -pi / 2 is
// brought round to 270.
TEST(FormatDataValue, DirectionsInWholeDegreesWithTheReferenceUnlessHeadingModeOne) {
  UnitSettings units;  // magnetic
  Shown track = Format(units, DataValue(6, 1, 1.5707963267948966));
  EXPECT_EQ(track.value, "90\xB0");
  EXPECT_EQ(track.unit, "mag");
  units.heading_reference = 0;
  EXPECT_EQ(Format(units, DataValue(6, 1, -0.5 * 3.141592653589793)).value, "270\xB0");
  EXPECT_EQ(Format(units, DataValue(6, 1, 0.0)).unit, "true");

  StoreHeadingMode(1);
  Shown no_unit = Format(units, DataValue(6, 1, 1.5707963267948966));
  EXPECT_EQ(no_unit.value, "90\xB0");
  EXPECT_EQ(no_unit.unit, "");
}

// Without this mode the same value shows as 304 ft; here 0.05 nautical miles become 0.0575 statute
// miles, rounded to 0.06.
TEST(FormatDataValue, HeadingModeTwoKeepsShortDistancesInTheLongUnit) {
  StoreHeadingMode(2);
  Shown shown = Format(Units(0, 0, 0, 2), DataValue(12, 1, 0.05));
  EXPECT_EQ(shown.value, "0.06");
  EXPECT_EQ(shown.unit, "mi");
}

TEST(FormatDataValue, DurationsWithoutALeadingZeroHour) {
  // No catalogue row has the duration category: a row of the test's own.
  const DataItemInfo duration_row = {kSourceNone, kUnitTimeOfDay, 3, 0};
  UnitSettings units;
  struct Case {
    double seconds;
    const char* text;
  } cases[] = {{125.0, "02:05"}, {3725.0, "1:02:05"}, {36000.0 + 59.0, "10:00:59"}};
  for (const Case& c : cases) {
    GaugeTextSet texts;
    // Id 13 is a speed in the catalogue, but the row passed to the call decides the category, so
    // the value is read as seconds: 3725 is 1 hour, 2 minutes and 5 seconds.
    DataValue value(13, 1, c.seconds);
    FormatDataValueOfRow(&texts, duration_row, &units, kEnglish, &value, 0, 1, 0, 0);
    EXPECT_EQ(Markup(texts.value.text), c.text) << c.seconds;
    EXPECT_EQ(texts.text_kind, kTimeText);
    EXPECT_EQ(Markup(texts.unit.text), "");
  }
}

// The ids cover speed, hours, plain number, direction and distance. Hours and plain numbers
// otherwise pass as valid whatever their flag, and keep otherwise shows invalid values; neither
// may let a NaN or infinity through.
TEST(FormatDataValue, ValuesThatAreNotFiniteAreNotValid) {
  UnitSettings units;
  for (double bad : {kNaN, kInfinity, -kInfinity}) {
    for (uint32_t id : {13u, 27u, 48u, 6u, 12u}) {
      for (uint8_t keep : {0, 1}) {
        Shown shown = Format(units, DataValue(id, 1, bad), keep);
        EXPECT_EQ(shown.value, "") << id << " " << bad << " keep " << int(keep);
        EXPECT_EQ(shown.unit, "") << id << " " << bad;
        EXPECT_EQ(shown.missing, 1) << id << " " << bad;
      }
    }
  }
}

// The position item: the GPS device's items 3 and 4 in two lines.
class FormatPositionItemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetCanEnabled(0);
    EventGenerator::Instance().Devices().BusList() = DataSources();  // no device an earlier test added
    context_ = MakePositionFormatContext(PositionFormatSettings{}, kEnglish);
  }

  // Hides the free Format inside the fixture. The lines are members that keep their text between
  // calls, so finding them empty after a second call shows that the call cleared them.
  void Format() {
    GaugeTextSet texts;
    FormatPositionItem(key_, &texts, context_, &line1_, &line2_, kFormatOfContext);
    missing_ = texts.missing;
    kind_ = texts.text_kind;
  }

  overlay_test::SourceTable sources_;
  const DeviceKey gps_{0x1234, 0x21};
  const DataSourceKey key_{gps_, 2, 0};
  PositionFormatContext context_;
  String line1_, line2_;
  // Starts at 9, which is neither 0 nor 1, so a check fails if Format has not run.
  uint8_t missing_ = 9;
  uint32_t kind_ = 9;
};

TEST_F(FormatPositionItemTest, TwoPartFormatsGiveTheirTwoLines) {
  context_.format_id = kFormatDegreesMinutes;
  sources_.SetPosition(gps_, 45.5, -123.25, true);
  Format();
  String expected1, expected2, expected3;
  uint8_t northern = 0;
  // The expected parts come from FormatPosition itself, so the test checks how they are laid out,
  // not their digits. It takes radians while SetPosition takes degrees, hence the factor pi / 180.
  FormatPosition(context_, LatLon{45.5 * 0.017453292519943295, -123.25 * 0.017453292519943295}, expected1,
                 expected2, expected3, northern, ' ', kFormatOfContext);
  ASSERT_TRUE(expected3.IsEmpty());
  EXPECT_EQ(Markup(line1_), Markup(expected1));
  EXPECT_EQ(Markup(line2_), Markup(expected2));
  EXPECT_NE(Markup(line1_).find("45"), std::string::npos);
  EXPECT_EQ(missing_, 0);
  EXPECT_EQ(kind_, kPositionText);
}

// The indent is the length of line one plus one space: a first line of 10 characters puts 11
// spaces before the third part.
TEST_F(FormatPositionItemTest, AThirdPartJoinsLineOneAndIsIndentedUnderItsEnd) {
  context_.format_id = kFormatUtm;
  sources_.SetPosition(gps_, 45.5, -123.25, true);
  Format();
  String part1, part2, part3;
  uint8_t northern = 0;
  FormatPosition(context_, LatLon{45.5 * 0.017453292519943295, -123.25 * 0.017453292519943295}, part1, part2,
                 part3, northern, ' ', kFormatOfContext);
  ASSERT_FALSE(part3.IsEmpty()) << "UTM has three parts";
  EXPECT_EQ(Markup(line1_), Markup(part1) + " " + Markup(part2));
  EXPECT_EQ(Markup(line2_), std::string(line1_.Length() + 1, ' ') + Markup(part3));
}

TEST_F(FormatPositionItemTest, AnInvalidPositionBlinks) {
  context_.format_id = kFormatDegreesMinutes;
  sources_.SetPosition(gps_, 45.5, -123.25, false);
  EventGenerator& generator = EventGenerator::Instance();
  if (generator.BlinkPhase() != 1) generator.ToggleBlink();  // an earlier test's ticks may have turned it
  Format();
  EXPECT_FALSE(line1_.IsEmpty()) << "shown in the on phase";
  EXPECT_EQ(missing_, 1);

  // The blink step turns the phase off.
  for (int tick = 0; tick < 1000 && generator.BlinkPhase() == 1; ++tick) generator.OnTick();
  // The loop above gives up after 1000 ticks, so a phase that never turned off fails here instead
  // of hanging the test.
  ASSERT_EQ(generator.BlinkPhase(), 0);
  Format();
  EXPECT_TRUE(line1_.IsEmpty());
  EXPECT_TRUE(line2_.IsEmpty());
  EXPECT_EQ(missing_, 1);

  // The phase is still off here, so text in line one shows that a valid position ignores it.
  sources_.SetPosition(gps_, 45.5, -123.25, true);
  Format();
  EXPECT_FALSE(line1_.IsEmpty()) << "a valid position never blinks";
  EXPECT_EQ(missing_, 0);
}

// No SetPosition comes first, so the source table has no position for this device.
TEST_F(FormatPositionItemTest, ADeviceWithoutAPositionIsMissing) {
  Format();
  EXPECT_EQ(missing_, 1);
}

}  // namespace
