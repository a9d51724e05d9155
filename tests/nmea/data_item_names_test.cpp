/*
 * Checks how a data item's name and abbreviation get an ending that tells instances apart. The
 * configuration code in the bus list gives the numbers of engines and tanks, and with exactly two
 * of a kind instances 0 and 1 become port and starboard. Temperature items are numbered instead,
 * by counting the unit's own temperature sensors on the list. The name functions take no list as
 * an argument: they read the one held by EventGenerator, so the tests work by changing that shared
 * list first.
 */
#include "nmea/data/data_item_names.h"

#include <gtest/gtest.h>

#include <string>

#include "build_settings.h"
#include "foundation/localized_text.h"
#include "foundation/text_helpers.h"
#include "nmea/data/data_sources.h"
#include "nmea/device_events_fixture.h"
#include "services/event_generator.h"

namespace {

using build_settings::OwnProductCode;
using build_settings::OwnProductRole;

// The bus list of the unit, set up as a test needs it.
class DataItemNames : public ::testing::Test {
 protected:
  // The unit's list outlives a test: each starts with a new one.
  void SetUp() override { Bus() = DataSources(); }
  // Returned by reference, so that changes reach the very list the name functions read.
  DataSources& Bus() { return EventGenerator::Instance().Devices().BusList(); }

  void AddDevice(uint32_t id, uint16_t product_code) {
    // The address is the low byte of the id, so ids used in one test must differ in that byte to
    // get addresses of their own.
    DeviceRecord record(DeviceKey{id, static_cast<uint8_t>(id)});
    record.product_code = product_code;
    Bus().AddDevice(record);
  }

  std::string Name(uint32_t id, uint8_t instance) { return Markup(DataItemName(id, instance, kEnglish)); }
  std::string Abbreviation(uint32_t id, uint8_t instance) {
    return Markup(DataItemAbbreviation(id, instance, kEnglish));
  }

  // Built before SetUp runs, so it is in place when the list is replaced.
  n2k_test::DeviceEvents events_;
};

TEST_F(DataItemNames, EnginesAndTanksOfEachConfigurationCode) {
  // The index is the configuration code. Code 5, for example, means three engines and three tanks;
  // 6 and 7 mean none of either.
  const int32_t engines[] = {1, 1, 2, 2, 3, 3, 0, 0};
  const int32_t tanks[] = {1, 2, 1, 2, 1, 3, 0, 0};
  EXPECT_EQ(DataSources().ConfigurationCode(), 6u) << "a new list has none";
  for (uint32_t code = 0; code < 8; ++code) {
    Bus().SetConfigurationCode(code);
    EXPECT_EQ(Bus().GetEngineCount(), engines[code]) << code;
    EXPECT_EQ(Bus().GetTankCount(), tanks[code]) << code;
    EXPECT_EQ(DataSources(Bus()).ConfigurationCode(), code) << "a copy keeps it";
  }
}

TEST_F(DataItemNames, OnlyTwoEnginesGiveTheSides) {
  struct Case {
    uint32_t configuration;  // 0: one engine, 2: two, 4: three
    const char* port_name;
    const char* port_abbreviation;
    const char* starboard_name;
    const char* starboard_abbreviation;
  } cases[] = {
      {0, "Engine RPM", "RPM", "Engine RPM", "RPM"},
      {2, "Engine RPM : PORT", "RPM (P)", "Engine RPM : STBD", "RPM (S)"},
      {4, "Engine RPM", "RPM", "Engine RPM", "RPM"},
  };
  // Instance 2 keeps the plain name even with two engines, because there is no third side to give
  // it.
  for (const Case& c : cases) {
    Bus().SetConfigurationCode(c.configuration);
    EXPECT_EQ(Name(17, 0), c.port_name) << c.configuration;
    EXPECT_EQ(Abbreviation(17, 0), c.port_abbreviation) << c.configuration;
    EXPECT_EQ(Name(17, 1), c.starboard_name) << c.configuration;
    EXPECT_EQ(Abbreviation(17, 1), c.starboard_abbreviation) << c.configuration;
    EXPECT_EQ(Name(17, 2), "Engine RPM") << c.configuration;
    EXPECT_EQ(Abbreviation(17, 2), "RPM") << c.configuration;
  }
}

TEST_F(DataItemNames, TankItemsFollowTheTankCount) {
  Bus().SetConfigurationCode(1);  // one engine, two tanks
  EXPECT_EQ(Name(31, 0), "Fuel Level : PORT");
  EXPECT_EQ(Abbreviation(31, 1), "FLL (S)");
  // The same code gives one engine, so engine items stay plain while tank items get their sides:
  // the two counts work apart.
  EXPECT_EQ(Name(17, 0), "Engine RPM");
  Bus().SetConfigurationCode(0);  // one tank
  EXPECT_EQ(Name(31, 0), "Fuel Level");
  EXPECT_EQ(Abbreviation(31, 1), "FLL");
  Bus().SetConfigurationCode(3);  // two and two; a single item stays as it is
  EXPECT_EQ(Name(33, 0), "Fresh Water Level");
  EXPECT_EQ(Name(64, 1), "Water Temp");
}

TEST_F(DataItemNames, TwoOwnTemperatureSensorsAreNumbered) {
  // Sensors are recognised by product code, so the fluid sender added below does not count as a
  // second one.
  const uint16_t sensor = OwnProductCode(OwnProductRole::kTemperatureSensor);
  AddDevice(1, sensor);
  AddDevice(2, OwnProductCode(OwnProductRole::kFluidLevelSender));
  EXPECT_EQ(Name(72, 2), "Temperature") << "one sensor";
  AddDevice(3, sensor);
  // Instance 0 gets no number; numbering starts at 1.
  EXPECT_EQ(Name(72, 0), "Temperature");
  EXPECT_EQ(Name(72, 2), "Temperature 2");
  EXPECT_EQ(Abbreviation(72, 1), "Temp 1");
  EXPECT_EQ(Name(17, 0), "Engine RPM") << "engines are not counted by sensors";
  // Numbers appear with exactly two sensors. A third one takes them away again.
  AddDevice(4, sensor);
  for (uint8_t instance : {0, 1, 2}) EXPECT_EQ(Name(72, instance), "Temperature") << "three sensors";
}

TEST_F(DataItemNames, TheSidesReadTheSameInEveryLanguage) {
  Bus().SetConfigurationCode(2);
  for (int language = 0; language < LocalizedText::kLanguages; ++language) {
    String name = DataItemName(17, 1, language);
    String ending(" : STBD");
    // Stops the test here if the name is too short, since the start index below would be negative.
    ASSERT_GT(name.Length(), ending.Length());
    // Substring takes the index of the last character, not one past it, hence Length() - 1.
    EXPECT_EQ(name.Substring(name.Length() - ending.Length(), name.Length() - 1), ending) << language;
    String abbreviation = DataItemAbbreviation(17, 0, language);
    EXPECT_EQ(abbreviation.Substring(abbreviation.Length() - 4, abbreviation.Length() - 1), String(" (P)"))
        << language;
  }
}

}  // namespace
