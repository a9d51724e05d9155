#pragma once
// The kernel's 100 ms time base: receive time-outs, sleeps and the
// round-robin point among equal priorities all count in these ticks.

#include <cstdint>

constexpr uint32_t kKernelTickMs = 100;

// Milliseconds as kernel ticks, rounded towards zero (150 ms -> 1, 99 -> 0).
constexpr uint32_t MsToKernelTicks(uint32_t ms) { return ms / kKernelTickMs; }

// The 100 ms kernel tick: mailbox time-outs, then the sleep pass, then the
// round-robin flag. Runs inside the tick's interrupt bracket; the switch it
// may call for happens at `LeaveInterrupt`.
void RunKernelTimers();

// Puts the running task to sleep for ms / 100 kernel ticks (kept to 16
// bits); it wakes at the N-th kernel tick, after (N - 1) x 100 to N x 100
// ms. 0 ticks only yields to a task of strictly higher priority. Must be
// called by a task without the KernelLock.
void SleepTask(int32_t ms);
