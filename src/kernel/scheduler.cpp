#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <new>

#include "foundation/debug_trace.h"
#include "foundation/heap.h"
#include "kernel/clock.h"
#include "kernel/kernel_internal.h"
#include "kernel/kernel_lock.h"
#include "kernel/task.h"
#include "platform/os_thread.h"

namespace {

// The processor that task threads and interrupts pass between them. At any
// moment it is held by the running task's thread, by one interrupt thread, or
// by nobody (the running task waits on the operating system).
using Grant = Baton;
struct Processor {
  std::mutex mutex;
  Task* holder = nullptr;
  bool held_by_interrupt = false;
  int interrupts_waiting = 0;
  Grant interrupt_grant;
};

Processor g_cpu;
std::atomic<Task*> g_running{nullptr};
std::atomic<uint16_t> g_interrupt_depth{0};

// Everything below changes under the KernelLock.
TaskList g_ready;
TaskList g_blocked;
TaskList g_sleep;
uint8_t g_round_robin = 0;
uint32_t g_task_count = 0;
char g_task_names[Kernel::kTaskNameSlots][16] = {"IRQ"};
TaskTimeTable g_times;

thread_local Task* tl_task = nullptr;
thread_local uint16_t tl_interrupt_depth = 0;

// Under g_cpu.mutex: the processor goes to a waiting interrupt first, else to
// the running task when its thread can take it, else it stays free. Returns
// the grant to post once the mutex is released (null: nobody to wake). The
// post is never made under the mutex: the thread it wakes often runs straight
// to its own next hand-off, and would find the mutex still held by a thread
// that sits in the wake-up system call, and sleep on it.
Grant* HandOffLocked() {
  g_cpu.holder = nullptr;
  g_cpu.held_by_interrupt = false;
  if (g_cpu.interrupts_waiting > 0) {
    --g_cpu.interrupts_waiting;
    kernel_internal::interrupts_waiting.fetch_sub(1, std::memory_order_relaxed);
    g_cpu.held_by_interrupt = true;
    return &g_cpu.interrupt_grant;
  }
  Task* running = g_running.load(std::memory_order_acquire);
  if (running && !running->in_os_wait) {
    g_cpu.holder = running;
    return &running->grant;
  }
  return nullptr;
}

void Post(Grant* grant) {
  if (grant) grant->Post();
}

void HandOff() {
  Grant* next;
  {
    std::lock_guard<std::mutex> lock(g_cpu.mutex);
    next = HandOffLocked();
  }
  Post(next);
}

bool TimingOn() { return DebugTrace::TaskTimingFlag() != 0; }

void SetRunning(Task* task) {
  task->state = TaskState::Running;
  g_running.store(task, std::memory_order_release);
}

// The calling (running) task gives the processor to `next` and parks until it
// is granted the processor again. KernelLock held at depth 1; leaves it.
void SwitchFromRunning(Task* me, Task* next) {
  if (TimingOn()) Kernel::SampleTaskTime(me->number);
  if (next) {
    SetRunning(next);
  } else {
    g_running.store(nullptr, std::memory_order_release);
    DbgPrintf("No task ready");
  }
  KernelLock::Leave();
  HandOff();
  me->grant.Wait();
}

// Joins the ready list; the ready head then runs at once when it outranks
// the calling task (the head, not necessarily `task`: a task that just lost
// a lent priority may be below others already waiting). KernelLock held at
// depth 1; leaves it.
void ReadyLocked(Task* task) {
  task->state = TaskState::Ready;
  g_ready.InsertByPriority(task);
  Kernel::Reschedule();
}

void TaskExitHook(Task* me) {
  KernelLock::Enter();
  me->state = TaskState::Ended;
  if (TimingOn()) Kernel::SampleTaskTime(me->number);
  Task* next = g_ready.PopHead();
  if (next) {
    SetRunning(next);
  } else {
    g_running.store(nullptr, std::memory_order_release);
  }
  KernelLock::Leave();
  HandOff();
}

void TaskThreadMain(Task* task) {
  tl_task = task;
  task->grant.Wait();
  task->entry(task->argument);
  TaskExitHook(task);
}

}  // namespace

namespace kernel_internal {

std::atomic<int> interrupts_waiting{0};

void SafePointBeforeLock() {
  Task* me = tl_task;
  if (!me || !InterruptsWaiting()) return;
  Grant* next;
  {
    std::lock_guard<std::mutex> lock(g_cpu.mutex);
    if (g_cpu.holder != me || g_cpu.interrupts_waiting == 0) return;
    next = HandOffLocked();
  }
  Post(next);
  me->grant.Wait();
}

}  // namespace kernel_internal

