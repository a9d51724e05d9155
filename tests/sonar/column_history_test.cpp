#include "sonar/column_history.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int32_t kN = ColumnHistory::kSamples;

std::vector<uint8_t> Ping(bool echo) {
  std::vector<uint8_t> v(kN, 30);
  if (echo) {
    for (int32_t i = 700; i < 706; ++i) v[i] = 200;
  }
  return v;
}

// Runs the pings through a fresh store; returns the last one filtered.
std::vector<uint8_t> Filter(const std::vector<bool>& echoes, int32_t depth) {
  auto store = std::make_unique<ColumnHistory>();
  store->SetRanges(0.05f, 0.0f, 96.0f, 0);
  std::vector<uint8_t> v;
  for (bool echo : echoes) {
    v = Ping(echo);
    store->MinFilter(v.data(), kN, depth);
  }
  return v;
}

TEST(ColumnHistoryMinFilter, KeepsOnlyEchoesThePreviousPingsHad) {
  struct Case {
    const char* name;
    std::vector<bool> echoes;
    int32_t depth;
    uint8_t at_echo;
  };
  const Case cases[] = {
      {"one ping only, depth 2", {false, false, true}, 2, 30},
      {"one ping only, depth 0", {false, false, true}, 0, 200},
      {"three pings, depth 2", {true, true, true}, 2, 200},
      {"after a fresh start nothing is lowered", {true}, 3, 200},
      {"missing three pings back, depth 2", {false, true, true, true}, 2, 200},
      {"missing three pings back, depth 3", {false, true, true, true}, 3, 30},
      {"depth 5 acts as 3", {false, true, true, true}, 5, 30},
      {"depth 5 looks no further than 3", {false, true, true, true, true}, 5, 200},
  };
  for (const Case& c : cases) {
    const std::vector<uint8_t> v = Filter(c.echoes, c.depth);
    EXPECT_EQ(v[702], c.at_echo) << c.name;
    EXPECT_EQ(v[100], 30) << c.name;
  }
}

TEST(ColumnHistoryMinFilter, SetRangesStartsAgain) {
  auto store = std::make_unique<ColumnHistory>();
  std::vector<uint8_t> quiet = Ping(false);
  store->MinFilter(quiet.data(), kN, 2);
  store->SetRanges(0.05f, 0.0f, 96.0f, 0);
  EXPECT_TRUE(store->IsFresh());
  std::vector<uint8_t> echo = Ping(true);
  store->MinFilter(echo.data(), kN, 2);
  EXPECT_EQ(echo[702], 200);
}

TEST(ColumnHistorySurfaceClarity, ModeZeroLeavesTheSamples) {
  auto store = std::make_unique<ColumnHistory>();
  store->SetRanges(0.05f, 5.0f, 101.0f, 0);
  std::vector<uint8_t> v(kN);
  for (int32_t i = 0; i < kN; ++i) v[i] = static_cast<uint8_t>(i * 7);
  const std::vector<uint8_t> before = v;
  store->SurfaceClarity(v.data(), 50, 1920);
  EXPECT_EQ(v, before);
  EXPECT_TRUE(store->IsClarityFresh());
}

// Mode 2 (run 40, factors 0.4 .. 0.9, offset 7) on a ping of 30 clutter
// samples of 100 over water samples of 40, level 50, bottom at 1000:
// - the clutter ends where 40 water samples have run: at 69 - 40 = 29;
// - the backgrounds start (and stay) at 16 x 100 + 8 and 16 x 40 + 8, so
//   background >> 4 is the sample itself;
// - sample i < 29: 100 - (round(100 (0.4 + i x 0.5 / 29)) + 7);
// - from 29 on the factor is 0.9 and falls by 0.02 a sample: sample 29 is
//   100 - (90 + 7) = 3, water sample 29 + j is 40 - (round(40 (0.9 - 0.02 j)) + 7);
// - once the factor is spent the offset fades: the samples go back to 40;
// - below the bottom the background is 8.
TEST(ColumnHistorySurfaceClarity, ModeTwoByHand) {
  auto store = std::make_unique<ColumnHistory>();
  store->SetRanges(0.05f, 5.0f, 101.0f, 2);
  std::vector<uint8_t> v(kN, 40);
  for (int32_t i = 0; i < 30; ++i) v[i] = 100;
  store->SurfaceClarity(v.data(), 50, 1000);

  EXPECT_EQ(store->ClutterEnd(), 29);
  EXPECT_EQ(v[0], 53);
  EXPECT_EQ(v[28], 5);
  for (int32_t i = 0; i < 29; ++i) {
    EXPECT_EQ(v[i], 93 - std::lround(100.0 * (0.4 + i * 0.5 / 29.0))) << i;
  }
  EXPECT_EQ(v[29], 3);
  for (int32_t j = 1; j <= 40; ++j) {
    EXPECT_EQ(v[29 + j], std::max(0L, 33 - std::lround(40.0 * (0.9 - 0.02 * j)))) << 29 + j;
  }
  for (int32_t i = 140; i < kN; ++i) ASSERT_EQ(v[i], 40) << i;

  const int32_t* background = store->Background();
  EXPECT_EQ(background[0], 1608);
  EXPECT_EQ(background[29], 1608);
  EXPECT_EQ(background[30], 648);
  EXPECT_EQ(background[999], 648);
  EXPECT_EQ(background[1000], 8);
  EXPECT_EQ(background[1919], 8);
  EXPECT_FALSE(store->IsClarityFresh());
}

TEST(ColumnHistorySurfaceClarity, TheFirstFourSamplesStayAtTheSurface) {
  auto store = std::make_unique<ColumnHistory>();
  store->SetRanges(0.05f, 0.0f, 96.0f, 2);
  std::vector<uint8_t> v(kN, 40);
  for (int32_t i = 0; i < 30; ++i) v[i] = 100;
  store->SurfaceClarity(v.data(), 50, 1000);
  for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(v[i], 100) << i;
  EXPECT_EQ(v[4], 93 - std::lround(100.0 * (0.4 + 0.5 / 29.0 * 0)));
}

}  // namespace
