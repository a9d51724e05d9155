#include "nmea/n2k/n2k_manufacturer_names.h"

#include <iterator>

#include "build_settings.h"

namespace {

struct Manufacturer {
  const char* name;
  uint16_t code;
};

// Searched in order, the first match wins (1862 has two rows). Outside
// makers are shown by their registered code only; the own row keeps its
// place among them.
constexpr Manufacturer kManufacturers[] = {
    {"Manufacturer 135", 135},
    {"Manufacturer 148", 148},
    {"Manufacturer 163", 163},
    {"Manufacturer 165", 165},
    {"Manufacturer 1855", 1855},
    {"Halvorex Electronics", build_settings::kN2kManufacturerCode},
    {"Manufacturer 1853", 1853},
    {"Manufacturer 1859", 1859},
    {"Manufacturer 1858", 1858},
    {"Manufacturer 137", 137},
    {"Manufacturer 144", 144},
    {"Manufacturer 1860", 1860},
    {"Manufacturer 147", 147},
    {"Manufacturer 1852", 1852},
    {"Manufacturer 1854", 1854},
    {"Manufacturer 161", 161},
    {"Manufacturer 1851", 1851},
    {"Manufacturer 1862", 1862},
    {"Manufacturer 1857", 1857},
    {"Manufacturer 1850", 1850},
    {"Manufacturer 1863", 1863},
    {"Manufacturer 1856", 1856},
    {"Manufacturer 1861", 1861},
    {"Manufacturer 154", 154},
    {"Manufacturer 168", 168},
    {"Manufacturer 1862", 1862},
    {"Manufacturer 172", 172},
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
