#pragma once
// Boxes in the 26 styles of `BoxStyle`: frames, fills, one- and two-pixel
// bevels, grooves, two-tone buttons and pattern tiles, in the colour slots
// 0 (pen), 5 (fill), 6 to 9 (bevel shades), 11 and 13 (other fills). Boxes are
// not clipped to the clip rectangle, but nothing is drawn outside the target.

#include <cstdint>

#include "graphics/drawing_context.h"

enum BoxStyle : int32_t {
  kBoxFill = 0,              // and any value outside 1..26: filled in slot 5
  kBoxNone = 1,
  kBoxFill11 = 2,
  kBoxFill13 = 3,
  kBoxRaised = 4,            // two-pixel bevel, interior in slot 5
  kBoxRaisedEmpty = 5,
  kBoxRaisedFill11 = 6,
  kBoxRaisedFill13 = 7,
  kBoxSunken = 8,
  kBoxSunkenFill11 = 9,
  kBoxSunkenFill13 = 10,
  kBoxSunkenEmpty = 11,
  kBoxGroove = 12,
  kBoxPattern = 13,          // the fill pattern tiled from the box's corner
  kBoxFrame = 14,            // one pixel in the pen
  kBoxRaisedThin = 15,       // one-pixel bevel, interior in slot 5
  kBoxRaisedThinFill11 = 16,
  kBoxRaisedThinFill13 = 17,
  kBoxSunkenThin = 18,
  kBoxSunkenThinFill11 = 19,
  kBoxSunkenThinFill13 = 20,
  kBoxFilledFrame = 21,      // slot 5 inside a pen frame
  kBoxTwoToneAcross = 22,    // split between an upper and a lower half
  kBoxTwoToneDown = 23,      // split between a left and a right half
  kBoxFivePixelFrame = 24,
  kBoxDoubleFrame = 25,
  kBoxNothing = 26,
};

// The box x1..x2, y1..y2 (inclusive) in a style; a box lower (or narrower)
// than its style needs draws nothing.
void DrawBox(DrawingContext& context, int x1, int y1, int x2, int y2, int32_t style);
