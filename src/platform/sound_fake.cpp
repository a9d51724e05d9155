/*
 * Records written buffers and lets the owner decide when they finish. Write stores a buffer,
 * queues its index and ties it to its slot. Completion, reset and the rewriting of a busy slot all
 * go through Done, which keeps queue, slots and notices in step.
 */
#include "platform/sound_fake.h"

#include <algorithm>
#include <cstring>

namespace sound {

bool FakeSoundOutput::Open(uint32_t rate, uint16_t channels, uint16_t bits) {
  if (!FormatSupported(rate, channels, bits)) return false;
  open_ = true;
  rate_ = rate;
  channels_ = channels;
  bits_ = bits;
  ++opens_;
  return true;
}

bool FakeSoundOutput::Write(int slot, const void* data, uint32_t bytes) {
  if (!open_ || slot < 0 || slot >= kSlots) return false;
  // The old buffer leaves the queue as unplayed first, so each slot has at most one queued buffer
  // and no more than five are in flight.
  if (slot_buffer_[slot] >= 0) Done(slot_buffer_[slot], false);  // a slot rewritten while queued
  const auto* first = static_cast<const uint8_t*>(data);
  written_.push_back({slot, rate_, channels_, bits_, std::vector<uint8_t>(first, first + bytes)});
  slot_buffer_[slot] = static_cast<long>(written_.size() - 1);
  queue_.push_back(written_.size() - 1);
  most_in_flight_ = std::max(most_in_flight_, InFlight());
  largest_buffer_ = std::max(largest_buffer_, bytes);
  return true;
}

void FakeSoundOutput::Reset() {
  ++resets_;
  while (!queue_.empty()) Done(queue_.front(), false);
}

void FakeSoundOutput::Close() {
  if (!open_) return;
  // Closing an open output therefore also counts as a reset.
  Reset();
  open_ = false;
  ++closes_;
}

// Slots out of range count as done.
bool FakeSoundOutput::SlotDone(int slot) const { return slot < 0 || slot >= kSlots || slot_buffer_[slot] < 0; }

void FakeSoundOutput::WaitDoneNotice() {
  if (notices_ > 0) --notices_;
}

bool FakeSoundOutput::CompleteOldest() {
  if (queue_.empty()) return false;
  Done(queue_.front(), true);
  return true;
}

int FakeSoundOutput::CompleteAll() {
  int completed = 0;
  while (CompleteOldest()) ++completed;
  return completed;
}

std::vector<int16_t> FakeSoundOutput::Values(size_t i) const {
  const std::vector<uint8_t>& bytes = written_.at(i).bytes;
  // An odd last byte is dropped: 5 bytes give 2 values.
  std::vector<int16_t> values(bytes.size() / 2);
  std::memcpy(values.data(), bytes.data(), values.size() * 2);
  return values;
}

std::vector<uint8_t> FakeSoundOutput::PlayedBytes() const {
  std::vector<uint8_t> bytes;
  for (const Buffer& buffer : written_) {
    if (buffer.played) bytes.insert(bytes.end(), buffer.bytes.begin(), buffer.bytes.end());
  }
  return bytes;
}

// The index must still be queued, since erasing the end iterator is undefined. It is taken by
// value because callers pass queue_.front(), the very element erased here.
void FakeSoundOutput::Done(size_t index, bool played) {
  queue_.erase(std::find(queue_.begin(), queue_.end(), index));
  written_[index].played = played;
  if (played) played_bytes_ += written_[index].bytes.size();
  slot_buffer_[written_[index].slot] = -1;
  ++notices_;
}

}  // namespace sound
