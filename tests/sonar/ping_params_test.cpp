/*
 * Checks the ping parameter calculation against literal expected values: first single cells of the
 * range, depth-step and pulse tables, then the speed column, then SonarPingParams on complete
 * inputs. Inputs start from AutoRange and change a few fields, so a case differs from its
 * neighbours in what it is about. SonarPingParams writes to a PingParams and to a separate voltage
 * trim, both passed by pointer. The frozen test fills these beforehand, because it checks which
 * old values survive the call.
 */
#include "sonar/ping_params.h"

#include <gtest/gtest.h>

namespace {

TEST(PingParamsTables, CellsAsTranscribed) {
  const SonarRangeRow& row3 = kSonarRangeTable[3];
  EXPECT_EQ(row3.step, 30);
  EXPECT_EQ(row3.range_end, 40);
  EXPECT_EQ(row3.step_value, 12);
  EXPECT_EQ(row3.periods[0], 40);
  EXPECT_EQ(row3.periods[4], 150);
  EXPECT_EQ(row3.voltage_percent, 75);
  EXPECT_EQ(row3.code, 1);
  EXPECT_EQ(kSonarRangeTable[9].range_end, 338);
  EXPECT_EQ(kSonarRangeTable[11].periods[2], 775);
  EXPECT_EQ(kSonarRangeTable[13].step_value, 188);
  EXPECT_EQ(kSonarRangeTable[14].periods[4], 6000);
  EXPECT_EQ(kSonarRangeTable[7].code, 2);
  EXPECT_EQ(kSonarRangeTable[12].code, 0);
  EXPECT_EQ(kSonarRangeTable[17].step, kSonarLastRangeStep);
  EXPECT_EQ(kSonarRangeTable[17].step_value, 1250);

  EXPECT_EQ(kSonarDepthStepTable[0], 5);
  EXPECT_EQ(kSonarDepthStepTable[3], 60);
  EXPECT_EQ(kSonarDepthStepTable[7], 5000);

  struct Cell {
    int channel, step, profile;
    SonarPulse pulse;
  };
  // The first three numbers index kSonarPulseTable as channel, step and profile; the braces hold
  // a, b and history_depth. Thus {1, 4, 4, {800, 600, 2}} expects a = 800, b = 600 and a history
  // depth of 2.
  const Cell cells[] = {
      {0, 0, 0, {100, 50, 0}},   {0, 1, 4, {200, 100, 3}},  {0, 3, 5, {800, 600, 3}},
      {0, 5, 3, {1400, 700, 0}}, {0, 8, 1, {1400, 700, 0}}, {1, 0, 0, {25, 15, 0}},
      {1, 4, 4, {800, 600, 2}},  {1, 5, 0, {300, 100, 0}},  {1, 5, 5, {1600, 800, 0}},
      {1, 8, 5, {2500, 1250, 0}},
  };
  for (const Cell& c : cells) {
    const SonarPulse& p = kSonarPulseTable[c.channel][c.step][c.profile];
    EXPECT_EQ(p.a, c.pulse.a) << c.channel << "/" << c.step << "/" << c.profile;
    EXPECT_EQ(p.b, c.pulse.b) << c.channel << "/" << c.step << "/" << c.profile;
    EXPECT_EQ(p.history_depth, c.pulse.history_depth) << c.channel << "/" << c.step << "/" << c.profile;
  }
}

TEST(PingParams, SpeedColumn) {
  struct Case {
    float speed;
    uint32_t group;
    int32_t column;
  };
  // Speed 0 is the middle column 2; positive speeds move towards column 0 and negative ones
  // towards column 4. In row 3 the periods run from 40 in column 0 to 150 in column 4, so a lower
  // column pings faster. The group shifts the thresholds: 0.75 gives column 1 in group 1 but
  // column 0 in group 2.
  const Case cases[] = {
      {0.0f, 0, 2}, {1.0f, 0, 1}, {1.0f, 2, 0}, {-1.0f, 0, 4}, {-1.0f, 2, 4},
      {0.5f, 2, 1}, {0.75f, 2, 0}, {0.75f, 1, 1}, {-0.3f, 0, 3},
      {3.0f, 2, 0}, {-3.0f, 0, 4},  // out of range kept within the columns
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SonarSpeedColumn(c.speed, c.group), c.column) << c.speed << " group " << c.group;
  }
}

