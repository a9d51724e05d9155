#pragma once
// The bottom tracker of one sonar channel: finds the bottom in the column of
// every processed ping, keeps a smoothed depth (a ring of 8) and bottom edge
// (a ring of 5), reports the end of the surface clutter and supplies the
// range estimate from which the depth range and ping parameters are chosen.
// It works in four depth regimes per channel (shallow to deep, each with its
// search window, threshold limits and switch depths) and three modes:
// acquiring (after a reset, until three hits confirm a bottom), tracking, and
// reacquiring (after more than 16 pings without a hit while tracking).
// Every depth is in feet. Belongs to the Sonar object; not locked.

#include <cstdint>

#include "foundation/running_average.h"
#include "sonar/channel_sensitivity.h"

constexpr int32_t kSonarColumnSamples = 2000;
constexpr int32_t kSonarRawSamples = 1920;

// One row of the regime table. Thresholds are sample levels.
struct BottomRegime {
  uint8_t initial_threshold;
  uint8_t min_threshold;
  uint8_t max_threshold;
  uint8_t margin;             // a sample this far above the threshold makes the echo strong
  float initial_depth;
  float search_start;         // the window while acquiring without hits
  float search_end;
  float clutter_min;          // the surface clutter ends between these
  float clutter_max;
  float top_reset;
  float switch_up_depth;      // a confirmed depth below it moves one regime shallower
  float switch_down_depth;    // one at or beyond it moves one regime deeper
};

constexpr int32_t kBottomRegimes = 4;
// Per channel (0: 50 kHz, 1: 200 kHz) and regime.
extern const BottomRegime kBottomRegimeTable[2][kBottomRegimes];

// The tracker's state in one regime; the diagnostic names of "Show
// Parameters" in the comments.
struct TrackerRegime {
  float depth = 0.0f;          // LastValidDepth: the depth estimate
  float top = 0.0f;            // OldSurfaceDepth: end of the surface clutter
  uint8_t threshold = 0;       // DigLine
  uint8_t lost = 0;
  int32_t attempts = 0;
  int32_t hits = 0;
  int32_t direction = 0;       // -1 lowered, 0, +1 raised
  int32_t noise_level = 0;     // NoiseCount, 0..381
  int32_t lost_counter = 0;
  RunningAverage peak_averages[2];  // of the noise peak: the smoothed peak, and every peak
};

// One processed ping as the tracker sees it.
struct BottomTrackInput {
  const uint8_t* raw = nullptr;     // kSonarRawSamples samples from upper to lower
  float sample_scale = 0.0f;        // q: feet per raw sample
  float upper = 0.0f;               // the upper depth limit
  int32_t channel = 0;
  const uint8_t* column = nullptr;  // kSonarColumnSamples samples from 0 to the range end
  float column_scale = 0.0f;        // d: feet per column sample (range end x 0.0005)
  int32_t noise_mean = 0;           // NoiseAverage of the channel
  int32_t noise_peak = 0;           // MaxNoiseValue of the channel
};

struct BottomTrackResult {
  float depth = 0.0f;   // mean of the depth ring
  float top = 0.0f;     // end of the surface clutter
  float edge = 0.0f;    // upper edge of the bottom echo: mean of the edge ring
};

class BottomTracker {
 public:
  static constexpr int32_t kDepthRingSize = 8;
  static constexpr int32_t kEdgeRingSize = 5;

  // Starts from channel 1's regime rows (a full reset), acquiring in regime 0.
  BottomTracker();

  // Every regime record back to its row's initial values (the noise level and
  // peak averages stay); acquiring in regime 0. The cycle countdown is 7 for a
  // full reset, else 255 while the rounded depth is below 100 feet, else 7.
  void Reset(int32_t channel, uint8_t full);

  // The depth (feet) for which the next ping's range is chosen; advances the
  // regime cycle when the last ping asked for it. 6000 when nothing applies.
  float RangeEstimate(int32_t channel);

  // The per-tick analysis of the channel's noise line: keeps the current
  // regime's noise level and peaks and sets the channel's noise class,
  // transmit profile, strength, colour count threshold, sensitivity and gain
  // threshold.
  void AnalyseNoise(const NoiseAnalysisInput& input, ChannelNoiseState* channel);

  int32_t CurrentRegime() const { return regime_; }
  const TrackerRegime& Regime(int32_t regime) const { return regimes_[regime & 3]; }
  bool IsAcquiring() const { return acquiring_ != 0; }
  bool IsReacquiring() const { return reacquiring_ != 0; }
  bool IsTracking() const { return !acquiring_ && !reacquiring_; }
  int32_t CycleCountdown() const { return countdown_; }
  int32_t RoundedDepth() const { return rounded_depth_; }
  // CurrentNoiseCount: noise-line samples above the effective gain in the
  // last analysis.
  int32_t NoiseCount() const { return noise_count_; }
  // Noise-line samples above the clutter level in the last analysis.
  int32_t ClutterCount() const { return clutter_count_; }
  int32_t DensityCounter() const { return density_; }
  float WindowStart() const { return window_start_; }
  float WindowEnd() const { return window_end_; }
  const float* DepthRing() const { return depth_ring_; }
  const float* EdgeRing() const { return edge_ring_; }

 private:
  friend uint8_t SonarBottomTrack(BottomTracker* tracker, const BottomTrackInput& input, BottomTrackResult* result);
  uint8_t Track(const BottomTrackInput& input, BottomTrackResult* result);
  void MissedPing(const BottomRegime& row, TrackerRegime* regime, int32_t* threshold);
  void SwitchRegime(int32_t channel, float depth);
  float EdgeDepth(const BottomTrackInput& input, float depth);

  float depth_ring_[kDepthRingSize] = {};
  int32_t depth_index_ = 0;
  float edge_ring_[kEdgeRingSize] = {};
  int32_t edge_index_ = 0;
  uint8_t reacquiring_ = 0;
  uint8_t acquiring_ = 0;
  RunningAverage strength_{20, 100.0f};
  RunningAverage floor_{20, 100.0f};
  RunningAverage colour_count_{240, 100.0f};
  int32_t density_ = 0;
  float window_start_ = 0.0f;
  float window_end_ = 0.0f;
  TrackerRegime regimes_[kBottomRegimes];
  int32_t regime_ = 0;
  int32_t countdown_ = 0;
  int32_t noise_count_ = 0;
  int32_t clutter_count_ = 0;
  int32_t rounded_depth_ = 0;
  uint8_t cycle_ = 0;
};

// The bottom search of one processed ping (the tracker's channel and regime
// as given): updates the tracker and fills the result. Returns 1 while a
// bottom is confirmed (tracking, or the hit that confirms one), else 0.
uint8_t SonarBottomTrack(BottomTracker* tracker, const BottomTrackInput& input, BottomTrackResult* result);
