/*
 * Picks a chart grid by scanning a table whose major steps must stay in ascending order.
 */
#include "sonar/grid_steps.h"

const GridStep kGridSteps[kGridStepCount] = {
    {0.1f, 0.02f}, {0.2f, 0.05f}, {0.5f, 0.1f},   {1.0f, 0.2f},     {2.0f, 0.5f},     {5.0f, 1.0f},
    {10.0f, 2.0f}, {20.0f, 5.0f}, {50.0f, 10.0f}, {100.0f, 20.0f},  {200.0f, 50.0f},  {500.0f, 100.0f},
    {1000.0f, 200.0f}, {2000.0f, 500.0f}, {5000.0f, 1000.0f}, {10000.0f, 2000.0f},
};

GridStep GridStepFor(double wanted) {
  for (int32_t i = 0; i < kGridStepCount - 1; ++i) {
    // A wanted step of 3 returns 5 / 1, the first major that reaches it.
    if (static_cast<double>(kGridSteps[i].major) >= wanted) return kGridSteps[i];
  }
  return kGridSteps[kGridStepCount - 1];
}