// Channel 1 is the base case because channel 0 outside dual mode may have its period doubled.
// Fields not set here keep PingParamsInput's defaults.
PingParamsInput AutoRange(float estimate, float lower) {
  PingParamsInput in;
  in.channel = 1;
  in.features_auto = 1;
  in.range_estimate = estimate;
  in.lower = lower;
  return in;
}

TEST(PingParams, RowAndRangeEnd) {
  struct Case {
    const char* name;
    PingParamsInput in;
    int32_t row, range_row;
    float range_end;
    uint16_t step_value;
    uint32_t step_index;
  };
  // Both inputs leave automatic ranging, one by debug_manual and one by features_auto. With the
  // same 23 and 100 as the second automatic case they differ from it in the depth step index, 4
  // instead of 3.
  PingParamsInput manual = AutoRange(23.0f, 100.0f);
  manual.debug_manual = 1;
  PingParamsInput off = AutoRange(23.0f, 100.0f);
  off.features_auto = 0;
  PingParamsInput shallow = AutoRange(3.0f, 10.0f);
  // The two rows can part. With a lower limit of 100, range_row stays at 3 and supplies the range
  // end of 40, while row goes on to 6; the step value is then 18, not row 3's 12. An estimate of
  // 6000 stops at row 16, although the table has a row 17.
  const Case cases[] = {
      {"auto 23 ft, lower 40", AutoRange(23.0f, 40.0f), 3, 3, 40.0f, 12, 3},
      {"auto 23 ft, lower 100 walks down", AutoRange(23.0f, 100.0f), 6, 3, 40.0f, 18, 3},
      {"auto 600 ft", AutoRange(600.0f, 40.0f), 11, 11, 900.0f, 100, 6},
      {"auto beyond the table", AutoRange(6000.0f, 40.0f), 16, 16, 9000.0f, 1000, 8},
      {"debug manual: row 0, r2 up to its step", manual, 6, 3, 40.0f, 18, 4},
      {"manual range", off, 6, 3, 40.0f, 18, 4},
      {"shallow estimate", shallow, 0, 0, 15.0f, 12, 0},
  };
  for (const Case& c : cases) {
    PingParams p;
    uint16_t trim = 0;
    SonarPingParams(c.in, &p, &trim);
    EXPECT_EQ(p.row, c.row) << c.name;
    EXPECT_EQ(p.range_row, c.range_row) << c.name;
    EXPECT_EQ(p.range_end, c.range_end) << c.name;
    EXPECT_EQ(p.range_step_value, c.step_value) << c.name;
    EXPECT_EQ(p.depth_step_index, c.step_index) << c.name;
  }
}

TEST(PingParams, Period) {
  struct Case {
    const char* name;
    int32_t channel;
    uint8_t dual, simulating, override;
    float estimate;
    uint16_t period;
  };
  const Case cases[] = {
      {"channel 1", 1, 0, 0, 0, 23.0f, 100},
      {"channel 0 outside dual doubles", 0, 0, 0, 0, 23.0f, 200},
      {"channel 0 in dual", 0, 1, 0, 0, 23.0f, 100},
      {"channel 0 at range end 1125 is not doubled", 0, 0, 0, 0, 1000.0f, 900},
      {"simulating", 0, 0, 1, 0, 23.0f, 100},
      {"simulating at 1000 ft", 1, 0, 1, 0, 1000.0f, 100},
      {"override wins over the simulator", 0, 0, 1, 1, 23.0f, 250},
  };
  for (const Case& c : cases) {
    PingParamsInput in = AutoRange(c.estimate, 40.0f);
    in.channel = c.channel;
    in.dual = c.dual;
    in.simulating = c.simulating;
    in.period_override = c.override;
    // Set in every case, so the cases without the flag also show that an override period alone has
    // no effect.
    in.override_period = 250;
    PingParams p;
    uint16_t trim = 0;
    SonarPingParams(in, &p, &trim);
    EXPECT_EQ(p.ping_period, c.period) << c.name;
  }
}

