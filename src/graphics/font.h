#pragma once
// The built-in bitmap fonts: 34 slots of the font table, each font holding up
// to two pages of 256 glyphs (page 0 Latin-1, page 1 Cyrillic in the
// Windows-1251 layout). A glyph is a 1-bit image with a halo image beside it,
// so that text can be drawn plain, outlined or with a shadow; some fonts also
// carry every glyph turned by 45 degrees for turned text near the diagonals.
//
// Inside a cell of `height` rows, the capitals and figures stand `size_class`
// rows tall with their tops `descent` rows below the cell's top.

#include <cstdint>

#include "foundation/string.h"

// Packed {width, height} of a text. The width is signed: an empty text
// measures minus the font's spacing.
struct TextSize {
  int16_t width = 0;
  int16_t height = 0;
};

struct Glyph {
  int16_t width;   // advance without the spacing; negative (minus the spacing) for no glyph
  int16_t rows;    // rows of the glyph image
  int16_t top;     // first image row below the cell's top (may be negative for accents)
  int16_t pitch;   // bits per image row, a multiple of 8
  int16_t turned_left;    // the turned image's top-left corner from the cell's top-left
  int16_t turned_top;     // corner, in the frame of text turned 45 degrees (rising)
  uint16_t turned_width;  // columns of the turned image, halo margins included
  uint16_t turned_rows;
  // rows x pitch bits of the glyph, width + 2 haloWidth columns with the glyph
  // haloWidth columns in, then (rows + 2 haloWidth) x pitch bits of its halo,
  // most significant bit first; null for a blank glyph.
  const uint8_t* image;
  // The same for the turned glyph (pitch = turned width rounded up to 8); null without.
  const uint8_t* turned_image;

  int16_t TurnedPitch() const { return static_cast<int16_t>((turned_width + 7) & ~7); }
};

struct Font {
  static constexpr int kPages = 2;

  uint16_t height;     // cell height; the height of a one-line text
  int8_t line_gap;     // added to the height for every further line
  int8_t spacing;      // pixels after every glyph
  int8_t descent;      // taken off the height for every further line; rows above the capitals
  int8_t size_class;   // nominal size (cap height) used when fitting fonts
  int8_t halo_width;   // halo around each glyph (2 in every font)
  int8_t diagonal[4];  // {1 when turned glyphs exist, their spacing, 0, 0}
  uint8_t glyph_index[kPages][256];  // glyph number per page and code; 0 for none
  const Glyph* glyphs[kPages];       // per page; null for a page the font lacks
  Glyph missing;                     // glyph 0 of the font, also for pages it lacks
  // Code 0 on any page: a blank exactly as wide as the font's '0', so that
  // numbers filled with it keep their columns; `missing` in a font without
  // a '0'.
  Glyph zero_width_blank;

  int LinePitch() const { return height + line_gap - descent; }
  bool HasTurnedGlyphs() const { return diagonal[0] != 0; }
  int TurnedSpacing() const { return diagonal[1]; }
  bool HasPage(int page) const { return page >= 0 && page < kPages && glyphs[page]; }
  // The glyph of a character; glyph 0 (negative width: nothing drawn, nothing
  // measured with its spacing) for a code without one or a page the font
  // lacks. Code 0 is the blank as wide as '0'.
  const Glyph& GlyphOf(FontChar c) const;
  // Code 0 is no glyph of the font's set, though it measures as a blank.
  bool HasGlyph(FontChar c) const { return c.code != 0 && GlyphOf(c).width >= 0; }
  // Advance of a character: its width plus the spacing (0 for no glyph).
  int Advance(FontChar c) const { return GlyphOf(c).width + spacing; }

  // Line feeds end lines; the width is the widest line's advances minus one
  // spacing, the height the cell height plus a line pitch per further line.
  TextSize MeasureText(const String& text) const;
  // Where character `first` starts, from the text's top-left corner, and the
  // box from there to the start of the character after `last`.
  void MeasureSpan(const String& text, int first, int last, TextSize* offset, TextSize* span) const;
  // The text with line feeds put in so that no line is wider than
  // `max_width`: greedy, word by word (a blank or line feed ends a word; a
  // hyphen ends a word and stays on its line); a word wider than the whole
  // width is broken where it would pass it. `size` gets the wrapped size.
  String WrapText(const String& text, int max_width, TextSize* size) const;
};

// The font table.
constexpr int kFontSlots = 34;
// The font in a slot; null for an empty slot or an index outside 0..33.
const Font* FontAt(int32_t index);
// Index of the font of a slot's family one size down or up; -1 at the
// family's end (the empty slots end the families).
int32_t SmallerFont(int32_t index);
int32_t LargerFont(int32_t index);
