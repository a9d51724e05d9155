/*
 * Compares the conversion between calendar fields and a signed 32-bit count of seconds since 1
 * January 2000 with the standard library's calendar, in both directions. MakeDate builds the
 * input, ReferenceSeconds gives the expected count without using the code under test, and Show
 * turns a date into text so that a mismatch can be read. The later tests use the same count for
 * weekdays and for the instants that calendar rules name, and end with a clock that carries
 * milliseconds into seconds.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <climits>

#include "foundation/date_time.h"

namespace {

// Narrows each value to 16 bits without a range check, so callers must pass values that fit.
DateTime MakeDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  DateTime date;
  date.year = static_cast<uint16_t>(year);
  date.month = static_cast<uint16_t>(month);
  date.day = static_cast<uint16_t>(day);
  date.hour = static_cast<uint16_t>(hour);
  date.minute = static_cast<uint16_t>(minute);
  date.second = static_cast<uint16_t>(second);
  return date;
}

// Seconds since 2000 by the standard library's Gregorian calendar.
int64_t ReferenceSeconds(int year, int month, int day, int hour, int minute, int second) {
  using namespace std::chrono;
  sys_days date{std::chrono::year{year} / month / day};
  sys_days epoch{std::chrono::year{2000} / 1 / 1};
  // The long long factor makes the whole sum 64 bits wide, so a date beyond the 32-bit range would
  // not overflow here.
  return (date - epoch).count() * 86400LL + hour * 3600 + minute * 60 + second;
}

// Leaves out flag, which is why the round-trip test checks that field on its own.
std::string Show(const DateTime& d) {
  // Six 16-bit fields of at most five digits and five separators need 35 characters plus the
  // terminator.
  char text[40];
  snprintf(text, sizeof text, "%04u-%02u-%02u %02u:%02u:%02u", d.year, d.month, d.day, d.hour, d.minute, d.second);
  return text;
}

struct DateCase {
  int year, month, day, hour, minute, second;
};

TEST(DateTimeTest, SecondsAcrossLeapYearsAndYearEndsAgreeWithTheGregorianCalendarBothWays) {
  // The rows sit on both sides of leap days and year ends. The last one is the largest count that
  // fits: 24855 x 86400 + 11647 = 2147483647.
  const DateCase cases[] = {
      {2000, 1, 1, 0, 0, 0},    {2000, 1, 1, 23, 59, 59}, {2000, 2, 28, 12, 0, 0}, {2000, 2, 29, 0, 0, 1},
      {2000, 3, 1, 0, 0, 0},    {2000, 12, 31, 23, 59, 59}, {2001, 1, 1, 0, 0, 0},  {2001, 3, 1, 6, 30, 0},
      {2003, 12, 31, 23, 59, 59}, {2004, 2, 29, 13, 14, 15}, {2004, 3, 1, 0, 0, 0}, {2005, 10, 30, 2, 0, 0},
      {2024, 12, 31, 18, 45, 3}, {2060, 2, 29, 7, 8, 9},    {2068, 1, 19, 3, 14, 7},
  };
  for (const DateCase& c : cases) {
    DateTime date = MakeDate(c.year, c.month, c.day, c.hour, c.minute, c.second);
    int32_t seconds = DateToSeconds(&date);
    EXPECT_EQ(seconds, ReferenceSeconds(c.year, c.month, c.day, c.hour, c.minute, c.second)) << Show(date);
    DateTime back(seconds);
    EXPECT_EQ(Show(back), Show(date));
    EXPECT_EQ(back.flag, 0);
  }
}

TEST(DateTimeTest, KnownCounts) {
  DateTime start = MakeDate(2000, 1, 1);
  DateTime march = MakeDate(2000, 3, 1);
  DateTime next_year = MakeDate(2001, 1, 1);
  EXPECT_EQ(DateToSeconds(&start), 0);
  // January and the leap February of 2000 have 31 + 29 = 60 days, and 60 x 86400 = 5184000.
  EXPECT_EQ(DateToSeconds(&march), 5184000);
  // 2000 is a leap year, so the count is 366 x 86400.
  EXPECT_EQ(DateToSeconds(&next_year), 31622400);
  EXPECT_EQ(Show(DateTime(86399)), "2000-01-01 23:59:59");
  EXPECT_EQ(Show(DateTime(5184000)), "2000-03-01 00:00:00");
  EXPECT_EQ(Show(DateTime(INT_MAX)), "2068-01-19 03:14:07");
}

TEST(DateTimeTest, NegativeCountGivesTheDefaultDateAndOutOfRangeDatesSaturate) {
  // The two directions differ below zero: a negative count becomes the default date, while a date
  // shortly before 2000 still gives its true negative count.
  EXPECT_EQ(Show(DateTime(-5)), Show(DateTime()));
  EXPECT_EQ(Show(DateTime()), "2000-01-01 00:00:00");
  DateTime last_second = MakeDate(1999, 12, 31, 23, 59, 59);
  DateTime too_late = MakeDate(2068, 1, 19, 3, 14, 8);
  DateTime far_past = MakeDate(1900, 1, 1);
  EXPECT_EQ(DateToSeconds(&last_second), -1);
  EXPECT_EQ(DateToSeconds(&too_late), INT_MAX);
  // 1900 lies 36524 days before 2000, or -3155673600 seconds, which is below INT_MIN and is
  // therefore clamped.
  EXPECT_EQ(DateToSeconds(&far_past), INT_MIN);
}

TEST(DateTimeTest, EveryDayOfTheRangeConvertsAndHasItsWeekday) {
  using namespace std::chrono;
  const sys_days epoch{std::chrono::year{2000} / 1 / 1};
  // Stops before day 24855, the last day that is only partly representable: it ends at 03:14:07.
  for (int32_t days = 0; days < 24855; ++days) {
    // A time inside the day shows that the remainder is kept apart from the date. The largest
    // value, 24854 x 86400 + 11647 = 2147397247, still fits in 32 bits.
    int32_t seconds = days * kSecondsPerDay + 3 * 3600 + 14 * 60 + 7;
    year_month_day expected{epoch + std::chrono::days{days}};
    DateTime date(seconds);
    ASSERT_EQ(date.year, static_cast<int>(expected.year())) << days;
    ASSERT_EQ(date.month, static_cast<unsigned>(expected.month())) << days;
    ASSERT_EQ(date.day, static_cast<unsigned>(expected.day())) << days;
    ASSERT_EQ(DateToSeconds(&date), seconds) << days;
    // c_encoding counts from Sunday as 0, so day 0, a Saturday, must give 6.
    ASSERT_EQ(WeekdayOfSeconds(seconds), static_cast<int>(weekday{epoch + std::chrono::days{days}}.c_encoding()));
  }
}

TEST(DateTimeTest, DaysInMonth) {
  struct Case {
    // Months outside 1 to 12 must give 0 days. 2000 is a leap year because it divides by 400.
    int month, year, days;
  } cases[] = {{1, 2001, 31}, {2, 2000, 29}, {2, 2001, 28}, {2, 2004, 29}, {2, 2003, 28},
               {4, 2001, 30}, {9, 2005, 30}, {12, 2067, 31}, {0, 2001, 0},  {13, 2001, 0}};
  for (const Case& c : cases) EXPECT_EQ(DaysInMonth(c.month, c.year), c.days) << c.month << "/" << c.year;
}

TEST(DateTimeTest, RuleInstantNamesTheRightDay) {
  // Each row gives the arguments of RuleInstant in call order, then the instant they must name.
  // Weekdays count from Sunday as 0.
  struct Case {
    uint32_t kind;
    // For the weekday kinds, day is where the search begins, not the answer: from Thursday 8
    // September 2005 the first Sunday is the 11th. If no day matches, the start date itself is the
    // result, and day 31 of April runs on to 1 May.
    int weekday, month, year, hour, day;
    DateCase expected;
  } cases[] = {
      {kRuleLastWeekday, 0, 10, 2005, 2, 1, {2005, 10, 30, 2, 0, 0}},    // last Sunday of October
      {kRuleFirstWeekday, 0, 4, 2005, 2, 1, {2005, 4, 3, 2, 0, 0}},      // first Sunday of April
      {kRuleFirstWeekday, 0, 4, 2005, 0, 3, {2005, 4, 3, 0, 0, 0}},      // the date itself is a Sunday
      {kRuleSecondWeekday, 6, 10, 2005, 0, 1, {2005, 10, 8, 0, 0, 0}},   // second Saturday
      {kRuleThirdWeekday, 1, 1, 2006, 0, 1, {2006, 1, 16, 0, 0, 0}},     // third Monday of January
      {kRuleFourthWeekday, 4, 11, 2005, 0, 1, {2005, 11, 24, 0, 0, 0}},  // fourth Thursday
      {kRuleFirstWeekday, 0, 9, 2005, 2, 8, {2005, 9, 11, 2, 0, 0}},     // first Sunday on or after the 8th
      {kRuleLastWeekday, 1, 5, 2005, 0, 1, {2005, 5, 30, 0, 0, 0}},      // last Monday of May
      {kRuleLastWeekday, 2, 2, 2000, 0, 1, {2000, 2, 29, 0, 0, 0}},      // leap day is the last Tuesday
      {4, 0, 4, 2005, 5, 12, {2005, 4, 12, 5, 0, 0}},                     // kind 4: the date itself
      {kRuleFixedDate, 3, 7, 2005, 0, 4, {2005, 7, 4, 0, 0, 0}},
      {kRuleLastWeekday, 0, 4, 2005, 0, 31, {2005, 5, 1, 0, 0, 0}},      // day beyond the month: the date
      {kRuleLastWeekday, 0, 10, 2005, 0, 31, {2005, 10, 31, 0, 0, 0}},   // no Sunday left: the date
      {kRuleFirstWeekday, 7, 4, 2005, 0, 1, {2005, 4, 1, 0, 0, 0}},      // no such weekday: the date
      {kRuleLastWeekday, -1, 4, 2005, 0, 1, {2005, 4, 1, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const DateCase& e = c.expected;
    EXPECT_EQ(RuleInstant(c.kind, c.weekday, c.month, c.year, c.hour, c.day),
              ReferenceSeconds(e.year, e.month, e.day, e.hour, e.minute, e.second))
        << "kind " << c.kind << " weekday " << c.weekday << " " << c.year << "-" << c.month << "-" << c.day;
  }
}

TEST(SecondsClockTest, MillisecondsCarryIntoSecondsAndSetClearsThem) {
  SecondsClock clock;
  clock.Set(100);
  clock.AddMilliseconds(999);
  EXPECT_EQ(clock.Get(), 100u);
  clock.AddMilliseconds(1);
  EXPECT_EQ(clock.Get(), 101u);
  EXPECT_EQ(clock.Milliseconds(), 0);
  // 2500 ms is two whole seconds and a rest of 500, so one call can carry more than one second.
  clock.AddMilliseconds(2500);
  EXPECT_EQ(clock.Get(), 103u);
  EXPECT_EQ(clock.Milliseconds(), 500);
  // A negative step borrows: 500 - 700 = -200 becomes 800 ms with one second less.
  clock.AddMilliseconds(-700);
  EXPECT_EQ(clock.Get(), 102u);
  EXPECT_EQ(clock.Milliseconds(), 800);
  // The 800 ms left from the last step must not survive a new setting.
  clock.Set(7);
  EXPECT_EQ(clock.Get(), 7u);
  EXPECT_EQ(clock.Milliseconds(), 0);
}

}  // namespace