TEST(PingParams, PulsesFromTheProfileAndTheShortPeriodRule) {
  struct Case {
    const char* name;
    int32_t channel;
    float estimate;
    uint32_t profile;
    SonarPulse pulse;
  };
  const Case cases[] = {
      // 100 x 1000 / 1400 = 71 < 500: A = 2 x 100, B = A / 2.
      {"deep step, long pulse", 0, 500.0f, 3, {200, 100, 0}},
      // 100 x 1000 / 200 = 500 is not below 500.
      {"at the boundary", 1, 23.0f, 2, {200, 100, 1}},
      {"short pulse", 1, 23.0f, 0, {100, 50, 0}},
      {"history depth of the profile", 0, 8.0f, 3, {100, 50, 3}},
      {"profile beyond the table acts as the last", 1, 23.0f, 9, {200, 100, 3}},
  };
  for (const Case& c : cases) {
    PingParamsInput in = AutoRange(c.estimate, 10.0f);
    in.channel = c.channel;
    // The simulator holds the period at 100 for both channels, so the quotient in the cases
    // depends on the table's pulse length alone.
    in.simulating = 1;
    in.transmit_profile = c.profile;
    PingParams p;
    uint16_t trim = 0;
    SonarPingParams(in, &p, &trim);
    EXPECT_EQ(p.pulse_a, c.pulse.a) << c.name;
    EXPECT_EQ(p.pulse_b, c.pulse.b) << c.name;
    EXPECT_EQ(p.history_depth, c.pulse.history_depth) << c.name;
  }
}

TEST(PingParams, VoltageTrim) {
  // Trims that differ, so a wrong pick shows; column 2 at 100 ms gives row 0's 50 %.
  struct Case {
    const char* name;
    uint8_t high_power, follow;
    uint16_t trim;
  };
  // High power interpolates between trims[1] and trims[2] by the voltage percentage: 80 - 60 = 20,
  // and half of that on top of 60 is 70. The other two cases take trims[1] or trims[0] unchanged.
  const Case cases[] = {
      {"high power: 60 + 20 x 50 / 100", 1, 0, 70},
      {"an explicit frequency mode", 0, 0, 60},
      {"after mode 3", 0, 1, 50},
  };
  for (const Case& c : cases) {
    PingParamsInput in = AutoRange(23.0f, 40.0f);
    in.simulating = 1;
    in.trims[0] = 50;
    in.trims[1] = 60;
    in.trims[2] = 80;
    in.high_power = c.high_power;
    in.follow_transducer = c.follow;
    PingParams p;
    uint16_t trim = 0;
    SonarPingParams(in, &p, &trim);
    EXPECT_EQ(p.column, 2) << c.name;
    EXPECT_EQ(trim, c.trim) << c.name;
  }
  EXPECT_EQ(SonarVoltagePercent(2, 100), 50);
  // A period of 36 lies below row 3's 40 in column 0 and yields that row's 75 %.
  EXPECT_EQ(SonarVoltagePercent(0, 36), 75);
  EXPECT_EQ(SonarVoltagePercent(4, 20000), 100);
}

TEST(PingParams, FrozenKeepsTheTestValues) {
  PingParams p;
  p.pulse_a = 123;
  p.ping_period = 321;
  p.pulse_b = 45;
  p.history_depth = 2;
  p.range_step_value = 77;
  uint16_t trim = 33;
  PingParamsInput in = AutoRange(23.0f, 55.0f);
  in.simulating = 1;
  in.frozen = 1;
  SonarPingParams(in, &p, &trim);
  EXPECT_EQ(p.pulse_a, 123);
  EXPECT_EQ(p.ping_period, 321);
  EXPECT_EQ(p.pulse_b, 45);
  EXPECT_EQ(p.history_depth, 2);
  EXPECT_EQ(p.range_step_value, 77);
  EXPECT_EQ(trim, 33);
  // The range end is still written while frozen, here as the lower limit of 55.
  EXPECT_EQ(p.range_end, 55.0f);

  // An override reaches the period even while frozen. The same p is passed again, so 321 is what
  // it replaces.
  in.period_override = 1;
  in.override_period = 250;
  SonarPingParams(in, &p, &trim);
  EXPECT_EQ(p.ping_period, 250);
}

}  // namespace
