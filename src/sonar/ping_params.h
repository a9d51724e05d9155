#pragma once
// The ping parameters of a sonar channel: from the chart range, the ping
// speed and the bottom tracker's range estimate, the ping period, the two
// pulse lengths, the history depth of the minimum filter, the range end and
// the voltage trim of the next ping. The three tables are constant; the
// computation is a function of its inputs.

#include <cstdint>

// One row of the range table: 12 i16, in this order.
struct SonarRangeRow {
  int16_t step;             // feet
  int16_t range_end;        // extended range end, feet
  int16_t step_value;       // the channel's range step value (noise window length)
  int16_t periods[5];       // ping period in ms per ping-speed column 0..4
  int16_t voltage_percent;
  int16_t reserved0;
  int16_t code;
  int16_t reserved1;
};
static_assert(sizeof(SonarRangeRow) == 24);

constexpr int32_t kSonarRangeRows = 18;
// Every scan stops at the last row, whose step is this.
constexpr int16_t kSonarLastRangeStep = 10000;
extern const SonarRangeRow kSonarRangeTable[kSonarRangeRows];

constexpr int32_t kSonarDepthSteps = 8;
extern const int16_t kSonarDepthStepTable[kSonarDepthSteps];

// Pulse lengths and the number of earlier columns the minimum filter looks at.
struct SonarPulse {
  uint16_t a;
  uint16_t b;
  uint16_t history_depth;
};
constexpr int32_t kSonarStepIndices = kSonarDepthSteps + 1;
constexpr int32_t kSonarTransmitProfiles = 6;
// Per channel (0: 50 kHz, 1: 200 kHz), depth step index and transmit profile.
extern const SonarPulse kSonarPulseTable[2][kSonarStepIndices][kSonarTransmitProfiles];

// The simulator pings every 100 ms whatever the row says.
constexpr uint16_t kSonarSimulatorPeriod = 100;

// What the ping parameters of the active channel are chosen from.
struct PingParamsInput {
  int32_t channel = 0;          // the active channel
  uint8_t frozen = 0;           // keep the test values
  float ping_speed = 0.0f;      // -1.0 (slow) .. 1.0 (fast)
  uint32_t layout_group = 0;    // the current layout group; column 0 only in group 2
  float range_estimate = 0.0f;  // the bottom tracker's, feet
  uint8_t features_auto = 0;    // automatic depth range
  uint8_t debug_manual = 0;     // the debug page's manual byte
  float lower = 0.0f;           // the chart's lower limit, feet
  uint8_t dual = 0;
  uint8_t simulating = 0;
  uint32_t transmit_profile = 0;  // the channel's, 0..5
  uint8_t high_power = 0;         // the high-power-array byte of the frequency mode in force
  uint8_t follow_transducer = 0;  // the last frequency mode applied was 3 (not an explicit one)
  uint32_t trims[3] = {66, 66, 66};  // the calibration trims
  uint8_t period_override = 0;       // the debug ping-period override byte
  uint16_t override_period = 200;    // ms
};

// The values the computation sets; with frozen parameters only the range end
// (and an override period) changes.
struct PingParams {
  uint16_t pulse_a = 300;
  uint16_t ping_period = 200;  // ms
  uint16_t pulse_b = 150;
  uint16_t history_depth = 0;
  uint16_t range_step_value = 20;
  float range_end = 0.0f;  // feet
  uint32_t depth_step_index = 0;
  // For the probe: the rows and column chosen (-1 when frozen).
  int32_t row = -1;
  int32_t range_row = -1;
  int32_t column = -1;
};

// The ping speed column: 4 - round(2 x (speed + 1)), kept within 0..4;
// below 2 it is 1 unless the layout group is 2.
int32_t SonarSpeedColumn(float ping_speed, uint32_t layout_group);

// The voltage percent of the first row whose period in the column is at
// least the period (the last row when none).
int32_t SonarVoltagePercent(int32_t column, int32_t period);

// The ping parameters of the next ping, updated in place, and voltage trim 1
// (left as it is with frozen parameters).
void SonarPingParams(const PingParamsInput& input, PingParams* params, uint16_t* voltage_trim1);
