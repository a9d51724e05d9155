/*
 * Runs the general entry field on a single text segment that belongs to the object itself.
 */
#include "widgets/text_field.h"

namespace {

constexpr int32_t kTextFieldFont = 12;

}  // namespace

TextField::TextField(Point pos, uint32_t size, const GraphicsPort& port, uint8_t caption_shown)
    : EntryField(pos, size, port, caption_shown) {
  // The members are initialised before this body runs, so text_segment can be handed over here.
  entry_font = kTextFieldFont;
  auto_fill = 0;
  SetSegments(&text_segment, 1);
}

void TextField::SetLength(int16_t length, int16_t max_length) {
  text_segment.width = static_cast<uint16_t>(length);
  text_segment.min = length;
  text_segment.max = max_length;
  SetSegments(&text_segment, 1);
}
