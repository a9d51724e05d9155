#include "kernel/event_flags.h"

#include <cassert>

#include "foundation/debug_trace.h"
#include "kernel/kernel_lock.h"

void EventFlags::Wait() {
  KernelLock::Enter();
  if ((required_ & set_) == required_) {
    set_ = 0;
    KernelLock::Leave();
    return;
  }
  if (!Kernel::MayBlock()) {
    // Only a task may wait: the caller goes on as if the bits had come, a
    // fault of the caller that the debug build stops at.
    DbgPrintf("Event wait outside a task");
    assert(!"event wait where no task may wait");
    KernelLock::Leave();
    return;
  }
  waiters_.InsertByPriority(Kernel::RunningTask());
  Kernel::BlockRunningTask(WaitReason::EventFlags);
}

void EventFlags::Set(uint32_t bits) {
  KernelLock::Enter();
  set_ |= bits;
  if ((required_ & set_) != required_ || waiters_.Empty()) {
    KernelLock::Leave();
    return;
  }
  // Released from the last waiter back to the first.
  for (Task* task = waiters_.Tail(); task;) {
    Task* earlier = task->wait_prev;
    waiters_.Remove(task);
    Kernel::MoveToReady(task, Kernel::BlockedList());
    task = earlier;
  }
  set_ = 0;
  Kernel::Reschedule();
}
