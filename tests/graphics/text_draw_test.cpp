// Text drawn on small canvases: placing flags, colours, halo and shadow,
// clipping, the second font page, selections and turned text.

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "canvas_fixture.h"
#include "graphics/font.h"
#include "graphics/text_draw.h"

namespace {

using graphics_test::Canvas;

struct Box {
  int x1 = INT_MAX, y1 = INT_MAX, x2 = INT_MIN, y2 = INT_MIN;
  bool empty() const { return x1 > x2; }
};

// Bounding box of the pixels of one grey.
Box InkOf(Canvas& canvas, uint8_t grey) {
  Box box;
  const Bitmap4& t = canvas.context().target();
  for (int y = 0; y < t.height(); ++y) {
    for (int x = 0; x < t.width(); ++x) {
      if (t.PixelAt(x, y) != grey) continue;
      box.x1 = std::min(box.x1, x);
      box.y1 = std::min(box.y1, y);
      box.x2 = std::max(box.x2, x);
      box.y2 = std::max(box.y2, y);
    }
  }
  return box;
}

int CountGrey(Canvas& canvas, uint8_t grey) {
  int n = 0;
  const Bitmap4& t = canvas.context().target();
  for (int y = 0; y < t.height(); ++y) {
    for (int x = 0; x < t.width(); ++x) n += t.PixelAt(x, y) == grey;
  }
  return n;
}

struct TextCanvas : Canvas {
  explicit TextCanvas(int font, int w = 80, int h = 60) : Canvas(w, h) {
    SetFont(context(), font);
    SetGrey(kSlotText, 15);
    SetGrey(kSlotHalo, 4);
    SetGrey(kSlotShadowText, 13);
    SetGrey(kSlotShadow, 5);
  }
  void Draw(int x, int y, const char* text, uint32_t flags, int32_t angle = 0) {
    DrawText(context(), x, y, String(text), flags, angle);
  }
};

TEST(DrawText, CentredOnThePointGiven) {
  TextCanvas c(12);
  c.Draw(40, 30, "HH", kTextCentreX | kTextCentreY);
  Box ink = InkOf(c, 15);
  // The capitals of font 12 are 15 rows, 4 below the cell's top; the cell is
  // 23 rows: a cell centred on y 30 starts at row 19.
  EXPECT_EQ(ink.y1, 30 - 23 / 2 + 4);
  EXPECT_EQ(ink.y2, ink.y1 + 14);
  EXPECT_LE(std::abs((ink.x1 + ink.x2) / 2 - 40), 1);
}

TEST(DrawText, VerticalFlagsPutTheCapitalsOnTheRowGiven) {
  struct Case {
    uint32_t flags;
    int top, bottom;  // rows of the capitals for y = 30
  };
  // Font 4: capitals 10 rows with 3 rows above them in a 16-row cell.
  const Case cases[] = {
      {0, 33, 42},
      {kTextBaseline, 21, 30},    // standing on row 30
      {kTextCapTop, 30, 39},      // hanging from row 30
      {kTextCapMiddle, 25, 34},   // centred on row 30
      {kTextBottomEnd, 18, 27},   // the cell's last row on 30
  };
  for (const Case& k : cases) {
    TextCanvas c(4);
    c.Draw(10, 30, "EH", k.flags);
    Box ink = InkOf(c, 15);
    EXPECT_EQ(ink.y1, k.top) << std::hex << k.flags;
    EXPECT_EQ(ink.y2, k.bottom) << std::hex << k.flags;
  }
}

TEST(DrawText, RightEndFlagEndsTheTextOnTheColumnGiven) {
  TextCanvas c(9);
  c.Draw(70, 5, "1", kTextRightEnd);
  TextSize size = FontAt(9)->MeasureText(String("1"));
  TextCanvas d(9);
  d.Draw(70 + 1 - size.width, 5, "1", 0);
  EXPECT_EQ(c.Picture(), d.Picture());
  EXPECT_LE(InkOf(c, 15).x2, 70);
}

TEST(DrawText, FlagColoursChooseTheTextSlot) {
  struct Case {
    uint32_t flags;
    int slot;
  };
  const Case cases[] = {{kTextFlagColours, kSlotTextFlag10},
                        {kTextFlagColours | kTextAltColour, kSlotTextFlag12},
                        {kTextFlagColours | kTextShadow, kSlotTextFlag14},
                        {kTextFlagColours | kTextAltColour | kTextShadow, kSlotTextFlag15}};
  for (const Case& k : cases) {
    TextCanvas c(3);
    c.SetGrey(k.slot, 9);
    c.Draw(2, 2, "A", k.flags);
    EXPECT_GT(CountGrey(c, 9), 0) << std::hex << k.flags;
    EXPECT_EQ(CountGrey(c, 15), 0);
    // With 0x04, flag 0x20 is a colour, not a shadow.
    EXPECT_EQ(CountGrey(c, 5), 0);
  }
}

TEST(DrawText, ShadowLiesOnePixelRightAndBelow) {
  TextCanvas c(10);
  c.Draw(5, 5, "Tl", kTextShadow);
  TextCanvas plain(10);
  plain.Draw(5, 5, "Tl", 0);
  const Bitmap4& shadowed = c.context().target();
  const Bitmap4& text = plain.context().target();
  int shadow_pixels = 0;
  for (int y = 0; y < 59; ++y) {
    for (int x = 0; x < 79; ++x) {
      bool ink = text.PixelAt(x, y) == 15;
      // The text itself is drawn in slot 3 over its shadow in slot 4.
      if (ink) {
        EXPECT_EQ(shadowed.PixelAt(x, y), 13);
      }
      if (ink && text.PixelAt(x + 1, y + 1) != 15) {
        EXPECT_EQ(shadowed.PixelAt(x + 1, y + 1), 5);
        ++shadow_pixels;
      }
    }
  }
  EXPECT_GT(shadow_pixels, 0);
  EXPECT_EQ(CountGrey(c, 5) + CountGrey(c, 13), shadow_pixels + CountGrey(plain, 15));
}

TEST(DrawText, HaloSurroundsTheGlyphsAndIsLeftOutWhenItsSlotLeavesPixels) {
  TextCanvas c(3);
  c.Draw(10, 10, "I", kTextHalo);
  Box glyph = InkOf(c, 15);
  Box halo = InkOf(c, 4);
  EXPECT_EQ(halo.x1, glyph.x1 - 2);
  EXPECT_EQ(halo.x2, glyph.x2 + 2);
  EXPECT_EQ(halo.y1, glyph.y1 - 2);
  EXPECT_EQ(halo.y2, glyph.y2 + 2);
  TextCanvas d(3);
  d.SetGrey(kSlotHalo, kGreyLeave);
  d.Draw(10, 10, "I", kTextHalo);
  EXPECT_TRUE(InkOf(d, 4).empty());
  EXPECT_EQ(InkOf(d, 15).x1, glyph.x1);
}

TEST(DrawText, ClippedToTheClipRectangle) {
  TextCanvas c(12);
  Rect clip{20, 10, 30, 20};
  c.port.SetClipRect(&clip);
  c.Draw(15, 5, "MMMM", 0);
  Box ink = InkOf(c, 15);
  EXPECT_FALSE(ink.empty());
  EXPECT_GE(ink.x1, 20);
  EXPECT_LE(ink.x2, 30);
  EXPECT_GE(ink.y1, 10);
  EXPECT_LE(ink.y2, 20);
}

TEST(DrawText, RussianLineUsesTheSecondPage) {
  // "Glubina" in Windows-1251, and the same codes on page 0 (accented Latin).
  const char* russian = "|1|\xC3\xEB\xF3\xE1\xE8\xED\xE0";
  TextCanvas ru(3, 100, 20);
  ru.Draw(2, 2, russian, 0);
  TextCanvas latin(3, 100, 20);
  latin.Draw(2, 2, "\xC3\xEB\xF3\xE1\xE8\xED\xE0", 0);
  EXPECT_GT(CountGrey(ru, 15), 40);
  EXPECT_NE(ru.Picture(), latin.Picture());
  // The capital Ge is a bar with a stem: its top row is one run of ink.
  const Glyph& ge = FontAt(3)->GlyphOf(FontChar{1, 0xC3});
  EXPECT_EQ(ge.top, 3);
  EXPECT_EQ(ge.rows, 8);
}

TEST(DrawText, CharactersOfAPageTheFontLacksDrawNothing) {
  TextCanvas c(22);
  c.Draw(2, 2, "|1|12", 0);
  EXPECT_EQ(CountGrey(c, 15), 0);
  c.Draw(2, 2, "1|1|2|0|3", 0);
  TextCanvas d(22);
  d.Draw(2, 2, "13", 0);
  EXPECT_EQ(c.Picture(), d.Picture());
}

TEST(DrawText, NothingWithoutAFontOrForAnEmptySlot) {
  Canvas c(40, 20);
  c.SetGrey(kSlotText, 15);
  DrawText(c.context(), 2, 2, String("A"), 0, 0);
  SetFont(c.context(), 7);  // empty slot: no font chosen
  DrawText(c.context(), 2, 2, String("A"), 0, 0);
  EXPECT_EQ(c.Picture(), graphics_test::Blank(40, 20));
}

TEST(DrawText, SelectionBoxLiesBehindTheSelectedCharacters) {
  TextCanvas c(9, 120, 30);
  c.SetGrey(kSlotBoxFill11, 3);
  c.SetGrey(kSlotBoxFill13, 6);
  DrawTextWithSelection(c.context(), 4, 4, String("ab cd"), 0, 3, 4);
  const Font* f = FontAt(9);
  int start = f->Advance(Latin('a')) + f->Advance(Latin('b')) + f->Advance(Latin(' '));
  Box box = InkOf(c, 3);
  EXPECT_EQ(box.x1, 4 + start);
  EXPECT_EQ(box.x2, 4 + start + f->Advance(Latin('c')) + f->Advance(Latin('d')) - 1);
  EXPECT_EQ(box.y1, 4);
  EXPECT_EQ(box.y2, 4 + 12);
  EXPECT_FALSE(InkOf(c, 15).empty());
  // With 0x10 the box is in slot 13.
  TextCanvas d(9, 120, 30);
  d.SetGrey(kSlotBoxFill13, 6);
  DrawTextWithSelection(d.context(), 4, 4, String("ab cd"), kTextAltColour, 0, 0);
  EXPECT_EQ(InkOf(d, 6).x1, 4);
}

TEST(DrawText, TurnedByRightAnglesIsTheUprightPictureTurned) {
  TextCanvas up(4, 60, 60);
  up.Draw(30, 30, "Rg", 0);
  for (int angle : {90, 180, 270, -90}) {
    TextCanvas turned(4, 60, 60);
    turned.Draw(30, 30, "Rg", 0, angle);
    const Bitmap4& a = up.context().target();
    const Bitmap4& b = turned.context().target();
    int ink = 0;
    for (int y = 0; y < 30; ++y) {
      for (int x = 0; x < 30; ++x) {
        int u = x, v = y;  // offset of an upright pixel from the origin
        int tx = 0, ty = 0;
        switch ((angle + 360) % 360) {
          case 90: tx = 30 + v; ty = 30 - u - 1; break;   // reads upwards
          case 180: tx = 30 - u - 1; ty = 30 - v - 1; break;
          case 270: tx = 30 - v - 1; ty = 30 + u; break;  // reads downwards
        }
        EXPECT_EQ(b.PixelAt(tx, ty), a.PixelAt(30 + u, 30 + v)) << angle << " at " << u << "," << v;
        ink += a.PixelAt(30 + u, 30 + v) == 15;
      }
    }
    EXPECT_GT(ink, 20);
  }
}

// The placing flags move turned text along and across its baseline by the
// amounts they move upright text right and down. Font 4: a 16-row cell,
// descent 3, size class 10, line pitch 15; "Rg" is 19 columns wide. Reading
// upwards (90) the text's "right" is up the screen and its "down" is right;
// reading downwards (270, -90) they are down and left.
TEST(DrawText, TurnedTextIsPlacedByTheFlagsInItsOwnFrame) {
  constexpr uint32_t kPlacingFlags =
      kTextCentreX | kTextCentreY | kTextRightEnd | kTextBottomEnd | kTextBaseline | kTextCapMiddle | kTextCapTop;
  ASSERT_EQ(FontAt(4)->MeasureText(String("Rg")).width, 19);
  struct Case {
    const char* text;
    uint32_t flags;
    int along, across;  // the move along the baseline and across it
  } const cases[] = {
      {"Rg", kTextCentreX, -9, 0},                    // -19 / 2
      {"Rg", kTextCentreY, 0, -8},                    // -16 / 2
      {"Rg", kTextCentreX | kTextCentreY, -9, -8},
      {"Rg", kTextRightEnd, -18, 0},                  // 1 - 19
      {"Rg", kTextBottomEnd, 0, -15},                 // 1 - 16
      {"Rg", kTextBaseline, 0, -12},                  // 16 - 10 - 3 - 16 + 1
      {"Rg", kTextCapMiddle, 0, -8},                  // -(10 + 2 x 3 - 16 + 16) / 2
      {"Rg", kTextCapTop, 0, -3},                     // -3
      {"Rg\nR", kTextCentreY, 0, -15},               // -(16 + 15) / 2
      {"Rg", kTextFlagColours | kTextAltColour, 0, 0},  // colours do not move it
  };
  for (const Case& k : cases) {
    for (int angle : {90, 270, -90}) {
      const bool upwards = angle == 90;
      const int x = upwards ? 40 + k.across : 40 - k.across;
      const int y = upwards ? 40 - k.along : 40 + k.along;
      TextCanvas placed(4, 80, 80);
      placed.SetGrey(kSlotTextFlag12, 15);
      placed.Draw(40, 40, k.text, k.flags, angle);
      TextCanvas expected(4, 80, 80);
      expected.SetGrey(kSlotTextFlag12, 15);
      expected.Draw(x, y, k.text, k.flags & ~kPlacingFlags, angle);
      EXPECT_GT(CountGrey(expected, 15), 20);
      EXPECT_EQ(placed.Picture(), expected.Picture()) << std::hex << k.flags << std::dec << " at " << angle;
    }
  }
}

TEST(DrawText, NearTheDiagonalsFontsWithATurnedSetDrawTheirTurnedGlyphs) {
  const Font* font = FontAt(10);
  const Glyph& g = font->GlyphOf(Latin('A'));
  TextCanvas c(10, 60, 60);
  c.Draw(20, 30, "A", 0, 45);  // rising to the right: the turned glyph as it is
  int pitch = g.TurnedPitch();
  for (int y = 0; y < g.turned_rows; ++y) {
    for (int x = 0; x < g.turned_width; ++x) {
      bool bit = g.turned_image[y * pitch / 8 + x / 8] & (0x80 >> (x & 7));
      EXPECT_EQ(c.context().target().PixelAt(20 + g.turned_left + x, 30 + g.turned_top + y), bit ? 15 : 0);
    }
  }
  // Font 4 has no turned set: the same text is the upright glyph turned.
  TextCanvas d(4, 60, 60);
  d.Draw(20, 30, "A", 0, 45);
  EXPECT_GT(CountGrey(d, 15), 10);
}

}  // namespace
