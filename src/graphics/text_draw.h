#pragma once
// Text on a surface, in the font of its drawing state: upright or turned,
// plain, outlined (halo) or with a drop shadow, with a highlighted selection,
// and on ring bitmaps (graphics/ring_draw.h).

#include <cstdint>

#include "foundation/string.h"
#include "graphics/drawing_context.h"
#include "graphics/font.h"

// Text flags.
enum TextFlag : uint32_t {
  kTextCentreX = 0x01,       // x is the middle of the text
  kTextCentreY = 0x02,       // y is the middle of the text
  kTextFlagColours = 0x04,   // glyphs in slot 10; with 0x10 slot 12, with 0x20 slot 14, with both slot 15
  kTextAltColour = 0x10,     // with 0x04: slot 12 (and the selection in slot 13)
  kTextShadow = 0x20,        // without 0x04: a drop shadow one pixel right and down
  kTextRightEnd = 0x40,      // x is the text's last column
  kTextBottomEnd = 0x80,     // y is the text's last row
  kTextBaseline = 0x100,     // y is the row the capitals stand on
  kTextCapMiddle = 0x200,    // y is the middle of the capitals
  kTextHalo = 0x400,         // an outline in slot 2 around the glyphs
  kTextCapTop = 0x800,       // y is the top row of the capitals
};

// A valid, non-empty font index selects the font; an empty slot is reported
// to the debug trace and changes nothing, as does an index outside 0..33.
void SetFont(DrawingContext& context, int32_t index);

// The text at (x, y) (the flags move the place), upright for angle 0, else
// turned by that many degrees counter-clockwise. Shadow and halo passes as
// the flags ask, the glyphs in slot 1 (or the slot the flags choose).
void DrawText(DrawingContext& context, int x, int y, const String& text, uint32_t flags, int32_t angle);

// The text placed by flags 0x01 and 0x02 with characters first..last on a
// box filled in slot 11 (slot 13 with flag 0x10).
void DrawTextWithSelection(DrawingContext& context, int x, int y, const String& text, uint32_t flags, int first,
                           int last);

// One pass in one colour: with flag 0x400 the halo images in slot 2, else
// the glyphs in `colour` (or the slot flag 0x04 chooses). A pass whose
// colour is 1 draws nothing.
void DrawTextUpright(DrawingContext& context, int x, int y, const String& text, uint32_t flags, uint8_t colour);
void DrawTextRotated(DrawingContext& context, int x, int y, const String& text, uint32_t flags, int32_t angle,
                     uint8_t colour);

// The text's top-left corner (x, y) moved as the placing flags (0x01, 0x02,
// 0x40, 0x80, 0x100, 0x200, 0x800) ask, for a text of the measured `size`
// (divisions truncate). Turned text moves by the same amounts along and
// across its baseline.
void PlaceTextByFlags(const Font& font, uint32_t flags, TextSize size, int* x, int* y);

// The colour of a pass, by the flags (see `DrawTextUpright`).
uint8_t TextPassColour(const DrawingContext& context, uint32_t flags, uint8_t colour);
