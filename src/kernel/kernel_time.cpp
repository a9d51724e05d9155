#include "kernel/kernel_time.h"

#include "foundation/debug_trace.h"
#include "kernel/kernel_lock.h"
#include "kernel/mailbox_registry.h"
#include "kernel/task.h"

namespace {

// Each sleeping task loses one tick; those whose count ran out join the
// ready list behind their equals.
void RunSleepPass() {
  TaskList& sleepers = Kernel::SleepList();
  for (Task* task = sleepers.Head(); task;) {
    Task* next = task->next;
    if (task->sleep_ticks_left-- <= 1) {
      task->sleep_ticks_left = 0;
      Kernel::MoveToReady(task, sleepers);
    }
    task = next;
  }
}

}  // namespace

void RunKernelTimers() {
  KernelLockGuard lock;
  MailboxRegistry::CheckTimeouts();
  RunSleepPass();
  Kernel::SetRoundRobinFlag(1);
}

void SleepTask(int32_t ms) {
  KernelLock::Enter();
  uint32_t ticks = MsToKernelTicks(static_cast<uint32_t>(ms < 0 ? 0 : ms)) & 0xFFFF;
  if (ticks == 0) {
    Kernel::Reschedule();
    return;
  }
  if (!Kernel::MayBlock()) {
    DbgPrintf("Sleep outside a task");
    KernelLock::Leave();
    return;
  }
  Kernel::RunningTask()->sleep_ticks_left = ticks;
  Kernel::SuspendRunningTaskInto(Kernel::SleepList(), TaskState::Sleeping);
}
