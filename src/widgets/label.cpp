/*
 * Draws the caption from the left edge, around the middle or up to the right edge; the text flags
 * say which part of the text x stands for.
 */
#include "widgets/label.h"

#include "graphics/text_draw.h"

void Label::Draw(uint8_t) {
  if (!visible) return;
  port.SetFont(font);
  switch (alignment) {
    case kAlignCentre:
      port.DrawText(x1 + (width - 1) / 2, y1, caption, TextFlags() | kTextCentreX);
      return;
    case kAlignRight:
      port.DrawText(x2, y1, caption, TextFlags() | kTextRightEnd);
      return;
    default:
      port.DrawText(x1, y1, caption, TextFlags());
      return;
  }
}
