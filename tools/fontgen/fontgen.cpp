// Makes the glyph tables of the firmware's fonts: the 26 bitmap fonts of the
// font table and the twelve chart-label fonts, rasterised with FreeType from
// the DejaVu faces (the 5-pixel fonts from hand-drawn glyphs), written as C++
// sources that the firmware compiles without FreeType.
//
//   fontgen <DejaVu folder> <small_font.txt> <output folder>
//
// The output depends only on the inputs (and the FreeType version): running
// it again over the same faces writes the same files.

#include <cstdio>
#include <string>

#include "bitmap_fonts.h"
#include "chart_label_fonts.h"
#include "hand_glyphs.h"
#include "rasteriser.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: fontgen <DejaVu folder> <small_font.txt> <output folder>\n");
    return 2;
  }
  fontgen::Rasteriser rasteriser(argv[1]);
  fontgen::HandGlyphs hand = fontgen::ReadHandGlyphs(argv[2]);
  std::string out = argv[3];
  bool written = fontgen::WriteBitmapFonts(rasteriser, hand, out);
  written = fontgen::WriteChartLabelFonts(rasteriser, hand, out) && written;
  return written ? 0 : 1;
}
