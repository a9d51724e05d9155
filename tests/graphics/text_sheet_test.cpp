// Whole sheets of text compared by a hash of the 4-bit frame; on a mismatch
// the frame is written as a PNG beside the test program.

#include <gtest/gtest.h>

#include "graphics/text_sheets.h"
#include "sheet_fixture.h"

namespace {

TEST(TextSheets, TextFonts) {
  graphics_test::ExpectSheet(&DrawFontSheet, "fonts", 0x4c90e4f8632175b8ull);
}

TEST(TextSheets, FigureFonts) {
  graphics_test::ExpectSheet(&DrawFigureFontSheet, "figure_fonts", 0x9886c50a8b66ddc9ull);
}

TEST(TextSheets, RussianFonts) {
  graphics_test::ExpectSheet(&DrawRussianFontSheet, "russian_fonts", 0x8dd6cd90a2d54248ull);
}

TEST(TextSheets, HaloAndShadow) {
  graphics_test::ExpectSheet(&DrawTextStyleSheet, "text_styles", 0x3cff8fef7d1cff47ull);
}

TEST(TextSheets, Layout) {
  graphics_test::ExpectSheet(&DrawTextLayoutSheet, "text_layout", 0xbb7e51a906340e9eull);
}

TEST(TextSheets, Callouts) {
  graphics_test::ExpectSheet(&DrawCalloutSheet, "callouts", 0x19454e91fd1c06aull);
}

}  // namespace
