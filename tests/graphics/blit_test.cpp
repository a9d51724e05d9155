// The nibble copies, ring splitting, bitmaps and image-list images on a
// surface, copies between surfaces, ring text and images, scrolling and
// zooming rows.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "canvas_fixture.h"
#include "graphics/blit.h"
#include "graphics/display_api.h"
#include "graphics/font.h"
#include "graphics/graphics_port.h"
#include "graphics/nibble.h"
#include "graphics/text_draw.h"

namespace {

using graphics_test::Blank;
using graphics_test::Canvas;
using graphics_test::Pic;

// A block of nibbles numbered 0..15 repeating with a stride that is not a
// power of two, so that a shifted copy shows.
std::vector<uint8_t> Pattern(size_t nibbles) {
  std::vector<uint8_t> block((nibbles + 1) / 2);
  for (size_t i = 0; i < nibbles; ++i) SetNibble(block.data(), i, static_cast<uint8_t>((i * 7 + 3) % 16));
  return block;
}

TEST(Blit, OpaqueCopyIsTheSameInEveryNibblePhase) {
  const std::vector<uint8_t> source = Pattern(64);
  for (size_t target_pitch : {24u, 25u}) {
    for (size_t source_pitch : {20u, 21u}) {
      for (size_t t0 = 0; t0 < 4; ++t0) {
        for (size_t s0 = 0; s0 < 4; ++s0) {
          for (int width = 0; width <= 11; ++width) {
            std::vector<uint8_t> fast(40, 0x55);
            std::vector<uint8_t> slow(40, 0x55);
            BlitOpaque4(fast.data(), t0, source.data(), s0, width, 3, target_pitch, source_pitch);
            for (int row = 0; row < 3; ++row) {
              for (int i = 0; i < width; ++i) {
                SetNibble(slow.data(), t0 + row * target_pitch + i,
                          GetNibble(source.data(), s0 + row * source_pitch + i));
              }
            }
            ASSERT_EQ(fast, slow) << "t0 " << t0 << " s0 " << s0 << " width " << width << " pitches " << target_pitch
                                  << "/" << source_pitch;
          }
        }
      }
    }
  }
}

TEST(Blit, TransparentCopyReplacesMarksAndLeavesGreyOne) {
  // Source greys 0 1 2 3 4 15, copied over a target of 9s.
  std::vector<uint8_t> source = {0x01, 0x23, 0x4F};
  struct Case {
    uint8_t colour2, colour3;
    const char* expected;
  };
  const Case cases[] = {
      {6, 7, "0967 4F"},
      {1, 7, "0997 4F"},  // a mark colour of 1 leaves the pixel too
      {6, 1, "0969 4F"},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> target = {0x99, 0x99, 0x99};
    BlitTransparent4(target.data(), 0, source.data(), 0, 6, 1, 6, 6, c.colour2, c.colour3);
    std::string got;
    for (int i = 0; i < 6; ++i) {
      got += "0123456789ABCDEF"[GetNibble(target.data(), i)];
      if (i == 3) got += ' ';
    }
    EXPECT_EQ(got, c.expected);
  }
}

TEST(Blit, GlyphBitsWriteTheColourAndClearBitsLeaveThePixel) {
  // Two rows of 10 bits: 1100000001, 0010000010 (pitch 16 bits), from bit 1.
  const uint8_t bits[] = {0xC0, 0x40, 0x20, 0x80};
  std::vector<uint8_t> target(10, 0x11);
  BlitGlyph(target.data(), 1, bits, 1, 9, 2, 10, 16, 0xE);
  std::string got;
  for (int row = 0; row < 2; ++row) {
    for (int i = 0; i < 10; ++i) got += GetNibble(target.data(), row * 10 + i) == 0xE ? '#' : '.';
    got += '|';
  }
  EXPECT_EQ(got, ".#.......#|..#.....#.|");
}

// Glyph rows of every width up to past a whole word of bits, at both nibble
// phases of the target and every bit offset of the source, against a pixel
// by pixel reference; the nibbles beside the glyph stay as they were.
TEST(Blit, GlyphsOfAnyWidthPhaseAndOffsetWriteExactlyTheirSetBits) {
  constexpr int kPitch = 96;  // bits a source row
  constexpr int kRows = 3;
  uint8_t bits[kPitch / 8 * kRows];
  uint32_t seed = 12345;
  for (uint8_t& byte : bits) {
    seed = seed * 1103515245 + 12345;
    byte = static_cast<uint8_t>(seed >> 16);
  }
  bits[0] = 0xFF;  // a solid run and a blank one among the random bytes
  bits[13] = 0x00;
  constexpr size_t kTargetPitch = 100;  // nibbles a target row
  for (int width = 1; width <= 72; ++width) {
    for (size_t phase = 0; phase < 2; ++phase) {
      for (size_t offset = 0; offset < 8; ++offset) {
        std::vector<uint8_t> got(kTargetPitch / 2 * kRows, 0x35);
        std::vector<uint8_t> expected = got;
        BlitGlyph(got.data(), 2 + phase, bits, offset, width, kRows, kTargetPitch, kPitch, 0xC);
        for (int row = 0; row < kRows; ++row) {
          for (int i = 0; i < width; ++i) {
            size_t bit = offset + row * kPitch + i;
            if (bits[bit >> 3] & (0x80 >> (bit & 7))) SetNibble(expected.data(), 2 + phase + row * kTargetPitch + i, 0xC);
          }
        }
        ASSERT_EQ(got, expected) << "width " << width << ", phase " << phase << ", offset " << offset;
      }
    }
  }
}

struct SplitCase {
  int x, y, w, h;
  std::vector<RingPiece> pieces;
};

TEST(SplitRingRect, CutsAcrossTheRightAndBottomEdges) {
  const SplitCase cases[] = {
      {95, 95, 10, 10, {{95, 95, 5, 5}, {0, 95, 5, 5}, {95, 0, 5, 5}, {0, 0, 5, 5}}},
      {10, 20, 30, 40, {{10, 20, 30, 40}}},
      {90, 20, 30, 40, {{90, 20, 10, 40}, {0, 20, 20, 40}}},
      {10, 80, 30, 40, {{10, 80, 30, 20}, {10, 0, 30, 20}}},
      {-5, 0, 10, 10, {{95, 0, 5, 10}, {0, 0, 5, 10}}},        // brought into range first
      {205, 310, 10, 10, {{5, 10, 10, 10}}},                   // any multiple of the ring
      {50, 0, 300, 10, {{50, 0, 50, 10}, {0, 0, 50, 10}}},     // cut to the ring's size
  };
  for (const SplitCase& c : cases) {
    RingPiece pieces[4];
    int n = SplitRingRect(c.x, c.y, c.w, c.h, 100, 100, pieces);
    ASSERT_EQ(n, static_cast<int>(c.pieces.size())) << c.x << "," << c.y;
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(pieces[i].x, c.pieces[i].x) << i;
      EXPECT_EQ(pieces[i].y, c.pieces[i].y) << i;
      EXPECT_EQ(pieces[i].width, c.pieces[i].width) << i;
      EXPECT_EQ(pieces[i].height, c.pieces[i].height) << i;
    }
  }
}

