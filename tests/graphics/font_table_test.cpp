// The font table as the generated glyph data gives it: metrics, character
// sets of both pages, cap and figure heights, halo images, turned glyphs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/font.h"

namespace {

// Expected values for one filled slot of the font table. page0_codes counts how many of the 256
// codes on page 0 have a glyph, while page1 and turned only say whether that set exists. The
// capitals test reads descent and size_class from the same rows, so changing a number here shifts
// both tests.
struct FontRow {
  int index;
  int height, gap, spacing, descent, size_class;
  int page0_codes;
  bool page1;
  bool turned;
};

// The metrics every caller relies on (widgets choose fonts by them).
const FontRow kFonts[] = {
    {2, 11, 1, 1, 2, 7, 159, true, true},     {3, 13, 1, 1, 3, 8, 159, true, false},
    {4, 16, 2, 2, 3, 10, 159, true, false},   {5, 18, 2, 2, 3, 12, 159, true, false},
    {8, 12, 1, 1, 3, 7, 159, true, false},    {9, 13, 1, 1, 3, 8, 159, true, true},
    {10, 16, 2, 1, 3, 10, 162, true, true},   {11, 18, 2, 2, 3, 12, 162, true, true},
    {12, 23, 2, 2, 4, 15, 159, true, false},  {13, 23, 2, 2, 4, 15, 159, true, true},
    {14, 29, 2, 2, 6, 18, 157, true, false},  {15, 33, 2, 2, 6, 21, 157, true, false},
    {18, 13, 1, 1, 3, 8, 96, true, false},    {19, 16, 2, 1, 3, 10, 96, true, false},
    {20, 18, 2, 2, 3, 12, 95, true, false},   {21, 23, 2, 2, 4, 15, 95, true, false},
    {22, 22, 2, 2, 0, 22, 15, false, false},  {23, 29, 2, 3, 0, 29, 15, false, false},
    {24, 38, 5, 2, 0, 35, 88, false, false},  {25, 47, 5, 2, 0, 47, 16, false, false},
    {26, 70, 5, 3, 0, 70, 13, false, false},  {27, 126, 5, 3, 0, 126, 13, false, false},
    {29, 23, 2, 2, 4, 15, 94, true, false},   {31, 5, 1, 1, 0, 5, 85, false, false},
    {32, 5, 1, 1, 0, 5, 88, false, false},    {33, 12, 1, 1, 3, 7, 66, false, false},
};

// Adds HasGlyph's result as 0 or 1 for each code. The counter is an int because a uint8_t would
// wrap from 255 to 0 and the loop would not end.
int CodesWithGlyphs(const Font& font, int page) {
  int n = 0;
  for (int code = 0; code < 256; ++code) n += font.HasGlyph(FontChar{static_cast<uint8_t>(page), static_cast<uint8_t>(code)});
  return n;
}

// The pitch is in bits, and the leftmost pixel is the top bit of its byte. With pitch 16, pixel
// (10, 2) is in byte 2 * 2 + 1 = 5 under mask 0x80 >> 2 = 0x20. Nothing is range checked, so
// callers must keep x and y inside the image.
bool Bit(const uint8_t* bits, int pitch, int x, int y) { return bits[y * (pitch / 8) + x / 8] & (0x80 >> (x & 7)); }

TEST(FontTable, EmptySlotsAndIndicesOutsideTheTableHaveNoFont) {
  // 0, 1, 6, 7, 16, 17, 28 and 30 are the holes between the rows of kFonts; -1, 34 and 1000 lie
  // outside the table.
  for (int index : {-1, 0, 1, 6, 7, 16, 17, 28, 30, 34, 1000}) EXPECT_EQ(FontAt(index), nullptr) << index;
}

TEST(FontTable, MetricsAndCharacterSetsOfEverySlot) {
  for (const FontRow& row : kFonts) {
    SCOPED_TRACE("font " + std::to_string(row.index));
    const Font* font = FontAt(row.index);
    // Fatal, because the pointer is dereferenced below; the rows after a missing font are then not
    // checked.
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->height, row.height);
    EXPECT_EQ(font->line_gap, row.gap);
    EXPECT_EQ(font->spacing, row.spacing);
    EXPECT_EQ(font->descent, row.descent);
    EXPECT_EQ(font->size_class, row.size_class);
    EXPECT_EQ(font->halo_width, 2);
    // The descent is taken off the line distance: font 2 gives 11 + 1 - 2 = 10, and font 24, which
    // has no descent, gives 38 + 5 = 43.
    EXPECT_EQ(font->LinePitch(), row.height + row.gap - row.descent);
    EXPECT_EQ(CodesWithGlyphs(*font, 0), row.page0_codes);
    EXPECT_EQ(font->HasPage(1), row.page1);
    EXPECT_EQ(font->HasTurnedGlyphs(), row.turned);
    // A missing glyph has minus the spacing as its width, so that it measures 0.
    EXPECT_EQ(font->GlyphOf(FontChar{0, 1}).width, -row.spacing);
    EXPECT_EQ(font->Advance(FontChar{0, 1}), 0);
  }
}

