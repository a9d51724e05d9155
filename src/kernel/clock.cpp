/*
 * Reads milliseconds from the steady clock, counted from its first reading, and swaps the clock in
 * force through one atomic pointer, where null brings the steady clock back.
 */
#include "kernel/clock.h"

#include <atomic>
#include <chrono>

uint32_t SteadyClock::NowMs() {
  static const auto start = std::chrono::steady_clock::now();
  auto elapsed = std::chrono::steady_clock::now() - start;
  return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

namespace {
SteadyClock g_steady_clock;
std::atomic<Clock*> g_clock{&g_steady_clock};
}  // namespace

Clock& SystemClock() { return *g_clock.load(std::memory_order_acquire); }

void SetSystemClock(Clock* clock) { g_clock.store(clock ? clock : &g_steady_clock, std::memory_order_release); }
