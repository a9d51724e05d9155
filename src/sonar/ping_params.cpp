/*
 * Turns the chart range, ping speed and bottom estimate into the settings of the next ping by
 * walking constant tables. SonarPingParams picks a speed column, then a row for the period, a
 * second row for the range end, and a depth step that selects the pulse. The period must be final
 * before the pulse is fitted to it and the voltage percent is looked up from it. No state is kept
 * between calls.
 */
#include "sonar/ping_params.h"

#include <algorithm>

#include "foundation/rounding.h"

// Scans stop at the first match, so steps, range ends and each period column must not decrease
// from row to row.
const SonarRangeRow kSonarRangeTable[kSonarRangeRows] = {
    {5, 15, 12, {33, 50, 100, 120, 150}, 50, 0, 1, 0},
    {10, 20, 12, {35, 50, 100, 120, 150}, 50, 0, 1, 0},
    {20, 30, 12, {35, 60, 100, 120, 150}, 65, 0, 1, 0},
    {30, 40, 12, {40, 70, 100, 120, 150}, 75, 0, 1, 0},
    {40, 70, 12, {45, 70, 100, 120, 150}, 80, 0, 1, 0},
    {60, 90, 12, {50, 70, 100, 120, 150}, 85, 0, 1, 0},
    {100, 113, 18, {75, 100, 150, 175, 200}, 90, 0, 1, 0},
    {150, 170, 20, {100, 150, 220, 300, 440}, 95, 0, 2, 0},
    {200, 225, 24, {150, 220, 300, 440, 575}, 100, 0, 2, 0},
    {300, 338, 36, {220, 300, 440, 575, 775}, 100, 0, 2, 0},
    {500, 563, 62, {400, 440, 575, 775, 900}, 100, 0, 2, 0},
    {800, 900, 100, {650, 700, 775, 900, 1200}, 100, 0, 2, 0},
    {1000, 1125, 125, {800, 850, 900, 1200, 1500}, 100, 0, 0, 0},
    {1500, 1688, 188, {1100, 1150, 1200, 1500, 2000}, 100, 0, 0, 0},
    {2000, 2250, 250, {1400, 1450, 1500, 2000, 6000}, 100, 0, 0, 0},
    {3000, 3375, 375, {1900, 1950, 2000, 6000, 7000}, 100, 0, 0, 0},
    {8000, 9000, 1000, {5500, 5700, 6000, 7000, 9000}, 100, 0, 0, 0},
    {10000, 10000, 1250, {6500, 6700, 7000, 9000, 10000}, 100, 0, 0, 0},
};

const int16_t kSonarDepthStepTable[kSonarDepthSteps] = {5, 10, 20, 60, 150, 500, 1000, 5000};

const SonarPulse kSonarPulseTable[2][kSonarStepIndices][kSonarTransmitProfiles] = {
    {
        {{100, 50, 0}, {100, 50, 1}, {100, 50, 2}, {100, 50, 3}, {100, 50, 3}, {100, 50, 3}},
        {{100, 50, 0}, {100, 50, 1}, {100, 50, 2}, {100, 50, 3}, {200, 100, 3}, {200, 100, 3}},
        {{100, 50, 0}, {100, 50, 1}, {200, 100, 1}, {200, 100, 2}, {400, 300, 2}, {400, 300, 3}},
        {{200, 100, 0}, {200, 100, 1}, {400, 300, 1}, {400, 300, 2}, {800, 600, 2}, {800, 600, 3}},
        {{400, 300, 0}, {400, 300, 1}, {400, 300, 2}, {800, 600, 2}, {800, 600, 2}, {800, 600, 2}},
        {{400, 200, 0}, {800, 400, 0}, {800, 400, 0}, {1400, 700, 0}, {1400, 700, 0}, {1400, 700, 0}},
        {{400, 200, 0}, {800, 400, 0}, {1400, 700, 0}, {2500, 1250, 0}, {2500, 1250, 0}, {2500, 1250, 0}},
        {{800, 400, 0}, {1400, 700, 0}, {2500, 1250, 0}, {2500, 1250, 0}, {2500, 1250, 0}, {2500, 1250, 0}},
        {{800, 400, 0}, {1400, 700, 0}, {2500, 1250, 0}, {2500, 1250, 0}, {2500, 1250, 0}, {2500, 1250, 0}},
    },
    {
        {{25, 15, 0}, {25, 15, 1}, {25, 15, 2}, {50, 25, 2}, {50, 25, 3}, {50, 25, 3}},
        {{50, 25, 0}, {50, 25, 1}, {50, 25, 2}, {100, 50, 2}, {100, 50, 3}, {100, 50, 3}},
        {{100, 50, 0}, {100, 50, 1}, {100, 50, 2}, {200, 100, 2}, {200, 100, 3}, {200, 100, 3}},
        {{100, 50, 0}, {100, 50, 1}, {200, 100, 1}, {200, 100, 2}, {400, 300, 2}, {400, 300, 3}},
        {{200, 100, 0}, {200, 100, 1}, {400, 300, 1}, {400, 300, 2}, {800, 600, 2}, {800, 600, 2}},
        {{300, 100, 0}, {500, 250, 0}, {900, 450, 0}, {1000, 500, 0}, {1400, 700, 0}, {1600, 800, 0}},
        {{400, 200, 0}, {700, 350, 0}, {1400, 700, 0}, {2500, 1250, 0}, {2500, 1250, 0}, {2500, 1250, 0}},
        {{800, 400, 0}, {1400, 700, 0}, {2500, 1250, 0}, {2500, 1250, 0}, {2500, 1250, 0}, {2500, 1250, 0}},
        {{800, 400, 0}, {1400, 700, 0}, {2500, 1250, 0}, {2500, 1250, 0}, {2500, 1250, 0}, {2500, 1250, 0}},
    },
};

