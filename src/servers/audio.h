#pragma once
// The Audio server (component 3): plays tone sequences through the sound
// output, synthesised into a ring of five buffers of 1.25 s that
// "AudioThread" refills as the output finishes them, and plays recorded
// sounds. Sounds start and stop by direct calls from any task; its mail
// carries the volume.
//
// Lock order: the audio mutex (taken by the direct calls), then the
// KernelLock, under which all synthesis and every call into the output run.
// "AudioThread" works inside the interrupt bracket and never takes the
// mutex.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "kernel/mailbox_address.h"
#include "kernel/mutex.h"
#include "platform/sound_output.h"
#include "servers/audio_settings.h"
#include "servers/sampled_sound.h"
#include "servers/tone_sequence.h"
#include "servers/tone_synth.h"

enum AudioMsg : uint16_t {
  kAudioSetVolume = 1,
  kAudioPlaySound = 3,
  kAudioServicePass = 4,
  kAudioMessage8 = 8,
  kAudioMessage9 = 9,
  kAudioTakeMutex = 10,
  kAudioReleaseMutex = 11,
  kAudioMessage12 = 12,
  kAudioPlayNamedSound = 13,
  kAudioMessage14 = 14,
  kAudioMessage15 = 15,
};

// Play modes: 0 cuts whatever sounds; 1 is refused while a sound plays.
constexpr uint32_t kPlayCutting = 0;
constexpr uint32_t kPlayUnlessBusy = 1;
constexpr int32_t kNoPlayHandle = -1;

// The handle after `handle`: handles count up and skip -1.
uint32_t FollowingPlayHandle(uint32_t handle);

class Audio {
 public:
  static constexpr int32_t kSlotValues = 20000;  // 1.25 s of 16-bit stereo at 8000 Hz

  // The unit's Audio, playing through the system output.
  static Audio& Instance();
  // Makes `Instance` answer `audio` (tests and tools playing into an output
  // of their own); null returns to the unit's.
  static void UseInstance(Audio* audio);

  explicit Audio(sound::SoundOutput& output);
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // Plays `sequence` from its first step: *handle names it for `Stop`, or
  // is -1 when mode 1 found a sound playing (which goes on).
  void PlayToneSequence(const RefPtr<ToneSequence>& sequence, uint32_t mode, int32_t* handle);
  // Stops the sequence when `handle` names the one playing.
  void Stop(int32_t handle);
  // The last word before power-off: whatever plays stops and the output
  // closes, so that the program ends in silence.
  void Shutdown();
  // Message 1: the volume of the settings (clamped to 0..1024).
  void SetVolume(const AudioSettings& settings);
  // Message 3: a recorded sound, in its own format. Mode 1 leaves an open
  // output alone; a sound of one byte or less, or of a format the output
  // refuses, is dropped.
  void PlaySound(const SampledSound& sound, uint32_t mode);
  // A buffer came back: releases what is done and fills the next slot. Run
  // by "AudioThread" inside the interrupt bracket, once per notice.
  void Service();

  // Messages 10 and 11.
  Mutex& TheMutex() { return mutex_; }
  void SetMailbox(const MailboxAddress& address) { mailbox_ = address; }
  MailboxAddress MailboxOf() const { return mailbox_; }

  bool Playing() const { return playing_ != 0; }
  const ToneSynth& Synth() const { return synth_; }
  sound::SoundOutput& Output() { return output_; }

 private:
  void StopLocked();
  void StepSequence();
  // Steps of the current sequence until one has produced a buffer (true).
  bool RunStep(const ToneStep& step);
  void LoopBack(const ToneStepLoopEnd& end);
  void FinishRelease();
  void QueueBuffer(int32_t values);
  int16_t* RingBuffer() { return buffers_[ring_index_]; }
  bool NothingInFlight() const;
  void EndIfNothingInFlight();
  void CloseOutput();

  sound::SoundOutput& output_;
  Mutex mutex_;
  ToneSynth synth_;

  RefPtr<ToneSequence> sequence_;
  RefPtr<ToneStep> step_;
  RefPtr<ToneStep> loop_start_;
  uint16_t loop_counter_ = 0;

  uint8_t playing_ = 0;
  int32_t current_handle_ = kNoPlayHandle;
  uint32_t next_handle_ = 0;

  uint32_t ring_index_ = 0;
  uint8_t sampled_sound_queued_ = 0;
  MailboxAddress mailbox_ = kNoMailbox;
  int16_t buffers_[sound::kSlots][kSlotValues] = {};
};

// Entry of the "Audio" task: its mailbox, "AudioThread", component 3, then
// its mail for ever.
void AudioTask(uint32_t argument);

// Starts the thread that runs `Audio::Service` for the unit's Audio after
// every buffer the system output finishes, and posts message 4 after it.
void StartAudioThread();
