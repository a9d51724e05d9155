#include "servers/audio.h"

#include <atomic>

#include "kernel/kernel_lock.h"

namespace {

// A run of steps that passes this many without producing a buffer (a loop
// over envelopes and marks only) ends the sequence: it would spin for ever
// under the KernelLock.
constexpr int kMostStepsWithoutSound = 64;

constexpr uint32_t kOutputRate = ToneSynth::kRate;
constexpr uint16_t kOutputChannels = 2;
constexpr uint16_t kOutputBits = 16;

}  // namespace

uint32_t FollowingPlayHandle(uint32_t handle) { return handle + 1 == 0xFFFFFFFF ? 0 : handle + 1; }

namespace {
std::atomic<Audio*> g_instead{nullptr};
}  // namespace

Audio& Audio::Instance() {
  if (Audio* instead = g_instead.load()) return *instead;
  static Audio* audio = new Audio(sound::SystemOutput());  // never destroyed: "AudioThread" outlives main
  return *audio;
}

void Audio::UseInstance(Audio* audio) { g_instead.store(audio); }

Audio::Audio(sound::SoundOutput& output) : output_(output) {}

void Audio::PlayToneSequence(const RefPtr<ToneSequence>& sequence, uint32_t mode, int32_t* handle) {
  MutexGuard guard(mutex_);
  KernelLockGuard lock;
  if (mode == kPlayUnlessBusy && (playing_ || sampled_sound_queued_)) {
    *handle = kNoPlayHandle;
    return;
  }
  sequence_ = sequence;
  step_ = RefPtr<ToneStep>(sequence ? sequence->First() : nullptr);
  // A sequence starts outside any loop: a loop end before its loop start
  // does not jump back into the last sequence.
  loop_start_ = nullptr;
  loop_counter_ = 0;
  // The sound in progress stops at once, without its release.
  CloseOutput();
  synth_.Silence();
  playing_ = 1;
  // As many buffers ahead as the ring holds.
  for (int filled = 1; filled < sound::kSlots && step_ && step_->NextStep(); ++filled) StepSequence();
  StepSequence();
  EndIfNothingInFlight();
  current_handle_ = static_cast<int32_t>(next_handle_);
  next_handle_ = FollowingPlayHandle(next_handle_);
  *handle = current_handle_;
}

void Audio::Stop(int32_t handle) {
  MutexGuard guard(mutex_);
  KernelLockGuard lock;
  if (handle != current_handle_ || !playing_) return;
  if (!sampled_sound_queued_) CloseOutput();
  StopLocked();
}

void Audio::Shutdown() {
  MutexGuard guard(mutex_);
  KernelLockGuard lock;
  StopLocked();
  CloseOutput();
}

void Audio::SetVolume(const AudioSettings& settings) {
  MutexGuard guard(mutex_);
  KernelLockGuard lock;
  // The stored volume is an i16: its low 16 bits, taken as signed.
  synth_.SetVolume(static_cast<int16_t>(settings.volume));
}

void Audio::PlaySound(const SampledSound& sound, uint32_t mode) {
  MutexGuard guard(mutex_);
  KernelLockGuard lock;
  if (sound.length <= 1 || !sound.bytes) return;
  if (mode == kPlayUnlessBusy && output_.IsOpen()) return;
  // The sequence goes with the output: left in place, the next refill
  // would write its tones into the recorded sound's format.
  StopLocked();
  CloseOutput();
  if (!output_.Open(sound.rate, static_cast<uint16_t>(sound.channels), static_cast<uint16_t>(sound.bits))) return;
  if (output_.Write(static_cast<int>(ring_index_), sound.bytes.get(), sound.length)) sampled_sound_queued_ = 1;
  ring_index_ = (ring_index_ + 1) % sound::kSlots;
}

void Audio::Service() {
  KernelLockGuard lock;
  if (!output_.SlotDone(static_cast<int>(ring_index_))) return;
  if (synth_.state() != ToneSynth::kIdle || step_) StepSequence();
  EndIfNothingInFlight();
}

void Audio::StopLocked() {
  playing_ = 0;
  synth_.Silence();
  step_ = nullptr;
  sequence_ = nullptr;
  loop_start_ = nullptr;
  current_handle_ = kNoPlayHandle;
}

void Audio::StepSequence() {
  if (!step_) {
    if (synth_.state() == ToneSynth::kFinished) FinishRelease();
    synth_.Silence();
    return;
  }
  for (int steps = 1;; ++steps) {
    bool produced = RunStep(*step_);
    step_ = RefPtr<ToneStep>(step_->NextStep());
    if (step_ && produced) return;
    if (!step_ || steps == kMostStepsWithoutSound) {
      step_ = nullptr;
      synth_.set_state(ToneSynth::kFinished);
      return;
    }
  }
}

bool Audio::RunStep(const ToneStep& step) {
  int32_t values = 0;
  if (const auto* tone = step.As<ToneStepTone>()) {
    values = synth_.Tone(tone->frequency, tone->duration, RingBuffer(), kSlotValues);
  } else if (step.Kind() == kToneStepLoopStart) {
    loop_start_ = step_;
    loop_counter_ = 0;
  } else if (const auto* end = step.As<ToneStepLoopEnd>()) {
    LoopBack(*end);
  } else if (const auto* envelope = step.As<ToneStepEnvelope>()) {
    synth_.SetEnvelope(envelope->attack, envelope->peak, envelope->decay, envelope->sustain, envelope->release);
  } else if (const auto* sweep = step.As<ToneStepSweep>()) {
    values = synth_.Sweep(sweep->start, sweep->end, sweep->duration, RingBuffer(), kSlotValues);
  }
  // A step that yields nothing queues nothing: an empty buffer would come
  // back at once, and a loop of them would keep "AudioThread" spinning.
  if (values == 0) return false;
  QueueBuffer(values);
  return true;
}

// Counts of 2 and more play the section that many times; 0, 1 and 65535
// repeat it for ever. Going back makes the loop start the current step, so
// that the step after it comes next.
void Audio::LoopBack(const ToneStepLoopEnd& end) {
  if (!loop_start_) return;
  bool back = true;
  if (loop_counter_ == 0) {
    loop_counter_ = end.count;
    if (end.count != kLoopForEver) --loop_counter_;
  } else if (loop_counter_ != kLoopForEver) {
    --loop_counter_;
    back = loop_counter_ > 0;
  }
  if (back) step_ = loop_start_;
}

void Audio::FinishRelease() {
  int32_t values = synth_.ReleaseTail(RingBuffer(), kSlotValues);
  if (values > 0) QueueBuffer(values);
}

void Audio::QueueBuffer(int32_t values) {
  if (!output_.IsOpen() && !output_.Open(kOutputRate, kOutputChannels, kOutputBits)) return;
  output_.Write(static_cast<int>(ring_index_), RingBuffer(), static_cast<uint32_t>(values) * sizeof(int16_t));
  ring_index_ = (ring_index_ + 1) % sound::kSlots;
}

bool Audio::NothingInFlight() const {
  for (int slot = 0; slot < sound::kSlots; ++slot) {
    if (!output_.SlotDone(slot)) return false;
  }
  return true;
}

// With no buffer left to come back, nothing would run the next step: the
// sequence has ended (or queues nothing) and the output closes.
void Audio::EndIfNothingInFlight() {
  if (!NothingInFlight()) return;
  StopLocked();
  CloseOutput();
}

void Audio::CloseOutput() {
  if (!output_.IsOpen()) return;
  output_.Close();
  playing_ = 0;
  sampled_sound_queued_ = 0;
}
