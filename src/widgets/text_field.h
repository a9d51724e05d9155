#pragma once
// Free text such as a device name: one text segment in the entry font 12,
// entered letter by letter in title case. Positions are not filled when the
// cursor moves onto them.

#include <cstdint>

#include "widgets/entry_field.h"

class TextField : public EntryField {
 public:
  // Length 1, at most 10 characters.
  TextField(Point pos, uint32_t size, const GraphicsPort& port, uint8_t caption_shown);

  WidgetKind GetKind() const override { return kKindTextField; }

  // `max_length` is the number of characters the user can enter: the next
  // `SetText` pads the text with blanks to it.
  void SetLength(int16_t length, int16_t max_length);

  EntrySegment text_segment = {kSegmentText, 1, 1, 10, 0};
};
