/*
 * Supplies the focus look and the help callout that focusable widgets share; ShowHelp hands the
 * widget's own bottom-right corner to ShowHelpAt, and derived classes can pass another point.
 */
#include "widgets/control.h"

#include "graphics/box_draw.h"
#include "graphics/callout.h"
#include "graphics/text_draw.h"

namespace {

constexpr int32_t kHelpFont = 12;

uint32_t Pack(int32_t x, int32_t y) { return PackSize(static_cast<uint32_t>(x), static_cast<uint32_t>(y)); }

}  // namespace

FocusLook FocusLookFor(bool strong) {
  if (strong) return FocusLook{kBoxFill11, kTextFlagColours};
  return FocusLook{kBoxFill13, kTextFlagColours | kTextAltColour};
}

Control::Control(Point pos, uint32_t size, const GraphicsPort& port) : Widget(pos, size, port) { focusable = 1; }

void Control::ShowHelp() { ShowHelpAt(x2, y2); }

void Control::ShowHelpAt(int32_t right, int32_t bottom) {
  // DrawTextBox takes each corner packed into one number.
  DrawTextBox(port, help_text, Pack(x1, y1), Pack(right, bottom), kHelpFont);
}
