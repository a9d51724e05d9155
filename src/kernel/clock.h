#pragma once
// The one time source of the firmware: u32 milliseconds that wrap. The kernel
// time, the tick thread, timers and time-outs all read it; tests install a
// manual clock and step it by hand.

#include <cstdint>

class Clock {
 public:
  virtual ~Clock() = default;
  virtual uint32_t NowMs() = 0;
};

// Milliseconds from the steady clock since the first reading.
class SteadyClock : public Clock {
 public:
  uint32_t NowMs() override;
};

// A clock that only moves when told to.
class ManualClock : public Clock {
 public:
  explicit ManualClock(uint32_t start_ms = 0) : now_(start_ms) {}
  uint32_t NowMs() override { return now_; }
  void Advance(uint32_t ms) { now_ += ms; }
  void Set(uint32_t ms) { now_ = ms; }

 private:
  uint32_t now_;
};

// The clock in force (the steady clock unless a test installed another).
Clock& SystemClock();
void SetSystemClock(Clock* clock);