// A 6 x 3 bitmap of greys written as a picture.
RefPtr<Bitmap4> BitmapOf(const std::string& picture, int width, int height) {
  RefPtr<Bitmap4> bitmap = MakeRef<Bitmap4>(PackSize(width, height));
  int x = 0;
  int y = 0;
  for (char c : picture) {
    if (c == '\n') {
      x = 0;
      ++y;
      continue;
    }
    bitmap->SetPixelAt(x++, y, c == '.' ? 0 : static_cast<uint8_t>(std::stoi(std::string(1, c), nullptr, 16)));
  }
  return bitmap;
}

TEST(DrawBitmap4, OpaqueCopyIsCutToTheClipRectangle) {
  Canvas c(8, 5);
  RefPtr<Bitmap4> image = BitmapOf("123456\n789ABC\nDEF123\n", 6, 3);
  Rect clip{2, 1, 7, 2};
  c.port.SetClipRect(&clip);
  c.port.DrawBitmap4(1, 0, image.get(), false);
  EXPECT_EQ(c.Picture(), Pic(R"(
      ........
      ..89ABC.
      ..EF123.
      ........
      ........
  )"));
}

TEST(DrawBitmap4, TransparentImageOfMarksLeavesTheTarget) {
  Canvas c(8, 4);
  c.Paint(Pic(R"(
      12345678
      9ABCDEF1
      23456789
      ABCDEF12
  )"));
  std::string before = c.Picture();
  RefPtr<Bitmap4> marks = BitmapOf("123123\n231231\n312312\n", 6, 3);
  c.port.DrawBitmap4(1, 1, marks.get(), true);
  EXPECT_EQ(c.Picture(), before);
  RefPtr<Bitmap4> mixed = BitmapOf("1F\n21\n", 2, 2);
  c.port.DrawBitmap4(0, 0, mixed.get(), true);
  EXPECT_EQ(c.Rows(0, 1), "1F345678\n9ABCDEF1\n");
}

TEST(DrawBitmap8, GreyMapOpaqueAndMarksTransparentNeverOutsideTheTarget) {
  Canvas c(6, 3);
  c.SetGrey(kSlotPen, 9);
  // Palette 16 + g is grey g; 255 transparent, 254 the pen.
  const uint8_t pixels[] = {16 + 1, 16 + 2, 255, 254, 16 + 15, 8};
  Bitmap8 image(PackSize(3, 2), pixels);
  c.port.DrawBitmap8(0, 0, &image, false);
  c.port.DrawBitmap8(4, 2, &image, true);  // reaches past the right and bottom edges
  c.port.DrawBitmap8(-1, 1, &image, true);
  EXPECT_EQ(c.Picture(), Pic(R"(
      121...
      2F4...
      F4..12
  )"));
}

TEST(DrawImage, AliasesOriginsAndOutline) {
  int32_t list = 5;
  ASSERT_EQ(ReserveImageList(&list, 3, 8), 0);
  // A 2 x 2 image of logical colour 1 (scheme 0: palette 15, grey 15) with
  // a transparent corner (logical colour 0).
  static const uint8_t kPixels[] = {1, 1, 1, 0};
  int32_t index = 2;
  ASSERT_EQ(SetImage(&list, &index, Bitmap8(PackSize(2, 2), kPixels), PackSize(1, 1)), 0);
  int32_t alias = 10005;
  ASSERT_EQ(SetImageAlias(&list, &index, &alias), 0);
  Canvas c(8, 6);
  c.port.SetImageList(5);
  c.port.DrawImage(1, 1, 10005, false, false);
  c.port.DrawImage(5, 3, 2, true, false);  // origin (1, 1) taken off
  c.port.DrawImage(0, 4, 3, false, false);  // index equal to the count: nothing
  EXPECT_EQ(c.Picture(), Pic(R"(
      ........
      .FF.....
      .F..FF..
      ....F...
      ........
      ........
  )"));
  Canvas o(8, 8);
  o.SetGrey(kSlotImageOutline, 6);
  o.port.SetImageList(5);
  o.port.DrawImage(3, 3, 2, false, true);
  EXPECT_EQ(o.Picture(), Pic(R"(
      ........
      ...66...
      ..6666..
      .66FF66.
      .66F66..
      ..666...
      ...6....
      ........
  )"));
}

TEST(BlitSurface, UncoveredPartsTakeTheFillColourAndTheRestIsCopied) {
  Canvas source(6, 4);
  source.Paint(Pic(R"(
      123456
      789ABC
      DEF123
      456789
  )"));
  struct Case {
    Point from;
    const char* expected;
  };
  const Case cases[] = {
      {{-5, 0}, "BBBBB12\nBBBBB78\n"},   // five columns left of the source
      {{3, 2}, "123BBBB\n789BBBB\n"},    // past its right edge
      {{2, -1}, "BBBBBBB\n3456BBB\n"},   // above it
      {{-20, 0}, "BBBBBBB\nBBBBBBB\n"},  // wholly outside
  };
  for (const Case& k : cases) {
    Canvas c(7, 2);
    Point size{7, 2};
    Point to{0, 0};
    c.port.BlitSurface(&size, &source.surface, &k.from, &to, false);
    EXPECT_EQ(c.Picture(), k.expected) << k.from.x << "," << k.from.y;
  }
}

TEST(BlitSurface, TransparentMarksTakePenAndFillAndTheClipCutsTheCopy) {
  Canvas source(4, 1);
  source.Paint("1239\n");
  Canvas c(6, 1);
  c.Paint("777777\n");
  c.SetGrey(kSlotPen, 12);
  c.SetGrey(kSlotFill, 13);
  Rect clip{0, 0, 3, 0};
  c.port.SetClipRect(&clip);
  Point size{4, 1};
  Point from{0, 0};
  Point to{1, 0};
  c.port.BlitSurface(&size, &source.surface, &from, &to, true);
  EXPECT_EQ(c.Picture(), "77CD77\n");
  SurfaceHandle empty;
  c.port.BlitSurface(&size, &empty, &from, &to, false);
  EXPECT_EQ(c.Picture(), "77CD77\n");
}

TEST(BlitSurface, OntoItselfCopiesAsIfThroughACopyOfTheSource) {
  const std::string picture = Pic(R"(
      456789A
      BCDEF12
      3456789
      ABCDEF1
      2345678
  )");
  struct Case {
    Point from, to;
    bool transparent;
  };
  const Case cases[] = {
      {{0, 0}, {1, 1}, false},  // down and right by an odd step
      {{2, 1}, {0, 0}, false},  // up and left by an even one
      {{0, 1}, {3, 1}, false},  // along the same rows to the right
      {{3, 2}, {0, 2}, false},  // and to the left
      {{1, 0}, {0, 2}, true},   // down and left, marks replaced, 1 left alone
  };
  for (const Case& k : cases) {
    Canvas c(7, 5);
    c.Paint(picture);
    c.SetGrey(kSlotPen, 12);
    c.SetGrey(kSlotFill, 13);
    Point size{4, 3};
    c.port.BlitSurface(&size, &c.surface, &k.from, &k.to, k.transparent);
    // What a copy through a second bitmap gives.
    std::string expected = picture;
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) {
        char v = picture[static_cast<size_t>((k.from.y + y) * 8 + k.from.x + x)];
        if (k.transparent) {
          if (v == '1') continue;
          if (v == '2') v = 'C';
          if (v == '3') v = 'D';
        }
        expected[static_cast<size_t>((k.to.y + y) * 8 + k.to.x + x)] = v;
      }
    }
    EXPECT_EQ(c.Picture(), expected) << k.from.x << "," << k.from.y << " -> " << k.to.x << "," << k.to.y;
  }
}

TEST(CopyRingRect, WrapsOnBothRingsAndReadsEveryNthRowWhenZoomed) {
  Canvas source(5, 6);
  source.Paint(Pic(R"(
      12345
      6789A
      BCDEF
      12345
      6789A
      BCDEF
  )"));
  Canvas c(4, 3);
  Point to{3, 2};
  Point size{3, 2};
  Point from{4, 5};
  c.port.CopyRingRect(&to, &size, &source.surface, &from, 0);
  // Source rows 5, 0 and columns 4, 0, 1 land on target rows 2, 0 and
  // columns 3, 0, 1.
  EXPECT_EQ(c.Picture(), Pic(R"(
      12.5
      ....
      BC.F
  )"));
  Canvas z(3, 3);
  Point zero{0, 0};
  Point three{3, 3};
  from = Point{1, 1};
  z.port.CopyRingRect(&zero, &three, &source.surface, &from, 1);
  // Rows 1, 3 and 5 of the source.
  EXPECT_EQ(z.Picture(), Pic(R"(
      789
      234
      CDE
  )"));
}

TEST(DrawRingText, AcrossTheRightEdgeContinuesAtTheLeft) {
  // The same text on a ring and on a canvas twice as wide, folded back.
  Canvas ring(40, 16);
  Canvas wide(80, 16);
  for (Canvas* c : {&ring, &wide}) {
    c->SetGrey(kSlotText, 15);
    c->SetGrey(kSlotHalo, 4);
    SetFont(c->context(), 3);
  }
  Point at{30, 2};
  ring.port.DrawRingText(&at, String("W4m"));
  // A halo pass, then the glyphs, as on an ordinary surface.
  DrawText(wide.context(), 30, 2, String("W4m"), kTextHalo, 0);
  DrawText(wide.context(), 30, 2, String("W4m"), 0, 0);
  const Bitmap4& r = ring.context().target();
  const Bitmap4& w = wide.context().target();
  int ink = 0;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 80; ++x) {
      if (w.PixelAt(x, y) == 0) continue;
      EXPECT_EQ(r.PixelAt(x % 40, y), w.PixelAt(x, y)) << x << "," << y;
      ink += x >= 40;
    }
  }
  EXPECT_GT(ink, 5);  // some of it did wrap
}

TEST(DrawRingImage, WrapsAcrossBothEdgesWithMarksInPenAndFill) {
  int32_t list = 9;
  ASSERT_EQ(ReserveImageList(&list, 1, 0), 0);
  // Palette indices: 16 + g is grey g, 255 transparent, 254 and 253 the marks.
  static const uint8_t kPixels[] = {16 + 5, 254, 255, 253, 16 + 6, 16 + 7};
  int32_t index = 0;
  ASSERT_EQ(SetImageConverted(&list, &index, Bitmap8(PackSize(3, 2), kPixels), PackSize(1, 1)), 0);
  Canvas ring(5, 4);
  ring.SetGrey(kSlotPen, 12);
  ring.SetGrey(kSlotFill, 13);
  ring.port.SetImageList(9);
  Point at{9, -1};  // (4, 3) on the ring; the origin is not used
  ring.port.DrawRingImage(&at, 0);
  EXPECT_EQ(ring.Picture(), Pic(R"(
      67..D
      .....
      .....
      C...5
  )"));
}

TEST(ScrollRect, MovesRowsAndLeavesWhatTheMoveUncovers) {
  // The corners may come in either order.
  const std::pair<Point, Point> corners[] = {{{0, 0}, {3, 99}}, {{3, 99}, {0, 0}}, {{0, 99}, {3, 0}}};
  for (auto [a, b] : corners) {
    Canvas c(4, 120);
    for (int y = 0; y < 120; ++y) c.context().FillRect(0, y, 3, y, static_cast<uint8_t>(y % 16));
    Point down{0, 10};
    c.port.ScrollRect(&a, &b, &down);
    for (int y = 0; y < 120; ++y) {
      int expected = y < 10 || y > 109 ? y % 16 : (y - 10) % 16;
      EXPECT_EQ(c.context().target().PixelAt(2, y), expected) << a.x << "," << a.y << " row " << y;
    }
  }
}

TEST(ScrollRect, SidewaysByOddAmountsBothWaysWithinTheTarget) {
  const std::string row = "123456789ABCDEF\n";
  struct Case {
    int dx;
    const char* expected;
  };
  const Case cases[] = {
      {3, "112345645678CDEF\n"},
      {-3, "1456786789ABCDEF\n"},
      {20, "1123456789ABCDEF\n"},  // nothing left inside the target
  };
  for (const Case& k : cases) {
    for (bool swapped : {false, true}) {
      Canvas c(16, 1);
      c.Paint("1" + row);
      Point a{4, 0};
      Point b{8, 0};
      if (swapped) std::swap(a, b);
      Point d{static_cast<int16_t>(k.dx), 0};
      c.port.ScrollRect(&a, &b, &d);
      EXPECT_EQ(c.Picture(), k.expected) << k.dx << (swapped ? " corners swapped" : "");
    }
  }
}

TEST(ZoomRows, StretchesTheTopRowsOrShrinksWithTheFillBelow) {
  auto rows = [](Canvas& c) {
    std::string s;
    for (int y = 0; y < 100; ++y) s += "0123456789ABCDEF"[c.context().target().PixelAt(0, y)];
    return s;
  };
  auto striped = []() {
    auto c = std::make_unique<Canvas>(2, 100);
    for (int y = 0; y < 100; ++y) c->context().FillRect(0, y, 1, y, static_cast<uint8_t>(y % 10));
    return c;
  };
  auto stretched = striped();
  stretched->port.ZoomRows(0, 0, 1, 99, 0, 0, 1, 2);
  std::string expected;
  for (int y = 0; y < 100; ++y) expected += "0123456789"[(y / 2) % 10];
  EXPECT_EQ(rows(*stretched), expected);

  auto shrunk = striped();
  shrunk->SetGrey(kSlotFill, 15);
  shrunk->port.ZoomRows(0, 0, 1, 99, 0, 0, 2, 1);
  expected.clear();
  for (int y = 0; y < 100; ++y) expected += y < 50 ? "0123456789"[(2 * y) % 10] : 'F';
  EXPECT_EQ(rows(*shrunk), expected);

  // A band reaching past the target is cut to it; equal factors do nothing.
  auto bounded = striped();
  bounded->port.ZoomRows(0, 90, 1, 500, 0, 0, 1, 3);
  bounded->port.ZoomRows(0, 0, 1, 50, 0, 0, 4, 4);
  std::string tail = rows(*bounded).substr(90);
  EXPECT_EQ(tail, "0111222333");
}

}  // namespace
