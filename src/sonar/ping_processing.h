#pragma once
// The processing of one ping of a sonar channel, in its fixed order: the
// chart-speed gate, the column, bottom tracking, the two column filters, the
// ping record, fish detection, colouring, the chart column and the
// notifications. `SonarChannelPing` points at what one channel's processing
// works on; the Sonar object points it at its own per-channel state and runs
// `SonarProcessChannelPing` under its mutex, handing the sends and the
// painting in as hooks. The single steps are functions of their inputs so
// they can be checked alone.

#include <cstdint>
#include <functional>

#include "sonar/bottom_tracker.h"
#include "sonar/channel_sensitivity.h"
#include "sonar/colour_palettes.h"
#include "sonar/colour_ramp.h"
#include "sonar/column_history.h"
#include "sonar/fish_detector.h"
#include "sonar/ping_params.h"
#include "sonar/sonar_channel.h"

// The simulator's surface clutter ends here while it runs (feet).
constexpr float kSimulatorTopDepth = 6.8f;
// At this chart speed every ping is drawn and a restart keeps the buffers.
constexpr uint16_t kSonarFastestChartSpeed = 8;
// A subscriber count that asks for the raw samples.
constexpr uint16_t kPingRecordRawSamples = 0xFFFF;

// What one channel's ping processing reads and changes: the Sonar object's
// buffers, state record, counters and per-channel workers of the channel.
struct SonarChannelPing {
  uint8_t* raw = nullptr;     // kSonarRawSamples, from the upper to the lower limit
  uint8_t* column = nullptr;  // kSonarColumnSamples, from 0 to the range end
  SonarChannelState* state = nullptr;
  SonarChannelCounters* counters = nullptr;
  BottomTracker* tracker = nullptr;
  FishDetector* detector = nullptr;
  ColourRamp* ramp = nullptr;
  ColumnHistory* store = nullptr;  // the surface-clarity store of the column
};

// One channel's parts held together, for processing outside the Sonar
// object (the benchmark and the tests of the steps).
struct SonarChannelParts {
  explicit SonarChannelParts(const ColourPalettes& palettes) : ramp(palettes) {}
  SonarChannelParts(const SonarChannelParts&) = delete;
  SonarChannelParts& operator=(const SonarChannelParts&) = delete;
  SonarChannelPing View() {
    return {raw, column, &state, &counters, &tracker, &detector, &ramp, &store};
  }

  uint8_t raw[kSonarRawSamples] = {};
  uint8_t column[kSonarColumnSamples] = {};
  SonarChannelState state;
  SonarChannelCounters counters;
  BottomTracker tracker;
  FishDetector detector;
  ColourRamp ramp;
  ColumnHistory store;
};

// The settings and object state a ping is processed with.
struct PingProcessInput {
  int32_t channel = 0;
  uint8_t simulating = 0;
  uint8_t simulator_running = 0;
  uint8_t chart_running = 1;
  uint16_t chart_speed = 8;  // 1..8
  float upper = 0.0f;        // feet
  float lower = 0.0f;
  float sample_scale = 0.0f;  // feet per raw sample: (lower - upper) / 1920
  uint8_t raw_display = 0;    // the debug byte that skips filters and colouring
  uint8_t debug_no_fish = 0;  // debug byte 1: no fish symbols
  uint8_t fish_symbols = 0;   // features: fish symbols shown
  uint8_t fish_alarm = 0;     // the alarm record's fish-alarm switch
  float depth_a = 0.0f;       // the last depth pair A (the simulator's report)
  uint8_t depth_a_valid = 0;
};

// Where processing hands its results: the ping record to its subscribers
// (gain threshold and the two indices in raw samples), the chart column,
// the depth notification and the ping-done notification. Empty hooks do
// nothing.
struct PingProcessHooks {
  std::function<void(const SonarChannelPing&, uint8_t gain, uint16_t bottom, uint16_t top)> send_ping_record;
  std::function<void(const SonarChannelPing&, int32_t top, int32_t bottom)> paint_column;
  std::function<void(float depth, uint8_t found)> notify_depth;
  std::function<void()> notify_ping_done;
};

// While simulating: the gain threshold for the sensitivity (min + (100 -
// percent) x (max - min) / 100, truncated) and the strength floor
// (100 + (min - regime threshold) x 100 / (max - min) while a bottom is
// found, else 0).
void SonarSimulatedGain(ChannelNoiseState* noise, uint8_t bottom_found, int32_t regime_threshold);

// The chart-speed gate: true when this ping is drawn. A restart mark at or
// beyond the pings received clears the buffers; otherwise a running skip
// counter skips the ping.
bool SonarChartGate(SonarChannelPing* ch, uint16_t chart_speed);

// The channel's buffers start again: raw and column zeroed (unless at the
// fastest chart speed, which keeps them); skip counter = 8 - chart speed.
// Run by the chart-speed gate and after each drawn ping, and by the chart
// record's apply when the speed leaves 8.
void SonarClearChannelBuffers(SonarChannelPing* ch, uint16_t chart_speed);

// The column from the raw samples: the samples above the upper limit are 0
// (n = round(upper / (range end x 0.0005)), kept within 0..2000), the raw
// samples stretched over the rest.
void SonarFillColumn(const uint8_t* raw, uint8_t* column, float upper, float range_end);

// Top and bottom index in raw samples, each kept within 0..1920; the
// bottom index is 0 when nothing was found, else at least 1.
void SonarPingIndices(float top, float edge, uint8_t found, float upper, float sample_scale, int32_t* t,
                      int32_t* b);

// A subscriber's share of a ping record: 0xFFFF or 1920 and more give the
// raw 1920 samples, 1..1919 the raw samples resampled to that count with
// both indices scaled (truncated). Writes the samples to out (room for
// the returned count) and returns the count.
uint16_t SonarPingRecordSamples(uint16_t wanted, const uint8_t* raw, uint16_t bottom, uint16_t top, uint8_t* out,
                                uint16_t* out_bottom, uint16_t* out_top);

// Steps 2 to 16 of one ping (all but the levels write-back, the mutex and
// ping-ready).
void SonarProcessChannelPing(const PingProcessInput& input, SonarChannelPing* ch, const PingProcessHooks& hooks);
