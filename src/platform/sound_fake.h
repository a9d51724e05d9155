#pragma once
// A sound output for tests and tools: it records every buffer written, and
// a buffer comes back as done only when the owner says so (`CompleteOldest`,
// `CompleteAll`) or on Reset. It never blocks: `WaitDoneNotice` returns at
// once, taking a notice when there is one.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/sound_output.h"

namespace sound {

class FakeSoundOutput : public SoundOutput {
 public:
  struct Buffer {
    int slot;
    uint32_t rate;
    uint16_t channels;
    uint16_t bits;
    std::vector<uint8_t> bytes;
    bool played = false;  // completed, rather than reset or still queued
  };

  bool Open(uint32_t rate, uint16_t channels, uint16_t bits) override;
  bool IsOpen() const override { return open_; }
  bool Write(int slot, const void* data, uint32_t bytes) override;
  void Reset() override;
  void Close() override;
  bool SlotDone(int slot) const override;
  void WaitDoneNotice() override;

  // Plays the oldest queued buffer to its end: false when none is queued.
  bool CompleteOldest();
  // Completes every queued buffer, oldest first; returns how many.
  int CompleteAll();

  // Every buffer written, in order.
  const std::vector<Buffer>& Written() const { return written_; }
  // The 16-bit values of buffer i.
  std::vector<int16_t> Values(size_t i) const;
  // The played buffers' bytes end to end (what a listener heard).
  std::vector<uint8_t> PlayedBytes() const;
  uint64_t PlayedByteCount() const { return played_bytes_; }
  int InFlight() const { return static_cast<int>(queue_.size()); }
  int MostInFlight() const { return most_in_flight_; }
  uint32_t LargestBuffer() const { return largest_buffer_; }
  int Opens() const { return opens_; }
  int Closes() const { return closes_; }
  int Resets() const { return resets_; }
  int PendingNotices() const { return notices_; }

 private:
  void Done(size_t index, bool played);

  bool open_ = false;
  uint32_t rate_ = 0;
  uint16_t channels_ = 0;
  uint16_t bits_ = 0;
  std::vector<Buffer> written_;
  std::deque<size_t> queue_;           // indices into written_, oldest first
  long slot_buffer_[kSlots] = {-1, -1, -1, -1, -1};  // queued buffer per slot, -1 when done
  int most_in_flight_ = 0;
  uint32_t largest_buffer_ = 0;
  int opens_ = 0;
  int closes_ = 0;
  int resets_ = 0;
  int notices_ = 0;
  uint64_t played_bytes_ = 0;
};

}  // namespace sound
