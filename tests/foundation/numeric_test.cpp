/*
 * Checks the numeric helpers: rounding, an integer running average, the additive random generator,
 * fixed-point trigonometry and a cache of floating-point functions. Expected values are either
 * worked out by hand or computed with the standard math library. The tests are independent of each
 * other except for the random generator, whose state is shared by the whole process.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "foundation/random_generator.h"
#include "foundation/rounding.h"
#include "foundation/running_average.h"
#include "foundation/trigonometry.h"

namespace {

TEST(RoundingTest, HalvesGoAwayFromZeroAndExtremesSaturate) {
  struct Case {
    double value;
    int32_t expected;
  };
  // Out-of-range values saturate and NaN gives 0, since converting such doubles straight to an
  // integer is undefined in C++.
  const Case cases[] = {
      {2.5, 3},        {-2.5, -3},     {-0.4, 0},           {0.49, 0},          {1.5, 2},
      {-1.5, -2},      {7.0, 7},       {1e12, INT32_MAX},   {-1e12, INT32_MIN}, {2147483647.4, INT32_MAX},
      {-2147483648.0, INT32_MIN},      {std::numeric_limits<double>::quiet_NaN(), 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RoundDoubleToInt(c.value), c.expected) << c.value;
    EXPECT_EQ(RoundDoubleToLong(c.value), c.expected) << c.value;
  }
  EXPECT_EQ(RoundFloatToInt(-2.5f), -3);
  EXPECT_EQ(RoundFloatToLong(2.5f), 3);
}

TEST(RunningAverageTest, FirstSampleFillsTheRingThenSamplesReplaceTheOldest) {
  RunningAverage average(4, 100.0f);
  EXPECT_TRUE(average.IsEmpty());
  // The first sample is copied into all four slots, so the mean is 10 at once and not 10 / 4.
  average.Add(10);
  EXPECT_EQ(average.Mean(), 10);
  average.Add(20);
  EXPECT_EQ(average.Mean(), 12) << "sum 50 over 4";
  average.Add(-3);
  average.Add(-3);
  average.Add(-3);
  // The ring now holds 20, -3, -3, -3, whose sum 11 gives 2 in integer division.
  EXPECT_EQ(average.Mean(), (20 - 9) / 4) << "the first 10 has dropped out";
  average.Add(-3);
  EXPECT_EQ(average.Mean(), -3) << "truncated toward zero, all samples -3";
  average.Reset(7);
  EXPECT_EQ(average.Mean(), 7);
}

TEST(RunningAverageTest, ScaledValuesAndDefaults) {
  RunningAverage average;
  EXPECT_EQ(average.Length(), 10);
  EXPECT_EQ(average.ScaleFactor(), 100.0f);
  // 1.237 x 100 is 123.7, stored as 123; dividing by the scale again gives 1.23, so digits beyond
  // the scale are lost.
  average.AddScaled(1.237f);
  EXPECT_EQ(average.Mean(), 123) << "integer part of value x scale";
  EXPECT_FLOAT_EQ(average.ScaledMean(), 1.23f);
  average.ResetScaled(-0.5f);
  EXPECT_EQ(average.Mean(), -50);
}

TEST(RunningAverageTest, CopiesOwnTheirRingAndAssignmentNeedsEqualShape) {
  RunningAverage first(3, 10.0f);
  first.Add(30);
  RunningAverage copy(first);
  copy.Add(0);
  EXPECT_EQ(first.Mean(), 30) << "the copy has a ring of its own";
  // One of three slots changed from 30 to 0, so the sum is 60.
  EXPECT_EQ(copy.Mean(), 20);

  RunningAverage other_length(4, 10.0f);
  other_length.Add(5);
  // Assignment between rings of different length or scale does nothing and reports nothing, so a
  // caller has to match the shapes first.
  other_length = first;
  EXPECT_EQ(other_length.Mean(), 5) << "different length: unchanged";
  RunningAverage other_scale(3, 1.0f);
  other_scale = first;
  EXPECT_TRUE(other_scale.IsEmpty()) << "different scale: unchanged";

  RunningAverage same(3, 10.0f);
  same = copy;
  same.Add(0);
  // The position has to be copied with the samples: this 0 must land on a 30, not on the slot that
  // already holds 0, which would leave the mean at 20.
  EXPECT_EQ(same.Mean(), 10) << "ring and position came along: samples 0, 0, 30";
}

TEST(RunningAverageTest, LengthZeroIsTakenAsOneSample) {
  RunningAverage average(0, 100.0f);
  EXPECT_EQ(average.Length(), 1);
  average.Add(42);
  average.Add(8);
  EXPECT_EQ(average.Mean(), 8);
}

TEST(RandomGeneratorTest, InitialStateIsTheSeedOneTableOfTheAdditiveGenerator) {
  // Seed the 31 words with the minimal standard generator from 1 and
  // discard 310 draws, as the generator's own seeding does.
  int64_t words[31];
  // 64-bit words are needed because 16807 times a 31-bit value does not fit in 32 bits.
  words[0] = 1;
  for (int i = 1; i < 31; ++i) words[i] = (16807 * words[i - 1]) % 2147483647;
  uint32_t state[31];
  for (int i = 0; i < 31; ++i) state[i] = static_cast<uint32_t>(words[i]);
  int front = 3;
  int rear = 0;
  // Each draw adds the word at rear to the word at front, three places ahead, wrapping modulo 2^32
  // in unsigned arithmetic. 310 is ten full turns of 31, so both indexes end where they began, as
  // the asserts confirm.
  for (int i = 0; i < 310; ++i) {
    state[front] += state[rear];
    front = (front + 1) % 31;
    rear = (rear + 1) % 31;
  }
  ASSERT_EQ(front, 3);
  ASSERT_EQ(rear, 0);
  for (int i = 0; i < 31; ++i) EXPECT_EQ(RandomGenerator::InitialState()[i], static_cast<int32_t>(state[i])) << i;
}

TEST(RandomGeneratorTest, FirstValuesOfARunKeepTheirSign) {
  const int32_t expected[] = {-343194265, 846930886, -465790871, -432846733, -189735855};
  // Next is called without an instance and continues one sequence, so these values only match if
  // nothing else in the process has drawn before.
  for (int32_t value : expected) EXPECT_EQ(RandomGenerator::Next(), value);
  for (int i = 0; i < 1000; ++i) {
    int32_t value = RandomGenerator::Next();
    // Values span -2^30 up to but not including 2^30, so callers have to expect negative numbers.
    ASSERT_GE(value, -(1 << 30));
    ASSERT_LT(value, 1 << 30);
  }
}

TEST(IntegerTrigonometryTest, CosineAndSineAtTheQuadrants) {
  struct Case {
    int32_t degrees;
    int32_t cosine;
  };
  // Results are fixed-point with 65536 standing for 1.0, so cos 60 is 32768. Angles beyond one
  // turn or below zero wrap.
  const Case cases[] = {{0, 65536}, {90, 0},   {180, -65536}, {-90, 0},       {450, 0},
                        {300, 32768}, {60, 32768}, {120, -32768}, {240, -32768}, {-720, 65536}};
  for (const Case& c : cases) EXPECT_EQ(IntCosDeg(c.degrees), c.cosine) << c.degrees;
  EXPECT_EQ(IntSinDeg(90), 65536);
  EXPECT_EQ(IntSinDeg(-90), -65536);
  EXPECT_EQ(IntSinDeg(30), 32768);
  // The lowest integer is equivalent to -128 degrees, the remainder after whole turns.
  EXPECT_EQ(IntSinDeg(INT32_MIN), IntSinDeg(INT32_MIN % 360));
}

TEST(IntegerTrigonometryTest, CosineTableIsRoundedCosineForEveryWholeDegree) {
  // The range exceeds a full turn in both directions, so wrapping is checked along with every
  // table entry.
  for (int d = -400; d <= 400; ++d) {
    int32_t expected = static_cast<int32_t>(std::lround(std::cos(d * M_PI / 180.0) * 65536.0));
    ASSERT_EQ(IntCosDeg(d), expected) << d;
  }
}

TEST(IntegerTrigonometryTest, ArcTangentInEighthsOfADegree) {
  struct Case {
    int32_t y, x, eighths;
  };
  // The order is y, then x. One degree is 8 units, so 45 degrees is 360 and a half turn is 1440;
  // the undefined angle of (0, 0) is given as 0.
  const Case cases[] = {{0, 0, 0},      {1, 0, 720},    {-7, 0, -720},  {0, -5, 1440}, {0, 5, 0},
                        {-1, -1, -1080}, {1, 1, 360},   {1, -1, 1080},  {-1, 1, -360}};
  for (const Case& c : cases) EXPECT_EQ(IntAtan2(c.y, c.x), c.eighths) << c.y << "," << c.x;
  EXPECT_EQ(IntAtan2Deg(-1, -1), -135);
  EXPECT_EQ(IntAtan2Deg(1, 1), 45);
}

TEST(IntegerTrigonometryTest, ArcTangentFollowsAtan2AcrossLargeAndSmallArguments) {
  const int32_t values[] = {-2000000000, -3000000, -2097153, -1000, -37, -1, 1, 2, 37, 1000, 2097153, 3000000,
                            2000000000};
  for (int32_t y : values) {
    for (int32_t x : values) {
      double eighths = std::atan2(double(y), double(x)) * 180.0 / M_PI * 8.0;
      // The tolerance is a quarter of a degree and does not wrap at the half turn. With y = -1 and
      // a huge negative x the result must be near -1440, so +1440 would fail.
      EXPECT_NEAR(IntAtan2(y, x), eighths, 2.0) << y << "," << x;
    }
  }
}

TEST(IntegerTrigonometryTest, LowestIntegerIsTakenAsOneAbove) {
  // Its magnitude has no positive 32-bit counterpart, so it is treated as -2147483647.
  EXPECT_EQ(IntAtan2(INT32_MIN, 0), -720);
  EXPECT_EQ(IntAtan2(0, INT32_MIN), 1440);
  EXPECT_EQ(IntAtan2(INT32_MIN, INT32_MIN), -1080);
  EXPECT_EQ(IntAtan2(INT32_MIN, 1), -720);
}

TEST(IntegerTrigonometryTest, SquareRootsRoundAndReadTheArgumentUnsigned) {
  struct Case {
    int32_t value, root;
  };
  // Roots round to nearest: 6 gives 2 (2.449) and 7 gives 3 (2.646). -1 is read as 4294967295,
  // whose root rounds to 65536.
  const Case cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {6, 2}, {7, 3}, {99, 10}, {-1, 65536}, {INT32_MAX, 46341}};
  for (const Case& c : cases) EXPECT_EQ(IntSqrt(c.value), c.root) << c.value;
  EXPECT_EQ(IntHypot(3, 4), 5);
  EXPECT_EQ(IntHypot(-30, 40), 50);
}

TEST(TrigCacheTest, AnswersStayCorrectWhenFunctionsAndArgumentsShareASlot) {
  // 1.0 and 2.0 have all-zero low words, so every function uses one slot.
  ASSERT_EQ(TrigCacheSlot(1.0), TrigCacheSlot(2.0));
  // Successive calls differ in function, in argument or in both, so a slot must be matched on both
  // before its result is reused. The second round starts with the call that ended the first.
  for (int round = 0; round < 2; ++round) {
    EXPECT_DOUBLE_EQ(CachedCos(1.0), std::cos(1.0));
    EXPECT_DOUBLE_EQ(CachedSin(1.0), std::sin(1.0));
    EXPECT_DOUBLE_EQ(CachedCos(2.0), std::cos(2.0));
    EXPECT_DOUBLE_EQ(CachedCos(1.0), std::cos(1.0));
  }
  EXPECT_DOUBLE_EQ(CachedAcos(0.5), std::acos(0.5));
  EXPECT_DOUBLE_EQ(CachedAsin(0.5), std::asin(0.5));
  EXPECT_DOUBLE_EQ(CachedTan(0.5), std::tan(0.5));
  EXPECT_DOUBLE_EQ(CachedAtan(0.5), std::atan(0.5));
  EXPECT_DOUBLE_EQ(CachedExp(0.5), std::exp(0.5));
  EXPECT_DOUBLE_EQ(CachedSqrt(0.5), std::sqrt(0.5));
  EXPECT_DOUBLE_EQ(CachedSqrt(0.5), std::sqrt(0.5)) << "second call from the memo";
}

}  // namespace
