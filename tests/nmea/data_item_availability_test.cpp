/*
 * Pins which data items a unit offers, given an item id, a context number and the unit's inputs.
 * The first test hands the inputs over as a value, so its cases depend on nothing outside their
 * table. The second asks about the running unit, whose sensor flag, speed input and product name
 * are shared settings: each expectation there depends on the setters called before it, and the
 * last lines put the settings back.
 */
#include <gtest/gtest.h>

#include "nmea/data/data_item_availability.h"
#include "services/product_identity.h"

namespace {

// The speed input is described by a function that gives the answer, not by a number; these are its
// two answers.
uint32_t NoSpeedInput() { return 0; }
uint32_t SpeedInput() { return 1; }

// A unit with every input: voltage, two frequencies, three temperatures and
// the speed input, and the sensor-items flag set.
constexpr ItemAvailabilityInputs kFullUnit = {1, 1, 2, 3, SpeedInput};

// Changes a copy, so kFullUnit stays complete for the other cases. The lambdas passed in capture
// nothing, which is what lets them convert to this plain function pointer.
ItemAvailabilityInputs With(void (*change)(ItemAvailabilityInputs&)) {
  ItemAvailabilityInputs unit = kFullUnit;
  change(unit);
  return unit;
}

TEST(DataItemAvailabilityTest, RulesInOrder) {
  // Each of these units differs from kFullUnit in one field, so a wrong answer points at one
  // input. The table below keeps their addresses, so they must live as long as it does.
  const ItemAvailabilityInputs no_flag = With([](ItemAvailabilityInputs& u) { u.sensor_items = 0; });
  const ItemAvailabilityInputs no_voltage = With([](ItemAvailabilityInputs& u) { u.voltage_input = 0; });
  const ItemAvailabilityInputs one_frequency = With([](ItemAvailabilityInputs& u) { u.sonar_frequencies = 1; });
  const ItemAvailabilityInputs no_speed = With([](ItemAvailabilityInputs& u) { u.speed_input = NoSpeedInput; });
  const ItemAvailabilityInputs one_temperature = With([](ItemAvailabilityInputs& u) { u.temperature_inputs = 1; });
  const ItemAvailabilityInputs two_temperatures = With([](ItemAvailabilityInputs& u) { u.temperature_inputs = 2; });
  // Most input rules come as a pair: refused on the unit that lacks the input, offered on the full
  // one. The temperature items form a ladder: 14 is there with one sensor, 15 needs two and 16
  // needs three.
  struct Case {
    uint32_t id;
    // The context can turn an answer round: item 75 is offered in context 1 but not in 0, item 3
    // in context 0 but not in 3.
    int32_t context;
    const ItemAvailabilityInputs* unit;
    bool available;
  } cases[] = {
      {75, 1, &kFullUnit, true},          {75, 0, &kFullUnit, false},
      {3, 3, &kFullUnit, false},          {3, 0, &kFullUnit, true},
      {2, 1, &kFullUnit, false},          {4, 1, &kFullUnit, false},
      {48, 1, &kFullUnit, false},         {79, 1, &kFullUnit, false},
      {0, 3, &no_flag, true},             {1, 3, &no_flag, true},
      {80, 3, &no_flag, true},            {0xFFFFFFFF, 0, &no_flag, true},
      {7, 1, &no_flag, false},            {7, 1, &kFullUnit, true},
      {8, 1, &no_flag, false},            {8, 1, &kFullUnit, true},
      {9, 1, &no_voltage, false},         {9, 1, &kFullUnit, true},
      {11, 1, &one_frequency, false},     {11, 1, &kFullUnit, true},
      {10, 1, &one_frequency, true},
      {12, 1, &no_speed, false},          {12, 1, &kFullUnit, true},
      {13, 1, &no_speed, false},          {13, 1, &kFullUnit, true},
      {15, 1, &one_temperature, false},   {15, 1, &two_temperatures, true},   {15, 1, &kFullUnit, true},
      {16, 1, &one_temperature, false},   {16, 1, &two_temperatures, false},  {16, 1, &kFullUnit, true},
      {14, 1, &one_temperature, true},    {77, 0, &no_speed, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DataItemAvailableOn(c.id, c.context, *c.unit), c.available) << c.id << " in context " << c.context;
  }
}

TEST(DataItemAvailabilityTest, TheUnitAsItStands) {
  product_identity_testing::UseBaseName("SF420");  // two frequencies, two temperatures
  // Relies on earlier tests having left the flag at 0.
  EXPECT_EQ(SensorItemsFlag(), 0);
  EXPECT_FALSE(DataItemAvailable(7, 1));
  SetSensorItemsFlag(1);
  EXPECT_TRUE(DataItemAvailable(7, 1));
  EXPECT_TRUE(DataItemAvailable(11, 1));
  EXPECT_TRUE(DataItemAvailable(15, 1));
  // Two temperature inputs are enough for item 15 but not for 16, even with the flag set.
  EXPECT_FALSE(DataItemAvailable(16, 1));
  // The flag is still 1 here, so the speed input alone takes item 13 away and brings it back.
  SetSpeedInputPresent(0);
  EXPECT_FALSE(DataItemAvailable(13, 1));
  SetSpeedInputPresent(1);
  EXPECT_TRUE(DataItemAvailable(13, 1));

  // Only the name changes. Items 11 and 15 drop out at once, so the answers follow the current
  // name and are not kept from the first one; item 9 stays.
  product_identity_testing::UseBaseName("SF400");  // one frequency, one temperature
  EXPECT_FALSE(DataItemAvailable(11, 1));
  EXPECT_FALSE(DataItemAvailable(15, 1));
  EXPECT_TRUE(DataItemAvailable(9, 1));

  // The unit as the next test finds it.
  SetSensorItemsFlag(0);
  product_identity_testing::UseBaseName("sonar_emulator");
}

}  // namespace
