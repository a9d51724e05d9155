#include "widgets/sheet_widgets.h"

#include "graphics/sheet_canvas.h"
#include "widgets/standard_colours.h"

namespace {

// The page background: the fill colour of the standard registers.
constexpr int kPageGrey = 11;

}  // namespace

void StartWidgetSheet(GraphicsPort& port) {
  ClearSheet(port, kPageGrey);
  SetStandardColours(port);
}

void Caption(Widget& widget, const char* text, int32_t font) {
  widget.SetFont(font);
  widget.SetCaption(String(text));
}
