#pragma once
// Kernel-private hooks shared between the lock and the scheduler.

namespace kernel_internal {

// Parks the calling task while an interrupt waits for the processor. Does
// nothing on threads that are not the running task.
void SafePointBeforeLock();

}  // namespace kernel_internal
