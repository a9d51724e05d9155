#pragma once
// The writes waiting on one serial port, oldest first, at most 40. The entry
// in front stays queued while it is being sent and leaves once the device has
// sent it. Guarded by the KernelLock.

#include <cstdint>

#include "foundation/ref_ptr.h"

struct ComPortWriteEntry {
  uint16_t delay_ms = 0;  // pre-send delay
  uint32_t rate = 0;      // line rate when it was queued
  uint32_t length = 0;
  RefPtr<uint8_t> bytes;  // a copy of the caller's bytes
};

class ComPortWriteQueue {
 public:
  static constexpr int16_t kCapacity = 40;

  int16_t Count() const { return count_; }
  bool Empty() const { return count_ == 0; }
  bool Full() const { return count_ == kCapacity; }

  // Appends at the back; the caller checked `Full`.
  void Push(ComPortWriteEntry entry);
  // The oldest entry; the queue is not empty.
  const ComPortWriteEntry& Front() const { return entries_[head_]; }
  void PopFront();

 private:
  ComPortWriteEntry entries_[kCapacity];
  int16_t count_ = 0;
  int16_t head_ = 0;
  int16_t tail_ = 0;
};
