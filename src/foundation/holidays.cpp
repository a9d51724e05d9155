/*
 * Turns a row of a holiday table and a year into a time in seconds. Most rows pass their own kind,
 * weekday, month and day to RuleInstant. The Easter row takes its month and day from a table
 * computed at compile time and passes them on as a fixed date.
 */
#include "foundation/holidays.h"

#include <algorithm>
#include <array>

#include "foundation/date_time.h"
#include "foundation/string.h"

namespace {

constexpr int kFirstEasterYear = 1998;
constexpr int kLastEasterYear = 2102;

// The anonymous Gregorian computus.
constexpr MonthDay ComputeEaster(int year) {
  // For 2024 the steps give a = 10, b = 20, c = 24, h = 4, l = 5 and m = 0; the sum 4 + 5 + 114 =
  // 123 then yields month 3 and day 31.
  int a = year % 19;
  int b = year / 100;
  int c = year % 100;
  int d = b / 4;
  int e = b % 4;
  int f = (b + 8) / 25;
  int g = (b - f + 1) / 3;
  int h = (19 * a + b - d - g + 15) % 30;
  int i = c / 4;
  int k = c % 4;
  // Starting from 32 keeps the dividend at 0 or above, since h is at most 29 and k at most 3; a
  // negative remainder would spoil the date.
  int l = (32 + 2 * e + 2 * i - h - k) % 7;
  int m = (a + 11 * h + 22 * l) / 451;
  // The quotient is the month and the remainder plus 1 the day. With h, l and m at 0, 114 gives
  // March 22, the earliest possible date.
  int month = (h + l - 7 * m + 114) / 31;
  int day = (h + l - 7 * m + 114) % 31 + 1;
  return {static_cast<int16_t>(month), static_cast<int16_t>(day)};
}

constexpr auto kEasterTable = [] {
  std::array<MonthDay, kLastEasterYear - kFirstEasterYear + 1> table{};
  for (int year = kFirstEasterYear; year <= kLastEasterYear; ++year) table[year - kFirstEasterYear] = ComputeEaster(year);
  return table;
}();

constexpr int32_t kSunday = 0;
constexpr int32_t kMonday = 1;
constexpr int32_t kThursday = 4;
constexpr int32_t kSaturday = 6;

}  // namespace

// Rows are picked by index, so reordering them changes what a given row number means. With fewer
// rows than kHolidayCount, the rest would be zero-filled and have a null name.
const Holiday kHolidays[kHolidayCount] = {
    {kHolidayFixedDate, 0, 1, 1, 1, "New Year's Day"},
    {kHolidayFixedDate, 0, 2, 2, 0, "Groundhog Day"},
    {kHolidayFixedDate, 0, 14, 2, 0, "Valentine's Day"},
    {kHolidayFixedDate, 0, 4, 7, 1, "Independence Day"},
    {kHolidayFixedDate, 0, 17, 3, 0, "St. Patrick's Day"},
    {kHolidayFixedDate, 0, 31, 10, 0, "Halloween"},
    {kHolidayFixedDate, 0, 14, 6, 0, "Flag Day"},
    {kHolidayFixedDate, 0, 25, 12, 1, "Christmas Day"},
    {kHolidayFixedDate, 0, 11, 11, 1, "Veterans' Day"},
    {kRuleFirstWeekday, kMonday, 1, 9, 1, "Labor Day"},
    {kRuleSecondWeekday, kMonday, 1, 10, 1, "Columbus Day"},
    {kRuleSecondWeekday, kSunday, 1, 5, 0, "Mothers' Day"},
    {kRuleThirdWeekday, kSaturday, 1, 5, 0, "Armed Forces Day"},
    {kRuleThirdWeekday, kSunday, 1, 6, 0, "Fathers' Day"},
    {kRuleThirdWeekday, kMonday, 1, 1, 1, "Martin Luther King Day"},
    {kRuleThirdWeekday, kMonday, 1, 2, 1, "Washington's Birthday"},
    {kRuleFourthWeekday, kThursday, 1, 11, 1, "Thanksgiving Day"},
    {kRuleLastWeekday, kMonday, 1, 5, 1, "Memorial Day"},
    {kHolidayEaster, 0, 0, 0, 0, "Easter Sunday"},
};

MonthDay EasterSunday(int year) {
  // Clamping keeps the index inside the 105 entries; 1990 reads entry 0, which is April 12.
  return kEasterTable[std::clamp(year, kFirstEasterYear, kLastEasterYear) - kFirstEasterYear];
}

int32_t HolidayDate(int year, int row, int32_t* seconds, String* name) {
  // Both output pointers are written on every path, so neither may be null.
  if (row < 0 || row >= kHolidayCount) {
    *seconds = -1;
    *name = String();
    return -1;
  }
  const Holiday& holiday = kHolidays[row];
  int32_t result;
  if (holiday.kind == kHolidayEaster) {
    MonthDay easter = EasterSunday(year);
    result = RuleInstant(kRuleFixedDate, 0, easter.month, year, 0, easter.day);
  } else {
    result = RuleInstant(holiday.kind, holiday.weekday, holiday.month, year, 0, holiday.day);
  }
  *seconds = result;
  *name = String(holiday.name);
  return result;
}
