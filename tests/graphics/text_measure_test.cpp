// Measuring, wrapping and fitting text through the display API.

#include <gtest/gtest.h>

#include <string>

#include "graphics/text_api.h"

namespace {

int Width(int font, const char* text) {
  TextSize size;
  int32_t f = font;
  MeasureText(&f, String(text), &size);
  return size.width;
}

int Advance(int font, char c) { return FontAt(font)->Advance(Latin(c)); }

// The lines of a wrapped text, '|' between them.
std::string Lines(const String& text) {
  std::string out;
  for (int i = 0; i < text.Length(); ++i) out += text.Chars()[i].code == 10 ? '|' : static_cast<char>(text.Chars()[i].code);
  return out;
}

TEST(MeasureText, EmptyTextIsMinusTheSpacingWideAndOneLineHigh) {
  int32_t font = 3;
  TextSize size;
  EXPECT_EQ(MeasureText(&font, String(""), &size), 0);
  EXPECT_EQ(size.width, -1);
  EXPECT_EQ(size.height, 13);
  font = 4;
  MeasureText(&font, String(""), &size);
  EXPECT_EQ(size.width, -2);
}

TEST(MeasureText, LinesAddTheLinePitchAndTheWidestLineCounts) {
  int32_t font = 3;
  TextSize size;
  MeasureText(&font, String("W\nW"), &size);
  EXPECT_EQ(size.width, FontAt(3)->GlyphOf(Latin('W')).width);
  EXPECT_EQ(size.height, 13 + 11);
  MeasureText(&font, String("ab\nabc\n"), &size);
  EXPECT_EQ(size.width, Advance(3, 'a') + Advance(3, 'b') + Advance(3, 'c') - 1);
  EXPECT_EQ(size.height, 13 + 2 * 11);
}

TEST(MeasureText, CharactersWithoutGlyphsMeasureNothing) {
  // Font 22 has figures only; page 1 does not exist in it.
  EXPECT_EQ(Width(22, "1Q2"), Width(22, "12"));
  EXPECT_EQ(Width(22, "1|1|55|0|2"), Width(22, "12"));
}

TEST(MeasureText, InvalidFontsAnswerZeroAndResultOne) {
  for (int32_t font : {-1, 0, 7, 28, 34}) {
    TextSize size{5, 5};
    EXPECT_EQ(MeasureText(&font, String("x"), &size), 1);
    EXPECT_EQ(size.width, 0);
    EXPECT_EQ(size.height, 0);
    uint16_t h = 9, d = 9, s = 9, w = 9;
    EXPECT_EQ(GetFontMetrics(&font, &h, &d, &s, &w), 1);
    EXPECT_EQ(h + d + s + w, 0);
    String out("kept");
    EXPECT_EQ(WrapText(&font, String("a b"), 100, &out, &size), 1);
    EXPECT_TRUE(out.IsEmpty());
  }
}

TEST(MeasureText, FontMetricsWidenTheFourValues) {
  int32_t font = 14;
  uint16_t height, descent, size_class, halo;
  EXPECT_EQ(GetFontMetrics(&font, &height, &descent, &size_class, &halo), 0);
  EXPECT_EQ(height, 29);
  EXPECT_EQ(descent, 6);
  EXPECT_EQ(size_class, 18);
  EXPECT_EQ(halo, 2);
}

TEST(MeasureText, SpanGivesTheStartOfTheFirstAndTheWidthToTheEndOfTheLast) {
  int32_t font = 9;
  TextSize size, span, offset;
  EXPECT_EQ(MeasureTextSpan(&font, String("ab cd"), 3, 4, &size, &span, &offset), 0);
  int start = Advance(9, 'a') + Advance(9, 'b') + Advance(9, ' ');
  EXPECT_EQ(offset.width, start);
  EXPECT_EQ(offset.height, 0);
  EXPECT_EQ(span.width, Advance(9, 'c') + Advance(9, 'd'));
  EXPECT_EQ(span.height, 13);
  EXPECT_EQ(size.width, Width(9, "ab cd"));
  // On the second line the offset moves down one line pitch.
  MeasureTextSpan(&font, String("ab\ncd"), 4, 4, &size, &span, &offset);
  EXPECT_EQ(offset.width, Advance(9, 'c'));
  EXPECT_EQ(offset.height, FontAt(9)->LinePitch());
}

struct WrapCase {
  const char* text;
  int width_in_chars;  // max width as the width of this many 'n' glyphs of font 3
  const char* lines;
};

TEST(WrapText, BreaksBetweenWordsAndInsideWordsWiderThanTheLine) {
  const int n = Advance(3, 'n');
  const WrapCase cases[] = {
      {"nn nn", 5, "nn nn"},           // fits whole
      {"nn nn", 3, "nn|nn"},           // the blank before the second word becomes a line feed
      {"nnn-nnn", 5, "nnn-|nnn"},      // a hyphen ends a word and stays on its line
      {"nnnnnnn", 3, "nnn|nnn|n"},     // a word wider than the line is broken
      {"n nnnnnnn", 4, "n|nnnn|nnn"},  // ... on a line of its own
      {"nn\nnn nn", 5, "nn|nn nn"},    // line feeds of the text stay
      {"", 5, ""},
  };
  int32_t font = 3;
  for (const WrapCase& c : cases) {
    String out;
    TextSize size;
    EXPECT_EQ(WrapText(&font, String(c.text), c.width_in_chars * n - 1, &out, &size), 0);
    EXPECT_EQ(Lines(out), c.lines) << c.text << " at " << c.width_in_chars;
    TextSize measured;
    MeasureText(&font, out, &measured);
    EXPECT_EQ(size.width, measured.width);
    EXPECT_EQ(size.height, measured.height);
    EXPECT_LE(size.width, c.width_in_chars * n - 1);
  }
}

TEST(WrapText, TwoWordsAtAWidthHoldingOnlyTheFirstMakeTwoLines) {
  int32_t font = 12;
  String out;
  TextSize size;
  WrapText(&font, String("Depth Alarm"), Width(12, "Depth") + 3, &out, &size);
  EXPECT_EQ(Lines(out), "Depth|Alarm");
  EXPECT_EQ(size.height, 23 + FontAt(12)->LinePitch());
  EXPECT_EQ(size.width, std::max(Width(12, "Depth"), Width(12, "Alarm")));
}

TEST(FitText, FiguresAndLargerFontsAreUsedAsGiven) {
  int32_t font = 27;
  int32_t out_font = -1;
  String out;
  TextSize size;
  EXPECT_EQ(FitText(&font, String("12:34"), 10, 10, &out_font, &out, &size), 0);
  EXPECT_EQ(out_font, 27);
  EXPECT_EQ(Lines(out), "12:34");
  EXPECT_EQ(size.width, Width(27, "12:34"));
}

TEST(FitText, OneLineInASmallerFontWhenThatFitsElseWrapped) {
  int32_t font = 5;
  int32_t out_font = 0;
  String out;
  TextSize size;
  const char* text = "Water Temperature";
  // Fits the width in font 4 on one line.
  FitText(&font, String(text), Width(4, text), 100, &out_font, &out, &size);
  EXPECT_EQ(out_font, 4);
  EXPECT_EQ(Lines(out), text);
  // More than three times too wide: wrapped in the given font.
  int narrow = Width(5, "Temperature") + 1;
  ASSERT_GT(Width(5, text), 0);
  FitText(&font, String("Water Temperature Water Temperature"), narrow, 200, &out_font, &out, &size);
  EXPECT_EQ(out_font, 5);
  EXPECT_EQ(Lines(out), "Water|Temperature|Water|Temperature");
  // Wrapped and too high: smaller fonts until it fits or the family ends.
  FitText(&font, String("Water Temperature Water Temperature"), narrow, 40, &out_font, &out, &size);
  EXPECT_LT(out_font, 5);
  EXPECT_TRUE(size.height <= 40 || out_font == 2);
}

TEST(FitText, WrappedTextStepsDownWhileTooHigh) {
  int32_t font = 15;
  int32_t out_font = 0;
  String out;
  TextSize size;
  String text("Keel offset and transducer depth");
  EXPECT_EQ(FitWrappedText(&font, text, 160, 60, &out_font, &out, &size), 0);
  EXPECT_LE(size.height, 60);
  EXPECT_LT(out_font, 15);
  EXPECT_GE(out_font, 8);
  // With no height to spare it ends on the family's smallest font.
  FitWrappedText(&font, text, 160, 1, &out_font, &out, &size);
  EXPECT_EQ(out_font, 8);
}

TEST(FitFontToWidth, MovesToTheWantedClassThenDownWhileTooWide) {
  int32_t font = 3;
  int32_t out = 0;
  String text("Range");
  // Class 10 from font 3 passes font 4 (class 10) and stops on font 5.
  EXPECT_EQ(FitFontToWidth(text, &font, 10, 1000, &out), 5);
  EXPECT_EQ(out, 5);
  // Too wide for font 5: back to 4, 3 and 2.
  EXPECT_EQ(FitFontToWidth(text, &font, 10, Width(4, "Range"), &out), 4);
  EXPECT_EQ(FitFontToWidth(text, &font, 10, Width(3, "Range"), &out), 3);
  EXPECT_EQ(FitFontToWidth(text, &font, 10, 1, &out), 2);
  // Downwards from font 15 to the first font below class 12.
  font = 15;
  EXPECT_EQ(FitFontToWidth(text, &font, 12, 1000, &out), 10);
  // An invalid font comes back unchanged.
  font = 30;
  EXPECT_EQ(FitFontToWidth(text, &font, 12, 1000, &out), 30);
}

}  // namespace
