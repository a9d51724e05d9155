#pragma once
// The units of measure the user chose for the whole unit (settings item 4).
// Values are kept in base units and converted for display with the factors
// of foundation/unit_conversions.h.

#include <cstdint>

struct UnitSettings {
  int32_t speed_distance = 0;     // 0 statute (mph, mi, ft), 1 nautical (kn, nm, ft), 2 metric (kph, km, m)
  int32_t temperature = 0;        // 0 Fahrenheit, 1 Celsius
  int32_t depth = 0;              // 0 feet, 1 fathoms, 2 metres
  int32_t length = 0;             // 0 feet and inches, 1 metres and centimetres
  int32_t unused = 0;
  int32_t heading_reference = 1;  // 0 true, 1 magnetic
  int32_t pressure = 2;           // 0 inHg, 1 millibar, 2 PSI, 3 kilopascal
  int32_t volume = 1;             // 0 litres, 1 gallons (volume and flow)

  friend bool operator==(const UnitSettings&, const UnitSettings&) = default;
};

constexpr uint32_t kUnitSettingsItem = 4;

// {0, 0, 0, 0, 0, 1, 2, 1}.
UnitSettings GetDefaultUnitSettings();
// Reads the stored record; when it is missing or short, the defaults, which
// are written back.
void LoadUnitSettings(UnitSettings* out);
// Stores the eight choices as u16.
void SaveUnitSettings(const UnitSettings* settings);
