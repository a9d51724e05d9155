#pragma once
// The 5 ms tick's timetable as a pure function of the clock: a nominal
// schedule that catches up after a late tick (ticks back to back) and drops
// the missed ticks after a stall of more than a second, and the periodic
// jobs that fall due on each tick. All times are u32 milliseconds that wrap.

#include <cstdint>

enum class TickJob : uint8_t {
  CanPoll = 0,    // every 10 ms: the CAN receive poll
  SerialTick,     // every 10 ms: the serial pre-send delays
  KernelTimers,   // every 100 ms: time-outs, sleeps, round-robin
  PostTick,       // every 5 ms: the EventGenerator tick
  SonarTick,      // every 50 ms
  TestsSampler,   // every tick
  Count
};

constexpr int kTickJobCount = static_cast<int>(TickJob::Count);

// The period of each job in ms, in the order the jobs run within a tick.
constexpr uint32_t kTickJobPeriodMs[kTickJobCount] = {10, 10, 100, 5, 50, 0};

class TickSchedule {
 public:
  static constexpr uint32_t kTickMs = 5;
  // A tick later than this is dropped, with the missed ones, instead of
  // caught up.
  static constexpr int32_t kResyncAfterMs = 1000;

  // Every job counts as run at `now`; the first tick is due at now + 5.
  void Start(uint32_t now);

  // Milliseconds until the next tick is due (0: due now or late).
  uint32_t WaitBefore(uint32_t now) const;

  // Takes the next tick at `now`, when it is due: the nominal time moves on
  // by 5 ms, or to `now` after a stall of more than a second. Returns the
  // bit set (1 << job) of the jobs due on it, each marked as run at the
  // tick's nominal time (so a late job runs once, not once per missed
  // period).
  uint32_t TakeTick(uint32_t now);

  uint32_t NominalMs() const { return nominal_; }

 private:
  uint32_t nominal_ = 0;
  uint32_t last_run_[kTickJobCount] = {};
};