namespace {

constexpr int32_t kLastRow = kSonarRangeRows - 1;

// The first row whose step is at least the estimate, not passing a row whose
// step reaches the limit.
int32_t FirstRowReaching(float estimate, int32_t limit) {
  // An estimate of 35 with limit 10000 stops at row 4 (step 40); with limit 20 it stops at row 2.
  int32_t row = 0;
  while (row < kLastRow && kSonarRangeTable[row].step < estimate && kSonarRangeTable[row].step < limit) ++row;
  return row;
}

}  // namespace

int32_t SonarSpeedColumn(float ping_speed, uint32_t layout_group) {
  // Speed -1 gives column 4, 0 gives 2 and 1 gives 0, the column with the shortest periods;
  // outside layout group 2 that last one becomes 1.
  int32_t column = std::clamp(4 - RoundFloatToInt(2.0f * (ping_speed + 1.0f)), 0, 4);
  if (column < 2 && layout_group != 2) column = 1;
  return column;
}

// Looks up the period in force, not the chosen row, so a lengthened period raises the percent: in
// column 2, 150 ms gives 90 and 300 ms gives 100.
int32_t SonarVoltagePercent(int32_t column, int32_t period) {
  int32_t row = 0;
  while (row < kLastRow && kSonarRangeTable[row].periods[column] < period) ++row;
  return kSonarRangeTable[row].voltage_percent;
}

void SonarPingParams(const PingParamsInput& in, PingParams* out, uint16_t* voltage_trim1) {
  const int32_t channel = in.channel & 1;
  if (in.frozen) {
    out->range_end = in.lower;
    out->row = out->range_row = out->column = -1;
  } else {
    const int32_t column = SonarSpeedColumn(in.ping_speed, in.layout_group);
    const float estimate = in.range_estimate;
    const bool automatic = in.features_auto && !in.debug_manual;

    // Automatic mode starts from the bottom estimate, manual mode from row 0; both then move on
    // until the row covers the lower limit. Estimate 35 starts at row 4 (range end 70), and a
    // lower limit of 100 moves it to row 6 (113).
    int32_t row = automatic ? FirstRowReaching(estimate, kSonarLastRangeStep) : 0;
    while (row < kLastRow && kSonarRangeTable[row].range_end < in.lower) ++row;
    const SonarRangeRow& chosen = kSonarRangeTable[row];

    int32_t period = chosen.periods[column];
    out->range_step_value = static_cast<uint16_t>(chosen.step_value);
    if (!in.dual && channel == 0 && chosen.range_end < 1000) period *= 2;
    // Comes after the doubling so that the simulator's period is not doubled.
    if (in.simulating) period = kSonarSimulatorPeriod;

    // In manual mode the estimate can bring the range end nearer but not past the chosen row:
    // lower limit 100 with estimate 35 gives row 4 and a range end of 70.
    const int32_t limit = automatic ? kSonarLastRangeStep : chosen.step;
    const int32_t range_row = limit > 5 ? FirstRowReaching(estimate, limit) : 0;
    out->range_end = kSonarRangeTable[range_row].range_end;

    const int32_t depth = automatic ? RoundFloatToInt(estimate) : std::max(RoundFloatToInt(in.lower), 10);
    // The index may run one past the step table: depths over 5000 give 8, which is why the pulse
    // table has nine rows per channel.
    int32_t step_index = 0;
    while (step_index < kSonarDepthSteps && kSonarDepthStepTable[step_index] < depth) ++step_index;
    out->depth_step_index = static_cast<uint32_t>(step_index);

    const SonarPulse& pulse =
        kSonarPulseTable[channel][step_index][std::min<uint32_t>(in.transmit_profile, kSonarTransmitProfiles - 1)];
    int32_t pulse_a = pulse.a;
    int32_t pulse_b = pulse.b;
    // Limits pulse a to twice the period's number: period 100 with pulse 400 / 300 gives 250,
    // below 500, so the pair becomes 200 / 100. The table holds no zero pulse a, so the division
    // is defined.
    if (period * 1000 / pulse_a < 500) {
      pulse_a = 2 * period;
      pulse_b = pulse_a >> 1;
    }
    out->pulse_a = static_cast<uint16_t>(pulse_a);
    out->pulse_b = static_cast<uint16_t>(pulse_b);
    out->history_depth = pulse.history_depth;
    out->ping_period = static_cast<uint16_t>(period);

    // Signed copies let t3 - t2 go negative without wrapping. With t2 60, t3 100 and 50 percent
    // the trim is 80.
    const int32_t t1 = static_cast<int32_t>(in.trims[0]);
    const int32_t t2 = static_cast<int32_t>(in.trims[1]);
    const int32_t t3 = static_cast<int32_t>(in.trims[2]);
    if (in.high_power) {
      *voltage_trim1 = static_cast<uint16_t>(t2 + (t3 - t2) * SonarVoltagePercent(column, period) / 100);
    } else {
      *voltage_trim1 = static_cast<uint16_t>(in.follow_transducer ? t1 : t2);
    }
    out->row = row;
    out->range_row = range_row;
    out->column = column;
  }
  // Stands outside both branches so it also reaches frozen parameters; the pulses and the voltage
  // trim are not recomputed from it.
  if (in.period_override) out->ping_period = in.override_period;
}
