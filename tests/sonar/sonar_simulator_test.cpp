/*
 * Checks the simulated sonar piece by piece: the bottom profile, the paint functions that fill the
 * echo buffer, the delivery that stretches the wanted depth range of that buffer into the raw
 * samples, and the switch that turns simulation on and off. A Step advances the position first and
 * then works for the new one, so the tests set the position one short of the one they check.
 * Depths in the echo buffer count 15 samples to the foot. The last test freezes checksums that
 * depend on the exact order of the random draws.
 */
#include "sonar/sonar_simulator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "foundation/checksums.h"
#include "foundation/random_generator.h"
#include "foundation/trigonometry.h"
#include "sonar/sonar_resample.h"

namespace {

// A deterministic stand-in for the shared generator where the draws'
// values do not matter.
struct Counter {
  uint32_t next = 12345;
  // Callers pass a new Counter() to each Step, so each ping sees the same sequence. The product is
  // unsigned and wraps by definition.
  uint32_t operator()() { return next = next * 1103515245u + 12345u; }
};

TEST(SonarSimulatorProfile, SevenPiecesOfTheTrack) {
  struct Piece {
    int32_t first;
    double base, amplitude, divisor, phase;
  };
  // x = base + amplitude sin(i / divisor + phase); the last piece divides by 42.
  const Piece pieces[] = {{0, 525, -300, 64, 1.57},   {200, 815, 10, 16, 1.57},  {250, 790, -15, 16, 1.57},
                          {300, 676, 100, 16, 1.57},  {355, 554, 25, 16, 4.3},   {410, 533, 4, 16, 4.3},
                          {450, 381, 156, 1 / 0.023809524, 3.3}};
  int32_t profile[kSimTrackLength];
  SonarSimBottomProfile(profile);
  for (int32_t i = 0; i < kSimTrackLength; ++i) {
    const Piece* p = &pieces[0];
    for (const Piece& q : pieces) {
      if (i >= q.first) p = &q;
    }
    // The last piece multiplies by the constant: dividing by its reciprocal could differ in the
    // last bits and tip the truncation to the neighbouring integer.
    const double divided = p->first == 450 ? i * 0.023809524 : i / p->divisor;
    const int32_t expected = static_cast<int32_t>(p->base + p->amplitude * std::sin(divided + p->phase) + 0.5);
    ASSERT_EQ(profile[i], expected) << i;
  }
  // 525 - 300 sin(1.57) is 225, which is 15 ft at 15 samples to the foot.
  EXPECT_EQ(profile[0], 225);
  // The track lies between 15 and 55 feet.
  EXPECT_GE(*std::min_element(profile, profile + kSimTrackLength), 15 * 15);
  EXPECT_LE(*std::max_element(profile, profile + kSimTrackLength), 55 * 15);
}

TEST(SonarSimulatorStep, PositionWrapsAndThePostsFollowTheProfile) {
  auto sim = std::make_unique<SonarSimulator>();
  std::vector<uint8_t> raw(kSimRawSamples, 0xAA);
  SonarSimStepResult result;
  EXPECT_EQ(sim->Step(0, 0.0f, 64.0f, raw.data(), &result, Counter()), 0);
  EXPECT_EQ(raw[0], 0xAA);  // nothing painted while not running

  sim->SetSimulate(1, -1);
  EXPECT_TRUE(sim->IsRunning());
  // Step moves before it reports: 583 becomes 584, the last place on the track, and the next step
  // wraps to 0.
  sim->SetPosition(583);
  EXPECT_EQ(sim->Step(0, 0.0f, 64.0f, raw.data(), &result, Counter()), 1);
  EXPECT_EQ(result.position, 584);
  EXPECT_EQ(sim->Step(0, 0.0f, 64.0f, raw.data(), &result, Counter()), 1);
  EXPECT_EQ(result.position, 0);
  EXPECT_FLOAT_EQ(result.depth, 15.0f);
  EXPECT_EQ(result.temperature, 10.0f);

  sim->SetPosition(179);
  sim->Step(0, 0.0f, 64.0f, raw.data(), &result, Counter());
  EXPECT_FLOAT_EQ(result.depth, sim->Profile()[180] / 15.0f);
  // The angle is half the position, 180 / 2 = 90, and a full sine adds 0.1 degrees. Below, 541 is
  // halved to 270, with the fraction dropped.
  EXPECT_FLOAT_EQ(result.temperature, 10.0f + IntSinDeg(90) * 1.5258789e-06f);
  EXPECT_NEAR(result.temperature, 10.1f, 1e-5);
  EXPECT_EQ(SonarSimTemperature(541), 10.0f + IntSinDeg(270) * 1.5258789e-06f);

  // Off stops nothing but the on flag.
  sim->SetSimulate(0, 3);
  EXPECT_FALSE(sim->IsOn());
  EXPECT_TRUE(sim->IsRunning());
}

class SonarSimDeliverTest : public ::testing::Test {
 protected:
  SonarSimDeliverTest() : block_(kSimEchoSamples), raw_(kSimRawSamples, 0xAA) {
    // The values run from 1 to 250 and never reach 0, so a 0 in raw_ can only be blank output.
    for (int32_t i = 0; i < kSimEchoSamples; ++i) block_[i] = static_cast<uint8_t>(1 + i % 250);
  }
  void Deliver(float upper, float lower) {
    SonarSimDeliver(upper, lower, 0.0f, 64.0f, block_.data(), kSimEchoSamples, raw_.data());
  }
  std::vector<uint8_t> block_;
  std::vector<uint8_t> raw_;
};

TEST_F(SonarSimDeliverTest, StretchesThePartOfTheBlockInTheRange) {
  Deliver(10.0f, 30.0f);
  std::vector<uint8_t> expected(kSimRawSamples);
  // 10 ft is sample 150 and the span of 20 ft is 300 samples. Reusing SonarResample checks the
  // offset and the length, not the stretching itself.
  SonarResample(300, block_.data() + 150, kSimRawSamples, expected.data());
  EXPECT_EQ(raw_, expected);
}

TEST_F(SonarSimDeliverTest, ARangeDeeperThanTheBlockIsEmpty) {
  Deliver(70.0f, 100.0f);
  EXPECT_EQ(raw_, std::vector<uint8_t>(kSimRawSamples, 0));
}

TEST_F(SonarSimDeliverTest, ARangeTwiceTheBlockFillsTheUpperHalf) {
  Deliver(0.0f, 128.0f);
  // At twice the depth of the block, one block sample fills one raw sample, so the first half is a
  // plain copy and the rest must be cleared.
  EXPECT_TRUE(std::equal(block_.begin(), block_.end(), raw_.begin()));
  EXPECT_TRUE(std::all_of(raw_.begin() + kSimEchoSamples, raw_.end(), [](uint8_t s) { return s == 0; }));
}

TEST_F(SonarSimDeliverTest, ASpanThinnerThanOneBlockSampleIsEmpty) {
  // 10 .. 10.03 ft: source samples 150 .. 149.
  Deliver(10.0f, 10.03f);
  EXPECT_EQ(raw_, std::vector<uint8_t>(kSimRawSamples, 0));
}

TEST(SonarSimPaint, FishZeroShowsOnlyAroundItsCentre) {
  for (int32_t p = 530; p < 580; ++p) {
    uint8_t buffer[kSimEchoSamples] = {};
    SonarSimPaintFish(buffer, p, 0, 1);
    const uint8_t* first = std::find_if(buffer, buffer + kSimEchoSamples, [](uint8_t s) { return s != 0; });
    const bool shows = first != buffer + kSimEchoSamples;
    // The echo shows at 14 positions: the centre at 560, 7 before it and 6 after it.
    EXPECT_EQ(shows, p >= 553 && p <= 566) << p;
    if (p == 560) {
      EXPECT_EQ(first - buffer, 215);
      EXPECT_EQ(*first, 150);  // the full strength at the centre
    }
    if (shows) {
      EXPECT_GE(first - buffer, 215) << p;  // shallowest at the centre
    }
    if (p == 553) {
      // Seven positions before the centre the echo starts more than 15 samples, a foot, deeper
      // than the 215 at the centre, so it forms an arch.
      EXPECT_GT(first - buffer, 230);
    }
  }
}

TEST(SonarSimPaint, TheLayerIsMissingOnProductTypeOne) {
  int32_t profile[kSimTrackLength];
  SonarSimBottomProfile(profile);
  for (uint32_t type : {1u, 0u, 2u}) {
    // Not cleared here: SonarSimPaint has to set the samples itself, or the band from 550 to 700
    // would hold leftovers for type 1. The bottom at position 160 lies near sample 765, below that
    // band, so the two checks do not disturb each other.
    uint8_t buffer[kSimEchoSamples];
    SonarSimPaint(buffer, 160, type, profile, SonarSimDraw);
    const bool empty = std::all_of(buffer + 550, buffer + 701, [](uint8_t s) { return s == 0; });
    EXPECT_EQ(empty, type == 1) << type;
    EXPECT_GT(buffer[10], 0) << type;              // clutter
    EXPECT_GT(buffer[profile[160]], 0) << type;    // bottom
  }
}

TEST(SonarSimPaint, ClutterStaysInRangeForEveryDraw) {
  // The largest draws must not wrap below 0: (253 - 2k) - rand % 120.
  uint8_t buffer[kSimEchoSamples] = {};
  SonarSimPaintClutter(buffer, [] { return 0xFFFFFFFFu; });
  // The unsigned remainder is 15, so the sample is 238; taken as a signed -1, the draw would give
  // 254. At k = 126 the base is 1, and 1 - 15 has to stop at 0.
  EXPECT_EQ(buffer[0], 253 - 0xFFFFFFFFu % 120);
  EXPECT_EQ(buffer[126], 0);
  SonarSimPaintClutter(buffer, [] { return 0u; });
  EXPECT_EQ(buffer[0], 253);
  EXPECT_EQ(buffer[126], 1);
}

TEST(SonarSimulatorStep, AWholeLapStaysInsideItsBuffersAtEveryRange) {
  // Among the ranges are one far deeper than the 64 ft block, one wholly below it, one of no
  // height and one across its lower edge. The position carries over from range to range, but a
  // full lap for each still visits every place.
  const std::pair<float, float> ranges[] = {{0.0f, 64.0f}, {10.0f, 30.0f}, {0.0f, 5.0f},   {50.0f, 300.0f},
                                            {70.0f, 90.0f}, {0.0f, 10000.0f}, {20.0f, 20.0f}, {63.99f, 64.01f}};
  auto sim = std::make_unique<SonarSimulator>();
  sim->SetSimulate(1, -1);
  SonarSimStepResult result;
  for (auto [upper, lower] : ranges) {
    for (int32_t i = 0; i < kSimTrackLength; ++i) {
      std::vector<uint8_t> raw(kSimRawSamples);  // exact size: AddressSanitizer sees any overrun
      ASSERT_EQ(sim->Step(0, upper, lower, raw.data(), &result, Counter()), 1);
    }
  }
}

TEST(SonarSimulatorSwitch, OffTurnsItStraightBackOn) {
  auto sim = std::make_unique<SonarSimulator>();
  SimulationSwitch state;
  int32_t reads = 0;
  uint8_t flag = 1;
  auto load = [&] {
    ++reads;
    return flag;
  };
  const std::string fl0 = "/opt/unit.2/bin/sonar5.fl0";

  // The request for chart 5 is lost: a forced simulation runs with chart -1.
  SonarSwitchSimulation(&state, sim.get(), 0, 5, load, fl0);
  EXPECT_EQ(state.simulating, 1);
  EXPECT_EQ(state.forced, 1);
  EXPECT_EQ(state.chart, -1);
  EXPECT_TRUE(sim->IsRunning());
  EXPECT_TRUE(sim->IsOn());
  // The path is cut at the last slash, not at the dot in unit.2.
  EXPECT_EQ(state.chart_log_path, "/opt/unit.2/bin/Default Chart.slg");

  // While forced a further off does nothing, not even the flag read.
  SonarSwitchSimulation(&state, sim.get(), 0, 7, load, fl0);
  EXPECT_EQ(reads, 1);
  EXPECT_EQ(state.forced, 1);
  EXPECT_EQ(state.chart, -1);

  // On clears forced; the flag is read until seen cleared.
  flag = 0;
  SonarSwitchSimulation(&state, sim.get(), 1, 7, load, fl0);
  EXPECT_EQ(state.forced, 0);
  EXPECT_EQ(state.chart, 7);
  EXPECT_EQ(state.operation_flag_cleared, 1);
  // The flag was seen as 0 on the call before, so it is not loaded again and `reads` stays at 2.
  SonarSwitchSimulation(&state, sim.get(), 1, 7, load, fl0);
  EXPECT_EQ(reads, 2);

  SonarSwitchSimulation(&state, sim.get(), 0, 7, load, fl0);
  EXPECT_EQ(state.simulating, 1);
  EXPECT_EQ(state.forced, 1);
  EXPECT_TRUE(sim->IsOn());
}

TEST(SonarSimulatorSwitch, ChartLogPathBesideTheFlashImage) {
  EXPECT_EQ(SonarDefaultChartLogPath("/a/b.c/unit.fl0"), "/a/b.c/Default Chart.slg");
  EXPECT_EQ(SonarDefaultChartLogPath("unit.fl0"), "Default Chart.slg");
}

}  // namespace

