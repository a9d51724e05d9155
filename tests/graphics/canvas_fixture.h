#pragma once
// Small surfaces for pixel tests, and text pictures of their pixels: one
// character per pixel, '.' for grey 0 and a hex digit for greys 1..15, rows
// separated by line feeds.
//
// The display manager, its image lists and the settings store are global:
// each test runs in a process of its own (ctest), starting from scratch.

#include <cstdint>
#include <string>

#include "graphics/drawing_context.h"
#include "graphics/graphics_port.h"

namespace graphics_test {

// A surface of w x h cleared to grey 0, bound to `port`, with the pen in
// grey 15, the fill in grey 11 and the pattern's "off" pixels left alone.
struct Canvas {
  Canvas(int width, int height, bool edge_buffer = false);

  DrawingContext& context() { return *port.context(); }
  // Register `slot` takes grey g (palette indices 16..31 hold greys 0..15).
  void SetGrey(int slot, int grey) { port.SetColourIndex(slot, 16 + grey); }
  std::string Picture() const;
  // Rows y1..y2 of the picture.
  std::string Rows(int y1, int y2) const;
  // Paints the canvas from a picture of its full size.
  void Paint(const std::string& picture);

  SurfaceHandle surface;
  GraphicsPort port;
};

// A picture written as an indented raw string: the first line feed and the
// leading blanks of every line are dropped.
std::string Pic(const char* text);

// The picture of a w x h canvas of grey 0.
std::string Blank(int width, int height);

// The picture of any bitmap.
std::string PictureOf(const Bitmap4& bitmap);

}  // namespace graphics_test
