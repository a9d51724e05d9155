#include "kernel/kernel_lock.h"

#include <atomic>
#include <mutex>
#include <thread>

#include "kernel/kernel_internal.h"

namespace {

struct LockState {
  std::mutex section;
  std::atomic<std::thread::id> owner{};
  uint16_t depth = 0;  // touched only by the owner
};

LockState& State() {
  static LockState state;
  return state;
}

}  // namespace

void KernelLock::Enter() {
  LockState& lock = State();
  if (lock.owner.load(std::memory_order_relaxed) == std::this_thread::get_id()) {
    ++lock.depth;
    return;
  }
  // Taking the lock afresh is a safe point of a task: a waiting interrupt
  // gets the processor first.
  kernel_internal::SafePointBeforeLock();
  lock.section.lock();
  lock.owner.store(std::this_thread::get_id(), std::memory_order_relaxed);
  lock.depth = 1;
}

void KernelLock::Leave() {
  LockState& lock = State();
  if (--lock.depth == 0) {
    lock.owner.store(std::thread::id(), std::memory_order_relaxed);
    lock.section.unlock();
  }
}

uint16_t KernelLock::DepthOfCurrentThread() {
  LockState& lock = State();
  return lock.owner.load(std::memory_order_relaxed) == std::this_thread::get_id() ? lock.depth : 0;
}
