/*
 * Finds the bottom echo in each ping's column by comparing samples with an adaptive threshold, and
 * keeps a record of depth, threshold and counters per depth regime. Track first finds where the
 * surface clutter ends, because that bounds the search window, then scans for a hit, adjusts the
 * threshold, and either accepts the hit or hands over to MissedPing. A confirmed depth may move
 * tracking to a neighbouring regime through SwitchRegime. A failed acquisition only sets cycle_;
 * RangeEstimate acts on it, so it has to be called between pings for the search to reach other
 * regimes.
 */
#include "sonar/bottom_tracker.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "foundation/rounding.h"

// clang-format off
const BottomRegime kBottomRegimeTable[2][kBottomRegimes] = {
  {  // channel 0 (50 kHz)
    {150, 30, 254,  3,  15.0f,   4.0f,   30.0f, 4.0f, 10.0f, 1.0f,   0.0f,    25.0f},
    {150, 20, 230, 16,  80.0f,  20.0f,  300.0f, 4.0f, 20.0f, 5.0f,  25.0f,   135.0f},
    {150, 20, 230, 16,  80.0f,  20.0f,  300.0f, 4.0f, 20.0f, 5.0f,  25.0f,   135.0f},
    { 40,  3, 200, 16, 560.0f, 275.0f, 3000.0f, 5.0f, 25.0f, 5.0f, 135.0f, 10000.0f},
  },
  {  // channel 1 (200 kHz)
    {150, 50, 255,  3,   5.0f,   0.5f,    9.0f, 0.4f, 10.0f, 0.75f,  0.0f,    7.0f},
    {150, 30, 255,  3,  15.0f,   5.0f,   30.0f, 1.0f, 10.0f, 0.75f,  7.0f,   25.0f},
    {150, 10, 230, 16,  80.0f,  20.0f,  300.0f, 4.0f, 20.0f, 5.0f,  25.0f,  135.0f},
    { 40,  3, 200, 16, 560.0f, 275.0f, 1500.0f, 5.0f, 25.0f, 5.0f, 135.0f, 6000.0f},
  },
};
// clang-format on

namespace {

constexpr int32_t kLastColumnSample = kSonarColumnSamples - 1;
// Estimates beyond this are not given; the range estimate then answers it.
constexpr float kLargestEstimate = 6000.0f;
// Attempts without a hit after which tracking turns to reacquiring.
constexpr int32_t kAttemptsBeforeReacquiring = 16;

int32_t ChannelIndex(int32_t channel) { return channel == 0 ? 0 : 1; }

const BottomRegime& Row(int32_t channel, int32_t regime) {
  return kBottomRegimeTable[ChannelIndex(channel)][regime & 3];
}

// Index of a depth in the column.
int32_t Index(float feet, float scale) { return RoundFloatToInt(feet / scale); }

// Half width of the reacquiring window (feet) after a attempts.
float ReacquireHalfWidth(int32_t attempts, float depth) {
  // The percentage of the depth grows by 4 per attempt: at 100 feet, no attempts give 10 + 3 = 13
  // feet, and 10 attempts give 53, cut to 50.
  return std::min(50.0f, static_cast<float>(4 * attempts + 10) * depth * 0.01f + 3.0f);
}

template <int32_t N>
float Mean(const float (&ring)[N]) {
  float sum = 0.0f;
  for (float value : ring) sum += value;
  return sum / N;
}

}  // namespace

BottomTracker::BottomTracker() {
  colour_count_.Reset(1280);
  Reset(1, 1);
}

void BottomTracker::Reset(int32_t channel, uint8_t full) {
  // With 255 the cycle stays in regimes 0 to 2 for 254 advances, so a loss in shallow water does
  // not soon send the search to the deepest regime.
  countdown_ = full || rounded_depth_ >= 100 ? 7 : 255;
  regime_ = 0;
  for (int32_t r = 0; r < kBottomRegimes; ++r) {
    const BottomRegime& row = Row(channel, r);
    TrackerRegime& g = regimes_[r];
    g.depth = row.initial_depth;
    g.top = row.top_reset;
    g.threshold = row.initial_threshold;
    g.lost = 1;
    g.attempts = 0;
    g.hits = 0;
    g.direction = 0;
    g.lost_counter = 0;
  }
  acquiring_ = 1;
  reacquiring_ = 0;
}

