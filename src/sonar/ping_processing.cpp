/*
 * Takes one ping of a channel from raw samples to a painted chart column. SonarProcessChannelPing
 * hands the same raw buffer from step to step: tracking comes before the minimum filter, the ping
 * record between the two filters, and fish detection and colouring after both. Moving a step
 * therefore changes what it works on. The channel's counters decide which pings are drawn, and the
 * gate that reads them also restarts the buffers.
 */
#include "sonar/ping_processing.h"

#include <algorithm>
#include <cstring>

#include "foundation/rounding.h"
#include "sonar/sonar_resample.h"

void SonarSimulatedGain(ChannelNoiseState* noise, uint8_t bottom_found, int32_t regime_threshold) {
  constexpr int32_t kSpan = kSonarGainMaximum - kSonarGainMinimum;
  // A regime threshold at the gain minimum gives a floor of 100, one at the gain maximum gives 0.
  noise->strength_floor =
      static_cast<int16_t>(bottom_found ? 100 + (kSonarGainMinimum - regime_threshold) * 100 / kSpan : 0);
  noise->gain_threshold = static_cast<uint8_t>(SonarGainFromPercent(0, noise->sensitivity_percent));
}

void SonarClearChannelBuffers(SonarChannelPing* ch, uint16_t chart_speed) {
  if (chart_speed != kSonarFastestChartSpeed) {
    std::memset(ch->raw, 0, kSonarRawSamples);
    std::memset(ch->column, 0, kSonarColumnSamples);
  }
  // Speed 5 sets the skip to 3, so one ping in four is drawn. The min keeps a speed above 8 from
  // wrapping the unsigned counter.
  ch->counters->skip =
      static_cast<uint16_t>(kSonarFastestChartSpeed - std::min(chart_speed, kSonarFastestChartSpeed));
}

bool SonarChartGate(SonarChannelPing* ch, uint16_t chart_speed) {
  // A mark equal to the received count drops just this ping, because the caller counts it
  // afterwards and so passes the mark.
  if (ch->counters->restart_mark >= ch->counters->pings_received) {
    SonarClearChannelBuffers(ch, chart_speed);
    return false;
  }
  if (ch->counters->skip != 0) {
    --ch->counters->skip;
    return false;
  }
  return true;
}

void SonarFillColumn(const uint8_t* raw, uint8_t* column, float upper, float range_end) {
  // With an upper limit of 20 and a range end of 100 a column sample spans 0.05 feet, so 400
  // samples are zeroed and the raw line fills the other 1600.
  if (upper > 0.0f) {
    // The range end can lie above the upper limit: then the column is empty.
    const int32_t n = std::clamp(RoundFloatToInt(upper / (range_end * 0.0005f)), 0, kSonarColumnSamples);
    std::memset(column, 0, static_cast<size_t>(n));
    SonarResample(kSonarRawSamples, raw, kSonarColumnSamples - n, column + n);
  } else {
    SonarResample(kSonarRawSamples, raw, kSonarColumnSamples, column);
  }
}

// With an upper limit of 10 and 0.05 feet per sample, a top at 15 gives index 100 and an edge at
// 60 gives 1000.
void SonarPingIndices(float top, float edge, uint8_t found, float upper, float sample_scale, int32_t* t,
                      int32_t* b) {
  *t = std::clamp(RoundFloatToInt((top - upper) / sample_scale), 0, kSonarRawSamples);
  *b = found ? std::clamp(RoundFloatToInt((edge - upper) / sample_scale), 1, kSonarRawSamples) : 0;
}

uint16_t SonarPingRecordSamples(uint16_t wanted, const uint8_t* raw, uint16_t bottom, uint16_t top, uint8_t* out,
                                uint16_t* out_bottom, uint16_t* out_top) {
  // The raw-samples request 0xFFFF needs no test of its own, as it is above 1920 too.
  if (wanted >= kSonarRawSamples) {
    std::memcpy(out, raw, kSonarRawSamples);
    *out_bottom = bottom;
    *out_top = top;
    return kSonarRawSamples;
  }
  SonarResample(kSonarRawSamples, raw, wanted, out);
  *out_bottom = static_cast<uint16_t>(bottom * wanted / kSonarRawSamples);
  *out_top = static_cast<uint16_t>(top * wanted / kSonarRawSamples);
  return wanted;
}

