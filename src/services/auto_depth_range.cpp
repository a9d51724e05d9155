/*
 * Picks a chart range that suits the live depth and stores it in the active sonar preset.
 * AdjustAutoRange reads the chart and the unit settings, converts both chart and depth to the
 * user's unit, lets AutoDepthRange search the table, and converts the result back to feet. Nothing
 * is written or announced when the range stays the same.
 */
#include "services/auto_depth_range.h"

#include <cmath>

#include "foundation/unit_settings.h"
#include "kernel/mutex.h"
#include "services/event_generator.h"
#include "sonar/sonar.h"

namespace {

constexpr double kBandLow = 0.4;
constexpr double kBandHigh = 0.95;
constexpr double kDepthUnitFactors[kDepthUnits] = {1.0, 1.0 / 6.0, 0.3048};
// Turns a stored lower depth back into the nominal range (1 / 1.0738255).
constexpr double kNominalRangeFactor = 0.93125;
constexpr double kRangeTolerance = 0.001;
constexpr uint32_t kChartRangeChangedEvent = 8;

}  // namespace

uint32_t DepthUnitRow(int32_t unit) { return unit >= 0 && unit < kDepthUnits ? static_cast<uint32_t>(unit) : 0; }

double DepthUnitFactor(uint32_t row) { return kDepthUnitFactors[row < kDepthUnits ? row : 0]; }

bool IsDepthInRangeBand(float range, float depth) {
  return kBandLow * range <= depth && depth <= kBandHigh * range;
}

double AutoDepthRange(float span, float depth, uint32_t row) {
  const int16_t* ranges = kAutoDepthRangeTable[DepthUnitRow(static_cast<int32_t>(row))];
  int32_t i = 0;
  while (i < kUsableAutoRangeCount && ranges[i] < static_cast<double>(span)) ++i;
  double range = ranges[i];
  // Ends when a pass leaves the index unchanged. In feet, span 60 and depth 20 step down to 40, as
  // 0.4 x 60 = 24 is above 20. Where neighbours lie far apart, one pass may go down and up again:
  // 1.95 m is below 0.4 x 5 and above 0.95 x 2, so the range stays 5.
  for (int32_t previous = -1; previous != i;) {
    previous = i;
    if (kBandLow * range > depth && i >= 1) range = ranges[--i];
    if (kBandHigh * range < depth && i < kUsableAutoRangeCount) range = ranges[++i];
  }
  return range;
}

void AdjustAutoRange(float depth_feet) {
  MutexGuard guard(EventGenerator::Instance().TheMutex());
  Sonar& sonar = Sonar::Instance();
  uint32_t preset = 0;
  sonar.GetActivePreset(&preset);
  SonarChartSettings chart;
  sonar.GetChartSettings(static_cast<uint16_t>(preset), &chart);
  UnitSettings units;
  LoadUnitSettings(&units);
  uint32_t row = DepthUnitRow(units.depth);
  double factor = DepthUnitFactor(row);

  // A chart that does not start at the surface always gets a new range.
  bool forced = chart.upper != 0.0f;
  if (forced) chart.upper = 0.0f;
  // Brings the lower depth back to a table value: 64.43 ft x 0.93125 is about 60 ft.
  float span = static_cast<float>((chart.lower - chart.upper) * kNominalRangeFactor * factor);
  float depth = static_cast<float>(factor * depth_feet);
  if (!forced && IsDepthInRangeBand(span, depth)) return;
  double range = AutoDepthRange(span, depth, row);
  // Reached when the depth is outside the band but the table offers no better range, as at its
  // ends.
  if (!forced && std::fabs(range - span) <= kRangeTolerance) return;

  chart.lower = static_cast<float>(range / factor * kChartRangeFactor);
  sonar.SetChartSettings(static_cast<uint16_t>(preset), chart);
  EventGeneratorProxy().RaiseEvent(kChartRangeChangedEvent);
}
