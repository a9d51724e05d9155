#pragma once
// Boots the kernel inside a test process: an Idle task that only rests and an
// initial task at priority 250 that runs `init`. Kernel state is global, so
// every test that boots runs in a process of its own.

#include <atomic>
#include <chrono>
#include <mutex>
#include <semaphore>
#include <string>
#include <vector>

#include "kernel/task.h"

namespace kernel_test {

void BootKernel(TaskEntry init);

// Lets the Idle task run once and waits for it: when this returns true,
// every other task was blocked, sleeping or ended at that moment (nothing
// else readies tasks while the test thread waits here).
bool SettleToIdle();

// Runs one kernel tick by hand (100 ms time-outs, sleeps, round-robin) in
// an interrupt bracket of the calling thread.
void RunKernelTick();

// The state of a task, read inside an interrupt bracket so that the task is
// at a safe point.
TaskState StateOf(const Task* task);
// The current priority of a task, read the same way.
uint8_t PriorityOf(const Task* task);

// The body of a task that never blocks: counts its passes and reaches a safe
// point on each, until `stop` is set.
void RunBusy(std::atomic<uint64_t>& passes, const std::atomic<bool>& stop);

// A trace of events in the order they happened, written by tasks and read by
// the test thread.
class EventLog {
 public:
  void Add(std::string event);
  std::vector<std::string> Events();

 private:
  std::mutex mutex_;
  std::vector<std::string> events_;
};

// Waits for a task to signal, at most a few seconds (a hang fails the test).
bool WaitFor(std::binary_semaphore& signal, std::chrono::seconds limit = std::chrono::seconds(5));

}  // namespace kernel_test
