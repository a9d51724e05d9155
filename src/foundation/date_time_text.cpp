/*
 * Turns times of day and durations into text and parses fixed-layout time text back. Formatting
 * works on copies of the fields, and a duration is first turned from its date form back into whole
 * hours. Parsing checks the ranges before it writes the result.
 */
#include <algorithm>

#include "foundation/date_time.h"
#include "foundation/string.h"

namespace {

// Whole hours of a duration that `SecondsToDate` turned into a date.
int32_t DurationHours(const DateTime& date) {
  int month = std::clamp<int>(date.month, 1, 12);
  // 365 * 2000 + 1 = 730001 makes 1 January 2000 day 0, so 2 January at 03:00 gives 27 hours. Leap
  // days are not added, which matters only from March 2000 on, far beyond the 99 hours shown.
  int32_t days = kDaysBeforeMonth[month - 1] + 365 * static_cast<int32_t>(date.year) + date.day - 730001;
  return days * 24 + date.hour;
}

void AppendTwoDigits(String* out, int value) { out->AppendIntPadded(value, 2, '0'); }

// The number in characters from..to of the text.
int32_t NumberAt(const String& text, int from, int to) { return text.Substring(from, to).ToInt(); }

}  // namespace

void DateTime::FormatTime(String* out, uint32_t mode, uint8_t hour_fill, bool seconds) const {
  int32_t h = hour;
  int32_t shown_minute = minute;
  int32_t shown_second = second;
  if (mode == kClock12Hour) {
    if (h > 12) h -= 12;
    if (h == 0) h = 12;
  } else if (mode == kClockDuration) {
    h = DurationHours(*this);
    if (h > 99 || minute >= 60 || second >= 60) h = shown_minute = shown_second = 99;
  }
  *out = hour_fill != 0 ? FormatIntToWidth(h, 2, hour_fill) : String(static_cast<int>(h));
  *out += ':';
  AppendTwoDigits(out, shown_minute);
  if (seconds) {
    *out += ':';
    AppendTwoDigits(out, shown_second);
  }
  // Tests the field and not h, which the 12-hour conversion has already changed.
  if (mode == kClock12Hour) *out += String(hour < 12 ? " AM" : " PM");
}

bool ParseTime(DateTime* out, const String* text, uint32_t mode) {
  // The fields stand at fixed places: "hh:mm:ss", and " AM"/" PM" after them.
  int needed = mode == kClock12Hour ? 10 : 8;
  if (text->Length() < needed) return false;
  int32_t hour = NumberAt(*text, 0, 1);
  int32_t minute = NumberAt(*text, 3, 4);
  int32_t second = NumberAt(*text, 6, 7);
  if (mode == kClock12Hour) {
    if (hour < 1 || hour > 12) return false;
    // 12 AM becomes 0, and 12 PM becomes 0 + 12 = 12.
    if (hour == 12) hour = 0;
    if (*text->At(9) == Latin('P')) hour += 12;
  }
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return false;
  DateTime parsed;
  parsed.hour = static_cast<uint16_t>(hour);
  parsed.minute = static_cast<uint16_t>(minute);
  parsed.second = static_cast<uint16_t>(second);
  *out = parsed;
  return true;
}
