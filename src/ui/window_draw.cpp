// The frame, the title bar and the widgets of a window.

#include "graphics/box_draw.h"
#include "graphics/text_draw.h"
#include "ui/window.h"
#include "widgets/control.h"

namespace {

constexpr int32_t kFrameLineColour = 3;
constexpr int32_t kStandardFont = 12;
constexpr int32_t kVerticalTitleAngle = 90;
constexpr uint32_t kVerticalTitleFlags = 0x0A;
constexpr uint32_t kTitleFlags = kTextCentreY;

// The sums the callers pass are computed as int, and brace initialisation refuses to narrow them
// to int16_t, so the casts are made here once for every corner.
Rect RectOf(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  return Rect{static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x2), static_cast<int16_t>(y2)};
}

}  // namespace

void Window::DrawFrame(uint8_t plain, int16_t bottom_edge) {
  if (!port) return;
  GraphicsPort& out = *port;
  // A bottom edge above the window's top cannot be a real one, so it selects the full height. With
  // y 0, bottom 479 and an argument of -1, the frame ends at 479; an argument of 200 ends it at
  // 200.
  int32_t frame_bottom = bottom_edge < y ? bottom : bottom_edge;
  if (plain) {
    out.DrawBox(x, y, right, frame_bottom, kBoxRaised);
  } else {
    out.DrawBox(x, y, right, frame_bottom, kBoxRaisedEmpty);
    out.SetColour(kSlotPen, kFrameLineColour);
    out.DrawBox(x + 2, y + 2, right - 2, frame_bottom - 2, kBoxFrame);
  }
  if (title.Length() > 0) {
    // The bar's look: blinking while a selection candidate, grey while a
    // window that could take the keys has not got them.
    int32_t style = kBoxFill11;
    uint32_t flags = kTextFlagColours;
    if (selecting) {
      style = blink_on ? kBoxFill11 : kBoxFill;
      flags = blink_on ? static_cast<uint32_t>(kTextFlagColours) : 0u;
    } else if (!active && focusable) {
      style = kBoxFill13;
      flags = kTextFlagColours | kTextAltColour;
    }
    if (vertical_title) {
      out.SetFont(static_cast<int32_t>(title_font));
      Rect bar = RectOf(x + 4, y + 4, x + 22, frame_bottom - 4);
      out.SetClipRect(&bar);
      out.DrawRectBox(&bar, style);
      // The vertical title is anchored near the bottom of its bar, because the text is drawn
      // turned by 90 degrees.
      out.DrawText(x + 12, frame_bottom - 7, title, flags | kVerticalTitleFlags, kVerticalTitleAngle);
    } else {
      if (!plain) out.DrawBox(x + 3, y + 3, right - 3, y + 23, kBoxFrame);
      out.SetFont(static_cast<int32_t>(title_font));
      Rect bar = RectOf(x + 4, y + 4, right - 4, y + 22);
      out.SetClipRect(&bar);
      out.DrawRectBox(&bar, style);
      out.DrawText(x + 6, y + 13, title, flags | kTitleFlags);
    }
    // The port is shared, so a title font left selected would carry over into whatever is drawn
    // next. With the default title font, 10, this goes back to 12.
    if (title_font != kStandardFont) out.SetFont(kStandardFont);
  }
  // The title bar narrowed the clip to itself; without this, later drawing inside the frame would
  // be cut to the bar.
  Rect whole = RectOf(x, y, right, frame_bottom);
  out.SetClipRect(&whole);
}

void Window::DrawWidgets() {
  for (int16_t i = 0; i < widget_count; ++i) {
    Widget* widget = WidgetAt(i);
    if (widget && i != focus) DrawClipped(*widget, active);
  }
  // A focus outside the array gives null here. The loop above has then skipped no widget, so
  // nothing is left to draw.
  Widget* focused = WidgetAt(focus);
  if (!focused) return;
  DrawClipped(*focused, active);
  Control* control = AsControl(focused);
  if (help_shown && focused->focusable && control) control->ShowHelp();
}

void Window::Draw() {
  // For a window whose y is 0 or more, -1 lies above its top and so stands for its full height.
  DrawFrame(1, -1);
  DrawWidgets();
}

void BlankPage::Draw() {
  if (!port) return;
  port->DrawBox(x, y, right, bottom, kBoxRaised);
  port->SetFillPattern(1);
  port->DrawBox(x + 2, y + 2, right - 2, bottom - 2, kBoxPattern);
}
