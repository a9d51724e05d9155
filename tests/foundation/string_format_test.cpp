/*
 * Numbers are turned into String texts and texts back into numbers, with tables of inputs and
 * exact expected results. Formatted texts go through Markup, which gives a std::string, so a
 * failed case prints readable characters. Parsing cases build a String from a literal and call its
 * conversion methods. Some checks also pin the capacity a conversion leaves behind. The tests
 * share no state and need no particular order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "foundation/string.h"
#include "text_helpers.h"

namespace {

TEST(StringNumberFormatTest, IntegersWithAndWithoutThousands) {
  struct Case {
    int value;
    bool thousands;
    const char* text;
  };
  const Case cases[] = {
      {0, true, "0"},           {7, false, "7"},          {-7, true, "-7"},
      {999, true, "999"},       {1000, true, "1,000"},    {1234567, true, "1,234,567"},
      {1234567, false, "1234567"}, {-100000, true, "-100,000"},
      {INT32_MIN, true, "-2,147,483,648"}, {INT32_MAX, false, "2147483647"},
  };
  for (const Case& c : cases) EXPECT_EQ(Markup(String(c.value, c.thousands)), c.text) << c.value;

  EXPECT_EQ(Markup(String(short{-32768}, true)), "-32,768");
  // The short form has room for 7 characters, just what "-32,768" takes. The int form below has 14
  // even for "5", which is the length of "-2,147,483,648".
  EXPECT_EQ(String(short{-32768}, true).Capacity(), 7);
  EXPECT_EQ(String(5, false).Capacity(), 14);
}

TEST(StringNumberFormatTest, FixedPointRoundsHalvesAwayFromZero) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  };
  // 0.5 and -0.5 tell rounding away from zero from rounding to even, which would give 0 for both.
  // -0.004 keeps its minus sign although no digit but zero is left, and -2 decimals count as none.
  const Case cases[] = {
      {2.345, 2, "2.35"},  {-0.004, 2, "-0.00"}, {0.5, 0, "1"},       {-0.5, 0, "-1"},
      {0.05, 1, "0.1"},    {0.0, 3, "0.000"},    {12.0, 1, "12.0"},   {-1234.5678, 2, "-1234.57"},
      {3.0, -2, "3"},      {0.001, 1, "0.0"},
  };
  for (const Case& c : cases) EXPECT_EQ(Markup(String(c.value, c.decimals)), c.text) << c.value << " " << c.decimals;
  EXPECT_EQ(Markup(String(2.345f, 2)), "2.35");
  EXPECT_EQ(String(1.0, 2).Capacity(), 17);
}

TEST(StringNumberFormatTest, MagnitudesBeyondThirtyTwoBitsSaturate) {
  // The limit applies to the value after scaling by the decimals: the digits stop at 4294967295,
  // then the point is placed. Two decimals therefore give 42949672.95 and one gives 429496729.5.
  // NaN becomes zero.
  EXPECT_EQ(Markup(String(1e20, 2)), "42949672.95");
  EXPECT_EQ(Markup(String(-1e20, 0)), "-4294967295");
  EXPECT_EQ(Markup(String(4294967294.6, 0)), "4294967295");
  EXPECT_EQ(Markup(String(std::numeric_limits<double>::infinity(), 1)), "429496729.5");
  EXPECT_EQ(Markup(String(std::nan(""), 1)), "0.0");
}

TEST(StringNumberFormatTest, FormatDoubleToWidthClampsAndDropsDecimals) {
  struct Case {
    double value;
    int width, decimals;
    const char* text;
  };
  // The width counts digits and a minus sign but not the point, so 12.34 keeps one decimal at
  // width 3 and two at width 4. Whole parts that do not fit become nines: -150 at width 3 gives
  // -99, as the sign takes a place. Rounding comes into it too: 999.95 at width 4 becomes 1000 and
  // loses its decimal.
  const Case cases[] = {
      {1234.5, 3, 1, "999"},   {12.34, 3, 2, "12.3"},   {12.34, 4, 2, "12.34"}, {-5.5, 3, 2, "-5.5"},
      {-150.0, 3, 0, "-99"},   {9.5, 3, 2, "9.50"},     {100.0, 3, 2, "100"},   {-0.5, 3, 2, "-0.50"},
      {-10.0, 3, 2, "-10"},    {1e9, 6, 2, "999999"},   {-1e9, 6, 0, "-99999"}, {999.85, 4, 2, "999.9"}, {999.95, 4, 2, "1000"},
      {1234.567, 7, 2, "1234.57"}, {1234.567, 2, 1, "1234.6"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Markup(FormatDoubleToWidth(c.value, c.width, c.decimals)), c.text)
        << c.value << " width " << c.width << " decimals " << c.decimals;
  }
}

TEST(StringNumberFormatTest, IntegersPaddedToAWidth) {
  EXPECT_EQ(Markup(FormatIntToWidth(7, 2, '0')), "07");
  // A number that is too long loses its last digits here, while AppendIntPadded below writes
  // 123456 whole at width 3.
  EXPECT_EQ(Markup(FormatIntToWidth(12345, 3, '0')), "123");
  EXPECT_EQ(Markup(FormatIntToWidth(-4, 4, ' ')), "  -4");
  EXPECT_EQ(Markup(FormatPaddedInt(5, 3, '*')), "**5");

  String text("x=");
  // The result is the number of characters added, sign included, not the new length.
  EXPECT_EQ(text.AppendInt(-305), 4);
  EXPECT_EQ(Markup(text), "x=-305");
  EXPECT_GE(text.Capacity(), 2 + 14);

  String padded("t");
  // With zeros as filler the sign comes first and counts towards the width, giving -005.
  padded.AppendIntPadded(-5, 4, '0');
  padded.AppendIntPadded(42, 4, ' ');
  padded.AppendIntPadded(123456, 3, '0');
  EXPECT_EQ(Markup(padded), "t-005  42123456");
}

TEST(StringNumberParseTest, IntegersSkipCommasAndTakeTheLeadingSign) {
  struct Case {
    const char* text;
    int32_t value;
  };
  // "1|1|2" is a Latin 1 followed by a 2 on page 1, which is no digit to the parser. A minus after
  // a digit ends the number. The nine digits with commas stop at 1234567, because commas use up
  // part of the limited number of characters read.
  const Case cases[] = {
      {"1,234", 1234},       {"-12", -12},          {" -5", 5},           {"12-3", 12},
      {"+8", 8},             {"  42  ", 42},        {"7x9", 7},           {"", 0},
      {"abc", 0},            {"1|1|2", 1},          {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},                   {"2147483648", INT32_MAX},
      {"99999999999", INT32_MAX},                   {"-99999999999", INT32_MIN},
      {"3000000000", INT32_MAX},                    {"00000000000042", 42},
      {"123456789012345678", INT32_MAX},            {"1,2,3,4,5,6,7,8,9", 1234567}};
  for (const Case& c : cases) EXPECT_EQ(String(c.text).ToInt(), c.value) << c.text;
}

TEST(StringNumberParseTest, DecimalsTakeOnePoint) {
  struct Case {
    const char* text;
    double value;
  };
  // Commas are skipped before the point but end the number after it, and an exponent is not read.
  // Of the 27 digits in the last case only the first 25 count.
  const Case cases[] = {
      {"1.2.3", 1.2},   {"1,234.5", 1234.5}, {"-0.25", -0.25}, {"3.1,4", 3.1}, {"", 0.0},
      {".5", 0.5},      {"7.", 7.0},         {".", 0.0},       {" 2.5", 2.5}, {"12.5e3", 12.5},
      {"0.1", 0.1},     {"123456789012345678901234567", 1234567890123456789012345.0},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(String(c.text).ToDouble(), c.value) << c.text;
    EXPECT_DOUBLE_EQ(String(c.text).AsDouble(), c.value) << c.text;
  }
}

TEST(StringNumberFormatTest, ByteSizesForPeople) {
  String mega("MB"), kilo("KB"), units("B");
  struct Case {
    int64_t count;
    const char* text;
  };
  // Exactly 1024 still shows as bytes, and megabytes are the largest unit, so 1073741824 gives
  // 1,024MB. Trailing zeros are dropped: 2560 / 1024 is 2.5, while 2570 / 1024 = 2.5098 rounds to
  // 2.51.
  const Case cases[] = {
      {5, "5B"},           {1024, "1,024B"},      {1536, "1.5KB"},      {2048, "2KB"},
      {10752, "10.5KB"},   {20480, "20KB"},       {2621440, "2.5MB"},   {1048577, "1MB"},
      {157286400, "150MB"}, {1073741824, "1,024MB"}, {2560, "2.5KB"},   {2570, "2.51KB"},
  };
  for (const Case& c : cases) EXPECT_EQ(Markup(FormatByteSize(c.count, mega, kilo, units)), c.text) << c.count;
}

}  // namespace
