// What a stored record does to the object when it is set: the features,
// graylines and noise records with the derived settings, the chart record
// with its range change, the colour mode and the frequency mode.

#include "kernel/clock.h"
#include "services/water_calibration.h"
#include "sonar/sonar.h"
#include "ui/group_manager_proxy.h"

namespace {

constexpr float kSampleScalePerFoot = 0.00052083336f;  // 1 / 1920

// The mode a record of the mode 3 resolves to: the transducer type, kept
// within 0..2 so that it never resolves to itself.
SonarFrequencyMode ResolveTransducer(const SonarFrequencyMode& type) {
  SonarFrequencyMode resolved = type;
  if (resolved.mode > 2) resolved.mode = 2;
  return resolved;
}

}  // namespace

void Sonar::ApplyFeatures(const SonarFeatures& features) {
  MutexGuard guard(mutex_);
  if (features == features_) return;
  features_ = features;
  active_channel_ = SonarChannelOfCode(features.bytes[1]);
  counters_[active_channel_].restart_mark = counters_[active_channel_].pings_received;
  if (frequency_mode_.mode == 2 && dual_wanted_) {
    dual_ = 1;
  } else {
    dual_ = 0;
    depth_b_.valid = 0;
  }
  ExchangeChartImages(active_channel_);
  ApplyDerivedSettings();
}

void Sonar::ApplyGrayline(int16_t channel, const SonarGrayline& grayline) {
  MutexGuard guard(mutex_);
  if (grayline == graylines_[channel]) return;
  graylines_[channel] = grayline;
  ApplyDerivedSettings();
}

void Sonar::ApplyNoiseSettings(int16_t channel, const SonarNoiseSettings& settings) {
  MutexGuard guard(mutex_);
  if (settings == noise_[channel]) return;
  noise_[channel] = settings;
  ApplyDerivedSettings();
}

// Fish detection, the surface clarity stores and the ramps follow the range,
// the features and the channel records.
void Sonar::ApplyDerivedSettings() {
  WaterCalibration calibration;
  LoadWaterCalibration(&calibration);
  const uint8_t depth_labels = features_.bytes[3];
  for (int16_t ch = 0; ch < kChannels; ++ch) {
    fish_detectors_[ch].SetRanges(sample_scale_, chart_.upper, calibration.keel_offset, depth_labels);
    const int32_t clarity = depth_labels ? 3 : noise_[ch].surface_clarity;
    stores_[ch].SetRanges(sample_scale_, chart_.upper, chart_.lower, clarity);
  }
  ramps_[1].SetGamma(SonarGammaFromGrayline(graylines_[1].values[0]));
  ramps_[0].SetGamma(SonarGammaFromGrayline(graylines_[0].values[0]));
}

// A new range clears the chart, or rescales it when only the lower limit of
// a chart from the surface moved; a new speed only restarts the skipping.
void Sonar::ApplyChartSettings(const SonarChartSettings& chart) {
  MutexGuard guard(mutex_);
  const uint16_t skip_limit = static_cast<uint16_t>(kSonarFastestChartSpeed - chart.speed);
  if (chart.upper == chart_.upper && chart.lower == chart_.lower) {
    const bool left_fastest = chart_.speed == kSonarFastestChartSpeed && chart.speed != kSonarFastestChartSpeed;
    chart_ = chart;
    chart_change_ms_ = SystemClock().NowMs();
    for (int16_t ch = 0; ch < kChannels; ++ch) {
      if (left_fastest) {
        SonarChannelPing ping = ChannelPing(ch);
        SonarClearChannelBuffers(&ping, chart_.speed);
      } else if (counters_[ch].skip > skip_limit) {
        counters_[ch].skip = skip_limit;
      }
    }
  } else {
    if (chart.upper == 0.0f && chart_.upper == 0.0f) {
      RescaleCharts(chart_.lower, chart.lower);
    } else {
      ClearCharts();
      const uint32_t ping = counters_[active_channel_].pings_drawn;
      for (FishDetector& detector : fish_detectors_) detector.DropBefore(ping);
    }
    counters_[active_channel_].restart_mark = counters_[active_channel_].pings_received;
    chart_ = chart;
    chart_change_ms_ = SystemClock().NowMs();
    sample_scale_ = (chart_.lower - chart_.upper) * kSampleScalePerFoot;
    SetChartRowScales();
    ApplyDerivedSettings();
  }
  if (!chart_.running) {
    for (SonarChannelState& channel : channels_) channel.bottom_found = 0;
    depth_b_.valid = 0;
    ReportDepth(SonarReading{depth_a_.value, 0}, features_.bytes[1]);
  }
}

void Sonar::ApplyChartMode(const SonarChartMode& mode) {
  MutexGuard guard(mutex_);
  chart_mode_ = mode;
  for (ColourRamp& ramp : ramps_) ramp.SetColourMode(static_cast<int32_t>(mode.words[0]));
}

void Sonar::ApplyTransducerType(const SonarFrequencyMode& type) {
  MutexGuard guard(mutex_);
  transducer_type_ = type;
  if (follow_transducer_) ApplyFrequencyMode(SonarFrequencyMode{3, type.high_power});
}

// Mode 3 follows the transducer type; any other mode is the owner's choice
// of frequency, which ends the unit's first-use handling.
void Sonar::ApplyFrequencyMode(const SonarFrequencyMode& mode) {
  MutexGuard guard(mutex_);
  if (mode == frequency_mode_) return;
  follow_transducer_ = mode.mode == 3 ? 1 : 0;
  SonarFrequencyMode resolved = mode;
  if (follow_transducer_) {
    resolved = ResolveTransducer(transducer_type_);
  } else {
    frequency_chosen_ = 1;
    operation_flag_clear_request_ = 1;
  }
  const SonarFrequencyMode previous = frequency_mode_;
  frequency_mode_ = resolved;
  if (resolved == previous) return;
  if (resolved.mode != 2) {
    const int16_t channel = resolved.mode == 0 ? 1 : 0;
    depth_b_.valid = 0;
    dual_ = 0;
    SwitchActiveChannel(channel);
    SonarFeatures features = features_;
    features.bytes[1] = channel == 0 ? 1 : 0;
    SetFeatures(static_cast<uint16_t>(active_preset_), features);
  }
  GroupManagerProxy().Redraw();
}
