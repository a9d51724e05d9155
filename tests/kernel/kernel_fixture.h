#pragma once
// Boots the kernel inside a test process: an Idle task that only rests and an
// initial task at priority 250 that runs `init`. Kernel state is global, so
// every test that boots runs in a process of its own.

#include <chrono>
#include <mutex>
#include <semaphore>
#include <string>
#include <vector>

#include "kernel/task.h"

namespace kernel_test {

void BootKernel(TaskEntry init);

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
