/*
 * Checks an in-place fixed-point Fourier transform that works on separate arrays of real and
 * imaginary 32-bit integers, with the size given as a power of two. Tone makes inputs whose
 * spectrum is known, and ReferenceDft computes the transform directly in floating point for the
 * rest. Results are compared within tolerances because the integer version rounds. The scaling
 * variant reports how many stages it halved, and the window function is checked separately.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "foundation/fft.h"

namespace {

using Spectrum = std::vector<std::complex<double>>;

// Sums every sample for every bin, without any scaling of the result. Both inputs must have the
// same length.
Spectrum ReferenceDft(const std::vector<int32_t>& re, const std::vector<int32_t>& im) {
  size_t n = re.size();
  Spectrum out(n);
  for (size_t k = 0; k < n; ++k) {
    for (size_t t = 0; t < n; ++t) {
      // Reducing k x t modulo n keeps the angle within one turn and the cosine accurate: for n =
      // 4, 3 x 3 = 9 gives the same angle as 1.
      double angle = -2 * std::numbers::pi * static_cast<double>(k * t % n) / static_cast<double>(n);
      out[k] += std::complex<double>(re[t], im[t]) * std::polar(1.0, angle);
    }
  }
  return out;
}

// The wave makes a whole number of periods in n samples, so its energy falls into bins bin and n -
// bin apart from rounding.
std::vector<int32_t> Tone(int n, int bin, double amplitude, bool sine) {
  std::vector<int32_t> samples(n);
  for (int k = 0; k < n; ++k) {
    double phase = 2 * std::numbers::pi * bin * k / n;
    samples[k] = static_cast<int32_t>(std::lround(amplitude * (sine ? std::sin(phase) : std::cos(phase))));
  }
  return samples;
}

double Magnitude(const std::vector<int32_t>& re, const std::vector<int32_t>& im, int k) {
  return std::hypot(static_cast<double>(re[k]), static_cast<double>(im[k]));
}

TEST(FftTest, SineTableIsQ13AndCosineIsAQuarterPeriodOn) {
  EXPECT_EQ(FftSine(0), 0);
  // 8192 stands for 1.0, and 65536 steps are a quarter period, so a full period has 262144 steps.
  EXPECT_EQ(FftSine(65536), 8192);
  EXPECT_EQ(FftSine(131072), 0);
  EXPECT_EQ(FftSine(196608), -8192);
  EXPECT_EQ(FftSine(32768), 5793);  // sin(45 degrees) x 8192 = 5792.6
}

TEST(FftTest, ConstantSignalFillsOnlyTheFirstBin) {
  std::vector<int32_t> re(8, 1000), im(8, 0);
  // The last argument is the exponent: 3 means 2^3 = 8 points. Nothing is divided out, so the
  // first bin is the plain sum, 8 x 1000.
  ASSERT_EQ(FixedFft(re.data(), im.data(), 3), 0);
  EXPECT_EQ(re[0], 8000);
  EXPECT_EQ(im[0], 0);
  for (int k = 1; k < 8; ++k) {
    EXPECT_LE(std::abs(re[k]), 2) << k;
    EXPECT_LE(std::abs(im[k]), 2) << k;
  }
}

TEST(FftTest, PureToneLandsInItsBinWithTheForwardSign) {
  const int n = 256;
  const int bin = 5;
  // The cosine shows the size of the peaks; only the sine, whose two peaks have opposite signs,
  // can show a transform in the wrong direction.
  for (bool sine : {false, true}) {
    std::vector<int32_t> re = Tone(n, bin, 1000, sine), im(n, 0);
    ASSERT_EQ(FixedFft(re.data(), im.data(), 8), 0);
    // A cosine of amplitude A gives A n / 2 in bins 5 and n - 5; a sine gives
    // -i A n / 2 in bin 5 and +i A n / 2 in bin n - 5.
    const double peak = 1000.0 * n / 2;
    if (sine) {
      EXPECT_NEAR(im[bin], -peak, peak * 0.01);
      EXPECT_NEAR(im[n - bin], peak, peak * 0.01);
    } else {
      EXPECT_NEAR(re[bin], peak, peak * 0.01);
      EXPECT_NEAR(re[n - bin], peak, peak * 0.01);
    }
    for (int k = 0; k < n; ++k) {
      if (k == bin || k == n - bin) continue;
      // With a peak of 128000 the other bins must stay below 640.
      EXPECT_LT(Magnitude(re, im, k), peak * 0.005) << "bin " << k << (sine ? " sine" : " cosine");
    }
  }
}

TEST(FftTest, MixedSignalMatchesTheExactTransform) {
  const int n = 64;
  std::vector<int32_t> re(n), im(n);
  for (int k = 0; k < n; ++k) {
    // The remainders scatter the values, and with a non-zero imaginary part as well the input has
    // none of the symmetry of a purely real signal.
    re[k] = (k * 37 % 23) * 90 - 1000 + (k % 3 == 0 ? 700 : 0);
    im[k] = (k * 11 % 17) * 50 - 400;
  }
  // Must be computed first, because FixedFft overwrites its input.
  Spectrum expected = ReferenceDft(re, im);
  ASSERT_EQ(FixedFft(re.data(), im.data(), 6), 0);
  for (int k = 0; k < n; ++k) {
    EXPECT_NEAR(re[k], expected[k].real(), 40) << k;
    EXPECT_NEAR(im[k], expected[k].imag(), 40) << k;
  }
}

TEST(FftTest, TooLargeOrNegativeSizeIsRefusedAndChangesNothing) {
  std::vector<int32_t> re = {1, 2, 3, 4}, im = {5, 6, 7, 8};
  EXPECT_EQ(FixedFft(re.data(), im.data(), 19), -1);
  EXPECT_EQ(FixedFft(re.data(), im.data(), -1), -1);
  EXPECT_EQ(FixedFftAutoScale(re.data(), im.data(), 19), -1);
  EXPECT_EQ(re, (std::vector<int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(im, (std::vector<int32_t>{5, 6, 7, 8}));
  // One point is its own transform.
  EXPECT_EQ(FixedFft(re.data(), im.data(), 0), 0);
  EXPECT_EQ(re[0], 1);
}

TEST(FftTest, AutoScaleHalvesOnlyStagesThatStartLarge) {
  // Small values never reach 4096: no stage is halved and the result is the
  // plain transform.
  std::vector<int32_t> re = Tone(16, 3, 100, false), im(16, 0);
  std::vector<int32_t> plain_re = re, plain_im = im;
  EXPECT_EQ(FixedFftAutoScale(re.data(), im.data(), 4), 0);
  // Sixteen samples of at most 100 can never add up to more than 1600, well under the threshold.
  FixedFft(plain_re.data(), plain_im.data(), 4);
  EXPECT_EQ(re, plain_re);
  EXPECT_EQ(im, plain_im);

  // 3000 everywhere: stage 1 starts below 4096 and gives 6000, so stages 2
  // and 3 are halved: 8 x 3000 / 4.
  std::vector<int32_t> big(8, 3000), zero(8, 0);
  // The return value counts the halved stages. The true sum 24000 is recovered as 6000 x 2^2.
  EXPECT_EQ(FixedFftAutoScale(big.data(), zero.data(), 3), 2);
  EXPECT_EQ(big[0], 6000);
  for (int k = 1; k < 8; ++k) EXPECT_LE(std::abs(big[k]), 2) << k;
}

TEST(FftTest, AutoScaledTransformIsTheTransformOverTheReportedPower) {
  const int n = 1024;
  std::vector<int32_t> re = Tone(n, 40, 20000, false), im = Tone(n, 7, 5000, true);
  Spectrum expected = ReferenceDft(re, im);
  int halvings = FixedFftAutoScale(re.data(), im.data(), 10);
  ASSERT_GT(halvings, 0);
  double scale = std::ldexp(1.0, halvings);
  // The larger tone peaks at 20000 x 512 = 10240000 before scaling, and the tolerance is 1% of
  // that peak after scaling. With 8 halvings, for example, the peak would be 40000 and the
  // tolerance 400.
  double tolerance = 20000.0 * n / 2 / scale * 0.01;
  for (int k = 0; k < n; ++k) {
    ASSERT_NEAR(re[k], expected[k].real() / scale, tolerance) << k;
    ASSERT_NEAR(im[k], expected[k].imag() / scale, tolerance) << k;
  }
}

TEST(FftTest, HannWindowZeroesTheEdgeKeepsTheMiddleAndIsSymmetric) {
  const int n = 16;
  std::vector<int32_t> samples(n, 8192);
  ApplyFftWindow(samples.data(), n);
  EXPECT_EQ(samples[0], 0);
  EXPECT_EQ(samples[n / 2], 8192);
  for (int k = 1; k < n; ++k) {
    // Dividing by n and not n - 1 puts the weight 1 exactly at n / 2 and leaves the last sample
    // above zero. Sample 4 of 16 gets weight 1/2, or 4096.
    double weight = (1 - std::cos(2 * std::numbers::pi * k / n)) / 2;
    EXPECT_NEAR(samples[k], 8192 * weight, 2) << k;
    EXPECT_EQ(samples[k], samples[n - k]) << k;
  }
  // The neighbours of the middle have weight 0.962, about 7880, so they must not be cut off.
  EXPECT_GT(samples[n / 2 - 1], 7500);
  EXPECT_GT(samples[n / 2 + 1], 7500);

  // An odd length has no middle sample, and negative input must round alike on both sides.
  std::vector<int32_t> odd(7, -1000);
  ApplyFftWindow(odd.data(), 7);
  EXPECT_EQ(odd[0], 0);
  for (int k = 1; k < 7; ++k) EXPECT_EQ(odd[k], odd[7 - k]) << k;
}

}  // namespace
