#pragma once
// The one global recursive lock of the firmware. It guards reference counts,
// mails, the heap, the kernel's lists and most shared state.
//
// On a task thread, taking the lock at depth 0 is a safe point: a waiting
// interrupt gets the processor first (see kernel/task.h). A task never gives
// the processor up while it holds the lock.

#include <cstdint>

class KernelLock {
 public:
  static void Enter();
  static void Leave();
  // Nesting depth of the calling thread (0 when it does not hold the lock).
  static uint16_t DepthOfCurrentThread();
  static bool HeldByCurrentThread() { return DepthOfCurrentThread() > 0; }
};

// Holds the `KernelLock` for one scope.
class KernelLockGuard {
 public:
  KernelLockGuard() { KernelLock::Enter(); }
  ~KernelLockGuard() { KernelLock::Leave(); }
  KernelLockGuard(const KernelLockGuard&) = delete;
  KernelLockGuard& operator=(const KernelLockGuard&) = delete;
};
