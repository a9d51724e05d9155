#pragma once
// What the widget sheets share: the page they start on and widgets placed
// on it.

#include <cstdint>
#include <utility>

#include "foundation/ref_ptr.h"
#include "graphics/graphics_port.h"
#include "widgets/widget.h"

// Clears the whole surface to the page background and sets the standard
// colour registers.
void StartWidgetSheet(GraphicsPort& port);

// A widget of class W at (x, y), w x h; `args` follow the port in W's
// constructor. Null when the heap is exhausted.
template <class W, class... Args>
RefPtr<W> Place(GraphicsPort& port, int x, int y, int w, int h, Args&&... args) {
  return MakeRef<W>(Point{static_cast<int16_t>(x), static_cast<int16_t>(y)},
                    PackSize(static_cast<uint32_t>(w), static_cast<uint32_t>(h)), port, std::forward<Args>(args)...);
}

// The widget's caption in a font.
void Caption(Widget& widget, const char* text, int32_t font = kDefaultWidgetFont);
