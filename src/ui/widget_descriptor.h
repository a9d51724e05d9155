#pragma once
// One widget of a page or dialog laid out in a static table, which
// `Window::BuildWidgets` reads: the kind (widgets/widget_kind.h; kind 20 sets
// the window's title instead), the slot in the window's widget array, the
// four neighbours for the focus walk, and the look.

#include <cstdint>

#include "foundation/localized_text.h"

struct WidgetDescriptor {
  int8_t kind;      // a negative kind, or one above 22, makes nothing
  int8_t widget_id; // index into the window's widget array and navigation table
  int8_t up;        // neighbour ids, -1 for none
  int8_t down;
  int8_t left;
  int8_t right;
  // Per kind: label alignment (0 left, 1 centre, 2 right), radio group (a
  // signed byte), scroll-bar orientation, caption row (0: with caption),
  // title orientation (kind 20: 0 upright, else vertical).
  uint8_t style;
  int8_t font;
  int8_t side_label_width;  // percent of the width for a side caption; 0 none
  uint16_t x;               // relative to the window's x
  uint16_t y;               // relative to the window's y
  uint16_t w;
  uint16_t h;
  const LocalizedText* text;  // caption, or the title for kind 20; null: empty
  const LocalizedText* help;  // controls' help text, or null
};
