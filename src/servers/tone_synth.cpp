/*
 * Generates 16-bit stereo samples for tones, rests, sweeps and the closing release. Tone, Sweep
 * and ReleaseTail set up the step and then share Generate, which alternates between one envelope
 * step and one block of 160 frames. Envelope state, amplitude and phase live in the object and
 * carry over between calls, so the order of the calls shapes the sound.
 */
#include "servers/tone_synth.h"

#include <algorithm>
#include <cstring>

#include "foundation/trigonometry.h"

namespace {

uint16_t ClampLevel(int32_t level) { return static_cast<uint16_t>(std::clamp<int32_t>(level, 0, ToneSynth::kFullLevel)); }

// A volume of 1024 leaves the level as it is; 512 turns 800 into 400.
uint16_t Scaled(uint16_t level, uint16_t volume) { return static_cast<uint16_t>(level * volume >> 10); }

}  // namespace

// In 64 bits: f x 368640 passes 2^31 above 5825 Hz.
int32_t PhaseIncrement(uint32_t frequency) {
  // At 1000 Hz this gives 1000 x 368640 / 8000 = 46080, which is 45 degrees x 1024 per frame.
  return static_cast<int32_t>(int64_t{frequency} * ToneSynth::kFullCircle / ToneSynth::kRate);
}

void ToneSynth::SetVolume(int32_t volume) {
  volume_ = ClampLevel(volume);
  // Scaled from the unscaled base levels, so that repeated volume changes do not add up and a
  // return to full volume restores the envelope.
  peak_ = Scaled(base_peak_, volume_);
  sustain_ = Scaled(base_sustain_, volume_);
}

void ToneSynth::SetEnvelope(uint16_t attack_ms, int16_t peak, uint16_t decay_ms, int16_t sustain,
                            uint16_t release_ms) {
  attack_ms_ = attack_ms;
  base_peak_ = ClampLevel(peak);
  peak_ = Scaled(base_peak_, volume_);
  decay_end_ms_ = static_cast<uint16_t>(attack_ms + decay_ms);
  base_sustain_ = ClampLevel(sustain);
  sustain_ = Scaled(base_sustain_, volume_);
  release_ms_ = release_ms;
}

int32_t ToneSynth::Tone(uint16_t frequency, uint16_t duration_ms, int16_t* out, int32_t room) {
  if (frequency == 0) return Rest(duration_ms, out, room);
  elapsed_ms_ = 0;
  step_ms_ = duration_ms;
  state_ = kStart;
  phase_ = 0;
  amplitude_ = 0;
  frequency_ = frequency;
  return GenerateTone(out, room);
}

int32_t ToneSynth::Rest(uint16_t duration_ms, int16_t* out, int32_t room) {
  elapsed_ms_ = 0;
  step_ms_ = duration_ms;
  state_ = kRelease;
  amplitude_ = 0;
  // Rounds up to whole blocks: 30 ms gives (30 + 19) / 20 = 2 blocks, or 640 values.
  int32_t blocks = (duration_ms + kBlockMs - 1) / kBlockMs;
  int32_t values = std::min(blocks * kBlockFrames * 2, room);
  std::memset(out, 0, values * sizeof(int16_t));
  return values;
}

int32_t ToneSynth::Sweep(uint16_t start, uint16_t end, uint16_t duration_ms, int16_t* out, int32_t room) {
  // Also guards the division by the duration below.
  if (duration_ms == 0) return 0;
  elapsed_ms_ = 0;
  amplitude_ = 0;
  step_ms_ = duration_ms;
  state_ = kStart;
  sweep_start_ = frequency_ = start;
  sweep_end_ = end;
  // The step grows by the same amount after every frame, so that the
  // frequency moves from start to end over the duration.
  int64_t growth = int64_t{end - start} * 360000 / (int64_t{duration_ms} * kRate) * 1024 / kRate;
  return Generate(out, room, PhaseIncrement(start), static_cast<int32_t>(growth));
}

int32_t ToneSynth::ReleaseTail(int16_t* out, int32_t room) {
  // With both times at 0, a sustained or finished tone goes straight into its release instead of
  // waiting for its duration.
  elapsed_ms_ = 0;
  step_ms_ = 0;
  return GenerateTone(out, room);
}

