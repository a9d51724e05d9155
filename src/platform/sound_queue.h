#pragma once
// The sound output as a queue that a device pulls from: buffers are copied
// in (converted to the device's 8000 Hz 16-bit stereo), `Fill` hands them
// out in order and pads with silence, and a slot is done, with one notice,
// when its buffer has been handed out to the end or was reset.
//
// One lock guards it all; nothing else is ever taken under it, so the
// device's thread and a firmware task holding the KernelLock may both use it.

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

#include "platform/sound_output.h"

namespace sound {

class QueuedSoundOutput : public SoundOutput {
 public:
  bool Open(uint32_t rate, uint16_t channels, uint16_t bits) override;
  bool IsOpen() const override;
  bool Write(int slot, const void* data, uint32_t bytes) override;
  void Reset() override;
  void Close() override;
  bool SlotDone(int slot) const override;
  void WaitDoneNotice() override;

  // The device's pull: `length` bytes of 16-bit stereo at 8000 Hz.
  void Fill(uint8_t* stream, int length);
  // No device could be opened: what is queued comes back, and Open refuses
  // from now on, so that sounds are dropped.
  void GiveUp();

 private:
  struct Slot {
    std::vector<int16_t> pcm;  // in the device's format
    size_t played = 0;
    bool done = true;
  };

  void FinishOldestLocked();
  void DropLocked(int slot);
  void NotifyLocked();

  mutable std::mutex mutex_;
  std::condition_variable notice_;
  int notices_ = 0;
  bool no_device_ = false;
  bool open_ = false;
  uint32_t rate_ = 0;
  uint16_t channels_ = 0;
  uint16_t bits_ = 0;
  Slot slots_[kSlots];
  std::deque<int> queue_;  // slots in the order they are played
};

}  // namespace sound
