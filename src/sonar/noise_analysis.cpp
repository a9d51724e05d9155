// The per-tick noise analysis of a channel (part of BottomTracker): the
// regime's noise level and peaks, the noise class and transmit profile, and
// the gain threshold from the sensitivity or the measured echo strength.

#include <algorithm>

#include "sonar/bottom_tracker.h"

namespace {

constexpr int32_t kLargestNoiseLevel = 381;
constexpr int32_t kLargestProfile = 5;
constexpr int32_t kLargestDensity = 5 * kSonarGainMaximum;
// The colour count a column is measured against (of 1920 samples).
constexpr int32_t kColourCountReference = 1280;

// The gain as the noise rejection setting widens or narrows it.
int32_t EffectiveGain(int32_t gain, int32_t noise_rejection) {
  switch (noise_rejection) {
    case 1: gain = gain + 9 - gain / 8; break;
    case 2: gain = gain + 3 - gain / 8; break;
    case 3: gain = gain + gain / 8 - 3; break;
    default: break;
  }
  return std::clamp(gain, kSonarGainMinimum, int32_t{255});
}

uint32_t NoiseClass(int32_t level) {
  if (level > 320) return 5;
  if (level > 288) return 4;
  if (level > 219) return 3;
  if (level >= 147) return 2;
  return level > 1 ? 1 : 0;
}

// Grade of the surface clutter from the noise samples above the clutter level.
int32_t ClutterGrade(int32_t count) {
  for (int32_t grade = 5; grade > 0; --grade) {
    if (count > 5 * grade) return grade;
  }
  return 0;
}

}  // namespace

void BottomTracker::AnalyseNoise(const NoiseAnalysisInput& input, ChannelNoiseState* channel) {
  TrackerRegime& g = regimes_[regime_];
  noise_count_ = 0;
  clutter_count_ = 0;

  const int32_t b = g.threshold;
  const int32_t clutter_level = b - b / 8 > 27 ? b - b / 8 - 27 : 0;
  const int32_t gain = EffectiveGain(channel->gain_threshold, input.noise_rejection);
  int32_t peak = 0;
  int32_t sum = 0;
  for (int32_t s = 2; s < kNoiseLineSamples; ++s) {
    const int32_t sample = input.noise_line[s];
    peak = std::max(peak, sample);
    if (sample > clutter_level) ++clutter_count_;
    if (sample > gain) ++noise_count_;
    sum += sample;
  }
  channel->noise_average.Add(sum / (kNoiseLineSamples - 2));

  // A peak above the smoothed one restarts the smoothing in every regime.
  g.peak_averages[1].Add(peak);
  if (peak <= g.peak_averages[0].Mean()) {
    g.peak_averages[0].Add(peak);
    peak = g.peak_averages[0].Mean();
  } else {
    for (TrackerRegime& regime : regimes_) regime.peak_averages[0].Reset(peak);
  }
  channel->noise_peak = static_cast<uint8_t>(peak);

  int32_t count = std::min(noise_count_, int32_t{10});
  int32_t level = g.noise_level;
  if (level > 190) count /= 2;
  level += count - 1;
  if (input.noise_rejection == 0 || level < 0) level = 0;
  g.noise_level = std::min(level, kLargestNoiseLevel);
  channel->noise_class = NoiseClass(g.noise_level);

  if (!input.debug_manual) {
    int32_t profile = 0;
    if (input.noise_rejection >= 1 && input.noise_rejection <= 3) {
      profile = static_cast<int32_t>(channel->noise_class) + input.noise_rejection - 1;
    }
    profile = std::min(profile, kLargestProfile);
    if (input.features_auto) profile = std::max(profile, ClutterGrade(clutter_count_));
    channel->transmit_profile = static_cast<uint32_t>(profile);
  }

  const int32_t floor = std::max(100 + (kSonarGainMinimum - b) * 100 / kSonarGainWidth, int32_t{0});
  int32_t reference = (g.peak_averages[1].Mean() + channel->noise_average.Mean()) / 2;

  // Colour density: a column fuller than the reference moves the colour
  // count threshold by one against it.
  const int32_t colours = static_cast<int32_t>(std::min<uint32_t>(input.colour_count, INT32_MAX));
  colour_count_.Add(colours);
  const int32_t x = colour_count_.Mean() * 10 / kColourCountReference;
  if (x < 11 && colours < kColourCountReference) --density_;
  if ((x >= 11 || (colours >= kColourCountReference && x >= 10)) && colours >= kColourCountReference + 1) ++density_;
  if (colours >= 1919 && density_ % 5 == 4) density_ += 4;
  if (colours < 385 && density_ % 5 == 1) density_ -= 5;
  density_ = std::clamp(density_, int32_t{0}, kLargestDensity);
  int32_t colour_shift = -(input.offset0 / 2);
  const int32_t q = density_ / 5;
  const int32_t r = density_ % 5;
  if (q > reference) {
    if (r < 2) colour_shift -= 1;
    if (r >= 3) colour_shift += 1;
    reference = q;
  }

  strength_.Add((kSonarGainMinimum - reference) * 100 / kSonarGainWidth + 100);
  channel->strength_percent = static_cast<int16_t>(strength_.Mean());
  floor_.Add(IsTracking() ? floor : 0);
  channel->strength_floor = static_cast<int16_t>(floor_.Mean());

  const int32_t colour_percent = std::clamp(channel->strength_percent + input.offset0 + colour_shift, 0, 100);
  channel->colour_count_threshold =
      static_cast<int16_t>(kSonarGainMinimum + (100 - colour_percent) * kSonarGainWidth / 100);

  if (input.auto_sensitivity) {
    const int32_t percent = std::min(channel->strength_percent + input.offset0, 100);
    channel->sensitivity_percent = static_cast<int16_t>(std::max(percent, int32_t{channel->strength_floor}));
  } else {
    channel->sensitivity_percent = input.level0;
  }
  const int32_t p = std::min(channel->sensitivity_percent, input.channel_level);
  channel->gain_threshold = static_cast<uint8_t>(kSonarGainMinimum + (100 - p) * kSonarGainWidth / 100);
}