float BottomTracker::RangeEstimate(int32_t channel) {
  if (cycle_) {
    // From 7 the countdown visits regimes 0, 2, 1, 0, 2, 1 and then 3, so the deepest one gets one
    // try in seven.
    --countdown_;
    if (countdown_ > 0) {
      regime_ = countdown_ % 3;
    } else {
      countdown_ = 7;
      regime_ = 3;
    }
    if (Row(channel, regime_).switch_up_depth >= kLargestEstimate) regime_ = 0;
    cycle_ = 0;
  }
  const BottomRegime& row = Row(channel, regime_);
  const TrackerRegime& g = regimes_[regime_];
  float estimate = kLargestEstimate + 1.0f;
  if (acquiring_) {
    estimate = row.search_end;
  } else if (reacquiring_) {
    const int32_t a = g.attempts;
    float w = ReacquireHalfWidth(a, g.depth);
    if (a > kAttemptsBeforeReacquiring) w += static_cast<float>(a - kAttemptsBeforeReacquiring) * 10.0f;
    // The range has to hold the window, which reaches twice as far down as up: at 100 feet after
    // 20 attempts, w = 50 + 40 = 90 and the estimate is 280.
    estimate = 2.0f * w + g.depth;
    if (estimate >= 750.0f) estimate = g.depth + 100.0f;
  } else {
    estimate = g.depth;
  }
  return estimate <= kLargestEstimate ? estimate : kLargestEstimate;
}

uint8_t SonarBottomTrack(BottomTracker* tracker, const BottomTrackInput& input, BottomTrackResult* result) {
  return tracker->Track(input, result);
}