void SonarProcessChannelPing(const PingProcessInput& in, SonarChannelPing* ch, const PingProcessHooks& hooks) {
  // Runs ahead of the gate, so skipped pings refresh the gain as well; the bottom flag it reads is
  // the one left by the last drawn ping.
  if (in.simulating) {
    const TrackerRegime& regime = ch->tracker->Regime(ch->tracker->CurrentRegime());
    SonarSimulatedGain(&ch->state->noise, ch->state->bottom_found, regime.threshold);
  }
  if (in.chart_running && SonarChartGate(ch, in.chart_speed)) {
    if (in.simulating) {
      // The range end must be set first: it scales the column fill here and the column scale given
      // to the tracker below.
      ch->state->range_end = in.lower;
      SonarFillColumn(ch->raw, ch->column, in.upper, ch->state->range_end);
    }
    const uint8_t gain = ch->state->noise.gain_threshold;

    BottomTrackInput track;
    track.raw = ch->raw;
    track.sample_scale = in.sample_scale;
    track.upper = in.upper;
    track.channel = in.channel;
    track.column = ch->column;
    track.column_scale = ch->state->range_end * 0.0005f;
    track.noise_mean = ch->state->noise.noise_average.Mean();
    track.noise_peak = ch->state->noise.noise_peak;
    BottomTrackResult bottom;
    uint8_t found = SonarBottomTrack(ch->tracker, track, &bottom);
    uint8_t notify_depth = 1;
    if (in.simulating) {
      // The simulator reports its bottom with the depth input.
      found = in.depth_a_valid;
      notify_depth = 0;
      // A reported depth within 2 feet of the lower limit, or beyond it, puts the edge on the
      // limit: 98.5 with a limit of 100 gives 100.
      if (in.depth_a_valid && in.depth_a + 2.0f > in.lower) bottom.edge = in.lower;
    }
    if (!found) bottom.top = 0.0f;
    // Has to follow the reset above, so the running simulator keeps its top even without a bottom.
    if (in.simulating && in.simulator_running) bottom.top = kSimulatorTopDepth;
    ch->state->bottom_found = found;

    int32_t t;
    int32_t b;
    SonarPingIndices(bottom.top, bottom.edge, found, in.upper, in.sample_scale, &t, &b);

    if (!in.raw_display) ch->store->MinFilter(ch->raw, kSonarRawSamples, ch->state->history_depth);
    if (hooks.send_ping_record) {
      hooks.send_ping_record(*ch, gain, static_cast<uint16_t>(b), static_cast<uint16_t>(t));
    }
    // Without a bottom b is 0, so the full sample count is passed instead.
    if (!in.raw_display) ch->store->SurfaceClarity(ch->raw, gain, found ? b : kSonarRawSamples);
    if (found) ch->detector->Detect(ch->raw, gain, t, b, ch->counters->pings_drawn, in.fish_symbols, in.fish_alarm);
    if (!in.raw_display) {
      const uint8_t fish = found && in.fish_symbols && !in.debug_no_fish;
      uint32_t count = 0;
      ch->ramp->ColourColumn(ch->raw, gain, t, b, fish, ch->state->noise.colour_count_threshold, kSonarRawSamples, 0,
                            &count);
      ch->state->colour_count = count;
    }

    ch->state->last_depth = bottom.depth;
    if (hooks.paint_column) hooks.paint_column(*ch, t, b);
    // Raised after detection and painting, so both see the count of the columns drawn before this
    // one.
    ++ch->counters->pings_drawn;
    // Must follow the paint hook, which is handed these buffers.
    SonarClearChannelBuffers(ch, in.chart_speed);
    if (notify_depth && hooks.notify_depth) hooks.notify_depth(bottom.depth, found);
    if (hooks.notify_ping_done) hooks.notify_ping_done();
  }
  // Counts skipped and undrawn pings too; the restart mark is compared with this number.
  ++ch->counters->pings_received;
}
