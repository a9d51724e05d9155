/*
 * Decides whether summer time applies to a date, using a rule from the region table or one
 * supplied by the caller. A rule names two instants, which RuleInstant resolves for the date's own
 * year, and the date is then tested against the span between them.
 */
#include "foundation/daylight_saving.h"

#include "foundation/date_time.h"

namespace {

constexpr int32_t kSunday = 0;
constexpr int32_t kThursday = 4;
constexpr int32_t kFriday = 5;
constexpr int32_t kSaturday = 6;

// Counts from the row's day, not from the start of the month: day 8 gives the first Sunday from
// the 8th to the 14th.
constexpr uint32_t kFirst = kRuleFirstWeekday;
constexpr uint32_t kSecond = kRuleSecondWeekday;
constexpr uint32_t kThird = kRuleThirdWeekday;
constexpr uint32_t kLast = kRuleLastWeekday;
// RuleInstant takes the date as it stands, so the weekday in such a row has no effect.
constexpr uint32_t kFixed = kRuleFixedDate;

}  // namespace

// {start kind, weekday, day, month, end kind, weekday, day, month, hour}
const DstRegion kDstRegions[kDstRegionCount] = {
    {{kFirst, kSunday, 1, 4, kLast, kSunday, 1, 10, 2}, "United States"},
    {{kLast, kSunday, 1, 3, kLast, kSunday, 1, 10, 1}, "European Union"},
    {{kLast, kSunday, 1, 3, kLast, kSunday, 1, 10, 1}, "United Kingdom"},
    {{kFirst, kSunday, 1, 4, kLast, kSunday, 1, 10, 2}, "Canada"},
    {{kFirst, kSunday, 1, 4, kLast, kSunday, 1, 10, 2}, "Mexico"},
    {{kLast, kSunday, 1, 10, kLast, kSunday, 1, 3, 2}, "Australia"},
    {{kFirst, kSunday, 1, 10, kLast, kSunday, 1, 3, 2}, "Australia - Tasmania"},
    {{kFirst, kSunday, 1, 10, kLast, kSunday, 1, 2, 2}, "Brazil"},
    {{kSecond, kSaturday, 1, 10, kSecond, kSaturday, 1, 3, 0}, "Chile"},
    {{kFixed, kSunday, 1, 4, kLast, kSunday, 1, 10, 2}, "Cuba"},
    {{kLast, kFriday, 1, 4, kLast, kThursday, 1, 9, 2}, "Egypt"},
    {{kFirst, kSunday, 8, 9, kFirst, kSunday, 6, 4, 2}, "Falklands"},
    {{kFirst, kSunday, 1, 11, kLast, kSunday, 1, 2, 2}, "Fiji"},
    {{kLast, kSunday, 1, 3, kLast, kSunday, 1, 10, 2}, "Former states of USSR"},
    {{kLast, kSunday, 1, 3, kLast, kSunday, 1, 10, 1}, "Greenland"},
    {{kFixed, kSunday, 1, 4, kFixed, kSunday, 1, 10, 2}, "Iraq"},
    {{kFirst, kFriday, 1, 4, kFirst, kFriday, 1, 9, 2}, "Israel"},
    {{kLast, kSunday, 1, 3, kLast, kSunday, 1, 10, 2}, "Lebanon, Kirgizstan"},
    {{kLast, kSunday, 1, 3, kLast, kSunday, 1, 9, 2}, "Mongolia"},
    {{kFirst, kSunday, 1, 9, kFirst, kSunday, 1, 4, 2}, "Namibia"},
    {{kFirst, kSunday, 1, 10, kThird, kSunday, 1, 3, 2}, "New Zealand"},
    {{kFirst, kFriday, 15, 4, kFirst, kFriday, 15, 10, 2}, "Palestine"},
    {{kFirst, kSunday, 1, 10, kLast, kSaturday, 1, 2, 2}, "Paraguay"},
    {{kFixed, kSunday, 1, 4, kFixed, kSunday, 1, 10, 2}, "Syria"},
    {{kFirst, kSaturday, 1, 10, kFirst, kSaturday, 15, 4, 2}, "Tonga"},
};

int32_t DstOffset(const DateTime* date, const DstRule* rule) {
  int32_t now = DateToSeconds(date);
  int32_t start = RuleInstant(rule->start_kind, rule->start_weekday, rule->start_month, date->year, rule->hour,
                              rule->start_day);
  int32_t end = RuleInstant(rule->end_kind, rule->end_weekday, rule->end_month, date->year, rule->hour,
                            rule->end_day);
  // The start instant is inside the span and the end instant outside, so equal instants give no
  // summer time. When the start is the later one, the year has two stretches: with a start in
  // October and an end in March, January passes now < end, December passes now >= start, and June
  // passes neither.
  bool in_force = start <= end ? (start <= now && now < end) : (now >= start || now < end);
  return in_force ? 3600 : 0;
}

// The result refers to the table row or to the caller's own rule, so `stored` must outlive every
// use of it.
const DstRule& RuleForRegion(uint32_t region, const DstRule& stored) {
  return region < kDstRegionCount ? kDstRegions[region].rule : stored;
}
