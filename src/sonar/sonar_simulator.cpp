/*
 * Synthesises the echo of one ping at a time along a fixed track and cuts out the depth window the
 * caller asks for. SonarSimulator::Step advances the position, SonarSimPaint builds a full-depth
 * echo there from the bottom profile and random noise, and SonarSimDeliver resamples it into the
 * raw buffer. The painters share one buffer and most of them overwrite it, so their order decides
 * what stays visible. SonarSwitchSimulation decides when the simulator is started, and falls back
 * to simulating when asked to stop.
 */
#include "sonar/sonar_simulator.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "foundation/random_generator.h"
#include "foundation/rounding.h"
#include "foundation/trigonometry.h"
#include "sonar/sonar_resample.h"

// Row order matters where fish overlap at one position: the painter walks the rows upwards, and a
// later fish overwrites an earlier one.
const SonarSimFish kSonarSimFish[kSimFishCount] = {
    {8, 7, 560, 60, 150, 215},   {8, 8, 550, 50, 135, 225},   {10, 8, 547, 65, 155, 250},
    {14, 10, 540, 40, 145, 260}, {30, 25, 200, 20, 180, 605}, {25, 15, 300, 17, 150, 600},
    {30, 20, 320, 25, 150, 610}, {33, 20, 180, 20, 90, 730},  {28, 24, 220, 15, 70, 780},
    {40, 25, 210, 20, 120, 720}, {8, 6, 350, 10, 150, 180},   {9, 8, 380, 20, 160, 100},
    {7, 7, 390, 18, 130, 150},   {10, 9, 80, 20, 110, 190},   {8, 8, 100, 20, 80, 150},
    {8, 7, 90, 25, 70, 240},     {13, 12, 110, 25, 140, 280}, {12, 10, 70, 25, 150, 220},
    {6, 5, 382, 20, 110, 183},   {15, 14, 370, 40, 150, 500}, {20, 14, 360, 30, 120, 520},
    {25, 18, 358, 35, 130, 540}, {22, 15, 368, 28, 110, 550},
};

namespace {

constexpr int32_t kLastSample = kSimEchoSamples - 1;

// Saturates instead of wrapping, so noise that pushes a strength below zero gives black and not a
// bright sample.
uint8_t Sample(int32_t v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }

// One school or structure: a column from start down to end whose strength
// falls from the start strength, roughened by noise.
void PaintColumn(uint8_t* buffer, int32_t start, int32_t end, int32_t strength, bool masked_noise,
                 const SonarSimRandom& rand) {
  int32_t v = strength;
  // The caller must ensure start < end, or this divides by zero. The step uses the unclipped ends,
  // so clipping to the buffer leaves the slope unchanged.
  const int32_t step = v / (end - start);
  for (int32_t s = std::max(start, 0); s <= std::min(end, kLastSample); ++s) {
    // Strengths are 64 times the sample value. At v = 9600 the unmasked noise is 0..6847, giving
    // samples of 43 to 150; the masked form stays below 2048 whatever the strength.
    const uint32_t noise = masked_noise ? (rand() & 2047u) : rand() % static_cast<uint32_t>(v / 2 + 2048);
    buffer[s] = Sample(std::max(0, v - static_cast<int32_t>(noise)) / 64);
    v = std::max(v - step, 64);
  }
}

}  // namespace

// Unsigned, so that the painters' rand() % n stays within 0..n-1; a negative draw would add
// strength instead of removing it.
uint32_t SonarSimDraw() { return static_cast<uint32_t>(RandomGenerator::Next()); }

