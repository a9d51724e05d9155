/*
 * Converts between calendar fields and seconds since 2000, finds the instants that calendar rules
 * name, and keeps a locked clock. Dates go through a day count built on four-year cycles of 1461
 * days, and the rules take their weekdays from the same count. Instants are computed in 64 bits
 * and saturated to 32 at the end, so a far-off date cannot wrap round to the other sign.
 */
#include "foundation/date_time.h"

#include <algorithm>
#include <limits>

#include "foundation/stream.h"
#include "kernel/kernel_lock.h"

const uint16_t kDaysBeforeMonth[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};

namespace {

// Days before each year of the four-year cycle, which starts with the leap year.
constexpr int32_t kDaysBeforeCycleYear[4] = {0, 366, 731, 1096};
constexpr int32_t kDaysPerCycle = 1461;

// Division in C++ truncates toward zero, which would misplace years before 2000. FloorDiv(-1, 4)
// is -1 and FloorMod(-1, 4) is 3, so 1999 is the last year of the cycle that starts in 1996.
int32_t FloorDiv(int32_t a, int32_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
int32_t FloorMod(int32_t a, int32_t b) { return a - FloorDiv(a, b) * b; }

// A month outside 1..12 is taken as the nearest month, so that no table is
// read outside its bounds.
int ClampMonth(int month) { return std::clamp(month, 1, 12); }

bool IsLeapYear(int year) { return FloorMod(year - 2000, 4) == 0; }

int32_t SaturateToInt32(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// Days from 2000-01-01 to the given date.
int32_t DaysSince2000(int year, int month, int day) {
  int32_t y = year - 2000;
  int32_t cycle_year = FloorMod(y, 4);
  int m = ClampMonth(month);
  // For 1 March 2001 this is 59 + 366 + 0 + 1 - 1 = 425; the leap day of 2000 is already in the
  // 366.
  int32_t days = kDaysBeforeMonth[m - 1] + kDaysBeforeCycleYear[cycle_year] + kDaysPerCycle * FloorDiv(y, 4) + day - 1;
  if (cycle_year == 0 && m > 2) ++days;
  return days;
}

int64_t InstantOf(int32_t days, int hour, int minute, int second) {
  return ((static_cast<int64_t>(days) * 24 + hour) * 60 + minute) * 60 + second;
}

}  // namespace

DateTime::DateTime(int seconds) { SecondsToDate(this, seconds); }

int32_t DateToSeconds(const DateTime* date) {
  int32_t days = DaysSince2000(date->year, date->month, date->day);
  return SaturateToInt32(InstantOf(days, date->hour, date->minute, date->second));
}

void SecondsToDate(DateTime* out, int32_t seconds) {
  int32_t s = std::max<int32_t>(seconds, 0);
  out->second = static_cast<uint16_t>(s % 60);
  out->minute = static_cast<uint16_t>(s / 60 % 60);
  out->hour = static_cast<uint16_t>(s / 3600 % 24);
  int32_t days = s / kSecondsPerDay;
  int year = 2000 + 4 * (days / kDaysPerCycle);
  int32_t r = days % kDaysPerCycle;
  bool leap = r < 366;
  if (!leap) {
    r -= 366;
    ++year;
    // r is at most 1094 here, so two steps reach the cycle's last year. Day 425 arrives with r =
    // 59 in 2001 and becomes 1 March.
    for (int extra = 0; extra < 2 && r >= 365; ++extra) {
      r -= 365;
      ++year;
    }
  }
  int month = 1;
  while (month < 12 && r >= kDaysBeforeMonth[month] + (leap && month >= 2 ? 1 : 0)) ++month;
  int day = r - kDaysBeforeMonth[month - 1] + 1;
  // The table has no 29 February: in 2000, r = 60 gives month 3 and 60 - 59 + 1 = 2, which this
  // corrects to 1 March.
  if (leap && month >= 3) --day;
  out->day = static_cast<uint16_t>(day);
  out->month = static_cast<uint16_t>(month);
  out->year = static_cast<uint16_t>(year);
}

int DaysInMonth(int month, int year) {
  if (month < 1 || month > 12) return 0;
  int days = kDaysBeforeMonth[month] - kDaysBeforeMonth[month - 1];
  if (month == 2 && IsLeapYear(year)) ++days;
  return days;
}

int WeekdayOfSeconds(int32_t seconds) {
  // 1 January 2000 was a Saturday.
  return FloorMod(FloorDiv(seconds, kSecondsPerDay) + 6, 7);
}

int32_t RuleInstant(uint32_t kind, int32_t weekday, int month, int year, int hour, int day) {
  int32_t days = DaysSince2000(year, month, day);
  int32_t date_itself = SaturateToInt32(InstantOf(days, hour, 0, 0));
  if (weekday < 0 || weekday > 6) return date_itself;
  int first_weekday = FloorMod(days + 6, 7);
  if (kind <= kRuleFourthWeekday) {
    // The first match lies 0 to 6 days ahead, and whole weeks are added to it. 1 April 2000 is a
    // Saturday (6), so Sunday (0) gives FloorMod(-6, 7) = 1, which is 2 April.
    int32_t offset = FloorMod(weekday - first_weekday, 7) + 7 * static_cast<int32_t>(kind);
    return SaturateToInt32(InstantOf(days + offset, hour, 0, 0));
  }
  if (kind != kRuleLastWeekday) return date_itself;
  int month_length = DaysInMonth(ClampMonth(month), year);
  if (day > month_length) return date_itself;
  int last_day_weekday = FloorMod(first_weekday + month_length - day, 7);
  // Counts back from the month's end: October 2000 ends on a Tuesday (2), so its last Sunday is 31
  // - 2 = 29.
  int last_match = month_length - FloorMod(last_day_weekday - weekday, 7);
  if (last_match < day) return date_itself;
  return SaturateToInt32(InstantOf(days + last_match - day, hour, 0, 0));
}

uint32_t SecondsClock::Get() const {
  KernelLockGuard lock;
  return seconds_;
}

// Takes the lock separately from Get, so the clock may change between the two calls.
int32_t SecondsClock::Milliseconds() const {
  KernelLockGuard lock;
  return milliseconds_;
}

void SecondsClock::Set(uint32_t seconds) {
  KernelLockGuard lock;
  seconds_ = seconds;
  milliseconds_ = 0;
}

void SecondsClock::AddMilliseconds(int32_t ms) {
  KernelLockGuard lock;
  int64_t total = static_cast<int64_t>(milliseconds_) + ms;
  int64_t carried = total / 1000;
  int64_t rest = total % 1000;
  // The remainder has the sign of total, so a negative one borrows a second: adding -1 to 5 s 0 ms
  // gives 4 s 999 ms.
  if (rest < 0) {
    rest += 1000;
    --carried;
  }
  seconds_ += static_cast<uint32_t>(carried);
  milliseconds_ = static_cast<int32_t>(rest);
}

// The flag is not written, and reading a date leaves the target's flag unchanged.
Stream& operator<<(Stream& stream, const DateTime& date) {
  return stream.WriteU16(date.second)
      .WriteU16(date.minute)
      .WriteU16(date.hour)
      .WriteU16(date.day)
      .WriteU16(date.month)
      .WriteU16(date.year);
}

Stream& operator>>(Stream& stream, DateTime& date) {
  return stream.ReadU16(date.second)
      .ReadU16(date.minute)
      .ReadU16(date.hour)
      .ReadU16(date.day)
      .ReadU16(date.month)
      .ReadU16(date.year);
}

Stream& operator>>(Stream& stream, SecondsClock& clock) {
  KernelLockGuard lock;
  // What the stream cannot supply keeps its value.
  uint16_t seconds = static_cast<uint16_t>(clock.seconds_);
  uint16_t milliseconds = static_cast<uint16_t>(clock.milliseconds_);
  stream.ReadU16(seconds).ReadU16(milliseconds);
  clock.seconds_ = seconds;
  clock.milliseconds_ = milliseconds;
  return stream;
}
