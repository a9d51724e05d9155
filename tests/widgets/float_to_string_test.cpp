// Numbers as the digital gauge faces show them.

#include <gtest/gtest.h>

#include "widgets/float_to_string.h"

namespace {

TEST(FloatToString, WidthDecimalsAndFill) {
  struct Case {
    float value;
    uint32_t width;
    int32_t decimals;
    int32_t fill;
    const char* text;
  };
  const Case cases[] = {
      {3.14159f, 7, 2, '0', "0003.14"},
      {-3.5f, 7, 1, '0', "-0003.5"},  // the sign before the zeros
      {-3.5f, 7, 1, ' ', "   -3.5"},
      {12.5f, 6, 1, ' ', "  12.5"},
      {2.5f, 0, 0, '0', "3"},           // halves away from zero
      {123456.7f, 3, 1, '0', "123456.7"},  // a longer text is kept whole
      {0.0f, 4, 0, '*', "***0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FloatToString(c.value, c.width, c.decimals, c.fill).Compare(String(c.text)), 0) << c.text;
  }
}

}  // namespace