// Joins sine pieces into one bottom line, in echo samples from the surface. The constants make
// neighbouring pieces meet: positions 249 and 250 use different formulas but both give 805.
// Changing one piece alone puts a step in the bottom.
void SonarSimBottomProfile(int32_t profile[kSimTrackLength]) {
  for (int32_t i = 0; i < kSimTrackLength; ++i) {
    const double p = i;
    double x;
    if (i < 200) {
      x = 525.0 - 300.0 * std::sin(p / 64.0 + 1.57);
    } else if (i < 250) {
      x = 815.0 + 10.0 * std::sin(p / 16.0 + 1.57);
    } else if (i < 300) {
      x = 790.0 - 15.0 * std::sin(p / 16.0 + 1.57);
    } else if (i < 355) {
      x = 676.0 + 100.0 * std::sin(p / 16.0 + 1.57);
    } else if (i < 410) {
      x = 554.0 + 25.0 * std::sin(p / 16.0 + 4.3);
    } else if (i < 450) {
      x = 533.0 + 4.0 * std::sin(p / 16.0 + 4.3);
    } else {
      x = 381.0 + 156.0 * std::sin(p * 0.023809524 + 3.3);
    }
    profile[i] = static_cast<int32_t>(x + 0.5);
  }
}

// Surface noise that thins with depth: sample 0 gets 134..253, while from sample 67 down the
// largest draws already reach zero.
void SonarSimPaintClutter(uint8_t* buffer, const SonarSimRandom& rand) {
  for (int32_t k = 0; k < 127; ++k) {
    buffer[k] = Sample((253 - 2 * k) - static_cast<int32_t>(rand() % 120u));
  }
}

void SonarSimPaintLayer(uint8_t* buffer, int32_t position, const SonarSimRandom& rand) {
  if (position < 101 || position > 399) return;
  for (int32_t s = 550; s <= 700; ++s) {
    // Strongest at sample 625 (7..76) and fading by one per sample to 0 or 1 at both edges. It
    // replaces what is there, so it has to come before the schools and fish.
    buffer[s] = Sample(76 - static_cast<int32_t>(rand() % 70u) - std::abs(625 - s));
  }
}

void SonarSimPaintSchools(uint8_t* buffer, int32_t p, const SonarSimRandom& rand) {
  const double x = p;
  if (p >= 246 && p <= 312) {
    double y;
    if (p < 265) {
      y = 330.0 - 120.0 * std::sin(x / 8.0);
    } else if (p < 275) {
      y = 200.0 + 10.0 * std::sin(x / 8.0);
    } else {
      y = 323.0 + 120.0 * std::sin(x / 16.0);
    }
    const int32_t start = static_cast<int32_t>(y);
    // The curved top can reach the fixed lower end, so each school checks its start first to
    // protect PaintColumn's division. Strength peaks mid-school: sample value 150 at position 279,
    // falling to 18 at 246, before noise.
    if (start < 410) PaintColumn(buffer, start, 410, 9600 - 256 * std::abs(279 - p), false, rand);
  }
  if (p >= 346 && p <= 379) {
    const int32_t start = static_cast<int32_t>(260.0 - 120.0 * std::sin(x / 8.0));
    const int32_t end = 673 - p;
    if (start < end) PaintColumn(buffer, start, end, 9600 - 576 * std::abs(364 - p), false, rand);
  }
  if (p >= 371 && p <= 432) {
    const int32_t start = static_cast<int32_t>(520.0 - 120.0 * std::sin(x / 16.0 + 1.5));
    if (start < 600) PaintColumn(buffer, start, 600, 14080 - 192 * std::abs(395 - p), true, rand);
  }
}

void SonarSimPaintFish(uint8_t* buffer, int32_t p, int32_t first, int32_t last) {
  for (int32_t n = std::max(first, 0); n < std::min(last, kSimFishCount); ++n) {
    const SonarSimFish& f = kSonarSimFish[n];
    int32_t k;
    int32_t width;
    if (f.centre - f.approach < p && p < f.centre) {
      k = p - (f.centre - f.approach);
      width = f.approach;
    } else if (f.centre <= p && p < f.centre + f.recede) {
      k = f.recede - (p - f.centre);
      width = f.recede;
    } else {
      continue;
    }
    // Q15: the strength grows towards the centre position.
    int32_t amplitude = f.strength * ((k * 32768) / width);
    const double x = f.centre - p;
    const double w = 20.0 - f.depth * 0.015384615;
    const double depth = f.depth;
    const double bottom = f.length + f.depth;
    // Slant distance bends the echo into an arch, lowest in strength and deepest at its ends. The
    // sideways scale w shrinks with depth. The top edge bends 1.1 times as strongly as the lower
    // one, so the arch thins outwards: depth 650 and length 20 span 650..670 at the centre, but
    // 655..674 eight positions away.
    const int32_t top = static_cast<int32_t>(std::sqrt(depth * depth + (1.1 * w * x) * (1.1 * w * x)));
    const int32_t end = static_cast<int32_t>(std::sqrt(bottom * bottom + (w * x) * (w * x)));
    if (end <= top) continue;
    const int32_t step = amplitude / (end - top);
    for (int32_t s = top; s < kSimEchoSamples && amplitude > 0; ++s) {
      buffer[s] = Sample(amplitude >> 15);
      amplitude -= step;
    }
  }
}

