#include "nmea/n2k/n2k_manufacturer_names.h"

#include <iterator>

#include "build_settings.h"

namespace {

struct Manufacturer {
  const char* name;
  uint16_t code;
};

// Searched in order, the first match wins: 1862 has two rows and names the
// first. The own row stands in its alphabetical place.
constexpr Manufacturer kManufacturers[] = {
    {"Airmar", 135},
    {"Blue Water Data", 148},
    {"Bombardier", 163},
    {"C*Pac Systems", 165},
    {"Furuno USA", 1855},
    {"Halvorex Electronics", build_settings::kN2kManufacturerCode},
    {"Japan Radio Co.", 1853},
    {"Kvaser", 1859},
    {"Litton", 1858},
    {"Maretron", 137},
    {"Mercury Marine", 144},
    {"MMP", 1860},
    {"Nautibus Electronics", 147},
    {"Navionics", 1852},
    {"NorthStar Technologies", 1854},
    {"OffShore Systems UK", 161},
    {"Raymarine", 1851},
    {"Sanshin / Yamaha", 1862},
    {"Simrad", 1857},
    {"Teleflex", 1850},
    {"Manufacturer 1863", 1863},
    {"Trimble", 1856},
    {"Vector Cantech", 1861},
    {"Westerbeke Corp.", 154},
    {"Xantrex Technology", 168},
    {"Yamaha Marine", 1862},
    {"Yanmar Diesel", 172},
};

static_assert(std::size(kManufacturers) == 27);

}  // namespace

void N2kManufacturerName(String& out, uint16_t code) {
  for (const Manufacturer& maker : kManufacturers) {
    if (maker.code == code) {
      out = String(maker.name);
      return;
    }
  }
  out = String("Unknown Manufacturer");
}
