#pragma once
// Kernel-private hooks shared between the lock and the scheduler.

#include <atomic>

namespace kernel_internal {

// The number of interrupts waiting for the processor; read without a lock on
// every fresh take of the KernelLock.
extern std::atomic<int> interrupts_waiting;

inline bool InterruptsWaiting() { return interrupts_waiting.load(std::memory_order_acquire) != 0; }

// Parks the calling task while an interrupt waits for the processor. Does
// nothing on threads that are not the running task.
void SafePointBeforeLock();

}  // namespace kernel_internal
