/*
 * Checks the holiday table and its date calculation against known calendar dates. Each expected
 * date goes through Midnight, so results are compared as the same seconds value that HolidayDate
 * returns. Row numbers are positions in kHolidays, which makes the order of the expected rows part
 * of the test.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/date_time.h"
#include "foundation/holidays.h"
#include "foundation/string.h"

namespace {

// Turns a null markup pointer into a visible marker, because building a std::string from null is
// undefined. A null then shows up as a failed comparison.
std::string Markup(const String& text) {
  RefPtr<char> markup = text.ToMarkupText();
  return markup ? std::string(markup.get()) : std::string("<null>");
}

int32_t Midnight(int year, int month, int day) {
  DateTime date;
  date.year = static_cast<uint16_t>(year);
  date.month = static_cast<uint16_t>(month);
  date.day = static_cast<uint16_t>(day);
  return DateToSeconds(&date);
}

TEST(HolidaysTest, EveryHolidayOf2024FallsOnItsDay) {
  struct Row {
    const char* name;
    int month, day;
    uint32_t public_holiday;
  } rows[kHolidayCount] = {
      {"New Year's Day", 1, 1, 1},      {"Groundhog Day", 2, 2, 0},
      {"Valentine's Day", 2, 14, 0},    {"Independence Day", 7, 4, 1},
      {"St. Patrick's Day", 3, 17, 0},  {"Halloween", 10, 31, 0},
      {"Flag Day", 6, 14, 0},           {"Christmas Day", 12, 25, 1},
      {"Veterans' Day", 11, 11, 1},     {"Labor Day", 9, 2, 1},
      {"Columbus Day", 10, 14, 1},      {"Mothers' Day", 5, 12, 0},
      {"Armed Forces Day", 5, 18, 0},   {"Fathers' Day", 6, 16, 0},
      {"Martin Luther King Day", 1, 15, 1}, {"Washington's Birthday", 2, 19, 1},
      {"Thanksgiving Day", 11, 28, 1},  {"Memorial Day", 5, 27, 1},
      {"Easter Sunday", 3, 31, 0},
  };
  for (int row = 0; row < kHolidayCount; ++row) {
    // Both outputs start with values that a successful call has to replace, so a call that left
    // the name alone would be caught.
    int32_t seconds = 0;
    String name("stale");
    int32_t result = HolidayDate(2024, row, &seconds, &name);
    EXPECT_EQ(result, Midnight(2024, rows[row].month, rows[row].day)) << rows[row].name;
    EXPECT_EQ(seconds, result);
    EXPECT_EQ(Markup(name), rows[row].name);
    EXPECT_EQ(kHolidays[row].public_holiday, rows[row].public_holiday) << rows[row].name;
  }
}

TEST(HolidaysTest, EasterFollowsTheGregorianComputusAndClampsTheYear) {
  struct Case {
    int year;
    int month, day;
  } cases[] = {
      {1998, 4, 12}, {2000, 4, 23}, {2008, 3, 23}, {2011, 4, 24}, {2019, 4, 21},
      {2038, 4, 25}, {2043, 3, 29}, {2102, 4, 9},  {1990, 4, 12}, {2200, 4, 9},
  };
  // The last two cases lie outside the supported years: 1990 yields the 1998 date, April 12, and
  // 2200 yields the 2102 date, April 9.
  for (const Case& c : cases) {
    MonthDay easter = EasterSunday(c.year);
    EXPECT_EQ(easter.month, c.month) << c.year;
    EXPECT_EQ(easter.day, c.day) << c.year;
  }
  int32_t seconds = 0;
  String name;
  // Row 18 is Easter Sunday, the last of the rows listed in the 2024 test.
  EXPECT_EQ(HolidayDate(2008, 18, &seconds, &name), Midnight(2008, 3, 23));
}

TEST(HolidaysTest, RowOutsideTheTable) {
  int32_t seconds = 0;
  String name("stale");
  // A bad row is reported three ways: the return value is -1, seconds becomes -1 and the name is
  // emptied.
  EXPECT_EQ(HolidayDate(2024, kHolidayCount, &seconds, &name), -1);
  EXPECT_EQ(HolidayDate(2024, -1, &seconds, &name), -1);
  EXPECT_EQ(seconds, -1);
  EXPECT_TRUE(name.IsEmpty());
}

}  // namespace
