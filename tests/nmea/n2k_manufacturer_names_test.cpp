/*
 * Checks the lookup from manufacturer code to name, including codes without a name, which must
 * still yield a text.
 */
#include "nmea/n2k/n2k_manufacturer_names.h"

#include <gtest/gtest.h>

#include <string>

#include "build_settings.h"

namespace {

// Copies the String out character by character, so that a failed comparison prints readable text;
// the cast suits names in plain ASCII.
std::string NameOf(uint16_t code) {
  String name;
  N2kManufacturerName(name, code);
  std::string text;
  for (int i = 0; i < name.Length(); ++i) text += static_cast<char>(name.At(i)->code);
  return text;
}

TEST(N2kManufacturerName, FirstRowOfACodeWinsAndUnknownCodesSaySo) {
  EXPECT_EQ(NameOf(1862), "Manufacturer 1862") << "a code with two rows";
  EXPECT_EQ(NameOf(1863), "Manufacturer 1863");
  EXPECT_EQ(NameOf(135), "Manufacturer 135");
  EXPECT_EQ(NameOf(172), "Manufacturer 172");
  EXPECT_EQ(NameOf(build_settings::kN2kManufacturerCode), "Halvorex Electronics");
  EXPECT_EQ(NameOf(0), "Unknown Manufacturer");
  EXPECT_EQ(NameOf(2047), "Unknown Manufacturer");
}

}  // namespace
