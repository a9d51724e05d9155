#pragma once
// The grid steps of the sonar panes' depth scales: 16 {major, minor} pairs
// from 0.1 / 0.02 up to 10000 / 2000 (display units), for the chart's depth
// scale and the flasher's ring scale alike.

#include <cstdint>

struct GridStep {
  float major;
  float minor;
};

constexpr int32_t kGridStepCount = 16;
extern const GridStep kGridSteps[kGridStepCount];

// The first step of the first 15 whose major is at least `wanted`; the last
// step (10000 / 2000) when none is.
GridStep GridStepFor(double wanted);
