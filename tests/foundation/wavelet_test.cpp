/*
 * Checks the integer wavelet filter, which works in place: single steps against hand-worked
 * outputs, then a step and a whole transform against their own inverses. The last argument picks
 * the direction, true for forward. Results are whole numbers, so a round trip is held to a bound
 * and not to equality.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "foundation/wavelet.h"

namespace {

// Scatters values between -2000 and 2000 without a random source, so failures repeat: k = 0 gives
// -2000, k = 1 gives 7919 % 4001 - 2000 = 1918.
std::vector<int32_t> TestSignal(uint32_t n) {
  std::vector<int32_t> data(n);
  for (uint32_t k = 0; k < n; ++k) data[k] = static_cast<int32_t>((k * 7919u) % 4001u) - 2000;
  return data;
}

// b must be at least as long as a; two empty vectors give 0.
int32_t MaxDifference(const std::vector<int32_t>& a, const std::vector<int32_t>& b) {
  int32_t worst = 0;
  for (size_t k = 0; k < a.size(); ++k) worst = std::max(worst, std::abs(a[k] - b[k]));
  return worst;
}

TEST(WaveletTest, ForwardStepUsesTheTapsInOrderAndShiftsArithmetically) {
  struct Case {
    std::vector<int32_t> input, output;
  } cases[] = {
      // smooth: 124 x 1000 >> 8, 57 x 1000 >> 8 (wrapped round); detail: -32 x 1000 >> 8, 214 x 1000 >> 8
      {{1000, 0, 0, 0}, {484, 222, -125, 835}},
      // a negative sum rounds toward minus infinity: -124000 >> 8 = -485
      {{-1000, 0, 0, 0}, {-485, -223, 125, -836}},
      {{0, 256, 0, 0}, {214, -32, -57, -124}},
  };
  for (Case& c : cases) {
    std::vector<int32_t> data = c.input;
    WaveletStep(data.data(), 4, true);
    EXPECT_EQ(data, c.output);
  }
}

TEST(WaveletTest, InverseStepUndoesTheForwardStepWithinTheRounding) {
  for (uint32_t n : {4u, 6u, 16u, 64u, 1024u}) {
    std::vector<int32_t> original = TestSignal(n);
    std::vector<int32_t> data = original;
    WaveletStep(data.data(), n, true);
    EXPECT_GT(MaxDifference(data, original), 100) << "the step changes the data";
    WaveletStep(data.data(), n, false);
    // The rounded taps are not quite orthogonal: neighbours leak about 0.3 %
    // into each other, so values up to 2000 come back within 1 %.
    EXPECT_LE(MaxDifference(data, original), 20) << n;
  }
}

TEST(WaveletTest, TransformAndInverseReproduceTheInput) {
  for (uint32_t n : {4u, 8u, 12u, 256u, 1024u}) {
    std::vector<int32_t> original = TestSignal(n);
    std::vector<int32_t> data = original;
    WaveletTransform(data.data(), n, true);
    WaveletTransform(data.data(), n, false);
    EXPECT_LE(MaxDifference(data, original), 40) << n;
  }
}

TEST(WaveletTest, FewerThanFourValuesAreLeftAlone) {
  std::vector<int32_t> data = {5, -7, 9};
  // The vector holds just three values, so a filter reaching for a fourth would leave its bounds.
  WaveletStep(data.data(), 3, true);
  WaveletTransform(data.data(), 3, false);
  EXPECT_EQ(data, (std::vector<int32_t>{5, -7, 9}));
}

}  // namespace
