#pragma once
// The wake-up object of a task thread, and of the interrupt threads waiting
// for the processor: a count of grants that `Post` adds to and `Wait` takes
// one from.
//
// Unlike std::counting_semaphore, a post makes no system call while the
// waiter is still spinning (the usual case when tasks hand the processor back
// and forth), and a waiter spins a little longer before it sleeps: a hand-off
// that finds its thread asleep costs a full operating-system wake-up, several
// times the kernel's own work for a switch.

#include <atomic>

class Baton {
 public:
  void Post() {
    count_.fetch_add(1, std::memory_order_seq_cst);
    // Pairs with the sleeper's count before it rechecks the grants: either
    // this load sees the sleeper, or the sleeper sees the grant.
    if (sleepers_.load(std::memory_order_seq_cst) != 0) count_.notify_all();
  }

  // Returns once a grant is taken.
  void Wait();

 private:
  bool TryTake() {
    int grants = count_.load(std::memory_order_relaxed);
    while (grants > 0) {
      if (count_.compare_exchange_weak(grants, grants - 1, std::memory_order_acquire, std::memory_order_relaxed)) {
        return true;
      }
    }
    return false;
  }

  std::atomic<int> count_{0};
  std::atomic<int> sleepers_{0};
};
