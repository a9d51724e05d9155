/*
 * Runs ticks from the system clock, either in a sleeping loop or in bursts a caller steps; both
 * need Start first and hand each tick to RunTick.
 */
#include "kernel/tick_thread.h"

#include <chrono>
#include <thread>

#include "kernel/clock.h"
#include "kernel/task.h"
#include "kernel/tick_jobs.h"
#include "platform/os_thread.h"

void TickDriver::Start() { schedule_.Start(SystemClock().NowMs()); }

int TickDriver::RunDueTicks() {
  int ran = 0;
  // The clock is read again after each tick, so ticks falling due while jobs run are caught too.
  for (uint32_t now = SystemClock().NowMs(); schedule_.WaitBefore(now) == 0; now = SystemClock().NowMs()) {
    RunTick(now);
    ++ran;
  }
  return ran;
}

void TickDriver::RunForever() {
  for (;;) {
    if (uint32_t wait = schedule_.WaitBefore(SystemClock().NowMs())) {
      std::this_thread::sleep_for(std::chrono::milliseconds(wait));
    }
    RunTick(SystemClock().NowMs());
  }
}

void TickDriver::RunTick(uint32_t now) {
  uint32_t due = schedule_.TakeTick(now);
  Kernel::EnterInterrupt();
  TickJobs::Run(due);
  Kernel::LeaveInterrupt();
}

namespace TickThread {

bool Start() {
  static TickDriver driver;
  // Initialised once: later calls return the first result, even a failure.
  static bool started = [] {
    driver.Start();
    return os::StartThread([] { driver.RunForever(); }, os::kMinThreadStack, "TickThread");
  }();
  return started;
}

}  // namespace TickThread
