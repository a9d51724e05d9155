#pragma once
// Drawing a data overlay: every box of a list fetches its value, formats it,
// measures its texts or feeds its gauge, is placed in a corner of the pane
// (unless the user placed it) and is drawn.

#include <cstdint>

#include "foundation/string.h"
#include "graphics/geometry.h"
#include "nmea/data/overlay_box_array.h"
#include "nmea/data/overlay_context.h"

class GraphicsPort;
class ProgressBar;

// Fonts and gauge size of one size class (0..4).
struct OverlaySizeFonts {
  int32_t caption;
  int32_t value_by_kind[4];  // by the text kind: number, 1, position, hours
  int32_t unit;
  int32_t lines;             // position lines and gauge values
  int32_t gauge_size;        // side of a gauge's square
};
const OverlaySizeFonts& OverlayFontsFor(uint32_t size_class);

// Prepares every box, lays the list out when it or a box asks, draws every
// box of a size class other than 0 and clears the list's relayout flag.
// `corner_count` 1..4: how many corners of the pane take boxes.
void DrawOverlayList(OverlayBoxArray* list, int32_t corner_count, OverlayContext* context);

// Reads the box's value, formats it, measures it or feeds its gauge, and
// sets the box's size. `relayout` shows values that are not valid.
void PrepareOverlayBox(OverlayBox* box, OverlayContext* context, uint8_t relayout);

// The gauge widget of a box of display kind 1 (dial) or 2 (bar), `size`
// packed w | h << 16; none for a digital box.
void CreateOverlayGauge(const GraphicsPort& port, OverlayBox* box, int32_t font, uint32_t size);

// Places the boxes that are not free in the corners of list->pane, in
// columns 5 pixels apart; free boxes are only kept on the screen.
void LayoutOverlayBoxes(int32_t corner_count, OverlayContext* context, OverlayBoxArray* list);

void DrawOverlayBoxBody(OverlayBox* box, OverlayContext* context);
void DrawOverlayDigital(OverlayBox* box, OverlayContext* context);

// Two bars of a Trim Tabs box side by side, captioned "PORT" and "STBD",
// with their percentages above them; `top_left` is the box's corner.
void DrawTrimTabPair(GraphicsPort& port, const ProgressBar& bar, int32_t value_font, int32_t caption_font,
                     float port_value, float starboard_value, int language, Point top_left);

// Each character of the text on a box of its own, 3 pixels apart, up to
// x 479.
void DrawBoxedCharacters(GraphicsPort& port, int32_t font, Point position, const String& text);
