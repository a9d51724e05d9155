#include "kernel/baton.h"

#include <thread>

namespace {

// Measured on a shared 8-core machine, two task threads pinned to two cores:
// with far fewer pauses a mail round trip often finds its waiter asleep on a
// quiet machine (1.6 times its floor); with far more, or more yields, the
// spinning waiter takes time from the thread it waits for on a loaded one
// (1.5 to 2.4 times). 96 pauses (a few microseconds) and 4 yields keep both
// within 1.2 times.
constexpr int kPauseRounds = 96;
constexpr int kYieldRounds = 4;

void Pause() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#endif
}

}  // namespace

void Baton::Wait() {
  for (int round = 0; round < kPauseRounds + kYieldRounds; ++round) {
    if (TryTake()) return;
    if (round < kPauseRounds) {
      Pause();
    } else {
      std::this_thread::yield();
    }
  }
  for (;;) {
    if (TryTake()) return;
    sleepers_.fetch_add(1, std::memory_order_seq_cst);
    if (count_.load(std::memory_order_seq_cst) == 0) count_.wait(0, std::memory_order_relaxed);
    sleepers_.fetch_sub(1, std::memory_order_relaxed);
  }
}
