#pragma once
// Dates and times of day, kept either as a `DateTime` record or as a signed
// count of seconds since 2000-01-01 00:00:00.
//
// Every fourth year from 2000 is a leap year, which is the Gregorian calendar
// from 2000 to 2099; 32 bits of seconds end on 2068-01-19 03:14:07. Dates
// before 2000 follow the same four-year rule backwards (to 1931); a date whose
// count does not fit 32 bits gives the nearest count that does.

#include <cstdint>

class String;
class Stream;

struct DateTime {
  uint16_t second = 0;
  uint16_t minute = 0;
  uint16_t hour = 0;
  uint16_t day = 1;     // 1..31
  uint16_t month = 1;   // 1..12
  uint16_t year = 2000;
  uint8_t flag = 0;

  // 00:00:00 on 1 January 2000.
  DateTime() = default;
  // The date `seconds` after 2000-01-01 00:00:00 (a negative count gives the
  // default date).
  explicit DateTime(int seconds);

  // The time of day into *out: mode 0 24-hour, 1 12-hour with " AM"/" PM",
  // 2 a duration made by `SecondsToDate` shown in whole hours (99:99 above 99
  // hours). A non-zero hour_fill pads the hours to two places with it.
  void FormatTime(String* out, uint32_t mode, uint8_t hour_fill, bool seconds) const;
};

// Reads "hh:mm:ss" (mode 0) or "hh:mm:ss AM" / "hh:mm:ss PM" (mode 1) into
// *out, dated 1 January 2000. False, leaving *out as it was, when the text is
// too short or the hour, minute or second is out of range.
bool ParseTime(DateTime* out, const String* text, uint32_t mode);

// Clock modes of `DateTime::FormatTime` and `ParseTime`.
constexpr uint32_t kClock24Hour = 0;
constexpr uint32_t kClock12Hour = 1;
constexpr uint32_t kClockDuration = 2;

constexpr int32_t kSecondsPerDay = 86400;

// Days before month m of a common year (index m - 1; index 12 is the year).
extern const uint16_t kDaysBeforeMonth[13];

int32_t DateToSeconds(const DateTime* date);
// Fills the date and time fields of *out; the flag is left as it is.
void SecondsToDate(DateTime* out, int32_t seconds);
// Days of month 1..12 in year; 0 for a month outside 1..12.
int DaysInMonth(int month, int year);
// 0 = Sunday .. 6 = Saturday.
int WeekdayOfSeconds(int32_t seconds);

// Kinds of a calendar rule: the first..fourth given weekday on or after the
// date, the last given weekday from the date to the month's end; every other
// kind (4, 6 and up) is the date itself.
constexpr uint32_t kRuleFirstWeekday = 0;
constexpr uint32_t kRuleSecondWeekday = 1;
constexpr uint32_t kRuleThirdWeekday = 2;
constexpr uint32_t kRuleFourthWeekday = 3;
constexpr uint32_t kRuleLastWeekday = 5;
constexpr uint32_t kRuleFixedDate = 6;

// Seconds of the instant a rule names in one year, at `hour`:00:00. A weekday
// outside 0..6 names no day, so such a rule gives the date itself.
int32_t RuleInstant(uint32_t kind, int32_t weekday, int month, int year, int hour, int day);

// Six u16 in field order: second, minute, hour, day, month, year.
Stream& operator<<(Stream& stream, const DateTime& date);
Stream& operator>>(Stream& stream, DateTime& date);

// Hands out 0, 1, 2 ... (one counter per owner; not locked).
class SequenceCounter {
 public:
  uint32_t Next() { return value_++; }

 private:
  uint32_t value_ = 0;
};

// A clock of whole seconds and milliseconds, read and written under the
// KernelLock.
class SecondsClock {
 public:
  uint32_t Get() const;
  // Sets the seconds and clears the milliseconds.
  void Set(uint32_t seconds);
  // Adds ms, carrying whole seconds out of the milliseconds.
  void AddMilliseconds(int32_t ms);
  int32_t Milliseconds() const;

  // Reads the seconds and the milliseconds as two u16.
  friend Stream& operator>>(Stream& stream, SecondsClock& clock);

 private:
  uint32_t seconds_ = 0;
  int32_t milliseconds_ = 0;
};
