/*
 * Wraps a text, sizes a framed box around it and draws that box near an anchor, giving up before
 * any painting if no place is found. The two rectangle entries share DrawBeside, while the point
 * entry does its own placing; both measure through Prepare and paint through DrawCallout.
 * Measuring has to come first, because the box size decides the position and Prepare also selects
 * the font for the drawing.
 */
#include "graphics/callout.h"

#include "graphics/box_draw.h"
#include "graphics/text_api.h"

namespace {

constexpr int32_t kWrapWidth = 234;
constexpr int kMargin = 3;
constexpr int kScreen = 480;
constexpr int32_t kCalloutFont = 12;
// Logical colours of the callout and the defaults put back afterwards.
constexpr int32_t kCalloutFrameAndText = 12;
constexpr int32_t kCalloutFill = 11;
constexpr int32_t kDefaultText = 7;
constexpr int32_t kDefaultFill = 6;

// The cast keeps the sign, so a half of 0xFFFF reads as -1 and AnchorOnScreen rejects it.
int16_t XOf(uint32_t packed) { return static_cast<int16_t>(packed & 0xFFFF); }
int16_t YOf(uint32_t packed) { return static_cast<int16_t>(packed >> 16); }

struct Callout {
  String text;   // wrapped
  int width = 0;   // box size
  int height = 0;
};

// Wraps the text in the font; false when the font cannot be used.
bool Prepare(GraphicsPort& port, const String& text, int32_t font, uint32_t* surface_size, Callout* callout) {
  if (port.GetSize(surface_size) != 0) return false;
  TextSize size;
  // WrapText takes the font by address, so SetFont comes after it and uses whatever value it left
  // there.
  if (WrapText(&font, text, kWrapWidth, &callout->text, &size) != 0) return false;
  port.SetFont(font);
  // The margin counts on both sides: a text of 100 x 20 needs a box of 106 x 26.
  callout->width = size.width + 2 * kMargin;
  callout->height = size.height + 2 * kMargin;
  return true;
}

void DrawCallout(GraphicsPort& port, const Callout& callout, int left, int top) {
  // Rect corners are inclusive, hence the - 1: a box 106 wide at left 10 ends at x 115.
  Rect box{static_cast<int16_t>(left), static_cast<int16_t>(top), static_cast<int16_t>(left + callout.width - 1),
           static_cast<int16_t>(top + callout.height - 1)};
  port.SetClipRect(&box);
  port.SetColour(kSlotPen, kCalloutFrameAndText);
  port.SetColour(kSlotText, kCalloutFrameAndText);
  port.SetColour(kSlotFill, kCalloutFill);
  port.DrawBox(box.x1, box.y1, box.x2, box.y2, kBoxFilledFrame);
  port.DrawText(left + kMargin, top + kMargin, callout.text, 0);
  port.SetColour(kSlotText, kDefaultText);
  port.SetColour(kSlotFill, kDefaultFill);
}

// The anchor is held to the fixed screen size, whereas the box is later held to the size of the
// port's surface.
bool AnchorOnScreen(int x1, int y1, int x2, int y2) {
  return x1 >= 0 && x1 <= x2 && x2 < kScreen && y1 >= 0 && y1 <= y2 && y2 < kScreen;
}

// Places and draws the box beside an anchor rectangle; false when it does
// not fit. `placed` gets its top-left corner.
bool DrawBeside(GraphicsPort& port, const String& text, uint32_t top_left, uint32_t bottom_right, int32_t font,
                uint32_t* placed) {
  const int x1 = XOf(top_left);
  const int y1 = YOf(top_left);
  const int x2 = XOf(bottom_right);
  const int y2 = YOf(bottom_right);
  // Tested before the empty text, so a bad anchor gives false even when there is nothing to draw.
  if (!AnchorOnScreen(x1, y1, x2, y2)) return false;
  // Nothing is placed here, so `placed` keeps its old value, as it does on failure.
  if (text.IsEmpty()) return true;
  uint32_t surface = 0;
  Callout callout;
  if (!Prepare(port, text, font, &surface, &callout)) return false;
  const int width = SizeWidth(surface);
  const int height = SizeHeight(surface);
  // With a surface 480 wide, an anchor ending at x 400 and a box 240 wide, left starts at 401,
  // would end at 640, and so becomes 240.
  int left = x2 + 1;
  if (left + callout.width - 1 >= width) {
    left = width - callout.width;
    if (left < 0) return false;
  }
  // The box ends on the row just above the anchor; with y1 = 20 and a height of 30 top would be
  // -10, so it goes below instead.
  int top = y1 - callout.height;
  if (top < 0) top = y2 + 1;
  if (top + callout.height - 1 >= height) return false;
  DrawCallout(port, callout, left, top);
  if (placed) *placed = PackSize(static_cast<uint32_t>(left), static_cast<uint32_t>(top));
  return true;
}

}  // namespace

bool DrawTextBox(GraphicsPort port, const String& text, uint32_t top_left, uint32_t bottom_right, uint32_t font) {
  return DrawBeside(port, text, top_left, bottom_right, static_cast<int32_t>(font), nullptr);
}

bool DrawTextBoxInRange(GraphicsPort port, const String& text, uint32_t top_left, uint32_t bottom_right,
                        uint32_t* box_top_left) {
  return DrawBeside(port, text, top_left, bottom_right, kCalloutFont, box_top_left);
}

bool DrawTextBoxAtPoint(GraphicsPort port, const String& text, uint32_t point) {
  if (text.IsEmpty()) return true;
  uint32_t surface = 0;
  Callout callout;
  if (!Prepare(port, text, kCalloutFont, &surface, &callout)) return false;
  const int height = SizeHeight(surface);
  int left = XOf(point) - callout.width / 2;
  if (left < 0) left = 0;
  int top = YOf(point);
  // A point at y 470 with a box 30 high on a surface of 480 would end at 499, so top moves up to
  // 450.
  if (top + callout.height - 1 >= height) {
    top = height - callout.height;
    if (top < 0) return false;
  }
  DrawCallout(port, callout, left, top);
  return true;
}