// Paints the bottom from sample s downwards as a noisy, fading tail. The start strength is 255 x
// 128 less 16 per sample of depth, so a bottom at 225 begins near 226 after the shift by 7.
void SonarSimPaintBottom(uint8_t* buffer, int32_t s, const SonarSimRandom& rand) {
  s = std::max(s, 0);
  int32_t strength = 32640 - 16 * s;
  int32_t decay = ((kSimEchoSamples - static_cast<int32_t>(rand() % 30u) - s) >> 2) + 1;
  bool halved = false;
  bool quartered = false;
  while (strength > 0 && s < kLastSample) {
    const int32_t v = std::max(0, static_cast<int32_t>(rand() % 30u) + (strength >> 7) - 15);
    // Keeps the stronger value, so fish and the second echo written further down by earlier passes
    // are not erased by the fading tail.
    buffer[s] = std::max(buffer[s], Sample(v));
    // The bound also keeps 2 * s + 1 inside the buffer. Two samples are written per pass because
    // the echo advances twice as fast as s.
    if (2 * s < kLastSample) {
      // The second echo, at twice the depth.
      const uint8_t echo = Sample((v >> 1) - static_cast<int32_t>(rand() % 30u));
      buffer[2 * s] = echo;
      buffer[2 * s + 1] = echo;
    }
    strength -= decay;
    ++s;
    // The flags make each slowdown happen once although v is noisy. A decay of 100 becomes 50,
    // then 12, which leaves a long faint tail.
    if (!halved && v < 70) {
      halved = true;
      decay = std::max(1, decay >> 1);
    }
    if (!quartered && v < 20) {
      quartered = true;
      decay = std::max(1, decay >> 2);
    }
  }
}

void SonarSimPaint(uint8_t* buffer, int32_t position, uint32_t product_type, const int32_t* profile,
                   const SonarSimRandom& rand) {
  // The order is fixed: clutter and layer form the background, schools and fish overwrite it, and
  // the bottom comes last because it merges with what it finds. `position` must be a valid index
  // into `profile`.
  std::memset(buffer, 0, kSimEchoSamples);
  SonarSimPaintClutter(buffer, rand);
  if (product_type != kSimNoLayerProductType) SonarSimPaintLayer(buffer, position, rand);
  SonarSimPaintSchools(buffer, position, rand);
  SonarSimPaintFish(buffer, position, 0, kSimFishCount);
  SonarSimPaintBottom(buffer, profile[position], rand);
}

void SonarSimDeliver(float upper, float lower, float top, float bottom, const uint8_t* samples, int16_t count,
                     uint8_t* raw) {
  const float q = (lower - upper) / static_cast<float>(kSimRawSamples);
  // The negated comparisons also catch NaN limits. An empty block, or one wholly outside the
  // window, blanks the output.
  if (count <= 0 || !(q > 0.0f) || !(bottom > top) || bottom <= upper || top > lower) {
    std::memset(raw, 0, kSimRawSamples);
    return;
  }
  const float r = (bottom - top) / static_cast<float>(count);
  // At each end, either the output is padded or the block is trimmed. For 100 samples covering
  // 0..50 and a window of 10..40, r is 0.5, so samples 20..79 fill the whole output.
  int32_t d0 = 0;
  int32_t s0 = 0;
  if (top >= upper) {
    d0 = RoundFloatToInt((top - upper) / q);
  } else {
    s0 = RoundFloatToInt((upper - top) / r);
  }
  int32_t d1 = kSimRawSamples - 1;
  int32_t s1 = count - 1;
  if (bottom > lower) {
    s1 = (count - 1) - RoundFloatToInt((bottom - lower) / r);
  } else {
    d1 = (kSimRawSamples - 1) - RoundFloatToInt((lower - bottom) / q);
  }
  d0 = std::clamp(d0, 0, kSimRawSamples);
  d1 = std::min(d1, kSimRawSamples - 1);
  s0 = std::max(s0, 0);
  s1 = std::min<int32_t>(s1, count - 1);

  std::memset(raw, 0, static_cast<size_t>(d0));
  if (d1 >= d0) {
    if (s1 >= s0) {
      SonarResample(s1 - s0 + 1, samples + s0, d1 - d0 + 1, raw + d0);
    } else {
      // A span thinner than one block sample shows nothing rather than the
      // previous ping's samples.
      std::memset(raw + d0, 0, static_cast<size_t>(d1 - d0 + 1));
    }
  }
  // When nothing was drawn, d1 can lie before d0; taking the larger keeps the blanking start
  // within the buffer.
  const int32_t after = std::max(d1 + 1, d0);
  std::memset(raw + after, 0, static_cast<size_t>(kSimRawSamples - after));
}

