#pragma once
// A clock time: 24-hour HH:MM:SS (format 0), 12-hour with AM or PM
// (format 1), or hours up to 99 (format 2).

#include <cstdint>

#include "widgets/entry_field.h"

constexpr uint32_t kTimeFormats = 3;

// The segments of a time format (0..2); null outside them.
const EntrySegment* TimeFormatSegments(uint32_t format, uint16_t* count);

class TimeEntry : public EntryField {
 public:
  // Format 0.
  TimeEntry(Point pos, uint32_t size, const GraphicsPort& port, uint8_t caption_shown);

  WidgetKind GetKind() const override { return kKindTimeEntry; }

  // Loads the format's segments; a format outside 0..2 is refused and the
  // field keeps what it had.
  void SetFormat(uint32_t new_format);

  uint32_t format = 0;
};
