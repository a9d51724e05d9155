/*
 * One mutex guards both the count and the closing mark, so a thread is either counted before
 * `WaitIdle` sets the mark, and waited for, or refused.
 */
#include "platform/com_port_counted_event.h"

#include <chrono>

#include "kernel/task.h"

bool CountedEvent::Increment() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (closing_) return false;
  ++busy_;
  return true;
}

void CountedEvent::Decrement() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (--busy_ <= 0) idle_.notify_all();
}

bool CountedEvent::Closing() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return closing_ != 0;
}

int16_t CountedEvent::BusyCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return busy_;
}

bool CountedEvent::WaitIdle(int32_t max_ms) {
  OsWaitScope wait;
  std::unique_lock<std::mutex> lock(mutex_);
  // The mark is not cleared again, so `Increment` keeps refusing even after a wait that ran out of
  // time.
  closing_ = 1;
  auto idle = [this] { return busy_ <= 0; };
  if (max_ms < 0) {
    idle_.wait(lock, idle);
    return true;
  }
  return idle_.wait_for(lock, std::chrono::milliseconds(max_ms), idle);
}