uint8_t BottomTracker::Track(const BottomTrackInput& input, BottomTrackResult* result) {
  const int32_t channel = input.channel;
  const float d = input.column_scale;
  const uint8_t* column = input.column;
  const BottomRegime* row = &Row(channel, regime_);
  TrackerRegime* g = &regimes_[regime_];

  // Noise level from the noise peak; a threshold within 13 of it is lifted.
  const int32_t p = input.noise_peak;
  // A peak below 24 gets 2 added, a higher one an eighth of itself: 23 gives 25 and 40 gives 45,
  // so with the 13 added the threshold must then exceed 58.
  const int32_t noise = 8 * (p / 8) < 17 ? p + 2 : p + p / 8;
  const int32_t noise13 = noise + 13;
  int32_t expected = 0;  // index of the expected bottom
  int32_t threshold = 0;
  int32_t strong_threshold = 0;
  int32_t quiet_run = 0;
  int32_t clutter_threshold = 0;
  // Captures by reference because it runs again after a reset in mid-ping, when row and g point to
  // regime 0.
  auto take_regime = [&] {
    expected = Index(g->depth, d);
    threshold = g->threshold;
    if (noise13 >= threshold) {
      threshold = std::min<int32_t>(noise13, row->max_threshold);
      g->lost = 0;
    }
    strong_threshold = std::min(threshold + row->margin, 255);
    if (IsTracking()) {
      // The same count later rejects hits just below the clutter, so it shrinks in shallow water:
      // 5 feet gives 45 samples instead of 90.
      quiet_run = g->depth < 10.0f ? std::max(3, RoundFloatToInt(9.0f * g->depth)) : 90;
    } else {
      quiet_run = regime_ == 0 ? 12 : 25;
    }
    clutter_threshold = std::max(threshold - 15, kSonarGainMinimum);
  };
  take_regime();

  // End of the surface clutter: after a quiet run below the clutter threshold.
  int32_t i = 11;
  for (int32_t s = 1; s <= 10; ++s) {
    if (column[s] >= clutter_threshold) {
      i = s;
      break;
    }
  }
  i = std::max(i, Index(row->clutter_min, d));
  const int32_t clutter_limit = std::min(Index(row->clutter_max, d), kLastColumnSample);
  int32_t run = 0;
  // Stopping at the expected bottom keeps its echo from being taken for clutter. The end found
  // lies past the quiet run: with a run of 12 and the last loud sample at 30, i stops at 43.
  while (i < expected && i < clutter_limit) {
    if (column[i] < clutter_threshold) {
      if (run >= quiet_run) break;
      ++run;
    } else {
      run = 0;
    }
    ++i;
  }
  float top = std::max(static_cast<float>(i) * d, row->clutter_min);
  if (top < row->clutter_max) {
    g->top = std::max(top, g->top - 0.3f);  // the top rises by at most 0.3 feet a ping
  } else {
    g->top = row->top_reset;
    g->lost = 1;
  }
  result->top = g->top;
  const int32_t top_index = Index(g->top, d);

  if (IsTracking() && g->attempts > kAttemptsBeforeReacquiring) {
    reacquiring_ = 1;
    g->hits = 0;
    g->lost_counter = 0;
    g->direction = 0;
  }

  // The search window.
  int32_t window_start = 0;
  int32_t window_end = 0;
  auto search_window = [&] {
    window_start = Index(row->search_start, d);
    window_end = Index(row->search_end, d);
  };
  if (acquiring_ && g->hits == 0) {
    search_window();
  } else {
    float w = 0.0f;
    int32_t half = 0;
    if (!reacquiring_ || g->attempts < kAttemptsBeforeReacquiring) {
      // With 0.1 feet per sample, an expected bottom at 400 and no attempts, half is 30 + 40 = 70
      // and the window runs from 330 to 540.
      half = Index(3.0f, d) + (4 * g->attempts + 10) * expected / 100;
      const int32_t widest = Index(50.0f, d);
      if (half > widest) {
        half = widest;
        w = 50.0f;
      }
    } else {
      w = ReacquireHalfWidth(g->attempts, g->depth) +
          static_cast<float>(g->attempts - kAttemptsBeforeReacquiring) * 10.0f;
      half = Index(w, d);
    }
    // Reacquiring is given up once the window nears the surface or gets too deep. At 200 feet that
    // happens at 31 attempts, when w = 50 + 150 = 200.
    if (reacquiring_ && (g->depth - w < 10.0f || 2.0f * w + g->depth > 750.0f)) {
      Reset(channel, 0);
      row = &Row(channel, regime_);
      g = &regimes_[regime_];
      take_regime();
      search_window();
    } else {
      window_start = expected - half;
      window_end = expected + 2 * half;
    }
  }
  // If the clutter ends deeper than the window does, the window is empty and the ping counts as a
  // miss.
  window_start = std::min(std::max(window_start, top_index), kLastColumnSample);
  window_end = std::min(window_end, kLastColumnSample);
  window_start_ = static_cast<float>(window_start) * d;
  window_end_ = static_cast<float>(window_end) * d;

  // The first sample above the threshold is the hit; one above the strong
  // threshold ends the scan.
  int32_t hit = -1;
  bool strong = false;
  for (int32_t s = window_start; s <= window_end; ++s) {
    if (column[s] <= threshold) continue;
    if (hit < 0) hit = s;
    g->lost = 0;
    if (column[s] > strong_threshold) {
      strong = true;
      break;
    }
  }
  if (hit >= 0 && hit <= top_index + quiet_run) {  // in the clutter's shadow
    threshold = std::min<int32_t>(threshold + 50, row->max_threshold);
    hit = -1;
    if (!IsTracking()) {
      g->lost = 1;
      g->hits = 0;
    }
  }

  // An echo at half the window's depth may make the hit a second echo.
  bool half_echo = false;
  // Sound that bounces twice shows a false bottom at double the depth. For a window of 330 to 540
  // the samples 165 to 269 are checked, less those inside the clutter.
  const int32_t half_end = std::min(window_end / 2, window_start - 1);
  for (int32_t s = std::max(window_start / 2, top_index); s < half_end; ++s) {
    if (column[s] > threshold) {
      half_echo = true;
      break;
    }
  }
  if (half_echo) {
    // The hit itself stands; the threshold climbs, faster if it was already rising, until the
    // weaker second echo no longer passes.
    threshold = std::min<int32_t>(threshold + (g->direction < 1 ? 4 : 8), row->max_threshold);
    g->direction = 1;
    g->lost = 0;
  } else if (!strong) {
    // After a recent echo the first drop is 12 and later ones 4, for example 150, 138, 134; with
    // lost set each drop is 12. A strong echo leaves the threshold where it is.
    if (g->lost == 0) {
      threshold -= g->direction < 0 ? 4 : 12;
      g->direction = -1;
    } else {
      threshold -= 12;
    }
    threshold = std::max<int32_t>(threshold, row->min_threshold);
  }

  // Echoes below the window lift the threshold to themselves.
  auto lift_to = [&](uint8_t sample) {
    if (sample <= threshold) return;
    threshold = sample;
    g->direction = 1;
    g->lost = 0;
  };
  for (int32_t s = window_end; s < kSonarColumnSamples; ++s) lift_to(column[s]);
  if (input.sample_scale > 0.0f) {
    // A window ending above the upper limit starts the raw scan at sample 0.
    const double raw_end = (static_cast<double>(window_end_) - input.upper) / input.sample_scale;
    const int32_t raw_start = static_cast<int32_t>(std::clamp(raw_end, 0.0, double{kSonarRawSamples}));
    for (int32_t s = raw_start; s < kSonarRawSamples; ++s) lift_to(input.raw[s]);
  }

  if (acquiring_ && hit >= 0) {
    for (int32_t s = window_end + 1; s < kSonarColumnSamples; ++s) {
      // While acquiring, a strong echo below the window means that the hit is probably not the
      // bottom, so it is dropped. Strong is still measured from the threshold at the start of the
      // ping.
      if (column[s] <= strong_threshold) continue;
      hit = -1;
      threshold = std::min<int32_t>(threshold + (g->direction > 0 ? 8 : 4), row->max_threshold);
      g->direction = 1;
      g->lost = 0;
      break;
    }
  }

  bool confirmed = false;
  // A hit counts only if the adjusted threshold clears the noise: with noise13 at 58, a threshold
  // lifted to 58 and then lowered to 46 makes the ping a miss, and the threshold goes to 59.
  if (noise13 < threshold && hit >= 0) {
    const float z = static_cast<float>(hit) * d;
    g->depth = z;
    if (IsTracking()) {
      depth_ring_[depth_index_] = z;
      depth_index_ = (depth_index_ + 1) % kDepthRingSize;
      confirmed = true;
    } else {
      // Attempts restart at the first hit, so the limit of 8 in MissedPing runs from there.
      if (g->hits == 0) g->attempts = 0;
      ++g->attempts;
      ++g->hits;
      if (g->hits >= 3) {
        g->lost_counter = 0;
        acquiring_ = 0;
        reacquiring_ = 0;
        // Filling both rings makes the means start at the new bottom instead of blending in depths
        // from before the loss.
        std::fill(std::begin(depth_ring_), std::end(depth_ring_), z);
        std::fill(std::begin(edge_ring_), std::end(edge_ring_), z);
        confirmed = true;
      }
    }
    if (confirmed) {
      SwitchRegime(channel, z);
      // The regime may have changed; without this the threshold stored below would go to the
      // record just left.
      g = &regimes_[regime_];
      g->attempts = 0;
    }
  } else {
    if (noise13 >= threshold) {
      threshold = std::min<int32_t>(threshold + 13, row->max_threshold);
      g->lost = 0;
    }
    MissedPing(*row, g, &threshold);
  }
  g->threshold = static_cast<uint8_t>(threshold);

  // Unconfirmed pings leave the depth ring alone, so the reported depth holds its last value
  // through misses.
  const float depth = Mean(depth_ring_);
  result->depth = depth;
  rounded_depth_ = RoundFloatToInt(depth);
  edge_ring_[edge_index_] = EdgeDepth(input, depth);
  edge_index_ = (edge_index_ + 1) % kEdgeRingSize;
  result->edge = Mean(edge_ring_);
  return IsTracking() ? 1 : 0;
}

