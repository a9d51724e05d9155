/*
 * Starts the kernel with two tasks and gives the test thread ways to drive and watch it from
 * outside. SettleToIdle and the Idle task hand two semaphores back and forth, while ticks and
 * state reads go through interrupt brackets. BootKernel comes first, as the other kernel helpers
 * rely on what it started.
 */
#include "kernel/kernel_fixture.h"

#include "kernel/kernel_time.h"

namespace kernel_test {
namespace {

std::binary_semaphore g_idle_kick{0};
std::binary_semaphore g_idle_reached{0};

void IdleEntry(uint32_t) {
  for (;;) {
    {
      // The scope closes before the signal below, so Idle, at priority 0, must win the processor
      // back first.
      OsWaitScope rest;
      g_idle_kick.acquire();
    }
    // Idle holds the processor again: no other task can run or be ready.
    g_idle_reached.release();
  }
}

}  // namespace

void BootKernel(TaskEntry init) {
  Task* idle = Task::Create(0, &IdleEntry, 0, 0x4000, "Idle");
  Task* first = Task::Create(250, init, 0, 0x4000, "Initialization");
  Kernel::MakeTaskReady(idle);
  Kernel::StartFirstTask(first);
}

void RunBusy(std::atomic<uint64_t>& passes, const std::atomic<bool>& stop) {
  while (!stop.load()) {
    passes.fetch_add(1);
    Kernel::SafePoint();
  }
}

void EventLog::Add(std::string event) {
  std::lock_guard<std::mutex> lock(mutex_);
  events_.push_back(std::move(event));
}

std::vector<std::string> EventLog::Events() {
  std::lock_guard<std::mutex> lock(mutex_);
  return events_;
}

bool SettleToIdle() {
  g_idle_kick.release();
  return WaitFor(g_idle_reached);
}

void RunKernelTick() {
  Kernel::EnterInterrupt();
  RunKernelTimers();
  Kernel::LeaveInterrupt();
}

template <class Read>
auto ReadInBracket(Read read) {
  Kernel::EnterInterrupt();
  // Copied out before the bracket closes, since the task may move on right after.
  auto value = read();
  Kernel::LeaveInterrupt();
  return value;
}

TaskState StateOf(const Task* task) {
  return ReadInBracket([task] { return task->state; });
}

uint8_t PriorityOf(const Task* task) {
  return ReadInBracket([task] { return task->current_priority; });
}

bool WaitFor(std::binary_semaphore& signal, std::chrono::seconds limit) { return signal.try_acquire_for(limit); }

}  // namespace kernel_test
