/*
 * Tracks the nominal time of the ticks and picks the jobs due at each.
 */
#include "kernel/tick_schedule.h"

void TickSchedule::Start(uint32_t now) {
  nominal_ = now;
  for (uint32_t& last : last_run_) last = now;
}

uint32_t TickSchedule::WaitBefore(uint32_t now) const {
  // The signed difference stays right when the clock wraps.
  int32_t ahead = static_cast<int32_t>(nominal_ + kTickMs - now);
  return ahead > 0 ? static_cast<uint32_t>(ahead) : 0;
}

uint32_t TickSchedule::TakeTick(uint32_t now) {
  nominal_ += kTickMs;
  // After a long stall, missed ticks are dropped instead of caught up.
  if (static_cast<int32_t>(nominal_ - now) < -kResyncAfterMs) nominal_ = now;
  uint32_t due = 0;
  for (int job = 0; job < kTickJobCount; ++job) {
    if (nominal_ - last_run_[job] >= kTickJobPeriodMs[job]) {
      last_run_[job] = nominal_;
      due |= 1u << job;
    }
  }
  return due;
}
