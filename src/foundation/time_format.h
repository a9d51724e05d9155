#pragma once
// The stored choice between the 12-hour and the 24-hour clock (settings item
// 18).

#include <cstdint>

struct TimeFormat {
  int32_t clock_mode = 1;      // kClock24Hour (0) or kClock12Hour (1), foundation/date_time.h
  int32_t second_setting = 0;  // kept for the pages and panes that read the record
};

constexpr uint32_t kTimeFormatItem = 18;

// Reads the stored format. When it is missing the default is the 12-hour
// clock, or the 24-hour clock on models of product type 4, and it is written
// back.
void LoadTimeFormat(TimeFormat* out);
void SaveTimeFormat(const TimeFormat* format);
