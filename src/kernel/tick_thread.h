#pragma once
// The tick: the unit's 5 ms timer interrupt, played by an operating-system
// thread that follows the nominal schedule of `TickSchedule` on the system
// clock and runs each tick's due jobs inside one interrupt bracket.

#include <cstdint>

#include "kernel/tick_schedule.h"

class TickDriver {
 public:
  // Every job counts as run now; the first tick is due 5 ms from now.
  void Start();

  // Runs, back to back, every tick that is due at the clock's present time
  // and returns how many ran. Tests step a manual clock and call this on
  // their own thread instead of running the tick thread.
  int RunDueTicks();

  // The tick thread's loop: waits for each tick, then runs it. Never returns.
  [[noreturn]] void RunForever();

  const TickSchedule& Schedule() const { return schedule_; }

 private:
  void RunTick(uint32_t now);

  TickSchedule schedule_;
};

namespace TickThread {

// Starts the tick thread (once; later calls do nothing). Interrupts may only
// be entered once the first task runs, so start-up calls this after it.
bool Start();

}  // namespace TickThread
