/*
 * Holds one callable per job in a table that Set changes and Run walks, both under the KernelLock.
 */
#include "kernel/tick_jobs.h"

#include <utility>

#include "kernel/kernel_lock.h"
#include "kernel/kernel_time.h"

namespace {

std::function<void()>* Table() {
  static std::function<void()> table[kTickJobCount] = {{}, {}, &RunKernelTimers, {}, {}, {}};
  return table;
}

}  // namespace

namespace TickJobs {

void Set(TickJob job, std::function<void()> work) {
  KernelLockGuard lock;
  Table()[static_cast<int>(job)] = std::move(work);
}

void Run(uint32_t due) {
  KernelLockGuard lock;
  std::function<void()>* table = Table();
  for (int job = 0; job < kTickJobCount; ++job) {
    // Calling an empty std::function would throw, so jobs without work are skipped.
    if ((due & (1u << job)) && table[job]) table[job]();
  }
}

}  // namespace TickJobs