float SonarSimDepth(int32_t profile_value) {
  // The factors come to 1/15 per echo sample, so a profile value of 225 gives 15.0.
  return static_cast<float>(profile_value * 64) * 0.0010416667f;
}

float SonarSimTemperature(int32_t position) {
  return 10.0f + static_cast<float>(IntSinDeg(position >> 1)) * 1.5258789e-06f;
}

SonarSimulator::SonarSimulator() { SonarSimBottomProfile(profile_); }

// Switching on rebuilds the profile but keeps the position, so the track resumes where it was. The
// chart number is not used here.
void SonarSimulator::SetSimulate(uint8_t on, int32_t) {
  if (!on) {
    on_ = 0;
    return;
  }
  running_ = 1;
  on_ = on;
  pause_a_ = 0;
  pause_b_ = 0;
  SonarSimBottomProfile(profile_);
}

uint8_t SonarSimulator::Step(uint32_t product_type, float upper, float lower, uint8_t* raw,
                             SonarSimStepResult* result, const SonarSimRandom& rand) {
  // When not running, `raw` and `result` are left untouched, so the caller must check the returned
  // value before using them.
  if (!running_) return 0;
  if (++position_ >= kSimTrackLength || position_ < 0) position_ = 0;
  SonarSimPaint(echo_, position_, product_type, profile_, rand);
  SonarSimDeliver(upper, lower, 0.0f, kSimBlockDepth, echo_, kSimEchoSamples, raw);
  result->position = position_;
  result->depth = SonarSimDepth(profile_[position_]);
  result->temperature = SonarSimTemperature(position_);
  return 1;
}

std::string SonarDefaultChartLogPath(const std::string& flash_image) {
  // An image path without a directory gives a path relative to the working directory.
  return (std::filesystem::path(flash_image).parent_path() / "Default Chart.slg").string();
}

void SonarSwitchSimulation(SimulationSwitch* state, SonarSimulator* simulator, uint8_t on, int32_t chart,
                           const std::function<uint8_t()>& load_operation_flag, const std::string& flash_image) {
  // Once the fallback below is active, further requests to switch off change nothing; a request to
  // switch on ends it.
  if (!on && state->forced) return;
  // The flag is loaded on each call until it reads 0, then not again for this state.
  if (!state->operation_flag_cleared && load_operation_flag && load_operation_flag() == 0) {
    state->operation_flag_cleared = 1;
  }
  // Repeating the same request is skipped only for a real chart; with chart -1 the simulator is
  // started afresh.
  if (!(state->simulating == on && state->chart == chart && chart != -1)) {
    state->chart = chart;
    state->simulating = on;
    simulator->SetSimulate(on, chart);
  }
  state->forced = 0;
  // Switching off chart 2 therefore ends with simulating 1, chart -1 and forced 1, using the
  // default chart log.
  if (!state->simulating) {
    state->simulating = 1;
    state->chart_log_path = SonarDefaultChartLogPath(flash_image);
    simulator->SetSimulate(1, -1);
    state->chart = -1;
    state->forced = 1;
  }
}
