/*
 * Prepares the canvas that widget tests draw on and measures what was drawn. The constructor
 * floods it with the sentinel grey, and DrawnBox later scans for pixels that differ, a result
 * Untouched reuses.
 */
#include "widgets/widget_fixture.h"

#include <algorithm>

#include "graphics/builtin_images.h"
#include "widgets/standard_colours.h"

namespace widget_test {

WidgetCanvas::WidgetCanvas(int width, int height) : Canvas(width, height) {
  RegisterBuiltinImages();
  context().FillRect(0, 0, width - 1, height - 1, kSentinel);
  SetStandardColours(port);
}

bool WidgetCanvas::Untouched() const { return DrawnBox().x1 > DrawnBox().x2; }

Rect WidgetCanvas::DrawnBox() const {
  const Bitmap4& target = port.context()->target();
  int x1 = target.width();
  int y1 = target.height();
  // With nothing drawn these starting values remain: an 8 x 8 canvas gives x1 = 8 and x2 = -1, the
  // inverted box Untouched looks for.
  int x2 = -1;
  int y2 = -1;
  for (int y = 0; y < target.height(); ++y) {
    for (int x = 0; x < target.width(); ++x) {
      if (target.PixelAt(x, y) == kSentinel) continue;
      x1 = std::min(x1, x);
      y1 = std::min(y1, y);
      x2 = std::max(x2, x);
      y2 = std::max(y2, y);
    }
  }
  return Rect{static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x2), static_cast<int16_t>(y2)};
}

}  // namespace widget_test
