#pragma once
// A table of 19 holidays and the date each falls on in a given year.

#include <cstdint>

class String;

// Holiday kinds beyond the calendar-rule kinds of RuleInstant
// (foundation/date_time.h).
constexpr uint32_t kHolidayFixedDate = 6;
constexpr uint32_t kHolidayEaster = 7;

struct Holiday {
  uint32_t kind;
  int32_t weekday;   // 0 = Sunday .. 6 = Saturday
  int16_t day;
  int16_t month;
  uint32_t public_holiday;
  const char* name;
};

constexpr int kHolidayCount = 19;
extern const Holiday kHolidays[kHolidayCount];

// Month and day of Easter Sunday (Gregorian computus); years outside
// 1998..2102 are taken as the nearest year of that range.
struct MonthDay {
  int16_t month;
  int16_t day;
};
MonthDay EasterSunday(int year);

// Seconds of 00:00 on the day holiday `row` falls on in `year`, also stored in
// *seconds, with its name in *name. A row outside the table gives -1 and an
// empty name.
int32_t HolidayDate(int year, int row, int32_t* seconds, String* name);
