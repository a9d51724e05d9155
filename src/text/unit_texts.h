#pragma once
// The unit texts shown beside values ("ft", "kn", "mb" ...) in the eleven
// languages, by unit category and, within a category, in the order of the
// values of the field of `UnitSettings` that chooses among them.

#include <cstdint>

#include "foundation/localized_text.h"

enum UnitCategory : int32_t {
  kUnitDistance = 0,        // by speed_distance: mi, nm, km
  kUnitShortDistance = 1,   // by speed_distance: ft, ft, m
  kUnitLength = 2,          // by length: ft, m
  kUnitSmallLength = 3,     // by length: inch, cm
  kUnitHeadingReference = 4,// by heading_reference: true, mag
  kUnitPressure = 5,        // by pressure: inHg, mb, PSI, kPa
  kUnitSpeed = 6,           // by speed_distance: mph, kn, kph
  kUnitTemperature = 7,     // by temperature: F, C
  kUnitVoltage = 8,
  kUnitDepth = 9,           // by depth: ft, fa, m
  kUnitVolume = 10,         // by volume: L, gal
  kUnitFlow = 11,           // by volume: L/hr, gal/hr
  kUnitEngineSpeed = 12,    // RPM (then rad/s, deg/s)
  kUnitCurrent = 13,
  kUnitEconomy = 14,        // by speed_distance: mpg, nm/gal, km/gal
};

constexpr int32_t kUnitCategoryCount = 15;

struct UnitTextCategory {
  int32_t count;
  const LocalizedText* texts;
};

extern const UnitTextCategory kUnitTextCategories[kUnitCategoryCount];

// The text of one unit of a category; null for a category or choice outside
// the table.
const LocalizedText* UnitText(int32_t category, int32_t choice);