void BottomTracker::MissedPing(const BottomRegime& row, TrackerRegime* g, int32_t* threshold) {
  if (acquiring_) {
    // The threshold falls while nothing is found; at the minimum it jumps to the maximum and
    // sweeps down again.
    if (regime_ == 0 && *threshold == row.min_threshold) *threshold = row.max_threshold;
    // After 50 misses in one regime it starts over from its initial values.
    if (g->lost_counter++ >= 50) {
      g->lost_counter = 0;
      g->top = row.top_reset;
      g->lost = 1;
      g->depth = row.initial_depth;
      *threshold = row.initial_threshold;
      g->attempts = 0;
      g->hits = 0;
      return;
    }
  }
  ++g->attempts;
  // Three hits can no longer come within 8 attempts: try the next regime.
  if (acquiring_ && (g->hits == 0 || 3 - g->hits > 8 - g->attempts)) {
    cycle_ = 1;
    g->depth = row.initial_depth;
    g->attempts = 0;
    g->hits = 0;
  }
}

void BottomTracker::SwitchRegime(int32_t channel, float depth) {
  if (regime_ > 0 && depth < Row(channel, regime_).switch_up_depth) {
    // The whole record moves along, so depth and threshold carry on in the new regime. One call
    // moves one step: from regime 3, a confirmed 5 feet on channel 1 needs three pings to reach
    // regime 0.
    regimes_[regime_ - 1] = regimes_[regime_];
    --regime_;
  }
  if (regime_ < kBottomRegimes - 1 && depth >= Row(channel, regime_).switch_down_depth) {
    regimes_[regime_ + 1] = regimes_[regime_];
    ++regime_;
  }
}

// The upper edge of the bottom echo: from the bottom towards the surface, the
// fourth sample below the noise mean + 15 (+ 30 on a second pass when the
// first found too few).
float BottomTracker::EdgeDepth(const BottomTrackInput& input, float depth) {
  const float d = input.column_scale;
  const int32_t bottom = std::clamp(Index(depth, d), 0, kLastColumnSample);
  const int32_t limit = std::max(bottom - 900, 0);
  int32_t level = input.noise_mean + 15;
  int32_t quiet = 0;
  for (int32_t pass = 0; pass < 2; ++pass) {
    if (pass == 1 && bottom - 4 <= limit) break;
    // Four quiet samples in a row are needed; a loud one restarts the count. A noise mean of 10
    // gives levels of 25 and then 40.
    for (int32_t s = bottom; s >= limit; --s) {
      if (input.column[s] >= level) {
        quiet = 0;
      } else if (++quiet == 4) {
        return static_cast<float>(s) * d;
      }
    }
    level += 15;
  }
  return static_cast<float>(limit) * d;
}
