#include "kernel/kernel_time.h"

#include "foundation/debug_trace.h"
#include "kernel/boost_list.h"
#include "kernel/kernel_lock.h"
#include "kernel/mailbox_registry.h"
#include "kernel/task.h"

namespace {

// Changes under the KernelLock. Never destroyed: task threads may still run
// while the process ends.
BoostList& g_boosts = *new BoostList;

// The task's own priority comes back; a priority lent through a mutex it
// holds stays until the unlock, which returns it to this base.
void RestoreAssignedPriority(Task* task) {
  task->base_priority = task->assigned_priority;
  if (task->mutexes_held == 0) Kernel::SetCurrentPriority(task, task->assigned_priority);
}

// Every boost loses one kernel tick. An entry that ends takes the last entry
// into its place, so the same place is looked at again.
void RunBoostPass() {
  for (int32_t i = 0; i < g_boosts.Count();) {
    Task* task = g_boosts.At(i);
    task->boost_ms_left -= static_cast<int32_t>(kKernelTickMs);
    if (task->boost_ms_left >= 0) {
      ++i;
      continue;
    }
    g_boosts.RemoveAt(i);
    RestoreAssignedPriority(task);
  }
}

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
  UpdateSleepAndBoosts();
}

void UpdateSleepAndBoosts() {
  RunBoostPass();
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

bool StartPriorityBoost(Task* task, int32_t ms, uint8_t priority) {
  KernelLock::Enter();
  if (!g_boosts.Contains(task) && !g_boosts.Append(task)) {
    DbgPrintf("Priority boost of %s refused: no room", task->name);
    KernelLock::Leave();
    return false;
  }
  task->boost_ms_left = ms;
  task->base_priority = priority;
  if (task->mutexes_held == 0 || priority > task->current_priority) Kernel::SetCurrentPriority(task, priority);
  Kernel::Reschedule();
  return true;
}

void EndPriorityBoost() {
  KernelLock::Enter();
  Task* running = Kernel::RunningTask();
  if (running) {
    running->boost_ms_left = -1;
    RestoreAssignedPriority(running);
    g_boosts.Remove(running);
  }
  // A ready task that the running one no longer outranks takes over now,
  // not at the next interrupt.
  Kernel::Reschedule();
}

const BoostList& PriorityBoosts() { return g_boosts; }
