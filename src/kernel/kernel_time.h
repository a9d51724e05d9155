#pragma once
// The kernel's 100 ms time base: receive time-outs, sleeps, timed priority
// boosts and the round-robin point among equal priorities all count in these
// ticks.

#include <cstdint>

class BoostList;
class Task;

constexpr uint32_t kKernelTickMs = 100;

// Milliseconds as kernel ticks, rounded towards zero (150 ms -> 1, 99 -> 0).
constexpr uint32_t MsToKernelTicks(uint32_t ms) { return ms / kKernelTickMs; }

// The 100 ms kernel tick: mailbox time-outs, then `UpdateSleepAndBoosts`.
// Runs inside the tick's interrupt bracket; the switch it may call for
// happens at `LeaveInterrupt`.
void RunKernelTimers();

// The boost pass (every boost loses 100 ms; those that ran out end), the
// sleep pass (sleepers whose count runs out become ready) and the
// round-robin flag. KernelLock held; switches nothing itself.
void UpdateSleepAndBoosts();

// Puts the running task to sleep for ms / 100 kernel ticks (kept to 16
// bits); it wakes at the N-th kernel tick, after (N - 1) x 100 to N x 100
// ms. 0 ticks only yields to a task of strictly higher priority. Must be
// called by a task without the KernelLock.
void SleepTask(int32_t ms);

// Runs `task` at `priority` for `ms` milliseconds, counted down by the kernel
// tick: the boost ends at the first tick that takes the time left below 0
// (250 ms ends at the third). A second boost of the same task replaces the
// first. While the task holds a mutex a lent priority above the boost is
// kept. Called without the KernelLock, by a task or inside an interrupt; a
// task that now outranks the running one takes over at once (from a task)
// or at `LeaveInterrupt`. False, with a trace line, when the list of boosted
// tasks cannot grow.
bool StartPriorityBoost(Task* task, int32_t ms, uint8_t priority);

// Ends the running task's boost at once: it goes back to its assigned
// priority (keeping a lent one while it holds a mutex), and a ready task
// that now outranks it takes over. Called without the KernelLock.
void EndPriorityBoost();

// The tasks whose boost is running (read under the KernelLock).
const BoostList& PriorityBoosts();
