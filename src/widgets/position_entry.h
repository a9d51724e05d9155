#pragma once
// One line of a position in one of the 18 position formats (latitude,
// longitude, grid square, easting ...), captioned with the line's label in
// the field's language. A line the format does not use hides the widget.
// Pages build it; the widget builder does not.

#include <cstdint>

#include "widgets/entry_field.h"

// The segments of one line; count 0 for a line the format does not use.
struct PositionLine {
  const EntrySegment* segments;
  uint16_t count;
};

constexpr uint32_t kPositionFormats = 18;
constexpr uint16_t kPositionLines = 3;

// The line of a format (0..17, line 0..2); null outside them. The grid
// formats 8..16 carry the extents of their grid definitions.
const PositionLine* PositionFormatLine(uint32_t format, uint16_t line);
// Builds the character sets and the position tables; call once before the
// tasks start (later calls change nothing).
void BuildEntryFieldTables();

class PositionEntry : public EntryField {
 public:
  // Format 1, line 0, English.
  PositionEntry(Point pos, uint32_t size, const GraphicsPort& port, uint8_t caption_shown);

  WidgetKind GetKind() const override { return kKindPositionEntry; }

  // Each rebuilds the segments, the caption and the visibility. A number
  // outside its range (language 0..10, format 0..17, line 0..2) is refused
  // and the field keeps what it had.
  void SetLanguage(uint32_t new_language);
  void SetFormat(uint32_t new_format);
  void SetLine(uint16_t new_line);

  uint32_t format = 1;
  uint16_t line = 0;

 private:
  void Rebuild();
};
