/*
 * Turns base values into the user's units by way of one flat table of factors. A quantity's enum
 * value is the index of its first factor, and the matching settings field is added to reach the
 * chosen one. Temperature needs an offset as well as a factor, so it has its own pair of
 * functions, and headings are turned straight into text.
 */
#include "foundation/unit_conversions.h"

#include "foundation/rounding.h"
#include "foundation/string.h"

const double kUnitFactors[kUnitFactorCount] = {
    1.15077944802,      1.0,    1.8519999999942989,                // knots, nautical miles: mph/mi, kn/nm, kph/km
    6076.1154855456,    6076.1154855456, 1851.9999999942988,       // nautical miles to ft, ft, m
    1.0,                0.3048,                                    // feet: ft, m
    39.37007874015748,  100.0,                                     // metres: inch, cm
    1.0,                0.16666666666666666, 0.3048,               // depth feet: ft, fa, m
    2.036021,           68.9475729317, 1.0, 6.89475729317,         // PSI: inHg, mb, PSI, kPa
    3.785411784,        1.0,                                       // US gallons: L, gal
    32.0,               1.8,    0.5555555555555556,                // temperature constants
};

namespace {

// These three index the last row of kUnitFactors, behind the entries a UnitQuantity can reach, and
// must move with it.
constexpr int kFahrenheitOffset = 19;
constexpr int kCelsiusToFahrenheit = 20;
constexpr int kFahrenheitToCelsius = 21;

constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr FontChar kDegreeSign{0, 0xB0};

// The counts must agree with the table rows: together they cover entries 0..18.
int32_t ChoiceCount(UnitQuantity quantity) {
  switch (quantity) {
    case UnitQuantity::kSpeedDistance:
    case UnitQuantity::kShortDistance:
    case UnitQuantity::kDepth:
      return 3;
    case UnitQuantity::kLength:
    case UnitQuantity::kSmallLength:
    case UnitQuantity::kVolume:
      return 2;
    case UnitQuantity::kPressure:
      return 4;
  }
  return 0;
}

// Quantities that share a field change units together, such as both distance kinds.
int32_t ChoosingField(UnitQuantity quantity, const UnitSettings& settings) {
  switch (quantity) {
    case UnitQuantity::kSpeedDistance:
    case UnitQuantity::kShortDistance:
      return settings.speed_distance;
    case UnitQuantity::kLength:
    case UnitQuantity::kSmallLength:
      return settings.length;
    case UnitQuantity::kDepth:
      return settings.depth;
    case UnitQuantity::kPressure:
      return settings.pressure;
    case UnitQuantity::kVolume:
      return settings.volume;
  }
  return 0;
}

}  // namespace

double UnitFactor(UnitQuantity quantity, int32_t choice) {
  // Without this check a choice of 3 for kSpeedDistance would read entry 3, a feet factor of
  // kShortDistance.
  if (choice < 0 || choice >= ChoiceCount(quantity)) return 1.0;
  // For kDepth and choice 1 this is entry 10 + 1, about 0.1667, so 12 feet become 2 fathoms.
  return kUnitFactors[static_cast<int32_t>(quantity) + choice];
}

double UnitFactor(UnitQuantity quantity, const UnitSettings& settings) {
  return UnitFactor(quantity, ChoosingField(quantity, settings));
}

double CelsiusToFahrenheit(double celsius) {
  return celsius * kUnitFactors[kCelsiusToFahrenheit] + kUnitFactors[kFahrenheitOffset];
}

double FahrenheitToCelsius(double fahrenheit) {
  // The offset comes off before scaling: 212 gives 180, then 100.
  return (fahrenheit - kUnitFactors[kFahrenheitOffset]) * kUnitFactors[kFahrenheitToCelsius];
}

String* FormatHeading(String* out, double radians, int32_t mode, const String* suffix) {
  // Rounding comes before the remainder, so an angle that rounds up to 360 wraps to 0.
  int32_t degrees = static_cast<int16_t>(RoundDoubleToInt(radians * kDegreesPerRadian)) % 360;
  if (degrees < 0) degrees += 360;
  if (mode == kHeadingThreeDigits) {
    // Runs after the wrap, so every form of north, -360 included, is shown as 360.
    if (degrees == 0) degrees = 360;
    *out = FormatIntToWidth(degrees, 3, '0');
  } else {
    *out = String(static_cast<int>(degrees));
  }
  *out += kDegreeSign;
  *out += *suffix;
  return out;
}