namespace {

// The echo buffer at four positions of the first lap from the generator's
// start state, the simulator drawing alone (range 0 .. 60 ft, product type
// 0; CRC-16/ARC).
// Frozen: a change here changes the picture every user sees.
TEST(SonarSimulatorRegression, EchoBuffersOfTheFirstLap) {
  // Step gets no Counter in this test and draws from the shared generator; without the restart the
  // checksums would depend on the draws made before.
  RandomGenerator::Restart();
  auto sim = std::make_unique<SonarSimulator>();
  sim->SetSimulate(1, -1);
  std::vector<uint8_t> raw(kSimRawSamples);
  SonarSimStepResult result;
  std::vector<std::pair<int32_t, uint16_t>> crcs;
  // Each position up to 560 is stepped though only four are summed, since the steps between use up
  // draws that the later buffers depend on.
  for (int32_t p = 1; p <= 560; ++p) {
    sim->Step(0, 0.0f, 60.0f, raw.data(), &result);
    ASSERT_EQ(result.position, p);
    if (p == 1 || p == 101 || p == 250 || p == 560) crcs.push_back({p, Crc16(sim->Echo(), kSimEchoSamples)});
  }
  const std::vector<std::pair<int32_t, uint16_t>> frozen = {{1, 15936}, {101, 64573}, {250, 2747}, {560, 51924}};
  EXPECT_EQ(crcs, frozen);
}

}  // namespace