Task* Task::Create(uint8_t priority, TaskEntry entry, uint32_t stack_base, uint32_t stack_size, const char* name,
                   uint32_t argument) {
  KernelLock::Enter();
  if (g_task_count >= static_cast<uint32_t>(Kernel::kMaxTasks)) {
    KernelLock::Leave();
    DbgPrintf("Task table full: %s refused", name);
    return nullptr;
  }
  void* block = Heap::Alloc(sizeof(Task));
  if (!block) {
    KernelLock::Leave();
    return nullptr;
  }
  // Task records are never freed: threads may look at them until the end.
  Task* task = new (block) Task();
  task->current_priority = task->assigned_priority = task->base_priority = priority;
  task->stack_base = stack_base;
  task->stack_size = (stack_base % 4 == 0) ? stack_size : stack_size - 4;
  task->entry = entry;
  task->argument = argument;
  // The number and its name slot are taken under the lock, so that tasks
  // created side by side never share one.
  task->number = ++g_task_count;
  std::snprintf(g_task_names[task->number], sizeof(g_task_names[0]), "%s", name ? name : "");
  task->name = g_task_names[task->number];
  KernelLock::Leave();

  if (!os::StartThread([task] { TaskThreadMain(task); }, task->stack_size, name)) {
    DbgPrintf("Task %s: no thread", name);
    // The number stays spent (others may have taken the next ones); its
    // name slot says that no task holds it.
    KernelLockGuard lock;
    g_task_names[task->number][0] = '\0';
    return nullptr;
  }
  return task;
}

