#include "kernel/kernel_lock.h"

#include <atomic>
#include <cstdint>

#include "kernel/kernel_internal.h"

namespace {

// A futex-style word (0 free, 1 held, 2 held with sleepers) rather than a
// std::mutex: the heap takes this lock twice for every allocate/free pair,
// and the word needs no call into the C library when it is free. A thread is
// known by the address of a thread-local byte, which costs no call either.
struct LockState {
  std::atomic<uint32_t> word{0};
  std::atomic<const void*> owner{nullptr};
  uint16_t depth = 0;  // touched only by the owner
};

constinit LockState g_lock;
thread_local char tl_self;

constexpr uint32_t kFree = 0;
constexpr uint32_t kHeld = 1;
constexpr uint32_t kHeldWithSleepers = 2;

// Holders keep the lock for short stretches: a short spin usually finds it
// free before sleeping would pay off.
void LockContended() {
  for (int spin = 0; spin < 64; ++spin) {
    uint32_t expected = kFree;
    if (g_lock.word.load(std::memory_order_relaxed) == kFree &&
        g_lock.word.compare_exchange_weak(expected, kHeld, std::memory_order_acquire, std::memory_order_relaxed)) {
      return;
    }
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
  }
  // Marked as having sleepers from here on: the unlock that frees it wakes one.
  while (g_lock.word.exchange(kHeldWithSleepers, std::memory_order_acquire) != kFree) {
    g_lock.word.wait(kHeldWithSleepers, std::memory_order_relaxed);
  }
}

}  // namespace

void KernelLock::Enter() {
  if (g_lock.owner.load(std::memory_order_relaxed) == &tl_self) {
    ++g_lock.depth;
    return;
  }
  // Taking the lock afresh is a safe point of a task: a waiting interrupt
  // gets the processor first.
  if (kernel_internal::InterruptsWaiting()) kernel_internal::SafePointBeforeLock();
  uint32_t expected = kFree;
  if (!g_lock.word.compare_exchange_strong(expected, kHeld, std::memory_order_acquire, std::memory_order_relaxed)) {
    LockContended();
  }
  g_lock.owner.store(&tl_self, std::memory_order_relaxed);
  g_lock.depth = 1;
}

void KernelLock::Leave() {
  if (--g_lock.depth == 0) {
    g_lock.owner.store(nullptr, std::memory_order_relaxed);
    if (g_lock.word.exchange(kFree, std::memory_order_release) == kHeldWithSleepers) g_lock.word.notify_one();
  }
}

uint16_t KernelLock::DepthOfCurrentThread() {
  return g_lock.owner.load(std::memory_order_relaxed) == &tl_self ? g_lock.depth : 0;
}
