/*
 * Unit factors, temperature formulas and heading texts are compared with known values. UnitFactor
 * takes its choice either from the UnitSettings field that belongs to the quantity or as a bare
 * number, and the base value is multiplied by the result. FormatHeading takes radians and fills a
 * String given by the caller. The tests keep no state between them.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/string.h"
#include "foundation/unit_conversions.h"

namespace {

std::string Markup(const String& text) {
  // The buffer can be null, and building a std::string from a null pointer is undefined, so a
  // marker text stands in for it.
  RefPtr<char> markup = text.ToMarkupText();
  return markup ? std::string(markup.get()) : std::string("<null>");
}

TEST(UnitConversionsTest, EachQuantityConvertsByItsChoosingField) {
  struct Case {
    UnitQuantity quantity;
    // Each row names only the field that should matter; speed_distance serves two quantities,
    // speeds and long distances as well as short ones.
    UnitSettings settings;
    double base, shown;
  } cases[] = {
      // 10 knots in mph, knots and kph; 2 nautical miles to feet and metres
      // (the metric factors are the stored ones, a hair under 1.852).
      {UnitQuantity::kSpeedDistance, {.speed_distance = 0}, 10.0, 11.5077944802},
      {UnitQuantity::kSpeedDistance, {.speed_distance = 1}, 10.0, 10.0},
      {UnitQuantity::kSpeedDistance, {.speed_distance = 2}, 10.0, 18.519999999942989},
      {UnitQuantity::kShortDistance, {.speed_distance = 1}, 2.0, 12152.2309710912},
      {UnitQuantity::kShortDistance, {.speed_distance = 2}, 2.0, 3703.9999999885977},
      // 10 ft of length in feet and metres; 1 m in inches and centimetres.
      {UnitQuantity::kLength, {.length = 0}, 10.0, 10.0},
      {UnitQuantity::kLength, {.length = 1}, 10.0, 3.048},
      {UnitQuantity::kSmallLength, {.length = 0}, 1.0, 39.37007874015748},
      {UnitQuantity::kSmallLength, {.length = 1}, 1.0, 100.0},
      // Depth 10 ft in feet, fathoms and metres.
      {UnitQuantity::kDepth, {.depth = 0}, 10.0, 10.0},
      {UnitQuantity::kDepth, {.depth = 1}, 10.0, 10 * 0.16666666666666666},
      {UnitQuantity::kDepth, {.depth = 2}, 10.0, 3.048},
      // 30 PSI in inHg, millibar, PSI and kilopascal.
      {UnitQuantity::kPressure, {.pressure = 0}, 30.0, 61.08063},
      {UnitQuantity::kPressure, {.pressure = 1}, 30.0, 2068.427187951},
      {UnitQuantity::kPressure, {.pressure = 2}, 30.0, 30.0},
      {UnitQuantity::kPressure, {.pressure = 3}, 30.0, 206.8427187951},
      // 5 US gallons in litres and gallons.
      {UnitQuantity::kVolume, {.volume = 0}, 5.0, 18.92705892},
      {UnitQuantity::kVolume, {.volume = 1}, 5.0, 5.0},
  };
  for (const Case& c : cases) {
    // For example, 10 knots with choice 0 is 10 x 1.15077944802 = 11.5077944802 mph.
    EXPECT_DOUBLE_EQ(c.base * UnitFactor(c.quantity, c.settings), c.shown)
        << "quantity " << static_cast<int>(c.quantity);
  }
}

TEST(UnitConversionsTest, AChoiceTheQuantityDoesNotHaveLeavesTheValueAlone) {
  // Depth has choices 0 to 2. A number outside the range gives a factor of 1 instead of reading a
  // neighbouring entry.
  EXPECT_EQ(UnitFactor(UnitQuantity::kDepth, 3), 1.0);
  EXPECT_EQ(UnitFactor(UnitQuantity::kLength, 2), 1.0) << "must not read the depth factors";
  EXPECT_EQ(UnitFactor(UnitQuantity::kVolume, 2), 1.0) << "must not read the temperature constants";
  EXPECT_EQ(UnitFactor(UnitQuantity::kPressure, -1), 1.0);
}

TEST(UnitConversionsTest, Temperatures) {
  EXPECT_DOUBLE_EQ(CelsiusToFahrenheit(100), 212);
  EXPECT_DOUBLE_EQ(CelsiusToFahrenheit(-40), -40);
  EXPECT_DOUBLE_EQ(CelsiusToFahrenheit(0), 32);
  EXPECT_DOUBLE_EQ(FahrenheitToCelsius(212), 100);
  // Going back from Fahrenheit can leave a rounding error in the last bits, so a small tolerance
  // replaces the closer comparison.
  EXPECT_NEAR(FahrenheitToCelsius(-40), -40, 1e-12);
  EXPECT_NEAR(FahrenheitToCelsius(CelsiusToFahrenheit(17.3)), 17.3, 1e-12);
}

TEST(FormatHeadingTest, WholeDegreesWithTheDegreeSignAndSuffix) {
  constexpr double kPi = 3.141592653589793;
  const String empty;
  const String magnetic("M");
  struct Case {
    // Written in degrees for easy reading and turned into radians for the call. Whole turns are
    // removed: -725 + 3 x 360 = 355 and 765 - 2 x 360 = 45.
    double degrees;
    // Three-digit mode pads with zeros and shows north as 360; modes 0 and 1 do not pad, and mode
    // 0 shows north as 0. Rounding can complete the circle, so 359.5 ends up as north in either
    // style. 0.1 radians is 5.73 degrees and gives 006.
    int32_t mode;
    const String* suffix;
    const char* expected;
  } cases[] = {
      {0.0, kHeadingThreeDigits, &empty, "360\xB0"},
      {0.0, 0, &empty, "0\xB0"},
      {-90.0, kHeadingThreeDigits, &empty, "270\xB0"},
      {0.1 * 180 / kPi, kHeadingThreeDigits, &empty, "006\xB0"},
      {359.5, kHeadingThreeDigits, &empty, "360\xB0"},
      {359.5, 0, &empty, "0\xB0"},
      {359.4, 0, &empty, "359\xB0"},
      {-0.4, 0, &empty, "0\xB0"},
      {-0.6, 0, &magnetic, "359\xB0M"},
      {-725.0, kHeadingThreeDigits, &magnetic, "355\xB0M"},
      {720.0 + 45.0, 1, &magnetic, "45\xB0M"},
  };
  for (const Case& c : cases) {
    // The old content must be replaced, not added to.
    String out("stale");
    EXPECT_EQ(FormatHeading(&out, c.degrees * kPi / 180, c.mode, c.suffix), &out);
    EXPECT_EQ(Markup(out), c.expected) << c.degrees << " mode " << c.mode;
    // The degree sign sits just before the suffix: in 359°M, 5 - 1 - 1 = index 3.
    EXPECT_EQ(*out.At(out.Length() - 1 - c.suffix->Length()), (FontChar{0, 0xB0}));
  }
}

}  // namespace
