/*
 * Checks the table of daylight saving regions, the offset computed from a region's rule, and the
 * saving and loading of the user's choice. A region number selects a table row or, outside the
 * table, the stored rule; RuleInstant turns a rule into the moments of change for a year, and
 * DstOffset must switch exactly at those moments. The last tests go through DataStorage and share
 * one stored item, so those that need it absent or damaged delete it first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/date_time.h"
#include "foundation/daylight_saving.h"
#include "foundation/settings_stream.h"
#include "services/data_storage.h"

namespace {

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

// The region indexes the table without a check, so it must be below kDstRegionCount.
int32_t Offset(uint32_t region, const DateTime& date) { return DstOffset(&date, &kDstRegions[region].rule); }

TEST(DaylightSavingTest, SummerTimeFollowsTheHemisphere) {
  EXPECT_EQ(Offset(0, MakeDate(2005, 7, 1)), 3600);
  EXPECT_EQ(Offset(5, MakeDate(2005, 7, 1)), 0);
  // Region 5 starts in October and ends in March, so its summer time covers both ends of the
  // calendar year and January lies inside it.
  EXPECT_EQ(Offset(5, MakeDate(2005, 1, 15)), 3600);
  EXPECT_EQ(Offset(0, MakeDate(2005, 1, 15)), 0);
  EXPECT_EQ(Offset(5, MakeDate(2005, 12, 31, 23, 59, 59)), 3600);
}

TEST(DaylightSavingTest, SwitchInstantsInTwoRegions) {
  // The period includes its start and excludes its end: the second before a start still gives 0,
  // the start itself 3600, and the end itself 0 again.
  struct Case {
    uint32_t region;
    DateTime date;
    int32_t offset;
  } cases[] = {
      // United States, 2005: 3 April 02:00 to 30 October 02:00.
      {0, MakeDate(2005, 4, 3, 1, 59, 59), 0},
      {0, MakeDate(2005, 4, 3, 2, 0, 0), 3600},
      {0, MakeDate(2005, 10, 30, 1, 59, 59), 3600},
      {0, MakeDate(2005, 10, 30, 2, 0, 0), 0},
      // European Union, 2005: 27 March 01:00 to 30 October 01:00.
      {1, MakeDate(2005, 3, 27, 0, 59, 59), 0},
      {1, MakeDate(2005, 3, 27, 1, 0, 0), 3600},
      {1, MakeDate(2005, 10, 30, 0, 59, 59), 3600},
      {1, MakeDate(2005, 10, 30, 1, 0, 0), 0},
      // Australia, running over the year's end: ends 27 March, starts 30 October.
      {5, MakeDate(2005, 3, 27, 1, 59, 59), 3600},
      {5, MakeDate(2005, 3, 27, 2, 0, 0), 0},
      {5, MakeDate(2005, 10, 30, 1, 59, 59), 0},
      {5, MakeDate(2005, 10, 30, 2, 0, 0), 3600},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DstOffset(&c.date, &kDstRegions[c.region].rule), c.offset)
        << kDstRegions[c.region].name << " " << c.date.month << "/" << c.date.day << " " << c.date.hour << ":"
        << c.date.minute << ":" << c.date.second;
  }
}

TEST(DaylightSavingTest, EveryRegionStartsAndEndsOnItsDaysOf2005) {
  // Rows are matched to the table by position, and the name check catches a changed order. A
  // region added to the table without a row here leaves a null name, which fails that check too.
  struct Row {
    const char* name;
    // One hour serves both changes, as in DstRule. A start month later than the end month, such as
    // 10 and 3 for Australia, marks a period that runs over the new year.
    int start_month, start_day, end_month, end_day, hour;
  } rows[kDstRegionCount] = {
      {"United States", 4, 3, 10, 30, 2},
      {"European Union", 3, 27, 10, 30, 1},
      {"United Kingdom", 3, 27, 10, 30, 1},
      {"Canada", 4, 3, 10, 30, 2},
      {"Mexico", 4, 3, 10, 30, 2},
      {"Australia", 10, 30, 3, 27, 2},
      {"Australia - Tasmania", 10, 2, 3, 27, 2},
      {"Brazil", 10, 2, 2, 27, 2},
      {"Chile", 10, 8, 3, 12, 0},
      {"Cuba", 4, 1, 10, 30, 2},
      {"Egypt", 4, 29, 9, 29, 2},
      {"Falklands", 9, 11, 4, 10, 2},
      {"Fiji", 11, 6, 2, 27, 2},
      {"Former states of USSR", 3, 27, 10, 30, 2},
      {"Greenland", 3, 27, 10, 30, 1},
      {"Iraq", 4, 1, 10, 1, 2},
      {"Israel", 4, 1, 9, 2, 2},
      {"Lebanon, Kirgizstan", 3, 27, 10, 30, 2},
      {"Mongolia", 3, 27, 9, 25, 2},
      {"Namibia", 9, 4, 4, 3, 2},
      {"New Zealand", 10, 2, 3, 20, 2},
      {"Palestine", 4, 15, 10, 21, 2},
      {"Paraguay", 10, 2, 2, 26, 2},
      {"Syria", 4, 1, 10, 1, 2},
      {"Tonga", 10, 1, 4, 16, 2},
  };
  for (uint32_t i = 0; i < kDstRegionCount; ++i) {
    const Row& row = rows[i];
    const DstRule& rule = kDstRegions[i].rule;
    EXPECT_STREQ(kDstRegions[i].name, row.name);
    DateTime start = MakeDate(2005, row.start_month, row.start_day, row.hour);
    DateTime end = MakeDate(2005, row.end_month, row.end_day, row.hour);
    // Both instants are taken in 2005 even when the period crosses the new year, so for such
    // regions the end comes before the start.
    EXPECT_EQ(RuleInstant(rule.start_kind, rule.start_weekday, rule.start_month, 2005, rule.hour, rule.start_day),
              DateToSeconds(&start))
        << row.name;
    EXPECT_EQ(RuleInstant(rule.end_kind, rule.end_weekday, rule.end_month, 2005, rule.hour, rule.end_day),
              DateToSeconds(&end))
        << row.name;
  }
}

TEST(DaylightSavingTest, RegionsOutsideTheTableUseTheStoredRule) {
  DstRule stored;
  stored.start_month = 5;
  stored.end_month = 8;
  // Comparing addresses proves that the caller's own rule is returned by reference and not a copy,
  // so the stored rule must outlive the result.
  EXPECT_EQ(&RuleForRegion(kDstCustomRegion, stored), &stored);
  EXPECT_EQ(&RuleForRegion(kDstRegionCount, stored), &stored);
  EXPECT_EQ(&RuleForRegion(0xFFFFFFFFu, stored), &stored);
  // 24 is the last row, Tonga; the row count itself is already outside.
  EXPECT_EQ(&RuleForRegion(24, stored), &kDstRegions[24].rule);
  EXPECT_EQ(&RuleForRegion(0, stored), &kDstRegions[0].rule);
}

}  // namespace

namespace {

using Bytes = std::vector<uint8_t>;

// Returns the raw bytes of field 0, so the layout can be checked without LoadDstSetting. A failed
// read gives an empty vector, which cannot equal a real record.
Bytes StoredDstBytes() {
  SettingsStream stream;
  if (DataStorage::ReadField(&kDstSettingItem, 0, &stream) != 0) return {};
  return Bytes(stream.Bytes(), stream.Bytes() + stream.ByteCount());
}

// Compares values and not memory, so padding inside the structure has no effect. A field added to
// DstRule must be added here as well, or a difference in it goes unnoticed.
bool SameRule(const DstRule& a, const DstRule& b) {
  return a.start_kind == b.start_kind && a.start_weekday == b.start_weekday && a.start_day == b.start_day &&
         a.start_month == b.start_month && a.end_kind == b.end_kind && a.end_weekday == b.end_weekday &&
         a.end_day == b.end_day && a.end_month == b.end_month && a.hour == b.hour;
}

TEST(DstSettingTest, MissingSettingIsTheCustomRegionWithTheFirstRowsRule) {
  DataStorage::DeleteItem(&kDstSettingItem);
  // The region and rule start with values other than the defaults, so the test fails if a load
  // that returns false leaves them untouched.
  uint32_t region = 3;
  DstRule rule = kDstRegions[8].rule;
  EXPECT_FALSE(LoadDstSetting(&region, &rule));
  EXPECT_EQ(region, kDstCustomRegion);
  EXPECT_TRUE(SameRule(rule, kDstRegions[0].rule));
  // The default region lies outside the table, so the stored rule is in force.
  EXPECT_EQ(&RuleForRegion(region, rule), &rule);
}

TEST(DstSettingTest, RegionAndRuleAreStoredFieldByFieldAndReadBack) {
  DstRule rule;
  rule.start_kind = kRuleLastWeekday;
  rule.start_weekday = 5;
  // A negative day shows that the field is stored as a signed 16-bit value: -3 is 0xFFFD, written
  // as FD FF.
  rule.start_day = -3;
  rule.start_month = 4;
  rule.end_kind = kRuleFixedDate;
  rule.end_weekday = 0;
  rule.end_day = 15;
  // 0x10A fills both bytes of the word and is no real month, so saving and loading must pass
  // values through unchecked.
  rule.end_month = 0x10A;
  rule.hour = 2;
  SaveDstSetting(kDstCustomRegion, &rule);
  // The record has 30 bytes: 4 for the region, 12 for each change (kind and weekday of 4 bytes,
  // day and month of 2) and 2 for the hour. Stored settings depend on this order.
  EXPECT_EQ(StoredDstBytes(), (Bytes{26, 0, 0, 0,                                // region
                                      5, 0, 0, 0, 5, 0, 0, 0, 0xFD, 0xFF, 4, 0,  // start
                                      6, 0, 0, 0, 0, 0, 0, 0, 15, 0, 0x0A, 1,    // end
                                      2, 0}));                                   // hour
  uint32_t region = 0;
  DstRule loaded;
  EXPECT_TRUE(LoadDstSetting(&region, &loaded));
  EXPECT_EQ(region, kDstCustomRegion);
  EXPECT_TRUE(SameRule(loaded, rule));
}

TEST(DstSettingTest, ShortRecordGivesTheDefaults) {
  DataStorage::DeleteItem(&kDstSettingItem);
  SettingsStream short_record;
  // Only 12 of the 30 bytes are present: a region of 1 and the first two fields of the start. The
  // load must discard them, so the region comes out as the custom one and not as 1.
  short_record.WriteU32(1).WriteU32(0).WriteU32(0);
  ASSERT_EQ(DataStorage::WriteField(&kDstSettingItem, 0, &short_record), 0);
  uint32_t region = 0;
  DstRule rule;
  EXPECT_FALSE(LoadDstSetting(&region, &rule));
  EXPECT_EQ(region, kDstCustomRegion);
  EXPECT_TRUE(SameRule(rule, kDstRegions[0].rule));
}

}  // namespace
