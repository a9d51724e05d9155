#pragma once
// A wait-for-all-bits event group: waiters block until every required bit
// has been set; the bits are then cleared. Both calls take the KernelLock
// themselves and must be made without it.

#include <cstdint>

#include "kernel/task.h"

class EventFlags {
 public:
  explicit constexpr EventFlags(uint32_t required) : required_(required) {}
  EventFlags(const EventFlags&) = delete;
  EventFlags& operator=(const EventFlags&) = delete;

  // Returns at once (clearing the bits) when all required bits are set,
  // else blocks the running task until a `Set` completes them.
  void Wait();
  // ORs the bits in; when all required bits are present and tasks wait,
  // every waiter is readied and the bits are cleared. Without waiters the
  // bits stay set for the next `Wait`.
  void Set(uint32_t bits);

  uint32_t SetBits() const { return set_; }

 private:
  uint32_t required_;
  uint32_t set_ = 0;
  WaitQueue waiters_;
};
