/*
 * Keeps a widget's edges, size, font metrics and fitted caption in step. Construction derives the
 * inclusive edges and reads the default font's metrics. A font change reads them again and
 * remeasures the stored caption, while a new caption is fitted into the box and may change the
 * font. New edges recompute the size before the resize hook runs; the caption is not refitted.
 */
#include "widgets/widget.h"

#include "graphics/text_api.h"

Widget::Widget(Point pos, uint32_t size, const GraphicsPort& port)
    : x1(pos.x),
      y1(pos.y),
      x2(static_cast<int16_t>(pos.x + SizeWidth(size) - 1)),
      y2(static_cast<int16_t>(pos.y + SizeHeight(size) - 1)),
      width(SizeWidth(size)),
      height(SizeHeight(size)),
      port(port) {
  // The font starts invalid so that the metrics are always read.
  SetFont(kDefaultWidgetFont);
}

Rect* Widget::GetRect(Rect* out) const {
  *out = Rect{x1, y1, x2, y2};
  return out;
}

void Widget::SetFont(int32_t new_font) {
  if (new_font == font) return;
  font = new_font;
  ReadFontMetrics();
  if (!caption.IsEmpty()) MeasureCaption();
}

void Widget::SetCaption(const String& text) {
  int32_t max_width = width - 1;
  // The rows above the glyph body don't count against the box, so they are added here and taken
  // off the result below. Before LimitCaptionBox, a framed 100 x 30 widget with a gap of 3 offers
  // 95 x 28.
  int32_t max_height = height + top_gap - 1;
  if (framed) {
    max_width -= 4;
    max_height -= 4;
  }
  LimitCaptionBox(&max_width, &max_height);
  int32_t fitted_font = font;
  TextSize size;
  FitText(&font, text, max_width, max_height, &fitted_font, &caption, &size);
  text_width = size.width;
  text_height = size.height;
  if (fitted_font != font) {
    font = fitted_font;
    ReadFontMetrics();
  }
  // Must follow the metrics update, so that the gap of the font finally chosen is subtracted.
  text_height = static_cast<int16_t>(text_height - top_gap);
}

void Widget::SetRect(Point top_left, Point bottom_right) {
  x1 = top_left.x;
  y1 = top_left.y;
  x2 = bottom_right.x;
  y2 = bottom_right.y;
  width = static_cast<uint16_t>(x2 - x1 + 1);
  height = static_cast<uint16_t>(y2 - y1 + 1);
  OnResize();
}

void Widget::ReadFontMetrics() {
  uint16_t cell_height = 0;
  uint16_t gap = 0;
  uint16_t body = 0;
  uint16_t halo = 0;
  GetFontMetrics(&font, &cell_height, &gap, &body, &halo);
  body_height = static_cast<int16_t>(body);
  top_gap = static_cast<int16_t>(gap);
}

void Widget::MeasureCaption() {
  TextSize size;
  MeasureText(&font, caption, &size);
  text_width = size.width;
  text_height = static_cast<int16_t>(size.height - top_gap);
}

void DrawClipped(Widget& widget, uint8_t active) {
  Rect rect;
  widget.port.SetClipRect(widget.GetRect(&rect));
  widget.Draw(active);
}
