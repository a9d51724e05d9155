#pragma once
// The kernel mutex of shared objects: recursive, blocks the task through the
// kernel, and lends its priority to the owner while a higher task waits
// (one level deep). Zero-filled is free, so a static mutex works before any
// task runs (it then has no owner task).
//
// Both calls take the KernelLock themselves and must be made without it.
// From an interrupt a mutex may only be taken when it is free or held by the
// task the interrupt froze.

#include <cstdint>

#include "kernel/task.h"

class Mutex {
 public:
  constexpr Mutex() = default;
  Mutex(const Mutex&) = delete;
  Mutex& operator=(const Mutex&) = delete;

  // Takes the mutex for the running task, blocking it while another holds it.
  void Lock();
  // Gives one hold back; the last one hands the mutex to the first waiter
  // (highest priority, then arrival order), which runs at once when it
  // outranks the caller. The caller must be the owner.
  void Unlock();

  Task* Owner() const { return owner_; }
  // How many holds the running task has on the mutex (0: it is not the
  // owner), so that a caller can let go of all of them and take them back.
  uint16_t HoldsOfRunningTask() const;

 private:
  uint16_t lock_count_ = 0;  // owner's holds plus one per waiter
  uint16_t reentry_depth_ = 0;
  Task* owner_ = nullptr;
  uint8_t saved_priority_ = 0;  // the owner's priority when it took the mutex
  WaitQueue waiters_;
};

// Holds a `Mutex` for one scope.
class MutexGuard {
 public:
  explicit MutexGuard(Mutex& mutex) : mutex_(mutex) { mutex_.Lock(); }
  ~MutexGuard() { mutex_.Unlock(); }
  MutexGuard(const MutexGuard&) = delete;
  MutexGuard& operator=(const MutexGuard&) = delete;

 private:
  Mutex& mutex_;
};
