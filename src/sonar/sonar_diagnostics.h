#pragma once
// The engine values that the chart pane's "Show Parameters" text shows: one
// record per channel, read from the channel's state and its bottom tracker,
// and the table of the 19 labels in the order of the text, each with the
// form its value is written in.

#include <cstddef>
#include <cstdint>

struct SonarDiagnostics {
  int16_t pulse_a = 0;                 // BLen
  int16_t pulse_b = 0;                 // RcvInt
  int16_t history_depth = 0;           // CCor
  int32_t transmit_profile = 0;        // ChartDisc
  int32_t noise_class = 0;             // NoiseDisc
  uint8_t gain_threshold = 0;          // ChartLine
  uint8_t regime_threshold = 0;        // DigLine: of the tracker's current regime
  int32_t regime_noise_level = 0;      // NoiseCount: of the tracker's current regime
  int32_t noise_count = 0;             // CurrentNoiseCount: the tracker's
  int32_t noise_average = 0;           // NoiseAverage: mean of the channel's noise means
  int16_t strength_percent = 0;        // RS
  int16_t offset0 = 0;                 // SB: offset 0 of the channel's levels
  int16_t colour_count_threshold = 0;  // POS
  int32_t last_colour_count = 0;       // TV: the last coloured column's count (the same in both records)
  float range_end = 0.0f;              // DigitalLL, feet
  float regime_depth = 0.0f;           // LastValidDepth: of the tracker's current regime, feet
  float regime_top = 0.0f;             // OldSurfaceDepth: of the tracker's current regime, feet
  uint8_t noise_peak = 0;              // MaxNoiseValue
  int16_t range_step_value = 0;        // NoiseWindowLength
};

// How a label's value is written: an integer, or feet with two decimals.
enum class SonarDiagnosticForm : uint8_t { Integer, TwoDecimals };

struct SonarDiagnosticLabel {
  const char* label;  // the text before the values, "BLen = "
  SonarDiagnosticForm form;
  // Single: only channel 0's record's value is shown; else channel 0's, ","
  // and channel 1's.
  bool single;
  double (*value)(const SonarDiagnostics&);
};

constexpr int32_t kSonarDiagnosticLabels = 19;
extern const SonarDiagnosticLabel kSonarDiagnosticLabelTable[kSonarDiagnosticLabels];

// Line `row` (0..18) of the text from the records of channels 0 and 1,
// "BLen = 300,400"; cut to fit `size` (at least 1). The length written.
size_t SonarDiagnosticLine(int32_t row, const SonarDiagnostics records[2], char* out, size_t size);
