/*
 * Checks SonarResample, which fits a column of samples to another length, against a slow reference
 * that follows the index formulas directly. Shrinking must keep the largest sample of each group,
 * so that short echoes survive, and growing must repeat samples without blending them. Further
 * tests pin one worked case of each kind and the lengths for which nothing may be written.
 */
#include "sonar/sonar_resample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Output k of a shrink is the maximum of source samples k x S / D ..
// (k + 1) x S / D - 1; output k of a growth is source ceil((k + 1) x S / D) - 1.
std::vector<uint8_t> Reference(const std::vector<uint8_t>& src, int64_t d) {
  const int64_t s = static_cast<int64_t>(src.size());
  std::vector<uint8_t> dst(static_cast<size_t>(d), 0);
  for (int64_t k = 0; k < d; ++k) {
    if (d < s) {
      for (int64_t i = k * s / d; i < (k + 1) * s / d; ++i) dst[k] = std::max(dst[k], src[i]);
    } else {
      // Adding d - 1 before dividing rounds up. From 1920 to 2000, outputs 23 and 24 both give
      // source 23. With equal lengths this is a plain copy.
      dst[k] = src[((k + 1) * s + d - 1) / d - 1];
    }
  }
  return dst;
}

std::vector<uint8_t> Pattern(int32_t n) {
  std::vector<uint8_t> v(static_cast<size_t>(n));
  // 251 is prime, so values repeat only after 251 samples and a wrong index nearby shows up.
  for (int32_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>((i * 37 + 11) % 251);
  return v;
}

TEST(SonarResample, MatchesTheReferenceOverManyLengths) {
  for (int32_t s = 1; s <= 70; s += 3) {
    for (int32_t d = 1; d <= 70; d += 2) {
      const std::vector<uint8_t> src = Pattern(s);
      // An output that is never written keeps 0xEE and differs from the reference unless that
      // value is due there.
      std::vector<uint8_t> dst(static_cast<size_t>(d), 0xEE);
      SonarResample(s, src.data(), d, dst.data());
      EXPECT_EQ(dst, Reference(src, d)) << s << " -> " << d;
    }
  }
  for (int32_t d : {480, 960, 1919, 2000, 2560}) {
    const std::vector<uint8_t> src = Pattern(1920);
    std::vector<uint8_t> dst(static_cast<size_t>(d), 0xEE);
    SonarResample(1920, src.data(), d, dst.data());
    EXPECT_EQ(dst, Reference(src, d)) << "1920 -> " << d;
  }
}

TEST(SonarResample, GrowingTo2000WritesEvery24thSampleTwice) {
  std::vector<uint8_t> src(1920);
  // Marks the samples that should be doubled: 1920 / 24 = 80 of them, exactly the 80 extra
  // outputs.
  for (int32_t i = 0; i < 1920; ++i) src[i] = static_cast<uint8_t>(i % 24 == 23 ? 200 : 10);
  std::vector<uint8_t> dst(2000, 0);
  SonarResample(1920, src.data(), 2000, dst.data());
  int32_t doubled = 0;
  for (int32_t k = 0; k + 1 < 2000; ++k) {
    if (dst[k] == 200 && dst[k + 1] == 200) ++doubled;
  }
  EXPECT_EQ(doubled, 80);
  EXPECT_EQ(std::count(dst.begin(), dst.end(), 200), 160);
  EXPECT_EQ(dst[23], 200);
  EXPECT_EQ(dst[24], 200);
  EXPECT_EQ(dst[25], 10);
}

TEST(SonarResample, ShrinkingKeepsAOneSampleEcho) {
  std::vector<uint8_t> src(1920, 5);
  src[1001] = 240;
  std::vector<uint8_t> dst(480, 0);
  SonarResample(1920, src.data(), 480, dst.data());
  // Four samples go into one output, and 1001 / 4 = 250.
  EXPECT_EQ(dst[250], 240);
  EXPECT_EQ(std::count(dst.begin(), dst.end(), 240), 1);
}

TEST(SonarResample, EqualLengthsCopyAndEmptyLengthsDoNothing) {
  const std::vector<uint8_t> src = Pattern(50);
  std::vector<uint8_t> dst(50, 0);
  SonarResample(50, src.data(), 50, dst.data());
  EXPECT_EQ(dst, src);

  // A zero or negative length on either side must leave the target as it was.
  for (auto [s, d] : {std::pair{0, 10}, {10, 0}, {-1, 10}, {10, -5}}) {
    std::vector<uint8_t> untouched(10, 0xEE);
    SonarResample(s, src.data(), d, untouched.data());
    EXPECT_EQ(untouched, std::vector<uint8_t>(10, 0xEE)) << s << " -> " << d;
  }
}

}  // namespace
