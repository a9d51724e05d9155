#pragma once
// Daylight-saving rules: when summer time starts and ends in a year, the rules
// of 25 regions, and the stored choice of region and rule (settings item 88).

#include <cstdint>

struct DateTime;

struct DstRule {
  uint32_t start_kind = 0;      // a rule kind of RuleInstant (foundation/date_time.h)
  int32_t start_weekday = 0;    // 0 = Sunday .. 6 = Saturday
  int16_t start_day = 1;
  uint16_t start_month = 1;
  uint32_t end_kind = 0;
  int32_t end_weekday = 0;
  int16_t end_day = 1;
  uint16_t end_month = 1;
  uint16_t hour = 0;            // hour of both changes
};

struct DstRegion {
  DstRule rule;
  const char* name;
};

constexpr uint32_t kDstRegionCount = 25;
extern const DstRegion kDstRegions[kDstRegionCount];

// The region number of a user-made rule. Every number outside the table
// means the stored rule; this one is the default of the setting.
constexpr uint32_t kDstCustomRegion = 26;

// 3600 while summer time is in force at *date, else 0. A rule whose start
// falls after its end in the year (southern hemisphere) is in force over the
// year's end.
int32_t DstOffset(const DateTime* date, const DstRule* rule);

// The rule in force for a region: the table's row, or `stored` for a region
// outside the table.
const DstRule& RuleForRegion(uint32_t region, const DstRule& stored);

constexpr uint32_t kDstSettingItem = 88;

// Reads the stored region and rule; false when the item is missing or short,
// and then region 26 with the rule of row 0.
bool LoadDstSetting(uint32_t* region, DstRule* rule);
void SaveDstSetting(uint32_t region, const DstRule* rule);