namespace Kernel {

Task* RunningTask() { return g_running.load(std::memory_order_acquire); }
Task* CurrentThreadTask() { return tl_task; }
TaskList& ReadyList() { return g_ready; }
TaskList& BlockedList() { return g_blocked; }
TaskList& SleepList() { return g_sleep; }

void StartFirstTask(Task* task) {
  KernelLock::Enter();
  SetRunning(task);
  KernelLock::Leave();
  HandOff();
}

void MakeTaskReady(Task* task) {
  KernelLock::Enter();
  ReadyLocked(task);
}

void WakeBlockedTask(Task* task) {
  g_blocked.Remove(task);
  task->wait_reason = WaitReason::None;
  ReadyLocked(task);
}

void BlockRunningTask(WaitReason reason) {
  Task* me = g_running.load(std::memory_order_relaxed);
  me->wait_reason = reason;
  me->state = TaskState::Blocked;
  g_blocked.InsertByPriority(me);
  SwitchFromRunning(me, g_ready.PopHead());
}

void SuspendRunningTaskInto(TaskList& list, TaskState state) {
  Task* me = g_running.load(std::memory_order_relaxed);
  me->state = state;
  list.InsertByPriority(me);
  SwitchFromRunning(me, g_ready.PopHead());
}

void Reschedule() {
  Task* running = g_running.load(std::memory_order_relaxed);
  Task* head = g_ready.Head();
  if (head && MayBlock() && head->current_priority > running->current_priority) {
    g_ready.Remove(head);
    running->state = TaskState::Ready;
    g_ready.InsertByPriority(running);
    SwitchFromRunning(running, head);
    return;
  }
  KernelLock::Leave();
}

void ChangePriority(Task* task, uint8_t priority, TaskList* list) {
  if (list) list->Remove(task);
  task->current_priority = priority;
  if (list) list->InsertByPriority(task);
}

void SetCurrentPriority(Task* task, uint8_t priority) {
  if (task->current_priority == priority) return;
  TaskList* list = nullptr;
  switch (task->state) {
    case TaskState::Ready:
      list = &g_ready;
      break;
    case TaskState::Blocked:
      list = &g_blocked;
      break;
    case TaskState::Sleeping:
      list = &g_sleep;
      break;
    default:
      break;
  }
  ChangePriority(task, priority, list);
}

void MoveToReady(Task* task, TaskList& from) {
  from.Remove(task);
  task->wait_reason = WaitReason::None;
  task->state = TaskState::Ready;
  g_ready.InsertByPriority(task);
}

bool MayBlock() {
  // A task that parked while holding the lock, or inside an interrupt
  // bracket of its own, would stop every other thread at the lock.
  Task* running = g_running.load(std::memory_order_relaxed);
  return running && tl_task == running && tl_interrupt_depth == 0 &&
         g_interrupt_depth.load(std::memory_order_relaxed) == 0 && KernelLock::DepthOfCurrentThread() == 1;
}

void EnterInterrupt() {
  if (tl_interrupt_depth++ == 0 && !tl_task) {
    std::unique_lock<std::mutex> lock(g_cpu.mutex);
    if (!g_cpu.holder && !g_cpu.held_by_interrupt) {
      g_cpu.held_by_interrupt = true;
    } else {
      ++g_cpu.interrupts_waiting;
      kernel_internal::interrupts_waiting.fetch_add(1, std::memory_order_release);
      lock.unlock();
      g_cpu.interrupt_grant.Wait();
    }
  }
  KernelLock::Enter();
  if (g_interrupt_depth.load(std::memory_order_relaxed) == 0 && TimingOn()) {
    Task* running = g_running.load(std::memory_order_relaxed);
    SampleTaskTime(running ? running->number : 0);
  }
  g_interrupt_depth.fetch_add(1, std::memory_order_relaxed);
  g_round_robin = 0;
}

void LeaveInterrupt() {
  uint16_t depth = g_interrupt_depth.fetch_sub(1, std::memory_order_relaxed) - 1;
  bool outermost = --tl_interrupt_depth == 0;
  if (!outermost) {
    KernelLock::Leave();
    return;
  }
  if (tl_task) {
    // An interrupt bracket on a task thread: the task keeps the processor and
    // only a higher task may take over.
    if (depth == 0 && KernelLock::DepthOfCurrentThread() == 1) {
      Reschedule();
    } else {
      KernelLock::Leave();
    }
    return;
  }
  Task* running = g_running.load(std::memory_order_relaxed);
  Task* head = g_ready.Head();
  if (depth == 0 && head &&
      (!running || head->current_priority > running->current_priority ||
       (g_round_robin && head->current_priority == running->current_priority))) {
    g_ready.Remove(head);
    if (running) {
      running->state = TaskState::Ready;
      g_ready.InsertByPriority(running);
    }
    SetRunning(head);
  }
  if (TimingOn()) SampleTaskTime(0);
  KernelLock::Leave();
  HandOff();
}

uint16_t InterruptDepth() { return g_interrupt_depth.load(std::memory_order_relaxed); }
bool InInterrupt() { return tl_interrupt_depth > 0; }

void SetRoundRobinFlag(uint8_t on) { g_round_robin = on; }

void SafePoint() {
  if (KernelLock::DepthOfCurrentThread() == 0) kernel_internal::SafePointBeforeLock();
}

const char* TaskName(uint32_t number) {
  KernelLockGuard lock;
  return number <= g_task_count ? g_task_names[number] : nullptr;
}

uint32_t TaskCount() {
  KernelLockGuard lock;
  return g_task_count;
}

const TaskTimeTable& TaskTimes() { return g_times; }

void SampleTaskTime(uint32_t slot) {
  if (slot >= static_cast<uint32_t>(kTaskNameSlots)) return;
  uint32_t now = SystemClock().NowMs();
  uint32_t elapsed = now - g_times.last_sample_ms;
  g_times.total[slot] += elapsed * 1000;
  g_times.window[slot] += elapsed * 1000;
  if (g_times.window[slot] == 0) g_times.window[slot] = 1;
  if (now - g_times.last_snapshot_ms > 1000) {
    std::memcpy(g_times.snapshot, g_times.window, sizeof(g_times.window));
    std::memset(g_times.window, 0, sizeof(g_times.window));
    g_times.last_snapshot_ms = now;
  }
  g_times.last_sample_ms = now;
}

}  // namespace Kernel

OsWaitScope::OsWaitScope() : task_(tl_task) {
  if (!task_) return;
  Grant* next = nullptr;
  {
    std::lock_guard<std::mutex> lock(g_cpu.mutex);
    task_->in_os_wait = true;
    if (g_cpu.holder == task_) next = HandOffLocked();
  }
  Post(next);
}

OsWaitScope::~OsWaitScope() {
  if (!task_) return;
  {
    std::lock_guard<std::mutex> lock(g_cpu.mutex);
    task_->in_os_wait = false;
    if (g_running.load(std::memory_order_acquire) == task_ && !g_cpu.holder && !g_cpu.held_by_interrupt) {
      g_cpu.holder = task_;
      return;
    }
  }
  task_->grant.Wait();
}
