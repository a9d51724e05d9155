#pragma once
// A lock for very short stretches of code that call nothing that can block:
// one atomic exchange to take it and a plain store to give it back, where a
// futex-style lock needs an atomic operation each way (about 7 ns apiece on
// the machines we measure on, as much as the rest of a heap block pair).
//
// A holder must never reach a safe point of the kernel (no KernelLock taken,
// no trace line, no kernel call) while it holds the lock: a task parked there
// would leave an interrupt spinning on it. Waiters spin briefly, then yield
// their time slice, since the holder may have been preempted.

#include <atomic>
#include <thread>

class SpinLock {
 public:
  void lock() {
    while (held_.exchange(true, std::memory_order_acquire)) WaitWhileHeld();
  }
  void unlock() { held_.store(false, std::memory_order_release); }

 private:
  void WaitWhileHeld() {
    for (int spin = 0; held_.load(std::memory_order_relaxed); ++spin) {
      if (spin < 64) {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
      } else {
        std::this_thread::yield();
      }
    }
  }

  std::atomic<bool> held_{false};
};
