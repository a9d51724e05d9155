/*
 * Checks how 4-bit bitmaps lay out rows and place a pixel within a byte, then how 4-bit and 8-bit
 * bitmaps behave when resized to nothing, copied or emptied.
 */
#include <gtest/gtest.h>

#include "graphics/bitmap4.h"
#include "graphics/bitmap8.h"
#include "graphics/geometry.h"

namespace {

TEST(Bitmap4, RowLayoutFollowsTheWidth) {
  struct Case {
    int width, height;
    uint32_t stride, even_width;
  };
  // Two pixels share a byte, so an odd width rounds up: 5 pixels take 3 bytes, with room for 6.
  for (const Case& c : {Case{5, 2, 3, 6}, Case{1, 1, 1, 2}, Case{480, 480, 240, 480}, Case{7, 3, 4, 8}}) {
    Bitmap4 bitmap(PackSize(c.width, c.height));
    EXPECT_EQ(bitmap.stride(), c.stride) << c.width;
    EXPECT_EQ(bitmap.even_width(), c.even_width) << c.width;
    EXPECT_EQ(bitmap.end_of_pixels() - bitmap.pixels(), static_cast<ptrdiff_t>(c.stride * c.height));
  }
}

TEST(Bitmap4, EvenPixelsSitInTheHighNibble) {
  Bitmap4 bitmap(PackSize(5, 2));
  // Row 1 starts at byte 3 and pixel 4 lies two bytes further on, which gives byte 5.
  NibbleLocation at = bitmap.Locate(4, 1);
  EXPECT_EQ(at.byte, 5u);
  EXPECT_EQ(at.shift, 4);
  EXPECT_EQ(bitmap.Locate(3, 1).byte, 4u);
  EXPECT_EQ(bitmap.Locate(3, 1).shift, 0);

  // Whole bytes are compared below, so the nibble beside each one set has to be known to be 0.
  for (uint32_t i = 0; i < 6; ++i) bitmap.pixels()[i] = 0;
  bitmap.SetPixelAt(4, 1, 0xA);
  bitmap.SetPixelAt(3, 1, 0x5);
  EXPECT_EQ(bitmap.pixels()[5], 0xA0);
  EXPECT_EQ(bitmap.pixels()[4], 0x05);
  EXPECT_EQ(bitmap.PixelAt(4, 1), 0xA);
}

TEST(Bitmaps, ResizingToAZeroSideLeavesNoPixels) {
  Bitmap4 four(PackSize(8, 8));
  Bitmap8 eight;
  eight.Resize(PackSize(8, 8));
  ASSERT_NE(four.pixels(), nullptr);
  ASSERT_NE(eight.pixels(), nullptr);
  for (uint32_t size : {PackSize(0, 8), PackSize(8, 0)}) {
    four.Resize(size);
    eight.Resize(size);
    EXPECT_EQ(four.pixels(), nullptr);
    EXPECT_EQ(eight.pixels(), nullptr);
    EXPECT_EQ(eight.GetSize(), size);
  }
}

TEST(Bitmaps, CopiesShareTheirPixels) {
  Bitmap8 original;
  original.Resize(PackSize(3, 2));
  Bitmap8 copy = original;
  copy.pixels()[4] = 42;
  EXPECT_EQ(original.pixels()[4], 42);

  static const uint8_t kBuiltIn[] = {1, 2, 3, 4};
  Bitmap8 builtin(PackSize(2, 2), kBuiltIn);
  Bitmap8 shared = builtin;
  EXPECT_EQ(shared.pixels(), kBuiltIn);
  // Emptying one bitmap must leave the pixels of its copy readable.
  builtin.InitEmpty();
  EXPECT_EQ(builtin.GetSize(), 0u);
  EXPECT_EQ(shared.pixels()[3], 4);
}

}  // namespace
