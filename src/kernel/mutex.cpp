#include "kernel/mutex.h"

#include <cassert>

#include "foundation/debug_trace.h"
#include "kernel/kernel_lock.h"

void Mutex::Lock() {
  KernelLock::Enter();
  Task* me = Kernel::RunningTask();
  if (++lock_count_ == 1) {
    owner_ = me;
    if (me) {
      saved_priority_ = me->current_priority;
      ++me->mutexes_held;
    }
    KernelLock::Leave();
    return;
  }
  if (owner_ == me || !Kernel::MayBlock()) {
    // Counted as a re-entry so that the matching Unlock balances it. An
    // interrupt may only take a mutex that is free or held by the task it
    // froze: anything else lets two callers into the guarded state, a
    // fault of the caller that the debug build stops at.
    if (owner_ != me) {
      DbgPrintf("Mutex contended where no task may wait");
      assert(!"mutex contended where no task may wait");
    }
    ++reentry_depth_;
    KernelLock::Leave();
    return;
  }
  // The owner inherits the waiter's priority, so that a middle task cannot
  // hold the waiter up by keeping the owner from the processor.
  if (owner_ && owner_->current_priority < me->current_priority) {
    Kernel::SetCurrentPriority(owner_, me->current_priority);
  }
  waiters_.InsertByPriority(me);
  Kernel::BlockRunningTask(WaitReason::Mutex);  // returns as the owner
}

void Mutex::Unlock() {
  KernelLock::Enter();
  if (lock_count_ == 0) {
    DbgPrintf("Unlock of a free mutex");
    KernelLock::Leave();
    return;
  }
  if (--lock_count_ == 0) {
    Task* owner = owner_;
    owner_ = nullptr;
    if (owner && --owner->mutexes_held == 0 && owner->current_priority != owner->base_priority) {
      Kernel::SetCurrentPriority(owner, owner->base_priority);
      Kernel::Reschedule();  // a task that lost a lent priority may be overtaken
      return;
    }
    KernelLock::Leave();
    return;
  }
  if (reentry_depth_ != 0) {
    --reentry_depth_;
    KernelLock::Leave();
    return;
  }
  if (Task* owner = owner_) {
    --owner->mutexes_held;
    Kernel::SetCurrentPriority(owner, owner->mutexes_held == 0 ? owner->base_priority : saved_priority_);
  }
  Task* next = waiters_.PopHead();
  owner_ = next;
  ++next->mutexes_held;
  saved_priority_ = next->current_priority;
  Kernel::WakeBlockedTask(next);
}

uint16_t Mutex::HoldsOfRunningTask() const {
  KernelLockGuard lock;
  if (lock_count_ == 0 || owner_ != Kernel::RunningTask()) return 0;
  return static_cast<uint16_t>(1 + reentry_depth_);
}