int32_t ToneSynth::GenerateTone(int16_t* out, int32_t room) { return Generate(out, room, PhaseIncrement(frequency_), 0); }

int32_t ToneSynth::Generate(int16_t* out, int32_t room, int32_t increment, int32_t growth) {
  // The envelope steps before the first block, because this call sets the amplitude the block is
  // played with.
  if (EnvelopeStep() == 1) return 0;
  int32_t written = 0;
  for (;;) {
    // The last block may be cut short by the room; an odd room leaves its last value unwritten,
    // since frames are written in pairs.
    const int32_t frames = std::min(kBlockFrames, (room - written) / 2);
    const int64_t level = amplitude_ - 1;
    for (int32_t i = 0; i < frames; ++i) {
      // The shift turns the phase into whole degrees. The wrap below lets a phase of exactly one
      // full circle stand, so the sine is asked for 0 to 360 inclusive.
      const auto value = static_cast<int16_t>(IntSinDeg(static_cast<int32_t>(phase_ >> 10)) * level >> 12);
      out[written++] = value;
      out[written++] = value;
      phase_ += static_cast<uint32_t>(increment);
      if (phase_ > kFullCircle) phase_ %= kFullCircle;  // one subtraction below 8000 Hz
      increment += growth;
    }
    if (frames < kBlockFrames) return written;  // the buffer is full
    elapsed_ms_ += kBlockMs;
    if (EnvelopeStep() == 1 || written == room) return written;
  }
}

int ToneSynth::EnvelopeStep() {
  int result = 0;
  // Stages fall through to the next, so that a stage of zero length is passed within the same
  // call.
  switch (state_) {
    case kStart:
      state_ = kAttack;
      // The rise per block: a peak of 1024 over 100 ms gives 204.
      if (attack_ms_ > 0) slope_ = static_cast<uint16_t>(peak_ * kBlockMs / attack_ms_);
      [[fallthrough]];
    case kAttack:
      if (elapsed_ms_ < attack_ms_) {
        amplitude_ = static_cast<uint16_t>(amplitude_ + slope_);
        return 0;
      }
      state_ = kDecay;
      amplitude_ = peak_;
      if (elapsed_ms_ < decay_end_ms_) {
        // The divisor is above 0 here, as the decay end lies beyond the attack. A sustain above
        // the peak wraps: from 500 to 1000 in 100 ms the slope is -100, stored as 65436, and
        // subtracting it modulo 2^16 raises the amplitude by 100.
        slope_ = static_cast<uint16_t>((peak_ - sustain_) * kBlockMs / (decay_end_ms_ - attack_ms_));
        return 0;
      }
      [[fallthrough]];
    case kDecay:
      if (elapsed_ms_ < decay_end_ms_) {
        amplitude_ = static_cast<uint16_t>(amplitude_ - slope_);
        return 0;
      }
      amplitude_ = sustain_;
      state_ = kSustain;
      if (step_ms_ > 0) return 0;
      [[fallthrough]];
    case kSustain:
    case kFinished:
      // The duration is tested only from here on, so attack and decay run out first: with an
      // attack of 50 ms and no decay, a 10 ms tone takes four blocks.
      if (elapsed_ms_ < step_ms_) return 0;
      // A sustained tone reports its end, while a finished sequence returns 0 so that Generate
      // goes on with the release.
      result = state_ == kSustain ? 1 : 0;
      state_ = kRelease;
      elapsed_ms_ = 0;
      if (release_ms_ > 0) {
        slope_ = static_cast<uint16_t>(sustain_ * kBlockMs / release_ms_);
        return result;
      }
      [[fallthrough]];
    case kRelease:
      if (elapsed_ms_ < release_ms_) {
        // Held at 0, because the unsigned amplitude would otherwise wrap to a loud value.
        amplitude_ = amplitude_ > slope_ ? static_cast<uint16_t>(amplitude_ - slope_) : 0;
        return result;
      }
      state_ = kIdle;
      amplitude_ = 0;
      return 1;
    default:
      return 0;
  }
}