TEST(FontTable, CapitalsAndFiguresStandSizeClassRowsBelowTheDescent) {
  for (const FontRow& row : kFonts) {
    const Font* font = FontAt(row.index);
    for (char c : std::string("HE147")) {
      const Glyph& g = font->GlyphOf(Latin(c));
      if (g.width < 0) continue;  // the figure fonts have no capitals
      SCOPED_TRACE("font " + std::to_string(row.index) + " '" + c + "'");
      // The size class is thus the real height of a capital: in font 12 an H has top 4 and 15
      // rows, 19 of the font's 23.
      EXPECT_EQ(g.top, row.descent);
      EXPECT_EQ(g.rows, row.size_class);
    }
  }
}

TEST(FontTable, FigureFontsCarryExactlyTheirSigns) {
  // Collects the characters in ascending code order, so the expected strings must be sorted by
  // code too: the colon after the digits, capitals before small letters. Their lengths agree with
  // page0_codes, for example 15 for font 22.
  auto codes = [](int index) {
    std::string s;
    for (int c = 0; c < 256; ++c) {
      if (FontAt(index)->HasGlyph(FontChar{0, static_cast<uint8_t>(c)})) s += static_cast<char>(c);
    }
    return s;
  };
  EXPECT_EQ(codes(22), " -./0123456789:");
  EXPECT_EQ(codes(23), " -./0123456789:");
  EXPECT_EQ(codes(25), "+,-./0123456789:");
  EXPECT_EQ(codes(26), "-.0123456789:");
  EXPECT_EQ(codes(27), "-.0123456789:");
  EXPECT_EQ(codes(33), " -.0123456789:ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
}

TEST(FontTable, SecondPageHoldsTheCyrillicLettersInTheWindows1251Layout) {
  for (const FontRow& row : kFonts) {
    if (!row.page1) continue;
    const Font* font = FontAt(row.index);
    SCOPED_TRACE("font " + std::to_string(row.index));
    // 64 consecutive codes hold the alphabet without Yo, whose two forms lie outside this block
    // and are checked separately.
    for (int code = 0xC0; code <= 0xFF; ++code) EXPECT_TRUE(font->HasGlyph(FontChar{1, static_cast<uint8_t>(code)}));
    EXPECT_TRUE(font->HasGlyph(FontChar{1, 0xA8}));  // Yo
    EXPECT_TRUE(font->HasGlyph(FontChar{1, 0xB8}));  // yo
    EXPECT_TRUE(font->HasGlyph(FontChar{1, '5'}));   // the ASCII half, as Russian texts write figures
    // The Cyrillic capital A is not the Latin A with grave of page 0.
    const Glyph& cyrillic = font->GlyphOf(FontChar{1, 0xC0});
    const Glyph& latin = font->GlyphOf(FontChar{0, 0xC0});
    // A negative width means that page 0 has no glyph at this code, which leaves nothing to
    // compare with.
    if (latin.width >= 0) {
      EXPECT_NE(cyrillic.top, latin.top);
    }
  }
}

TEST(FontTable, HaloImageCoversEveryGlyphPixelAndTwoPixelsAround) {
  for (int index : {3, 12, 32}) {
    const Font* font = FontAt(index);
    const Glyph& g = font->GlyphOf(Latin('H'));
    ASSERT_NE(g.image, nullptr);
    // The halo image follows the glyph's image directly and has the same pitch. rows * pitch is a
    // number of bits, so 8 rows at pitch 16 put the halo 16 bytes further on.
    const uint8_t* halo = g.image + g.rows * g.pitch / 8;
    const int hw = font->halo_width;
    for (int y = 0; y < g.rows; ++y) {
      // width counts the glyph alone, while the image also has halo_width blank columns on either
      // side.
      for (int x = 0; x < g.width + 2 * hw; ++x) {
        if (!Bit(g.image, g.pitch, x, y)) continue;
        // The glyph's pixel and its neighbours two away in each direction.
        EXPECT_TRUE(Bit(halo, g.pitch, x, y + hw));
        // Both images use the same columns, but the halo starts hw rows higher, so glyph row y is
        // halo row y + hw. Going left by hw stays inside the row only if the glyph starts at
        // column hw or later.
        EXPECT_TRUE(Bit(halo, g.pitch, x - hw, y + hw));
        EXPECT_TRUE(Bit(halo, g.pitch, x + hw, y + hw));
        EXPECT_TRUE(Bit(halo, g.pitch, x, y));
        EXPECT_TRUE(Bit(halo, g.pitch, x, y + 2 * hw));
      }
    }
    // The glyph stands haloWidth columns in from the image's left edge.
    bool left_column_blank = true;
    for (int y = 0; y < g.rows; ++y) left_column_blank &= !Bit(g.image, g.pitch, hw - 1, y);
    EXPECT_TRUE(left_column_blank) << index;
  }
}

TEST(FontTable, TurnedGlyphsExistOnlyInTheFontsWithATurnedSet) {
  EXPECT_NE(FontAt(10)->GlyphOf(Latin('A')).turned_image, nullptr);
  EXPECT_NE(FontAt(2)->GlyphOf(FontChar{1, 0xC4}).turned_image, nullptr);
  // Fonts 12 and 13 have the same metrics in kFonts; only 13 has a turned set.
  EXPECT_EQ(FontAt(12)->GlyphOf(Latin('A')).turned_image, nullptr);
  // Turned by 45 degrees, a glyph is about as wide as it is high.
  const Glyph& g = FontAt(13)->GlyphOf(Latin('I'));
  EXPECT_GT(g.turned_width - 4, g.rows / 2);
  EXPECT_GT(g.turned_rows, g.rows / 2);
}

TEST(FontTable, FamiliesEndAtTheEmptySlots) {
  // A family is a run of filled slots, and the step to a neighbour gives -1 when that slot is
  // empty. Font 29 stands between the empty slots 28 and 30, so it has neither a smaller nor a
  // larger font.
  EXPECT_EQ(SmallerFont(2), -1);
  EXPECT_EQ(SmallerFont(3), 2);
  EXPECT_EQ(LargerFont(5), -1);
  EXPECT_EQ(SmallerFont(8), -1);
  EXPECT_EQ(LargerFont(15), -1);
  EXPECT_EQ(LargerFont(27), -1);
  EXPECT_EQ(SmallerFont(29), -1);
  EXPECT_EQ(LargerFont(29), -1);
  EXPECT_EQ(LargerFont(31), 32);
  EXPECT_EQ(SmallerFont(0), -1);
}

}  // namespace
