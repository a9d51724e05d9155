#pragma once
// What the generator makes: the 26 bitmap fonts of the font table (metrics,
// typeface, character sets of the two pages) and the twelve chart-label
// fonts (cell sizes and code ranges).

#include <cstdint>
#include <string>
#include <vector>

namespace fontgen {

// Where a font's glyphs come from.
enum class Source {
  kFreeType,   // rasterised from a DejaVu face
  kHand,       // the hand-drawn 5-pixel glyphs (small_font.txt) with small letters
  kHandCaps,   // the same, small letters drawn as capitals
};

struct FontParams {
  int index;           // slot of the font table
  const char* face;    // DejaVu file name (kFreeType only)
  Source source;
  int height;          // cell height
  int line_gap;
  int spacing;         // pixels after every glyph
  int descent;         // rows above the capitals; the baseline is descent + size_class
  int size_class;      // cap and digit height
  bool diagonal;       // carries glyphs turned by 45 degrees
  std::vector<uint8_t> page0;  // codes with a glyph, ascending
  std::vector<uint8_t> page1;  // Windows-1251 codes; empty when the font has no page 1
};

struct ChartLabelParams {
  const char* name;
  int width;           // cell width
  int height;          // cell height
  int row_bytes;       // bytes per glyph row, 4-bit pixels padded to 32-bit words
  int first;           // first and last code of the table
  int last;
  int extra;           // the descriptor's last field, stored as listed
};

std::vector<FontParams> BitmapFonts();
std::vector<ChartLabelParams> ChartLabelFonts();

// The Unicode character a code of a page stands for: page 0 Latin-1, page 1
// Windows-1251 (ASCII below 0x80). 0 for a code the generator does not map.
uint32_t UnicodeOf(int page, uint8_t code);

}  // namespace fontgen
