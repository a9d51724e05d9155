#pragma once
// What widget tests share: a small canvas pre-filled with a sentinel grey
// that no standard colour uses (so that every pixel a widget writes shows),
// drawing with the colour registers every window draws with, and widgets
// made on it. Draw them as the window does with `DrawClipped`.
//
// Pictures are those of graphics/canvas_fixture.h: '.' for grey 0 and a hex
// digit for greys 1..15; the sentinel shows as '6'.

#include <cstdint>
#include <string>
#include <utility>

#include "foundation/ref_ptr.h"
#include "graphics/geometry.h"
#include "graphics/canvas_fixture.h"
#include "graphics/sheet_fixture.h"
#include "widgets/widget.h"

namespace widget_test {

using graphics_test::ExpectSheet;
using graphics_test::Pic;

// Greys of the standard colours: 0, 4, 11 and 15.
constexpr uint8_t kSentinel = 6;

struct WidgetCanvas : graphics_test::Canvas {
  // The built-in images registered, the canvas in the sentinel grey, the
  // standard colours and image list 0 set.
  WidgetCanvas(int width, int height);

  // No pixel differs from the sentinel.
  bool Untouched() const;
  // The smallest rectangle holding every pixel that differs from the
  // sentinel; x1 > x2 when there is none.
  Rect DrawnBox() const;
};

// A widget of class W at (x, y), w x h, drawing on the canvas; `args`
// follow the port in W's constructor.
template <class W, class... Args>
RefPtr<W> MakeWidget(WidgetCanvas& canvas, int x, int y, int w, int h, Args&&... args) {
  return MakeRef<W>(Point{static_cast<int16_t>(x), static_cast<int16_t>(y)},
                    PackSize(static_cast<uint32_t>(w), static_cast<uint32_t>(h)), canvas.port,
                    std::forward<Args>(args)...);
}

}  // namespace widget_test
