// The grid step lookup of the depth scales.

#include "sonar/grid_steps.h"

#include <gtest/gtest.h>

namespace {

// Equality is enough: 20.0 stays at 20, while 21.0 moves on to 50. Zero and negative steps get the
// first row, and 1.0e6, larger than the last major, gets the last row instead of failing.
TEST(GridSteps, TheFirstMajorAtLeastTheWantedStepAndTheLastRowBeyond) {
  struct Case {
    double wanted;
    float major;
    float minor;
  } const cases[] = {
      {-3.0, 0.1f, 0.02f},        {0.0, 0.1f, 0.02f},        {0.1, 0.1f, 0.02f},
      {0.11, 0.2f, 0.05f},        {10.8333, 20.0f, 5.0f},    {20.0, 20.0f, 5.0f},
      {21.0, 50.0f, 10.0f},       {4999.0, 5000.0f, 1000.0f}, {5000.5, 10000.0f, 2000.0f},
      {1.0e6, 10000.0f, 2000.0f},
  };
  for (const Case& c : cases) {
    const GridStep step = GridStepFor(c.wanted);
    EXPECT_EQ(step.major, c.major) << c.wanted;
    EXPECT_EQ(step.minor, c.minor) << c.wanted;
  }
}


}  // namespace
