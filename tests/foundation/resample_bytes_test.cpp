/*
 * Checks nearest-sample resizing of a byte row into 32-bit values, each byte shifted left by 8.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/resample_bytes.h"

namespace {

TEST(ResampleBytesTest, ShrinksStretchesAndCopies) {
  // Apart from the last, each value is 10 plus its index, so an output shows which source byte it
  // came from.
  const std::vector<uint8_t> ten = {10, 11, 12, 13, 14, 15, 16, 17, 18, 0xFF};
  struct Case {
    int32_t source_count, target_count;
    std::vector<uint32_t> expected;
  } cases[] = {
      {10, 5, {10 << 8, 12 << 8, 14 << 8, 16 << 8, 18 << 8}},
      {10, 3, {10 << 8, 13 << 8, 16 << 8}},
      {3, 7, {10 << 8, 10 << 8, 11 << 8, 11 << 8, 12 << 8, 12 << 8, 12 << 8}},
      {2, 5, {10 << 8, 10 << 8, 11 << 8, 11 << 8, 11 << 8}},
      {10, 10, {10 << 8, 11 << 8, 12 << 8, 13 << 8, 14 << 8, 15 << 8, 16 << 8, 17 << 8, 18 << 8, 0xFF00}},
  };
  // Shrinking 10 to 3 takes indexes 0, 3 and 6. Stretching 3 to 7 repeats each byte 7 / 3 = 2
  // times, and the last byte also fills the one place left over.
  for (const Case& c : cases) {
    // The extra element is a guard that must keep its value.
    std::vector<uint32_t> target(c.target_count + 1, 0xDEAD);
    EXPECT_EQ(ResampleBytes(c.source_count, ten.data(), c.target_count, target.data()), 0);
    EXPECT_EQ(std::vector<uint32_t>(target.begin(), target.end() - 1), c.expected)
        << c.source_count << " -> " << c.target_count;
    EXPECT_EQ(target.back(), 0xDEADu) << "nothing written past the target";
  }
}

TEST(ResampleBytesTest, EmptyCountsWriteNothing) {
  const uint8_t source[1] = {7};
  uint32_t target[1] = {0xDEAD};
  // A zero or negative count also returns 0, so the return value does not tell whether anything
  // was written.
  EXPECT_EQ(ResampleBytes(0, source, 1, target), 0);
  EXPECT_EQ(ResampleBytes(1, source, 0, target), 0);
  EXPECT_EQ(ResampleBytes(-3, source, 1, target), 0);
  EXPECT_EQ(target[0], 0xDEADu);
}

}  // namespace
