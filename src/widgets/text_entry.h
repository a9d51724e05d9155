#pragma once
// An entry field without segments: it shows a loaded text and never enters
// editing.

#include "widgets/entry_field.h"

class TextEntry : public EntryField {
 public:
  TextEntry(Point pos, uint32_t size, const GraphicsPort& port, uint8_t caption_shown)
      : EntryField(pos, size, port, caption_shown) {}

  WidgetKind GetKind() const override { return kKindTextEntry; }
};
