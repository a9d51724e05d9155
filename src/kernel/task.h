#pragma once
// The task kernel: strict priorities 0..255 (higher runs first), one task
// running at a time, each task on an operating-system thread of its own.
//
// One task thread runs at a time by passing a baton (the "processor"): each
// task thread waits on a semaphore of its own; a switch marks the next task
// running, hands it the processor and parks the outgoing thread. Threads that
// are not tasks (tick, window, serial ports, sound) enter firmware code only
// between `EnterInterrupt` and `LeaveInterrupt`: the interrupt waits until
// the running task reaches a safe point, then runs with that task parked, and
// the outermost `LeaveInterrupt` may switch to another task.
//
// Safe points of a task: taking the `KernelLock` at depth 0, every blocking
// kernel call, every operating-system wait (`OsWaitScope`), and `SafePoint`.

#include <cstdint>

#include "kernel/baton.h"

enum class TaskState : uint32_t { Created = 0, Ready = 1, Running = 2, Blocked = 3, Sleeping = 4, Ended = 5 };
enum class WaitReason : uint32_t { None = 0, Mailbox = 1, Mutex = 2, EventFlags = 3 };

using TaskEntry = void (*)(uint32_t argument);

class Task {
 public:
  // Makes a task record and its (parked) thread. Returns null, with a trace
  // line, when the task table is full (24 tasks) or the thread cannot be made.
  static Task* Create(uint8_t priority, TaskEntry entry, uint32_t stack_base, uint32_t stack_size, const char* name,
                      uint32_t argument = 0);

  uint32_t stack_base = 0;
  uint32_t stack_size = 0;
  TaskState state = TaskState::Created;
  WaitReason wait_reason = WaitReason::None;
  uint8_t current_priority = 0;
  uint8_t assigned_priority = 0;
  uint8_t base_priority = 0;
  int32_t boost_ms_left = 0;
  uint32_t mutexes_held = 0;
  uint32_t sleep_ticks_left = 0;
  Task* next = nullptr;
  Task* prev = nullptr;
  // Links in the waiter queue of a mutex or event group; a blocked task waits
  // on at most one of them while its own links keep it in the blocked list.
  Task* wait_next = nullptr;
  Task* wait_prev = nullptr;
  uint32_t number = 0;  // 1, 2, 3 ... in creation order; 0 is "IRQ"
  const char* name = "";

  // Kernel-private: the baton of this task's thread.
  Baton grant;
  bool in_os_wait = false;  // guarded by the scheduler's own mutex
  TaskEntry entry = nullptr;
  uint32_t argument = 0;
};

// A list of tasks in descending current priority, first in first out among
// equals, linked through one pair of the tasks' own links.
template <Task* Task::*Next, Task* Task::*Prev>
class PriorityTaskList {
 public:
  void InsertByPriority(Task* task);
  void Remove(Task* task);
  Task* PopHead();
  Task* Head() const { return head_; }
  Task* Tail() const { return tail_; }
  uint32_t Count() const { return count_; }
  bool Empty() const { return count_ == 0; }
  bool Contains(const Task* task) const;

 private:
  uint32_t count_ = 0;
  Task* head_ = nullptr;
  Task* tail_ = nullptr;
};

// The ready, blocked and sleep lists: a task is in at most one of them.
using TaskList = PriorityTaskList<&Task::next, &Task::prev>;
// The waiters of one mutex or event group.
using WaitQueue = PriorityTaskList<&Task::wait_next, &Task::wait_prev>;
extern template class PriorityTaskList<&Task::next, &Task::prev>;
extern template class PriorityTaskList<&Task::wait_next, &Task::wait_prev>;

namespace Kernel {

constexpr int kMaxTasks = 24;       // besides "IRQ"
constexpr int kTaskNameSlots = 25;  // slot 0 is "IRQ"

Task* RunningTask();
// The task whose thread is calling, or null on other threads.
Task* CurrentThreadTask();
TaskList& ReadyList();
TaskList& BlockedList();
TaskList& SleepList();

// Starts the first task (the kernel then runs); called once by start-up.
void StartFirstTask(Task* task);

// Readies a task that is in no list. From a task: switches at once when the
// new task outranks the running one. Inside an interrupt, or before the
// kernel starts, it only joins the ready list.
void MakeTaskReady(Task* task);

// The next three are entered with the KernelLock held at depth 1 and leave it
// exactly once; they return when the calling task runs again.
void WakeBlockedTask(Task* task);
void BlockRunningTask(WaitReason reason);
void Reschedule();

// Puts the running task into `list` (sleep list) in state `state` and runs the
// ready head. Lock held at depth 1; leaves it.
void SuspendRunningTaskInto(TaskList& list, TaskState state);

// Re-sorts a task whose current priority changed while it is in `list`.
void ChangePriority(Task* task, uint8_t priority, TaskList* list);
// Gives a task a new current priority and re-sorts it within whichever of the
// ready, blocked and sleep lists holds it (none while it runs). Lock held.
void SetCurrentPriority(Task* task, uint8_t priority);

// Lock held; no switch: moves a task from `from` (blocked or sleep list) to
// the ready list behind its equals. The caller reschedules when it may.
void MoveToReady(Task* task, TaskList& from);

// True when the calling thread is the running task outside any interrupt
// and holds the KernelLock exactly once: only then may it block or switch.
bool MayBlock();

void EnterInterrupt();
void LeaveInterrupt();
uint16_t InterruptDepth();
bool InInterrupt();
// Set by the kernel time at a 100 ms boundary: equal priorities then share.
void SetRoundRobinFlag(uint8_t on);

// An explicit safe point for long loops without kernel calls.
void SafePoint();

// Names of the tasks by number; "IRQ" for 0, null past the last task.
const char* TaskName(uint32_t number);
uint32_t TaskCount();

}  // namespace Kernel

// Gives the processor up around an operating-system wait of a task (file or
// device I/O, the frame lock, the Idle task's rest), so that interrupts and
// other tasks are not held up by it. Must not be used while holding the
// KernelLock. Does nothing on threads that are not tasks.
class OsWaitScope {
 public:
  OsWaitScope();
  ~OsWaitScope();
  OsWaitScope(const OsWaitScope&) = delete;
  OsWaitScope& operator=(const OsWaitScope&) = delete;

 private:
  Task* task_;
};

// Per-task CPU time, sampled while the task-timing flag is set. Units are
// milliseconds x 1000; slot 0 is time spent in interrupts.
struct TaskTimeTable {
  uint32_t last_sample_ms = 0;
  uint32_t total[Kernel::kTaskNameSlots] = {};
  uint32_t window[Kernel::kTaskNameSlots] = {};
  uint32_t snapshot[Kernel::kTaskNameSlots] = {};
  uint32_t last_snapshot_ms = 0;
};

namespace Kernel {
const TaskTimeTable& TaskTimes();
void SampleTaskTime(uint32_t slot);
}  // namespace Kernel
