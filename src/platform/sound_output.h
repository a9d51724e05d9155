#pragma once
// The sound output of the emulator: a ring of five buffer slots that the
// Audio server fills and the output plays in the order they were written.
// The firmware reaches it only through this interface; the shell plays it
// through SDL (platform/sound_sdl.h), tests and tools through a recording
// fake (platform/sound_fake.h).
//
// Every call is short and never waits for the window thread or the sound
// device, so the firmware may make them under the KernelLock; only
// `WaitDoneNotice` blocks, on the "AudioThread".

#include <cstdint>

namespace sound {

constexpr int kSlots = 5;

// The formats an output accepts: 1 or 2 channels of 8 or 16 bits at 4000 to
// 48000 frames per second.
bool FormatSupported(uint32_t rate, uint16_t channels, uint16_t bits);

// A format's bytes per frame (all channels).
constexpr uint32_t FrameBytes(uint16_t channels, uint16_t bits) { return (bits * channels + 7) / 8; }

class SoundOutput {
 public:
  virtual ~SoundOutput() = default;

  // Starts playing buffers of this format: false, and stays closed, for a
  // format that `FormatSupported` refuses. Opening an open output changes
  // its format.
  virtual bool Open(uint32_t rate, uint16_t channels, uint16_t bits) = 0;
  virtual bool IsOpen() const = 0;
  // Queues `bytes` bytes (copied) into `slot` behind the buffers already
  // queued; the slot is done once they have been played. False, with the
  // slot done, when the output is closed or the slot is outside 0..4.
  virtual bool Write(int slot, const void* data, uint32_t bytes) = 0;
  // Every queued buffer comes back as done at once, unplayed.
  virtual void Reset() = 0;
  // Reset, then stops taking buffers until the next Open.
  virtual void Close() = 0;
  // True when the slot holds no buffer still to be played (also before its
  // first write).
  virtual bool SlotDone(int slot) const = 0;
  // Blocks until a buffer has come back as done (played, or reset) since
  // the last notice taken; one notice per buffer.
  virtual void WaitDoneNotice() = 0;
};

// The output the unit plays through: SDL's, which the shell starts.
SoundOutput& SystemOutput();

}  // namespace sound
