/*
 * Checks that Mutex counts its holds, lends priority and picks the next owner, and that EventFlags
 * releases its waiters as a group. Each scheduling test boots a kernel whose init function creates
 * the tasks, lets them log as they run, and compares the whole log with one expected order. The
 * tasks share the global log, mutex and task table, and the test thread reads the log after g_done
 * or after the kernel has gone idle. Wrong preemption or a wrong handover thus shows up as a
 * changed order of events.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "kernel/event_flags.h"
#include "kernel/kernel_fixture.h"
#include "kernel/mutex.h"

using kernel_test::BootKernel;
using kernel_test::EventLog;
using kernel_test::SettleToIdle;
using kernel_test::StateOf;
using kernel_test::WaitFor;
using ::testing::ElementsAre;

namespace {

EventLog g_log;
std::binary_semaphore g_done{0};
Mutex g_mutex;
// The task bodies capture nothing, so they reach one another through this table. An entry must be
// filled before a task that uses it may run.
Task* g_tasks[5] = {};

void Log(const std::string& event) { g_log.Add(event); }

// Reads the running task, so it must be called from inside one. The value includes any priority
// lent by a waiter.
std::string PriorityOf(const char* who) {
  return std::string(who) + " at " + std::to_string(Kernel::RunningTask()->current_priority);
}

TEST(MutexTest, WorksBeforeAnyTaskRunsAndCountsItsHolds) {
  Mutex mutex;
  mutex.Lock();
  mutex.Lock();
  // The mutex is held twice at this point, yet no task is running that could be named as its
  // owner.
  EXPECT_EQ(mutex.Owner(), nullptr);
  mutex.Unlock();
  mutex.Unlock();
  mutex.Unlock();  // one too many: ignored, the mutex stays usable
  mutex.Lock();
  mutex.Unlock();
}

TEST(MutexTest, AnOwnerThatLockedThreeTimesNeedsThreeUnlocks) {
  BootKernel([](uint32_t) {
    g_tasks[0] = Task::Create(10, [](uint32_t) {
      for (int i = 0; i < 3; ++i) g_mutex.Lock();
      // Waiter has 20 against 10, so it runs inside this call until it blocks. The first two
      // unlocks leave a hold in place; the third hands the mutex over, and Waiter finishes before
      // that Unlock returns, ahead of "owner done".
      Kernel::MakeTaskReady(g_tasks[1]);  // blocks on the mutex at once
      for (int i = 1; i <= 3; ++i) {
        Log("unlock " + std::to_string(i));
        g_mutex.Unlock();
      }
      Log("owner done");
      g_done.release();
    }, 0, 0x1000, "Owner");
    g_tasks[1] = Task::Create(20, [](uint32_t) {
      g_mutex.Lock();
      Log("waiter owns it");
      g_mutex.Unlock();
    }, 0, 0x1000, "Waiter");
    Kernel::MakeTaskReady(g_tasks[0]);
  });
  ASSERT_TRUE(WaitFor(g_done));
  EXPECT_THAT(g_log.Events(), ElementsAre("unlock 1", "unlock 2", "unlock 3", "waiter owns it", "owner done"));
}

TEST(MutexTest, ALowOwnerRunsAtTheWaitersPriorityUntilItUnlocks) {
  BootKernel([](uint32_t) {
    g_tasks[0] = Task::Create(10, [](uint32_t) {
      g_mutex.Lock();
      Kernel::MakeTaskReady(g_tasks[2]);  // high: preempts, then waits for the mutex
      Log(PriorityOf("low"));
      Kernel::MakeTaskReady(g_tasks[1]);  // middle: below the lent priority
      Log("low unlocks");
      // Giving up the mutex drops Low from the lent 50 to its own 10. High takes the mutex and
      // finishes, then Middle with 30 also outranks Low, so both have run by the time this call
      // returns.
      g_mutex.Unlock();
      Log(PriorityOf("low"));
      g_done.release();
    }, 0, 0x1000, "Low");
    g_tasks[1] = Task::Create(30, [](uint32_t) { Log("middle"); }, 0, 0x1000, "Middle");
    g_tasks[2] = Task::Create(50, [](uint32_t) {
      Log("high wants it");
      g_mutex.Lock();
      Log("high owns it");
      g_mutex.Unlock();
    }, 0, 0x1000, "High");
    Kernel::MakeTaskReady(g_tasks[0]);
  });
  ASSERT_TRUE(WaitFor(g_done));
  EXPECT_THAT(g_log.Events(),
              ElementsAre("high wants it", "low at 50", "low unlocks", "high owns it", "middle", "low at 10"));
}

void Contender(uint32_t id) {
  g_mutex.Lock();
  Log("W" + std::to_string(id));
  g_mutex.Unlock();
}

TEST(MutexTest, WaitersGetTheMutexByPriorityThenInArrivalOrder) {
  BootKernel([](uint32_t) {
    g_tasks[0] = Task::Create(5, [](uint32_t) {
      g_mutex.Lock();
      // Each contender preempts the owner and queues on the mutex.
      for (int i = 1; i <= 3; ++i) Kernel::MakeTaskReady(g_tasks[i]);
      Log("owner unlocks");
      g_mutex.Unlock();
      g_done.release();
    }, 0, 0x1000, "Owner");
    g_tasks[1] = Task::Create(20, &Contender, 0, 0x1000, "W1", 1);
    g_tasks[2] = Task::Create(20, &Contender, 0, 0x1000, "W2", 2);
    g_tasks[3] = Task::Create(30, &Contender, 0, 0x1000, "W3", 3);
    Kernel::MakeTaskReady(g_tasks[0]);
  });
  ASSERT_TRUE(WaitFor(g_done));
  // W3 comes first for its priority of 30, although it was made ready last. W1 and W2 tie at 20
  // and keep the order in which they were made ready.
  EXPECT_THAT(g_log.Events(), ElementsAre("owner unlocks", "W3", "W1", "W2"));
}

// Waiters need both bits, 0x1 and 0x2, set before they may go on.
EventFlags g_flags(0x3);

void FlagWaiter(uint32_t id) {
  g_flags.Wait();
  Log("waiter " + std::to_string(id) + " released");
}

TEST(EventFlagsTest, WaitersAreReleasedTogetherOnlyWhenEveryRequiredBitIsSet) {
  BootKernel([](uint32_t) {
    g_tasks[1] = Task::Create(40, &FlagWaiter, 0, 0x1000, "F1", 1);
    g_tasks[2] = Task::Create(40, &FlagWaiter, 0, 0x1000, "F2", 2);
    Kernel::MakeTaskReady(g_tasks[1]);
    Kernel::MakeTaskReady(g_tasks[2]);
  });
  ASSERT_TRUE(SettleToIdle());
  g_flags.Set(0x1);  // from the test thread: no task to switch to
  EXPECT_EQ(StateOf(g_tasks[1]), TaskState::Blocked);
  EXPECT_EQ(StateOf(g_tasks[2]), TaskState::Blocked);

  // No task switch happens before the matching leave, so the released waiters can be seen as
  // Ready, and the bits as cleared, before either task has run.
  Kernel::EnterInterrupt();
  g_flags.Set(0x2);
  EXPECT_EQ(g_tasks[1]->state, TaskState::Ready);
  EXPECT_EQ(g_tasks[2]->state, TaskState::Ready);
  EXPECT_EQ(g_flags.SetBits(), 0u) << "cleared when the waiters were released";
  Kernel::LeaveInterrupt();
  ASSERT_TRUE(SettleToIdle());
  // Released from the last waiter back to the first, each behind its equals.
  EXPECT_THAT(g_log.Events(), ElementsAre("waiter 2 released", "waiter 1 released"));
}

TEST(EventFlagsTest, BitsSetWithoutWaitersAreKeptForTheNextWait) {
  EventFlags flags(0x1);
  // Nobody is waiting, so the bit stays set. The wait below finds its whole mask there and
  // consumes it, which means a second wait would have to block.
  flags.Set(0x1);
  EXPECT_EQ(flags.SetBits(), 0x1u);
  flags.Wait();  // returns at once
  EXPECT_EQ(flags.SetBits(), 0u);
}

}  // namespace
