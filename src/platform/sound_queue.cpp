/*
 * Passes PCM from writers to a device callback through numbered slots. Write fills a slot and puts
 * its number at the back of queue_, Fill drains from the front, and a slot leaving the queue is
 * marked done and adds one to notices_, which WaitDoneNotice takes back one at a time. Buffers are
 * accepted only between Open and Close, and after GiveUp no Open succeeds again.
 */
#include "platform/sound_queue.h"

#include <algorithm>
#include <cstring>

#include "platform/sound_convert.h"

namespace sound {

bool QueuedSoundOutput::Open(uint32_t rate, uint16_t channels, uint16_t bits) {
  if (!FormatSupported(rate, channels, bits)) return false;
  std::lock_guard<std::mutex> lock(mutex_);
  if (no_device_) return false;
  open_ = true;
  rate_ = rate;
  channels_ = channels;
  bits_ = bits;
  return true;
}

bool QueuedSoundOutput::IsOpen() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return open_;
}

bool QueuedSoundOutput::Write(int slot, const void* data, uint32_t bytes) {
  if (slot < 0 || slot >= kSlots) return false;
  std::lock_guard<std::mutex> lock(mutex_);
  if (!open_) return false;
  Slot& target = slots_[slot];
  // A slot that is still queued leaves the queue first, so no number stands in queue_ twice. Its
  // unplayed samples are lost, but its notice is still posted.
  if (!target.done) DropLocked(slot);
  target.pcm.clear();
  if (rate_ == kDeviceRate && channels_ == kDeviceChannels && bits_ == kDeviceBits) {
    // Rounds down to whole samples, so 5 bytes give 2 samples and the copy reads only 4.
    target.pcm.resize(bytes / sizeof(int16_t));
    std::memcpy(target.pcm.data(), data, target.pcm.size() * sizeof(int16_t));
  } else {
    ConvertToDevice(static_cast<const uint8_t*>(data), bytes, rate_, channels_, bits_, &target.pcm);
  }
  target.played = 0;
  target.done = false;
  queue_.push_back(slot);
  return true;
}

void QueuedSoundOutput::Reset() {
  std::lock_guard<std::mutex> lock(mutex_);
  while (!queue_.empty()) DropLocked(queue_.front());
}

void QueuedSoundOutput::Close() {
  std::lock_guard<std::mutex> lock(mutex_);
  while (!queue_.empty()) DropLocked(queue_.front());
  open_ = false;
}

bool QueuedSoundOutput::SlotDone(int slot) const {
  if (slot < 0 || slot >= kSlots) return true;
  std::lock_guard<std::mutex> lock(mutex_);
  return slots_[slot].done;
}

void QueuedSoundOutput::WaitDoneNotice() {
  std::unique_lock<std::mutex> lock(mutex_);
  // The count keeps notices posted while nobody was waiting, and the predicate guards against
  // spurious wakeups.
  notice_.wait(lock, [this] { return notices_ > 0; });
  --notices_;
}

void QueuedSoundOutput::Fill(uint8_t* stream, int length) {
  auto* out = reinterpret_cast<int16_t*>(stream);
  size_t wanted = static_cast<size_t>(std::max(length, 0)) / sizeof(int16_t);
  std::lock_guard<std::mutex> lock(mutex_);
  while (wanted > 0 && !queue_.empty()) {
    Slot& slot = slots_[queue_.front()];
    // A slot without samples gives n = 0 and is finished in the same pass, so it cannot stall the
    // loop.
    size_t n = std::min(wanted, slot.pcm.size() - slot.played);
    std::memcpy(out, slot.pcm.data() + slot.played, n * sizeof(int16_t));
    out += n;
    wanted -= n;
    slot.played += n;
    if (slot.played == slot.pcm.size()) FinishOldestLocked();
  }
  std::memset(out, 0, wanted * sizeof(int16_t));
}

void QueuedSoundOutput::GiveUp() {
  std::lock_guard<std::mutex> lock(mutex_);
  while (!queue_.empty()) DropLocked(queue_.front());
  open_ = false;
  no_device_ = true;
}

void QueuedSoundOutput::FinishOldestLocked() {
  slots_[queue_.front()].done = true;
  queue_.pop_front();
  NotifyLocked();
}

void QueuedSoundOutput::DropLocked(int slot) {
  auto at = std::find(queue_.begin(), queue_.end(), slot);
  if (at != queue_.end()) queue_.erase(at);
  slots_[slot].done = true;
  NotifyLocked();
}

void QueuedSoundOutput::NotifyLocked() {
  ++notices_;
  notice_.notify_one();
}

}  // namespace sound
