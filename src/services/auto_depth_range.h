#pragma once
// The automatic choice of the sonar chart's depth range: the ranges the
// chart may take in each depth unit, the band of a range in which the depth
// may lie before the range changes, and the step that the live depth drives.

#include <cstdint>

constexpr int kDepthUnits = 3;        // 0 feet, 1 fathoms, 2 metres
constexpr int kAutoRangesPerUnit = 18;

// The chart ranges per depth unit, smallest first.
inline constexpr int16_t kAutoDepthRangeTable[kDepthUnits][kAutoRangesPerUnit] = {
    {5, 10, 20, 30, 40, 60, 100, 150, 200, 300, 500, 800, 1000, 1500, 2000, 4000, 8000, 10000},
    {1, 2, 4, 8, 10, 15, 20, 30, 40, 60, 80, 100, 150, 200, 300, 500, 1000, 1500},
    {2, 5, 10, 12, 15, 20, 30, 40, 60, 100, 150, 200, 300, 500, 800, 1000, 2000, 3000},
};

// Lowers a range count while the feet range at that index is above 6000 ft.
constexpr int32_t TrimAutoRangeCount(int32_t count) {
  while (count > 0 && kAutoDepthRangeTable[0][count] > 6000) --count;
  return count;
}
// The highest range index the automatic range may choose: 15 (4000 ft, 500
// fathoms, 1000 m), fixed before the system starts.
constexpr int32_t kUsableAutoRangeCount = TrimAutoRangeCount(kAutoRangesPerUnit - 1);

// The table row of a stored depth unit; a unit outside 0..2 (the settings
// file holds it) is taken as feet.
uint32_t DepthUnitRow(int32_t unit);
// Feet to the depth unit: 1.0, 1/6, 0.3048.
double DepthUnitFactor(uint32_t row);

// True when 0.4 x range <= depth <= 0.95 x range.
bool IsDepthInRangeBand(float range, float depth);

// The range the chart should show for `depth` when it shows `span` now,
// both in the unit of `row`: from the first range not below the span, one
// step down while the depth lies under 40 % of the range, one step up while
// it lies over 95 %.
double AutoDepthRange(float span, float depth, uint32_t row);

// The automatic range step for a depth in feet (without keel offset): when
// the depth has left the band of the active preset's chart range, or the
// chart does not start at the surface, the chart record gets the new range
// from the surface down, and event 8 is posted to EventGenerator so that
// windows hear of it after the mail in hand. Runs under the EventGenerator
// mutex.
void AdjustAutoRange(float depth_feet);
