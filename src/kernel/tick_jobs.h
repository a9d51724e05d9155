#pragma once
// The periodic work of the whole system, run by the 5 ms tick inside one
// interrupt bracket per tick, in the order of `TickJob`. Subsystems plug in
// their job at start-up; the kernel timers are there from the start.

#include <cstdint>
#include <functional>

#include "kernel/tick_schedule.h"

namespace TickJobs {

// Installs (or, with an empty function, removes) the work of one job. A job
// runs on the tick thread with the KernelLock held and the running task
// frozen: it may send mail and ready tasks, never block.
void Set(TickJob job, std::function<void()> work);

// Runs the jobs whose bits are set in `due` (1 << job), in job order. Called
// inside the interrupt bracket.
void Run(uint32_t due);

}  // namespace TickJobs
