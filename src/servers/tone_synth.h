#pragma once
// The synthesis of the Audio server: sine tones and linear sweeps at 8000
// frames per second, two channels of 16 bits, shaped by an
// attack-decay-sustain-release envelope that advances once per 20 ms block.
// Integer arithmetic on a whole-degree sine table; nothing is allocated.
//
// Each generator writes into a buffer of `room` 16-bit values (two per
// frame, never more than the room) and returns how many it wrote. A tone
// ends at the first block boundary at or after its duration; its release is
// only generated at the end of a sequence (`ReleaseTail`).

#include <cstdint>

class ToneSynth {
 public:
  static constexpr uint32_t kRate = 8000;
  static constexpr int32_t kBlockFrames = 160;  // 20 ms
  static constexpr int32_t kBlockMs = 20;
  static constexpr uint32_t kFullCircle = 360 * 1024;  // the phase is in degrees x 1024
  static constexpr int32_t kFullLevel = 1024;

  enum State : uint32_t {
    kIdle = 0,
    kStart = 1,
    kAttack = 2,
    kDecay = 3,
    kSustain = 4,
    kRelease = 5,
    kFinished = 6,  // the sequence has ended; its release is still to come
  };

  // Volume 0..1024 (clamped); peak and sustain are scaled by it.
  void SetVolume(int32_t volume);
  // The envelope of the following tones; levels are clamped to 0..1024.
  void SetEnvelope(uint16_t attack_ms, int16_t peak, uint16_t decay_ms, int16_t sustain, uint16_t release_ms);

  // A tone of f Hz from phase 0 and amplitude 0; f = 0 is a rest.
  int32_t Tone(uint16_t frequency, uint16_t duration_ms, int16_t* out, int32_t room);
  // Silence for the duration in whole 20 ms blocks (cut at the room), with
  // the amplitude left at 0.
  int32_t Rest(uint16_t duration_ms, int16_t* out, int32_t room);
  // A sweep from `start` to `end` Hz; the phase runs on from the last tone.
  // A sweep of 0 ms writes nothing.
  int32_t Sweep(uint16_t start, uint16_t end, uint16_t duration_ms, int16_t* out, int32_t room);
  // The release of the last tone at the end of a sequence.
  int32_t ReleaseTail(int16_t* out, int32_t room);

  // The current tone with the current envelope, from where it stands.
  int32_t GenerateTone(int16_t* out, int32_t room);
  // Advances the envelope by one block; 1 when the tone's part has ended.
  int EnvelopeStep();

  State state() const { return state_; }
  void set_state(State state) { state_ = state; }
  uint16_t amplitude() const { return amplitude_; }
  void Silence() {
    state_ = kIdle;
    amplitude_ = 0;
  }
  uint16_t volume() const { return volume_; }
  uint16_t peak() const { return peak_; }
  uint16_t sustain() const { return sustain_; }
  uint16_t attack_ms() const { return attack_ms_; }

 private:
  int32_t Generate(int16_t* out, int32_t room, int32_t increment, int32_t growth);

  uint16_t volume_ = kFullLevel;
  // Envelope: levels as given and scaled by the volume.
  uint16_t attack_ms_ = 50;
  uint16_t peak_ = kFullLevel;
  uint16_t base_peak_ = kFullLevel;
  uint16_t decay_end_ms_ = 50;  // attack + decay
  uint16_t sustain_ = kFullLevel;
  uint16_t base_sustain_ = kFullLevel;
  uint16_t release_ms_ = 50;

  State state_ = kIdle;
  uint16_t amplitude_ = 0;
  uint16_t step_ms_ = 0;
  uint16_t frequency_ = 0;
  uint16_t sweep_start_ = 0;
  uint16_t sweep_end_ = 0;
  uint16_t slope_ = 0;  // amplitude change per block (modulo 2^16 in the decay)
  int32_t elapsed_ms_ = 0;
  uint32_t phase_ = 0;
};

// Phase step per frame of a tone of f Hz.
int32_t PhaseIncrement(uint32_t frequency);
