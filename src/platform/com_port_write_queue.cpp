/*
 * A ring buffer whose `Push` and `PopFront` check nothing: callers test `Full` and `Empty` first.
 */
#include "platform/com_port_write_queue.h"

#include <utility>

void ComPortWriteQueue::Push(ComPortWriteEntry entry) {
  entries_[tail_] = std::move(entry);
  tail_ = static_cast<int16_t>((tail_ + 1) % kCapacity);
  ++count_;
}

void ComPortWriteQueue::PopFront() {
  // Drops the slot's hold on its bytes now, not when the slot is next filled.
  entries_[head_] = ComPortWriteEntry();
  head_ = static_cast<int16_t>((head_ + 1) % kCapacity);
  --count_;
}
