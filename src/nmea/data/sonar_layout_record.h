#pragma once
// What the data formatting and the overlays read of the sonar layout record
// (settings item 26): the heading mode and the layout flag.

#include <cstdint>

#include "foundation/stream_records.h"

inline constexpr uint32_t kSonarLayoutItem = 26;

// The stored record; the all-zero default when it is missing or short.
SonarLayoutSettings LoadSonarLayoutRecord();

// The heading mode (the record's u32): 1 drops the direction's unit text, 2
// keeps short distances in the long unit; passed on to FormatHeading.
inline uint32_t HeadingMode(const SonarLayoutSettings& record) { return record.e; }
// The layout flag (the record's third u8), which picks the sonar panes'
// second overlay lists.
inline bool SonarLayoutFlag(const SonarLayoutSettings& record) { return record.c; }
