#pragma once
// The factors that turn the internal base units (knots and nautical miles,
// feet, degrees Celsius, pounds per square inch, US gallons) into the units
// the user chose: display value = base value x factor. Also the temperature
// conversions and the text of compass values.

#include <cstdint>

#include "foundation/unit_settings.h"

class String;

// The factor table, 22 entries; a quantity's factors start at its first
// entry and are picked by the value of its choosing field.
constexpr int kUnitFactorCount = 22;
extern const double kUnitFactors[kUnitFactorCount];

enum class UnitQuantity : int32_t {
  kSpeedDistance = 0,  // knots and nautical miles, by speed_distance
  kShortDistance = 3,  // nautical miles to feet or metres, by speed_distance
  kLength = 6,         // feet, by length
  kSmallLength = 8,    // metres to inches or centimetres, by length
  kDepth = 10,         // feet, by depth
  kPressure = 13,      // PSI, by pressure
  kVolume = 17,        // US gallons (volume and flow), by volume
};

// The factor for one choice of a quantity; 1.0 (no conversion) for a choice
// the quantity does not have.
double UnitFactor(UnitQuantity quantity, int32_t choice);
// The factor for the quantity in the given settings.
double UnitFactor(UnitQuantity quantity, const UnitSettings& settings);

double CelsiusToFahrenheit(double celsius);
double FahrenheitToCelsius(double fahrenheit);

// Heading modes of FormatHeading.
constexpr int32_t kHeadingThreeDigits = 2;

// A compass value as whole degrees 0..359 followed by the degree sign and the
// suffix. Mode 2 writes three digits with leading zeros and shows north as
// 360; any other mode the plain number. Returns out.
String* FormatHeading(String* out, double radians, int32_t mode, const String* suffix);
