// Timed priority boosts: started by hand (nothing in the firmware starts
// one), counted down by the 100 ms kernel tick on a manual clock.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "kernel/boost_list.h"
#include "kernel/clock.h"
#include "kernel/event_flags.h"
#include "kernel/kernel_fixture.h"
#include "kernel/kernel_lock.h"
#include "kernel/kernel_time.h"
#include "kernel/mutex.h"
#include "kernel/tick_thread.h"

using kernel_test::BootKernel;
using kernel_test::EventLog;
using kernel_test::PriorityOf;
using kernel_test::RunKernelTick;
using kernel_test::SettleToIdle;
using kernel_test::WaitFor;
using ::testing::ElementsAre;

namespace {

EventLog g_log;
std::binary_semaphore g_done{0};
// Holds Low back while it owns the mutex, until the test thread has set up the boost and the lent
// priority and lets it go on to its unlock.
EventFlags g_go(1);
Mutex g_mutex;
Task* g_tasks[4] = {};

// Needs a running task, so it is for use inside task bodies; the test thread asks PriorityOf with
// a task instead.
std::string RunningAt(const char* who) {
  return std::string(who) + " at " + std::to_string(Kernel::RunningTask()->current_priority);
}

// Boosts from the test thread, which enters firmware code as an interrupt.
void BoostFromOutside(Task* task, int32_t ms, uint8_t priority) {
  // The bracket freezes the running task while its priority, or that of another task, changes. A
  // switch that the boost calls for takes place at the leave, not inside StartPriorityBoost.
  Kernel::EnterInterrupt();
  EXPECT_TRUE(StartPriorityBoost(task, ms, priority));
  Kernel::LeaveInterrupt();
}

// Blocks the calling task for good.
void Park(uint32_t) {
  // Lives on the task's own stack, where no other code can reach it to set the bit, so the wait
  // doesn't end.
  EventFlags never(1);
  never.Wait();
}

// One counter for each busy task, indexed by the id passed to Create: 0 is Low, 1 is Middle. A
// counter that moves shows that its task is really executing.
std::atomic<uint64_t> g_runs[2];
std::atomic<bool> g_stop{false};

void Busy(uint32_t id) { kernel_test::RunBusy(g_runs[id], g_stop); }

TEST(PriorityBoostTest, ABoostOf250MsOutranksAMiddleTaskUntilTheThirdKernelTick) {
  ManualClock clock;
  // Time now moves just when the test advances this clock, so the number of ticks doesn't depend
  // on how fast the host runs.
  SetSystemClock(&clock);
  TickDriver driver;
  driver.Start();
  BootKernel([](uint32_t) {
    g_tasks[0] = Task::Create(10, &Busy, 0, 0x1000, "Low", 0);
    g_tasks[1] = Task::Create(30, &Busy, 0, 0x1000, "Middle", 1);
    Kernel::MakeTaskReady(g_tasks[0]);
    Kernel::MakeTaskReady(g_tasks[1]);
  });
  while (g_runs[1].load() == 0) std::this_thread::yield();
  ASSERT_EQ(Kernel::RunningTask(), g_tasks[1]);

  BoostFromOutside(g_tasks[0], 250, 50);
  EXPECT_EQ(Kernel::RunningTask(), g_tasks[0]) << "the boosted task takes over when the interrupt ends";
  EXPECT_EQ(PriorityOf(g_tasks[0]), 50);
  // RunningTask tells what the scheduler decided; waiting for the counter to pass this reading
  // shows that Low is in fact getting on with its loop.
  uint64_t low_runs = g_runs[0].load();
  while (g_runs[0].load() == low_runs) std::this_thread::yield();

  std::vector<std::string> after_ticks;
  for (int kernel_tick = 1; kernel_tick <= 3; ++kernel_tick) {
    // Each pass takes 100 ms off the boost: 250, 150, 50, and the third tick uses up the rest. The
    // boost thus lasts until the first tick at or past its end, here 300 ms.
    clock.Advance(100);
    driver.RunDueTicks();
    // Joins two separate facts: the name of the task that is running and the priority of Low.
    // "Middle at 10" means that Middle runs while Low is back at 10.
    after_ticks.push_back(std::string(Kernel::RunningTask()->name) + " at " +
                          std::to_string(PriorityOf(g_tasks[0])));
  }
  EXPECT_THAT(after_ticks, ElementsAre("Low at 50", "Low at 50", "Middle at 10"));
  EXPECT_EQ(PriorityBoosts().Count(), 0);
  // Lets the busy loops end; they would otherwise run on after the checks.
  g_stop = true;
}

TEST(PriorityBoostTest, ABoostEndingWhileAMutexIsHeldKeepsTheLentPriorityUntilTheUnlock) {
  BootKernel([](uint32_t) {
    g_tasks[0] = Task::Create(10, [](uint32_t) {
      g_mutex.Lock();
      // Low blocks here with the mutex held, so the boost and the loan both reach a task that is
      // waiting, and the kernel can go idle between the steps.
      g_go.Wait();
      g_log.Add(RunningAt("low before unlock"));
      g_mutex.Unlock();
      g_log.Add(RunningAt("low after unlock"));
      g_done.release();
    }, 0, 0x1000, "Low");
    g_tasks[1] = Task::Create(60, [](uint32_t) {
      g_mutex.Lock();
      g_log.Add("high owns it");
      g_mutex.Unlock();
    }, 0, 0x1000, "High");
    Kernel::MakeTaskReady(g_tasks[0]);
  });
  ASSERT_TRUE(SettleToIdle());
  // The boost has to start before High asks for the mutex, so that the loan of 60 comes on top of
  // the boosted 40.
  BoostFromOutside(g_tasks[0], 150, 40);
  EXPECT_EQ(PriorityOf(g_tasks[0]), 40);
  Kernel::EnterInterrupt();
  Kernel::MakeTaskReady(g_tasks[1]);  // waits for the mutex and lends 60
  Kernel::LeaveInterrupt();
  ASSERT_TRUE(SettleToIdle());
  EXPECT_EQ(PriorityOf(g_tasks[0]), 60);

  // 150 ms becomes 50, and the second tick ends the boost. Low drops neither to 40 nor to 10,
  // since High is still waiting and its 60 counts.
  RunKernelTick();
  RunKernelTick();  // 150 ms: the boost ends here
  EXPECT_EQ(PriorityBoosts().Count(), 0);
  EXPECT_EQ(PriorityOf(g_tasks[0]), 60) << "the lent priority stays while the mutex is held";

  // Low wakes at 60 and unlocks. By then both the loan and the boost are gone, so it falls
  // straight to its own 10 and High runs before the second log line.
  Kernel::EnterInterrupt();
  g_go.Set(1);
  Kernel::LeaveInterrupt();
  ASSERT_TRUE(WaitFor(g_done));
  EXPECT_THAT(g_log.Events(), ElementsAre("low before unlock at 60", "high owns it", "low after unlock at 10"));
}

TEST(PriorityBoostTest, BoostsEndingOnOneTickAllEndThoughEachEndMovesTheLastEntryIn) {
  BootKernel([](uint32_t) {
    for (uint32_t i = 0; i < 4; ++i) g_tasks[i] = Task::Create(20, &Park, 0, 0x1000, "Parked");
    for (Task* task : g_tasks) Kernel::MakeTaskReady(task);
  });
  ASSERT_TRUE(SettleToIdle());
  // Place 0 ends first; the last entry moves into it and ends too, and so on
  // until the one boost that goes on.
  BoostFromOutside(g_tasks[0], 50, 70);
  // The survivor sits in the middle of the list, so it too is moved during the walk. Its 500 ms
  // must lose 100 once, not twice and not zero times, which is why 400 is checked below.
  BoostFromOutside(g_tasks[1], 500, 71);
  BoostFromOutside(g_tasks[2], 50, 72);
  BoostFromOutside(g_tasks[3], 50, 73);
  RunKernelTick();

  // The bracket keeps tasks from running and relinking the blocked list while the test walks it
  // through next.
  Kernel::EnterInterrupt();
  ASSERT_EQ(PriorityBoosts().Count(), 1);
  EXPECT_EQ(PriorityBoosts().At(0), g_tasks[1]);
  EXPECT_EQ(g_tasks[1]->boost_ms_left, 400);
  std::vector<int> blocked_priorities;
  for (Task* task = Kernel::BlockedList().Head(); task; task = task->next) {
    blocked_priorities.push_back(task->current_priority);
  }
  Kernel::LeaveInterrupt();
  EXPECT_THAT(blocked_priorities, ElementsAre(71, 20, 20, 20)) << "the blocked list re-sorted as boosts ended";
  for (int i : {0, 2, 3}) EXPECT_EQ(g_tasks[i]->base_priority, 20);
}

TEST(PriorityBoostTest, EndPriorityBoostLetsAnOutrankingTaskInAtOnce) {
  BootKernel([](uint32_t) {
    g_tasks[0] = Task::Create(10, [](uint32_t) {
      // A task can boost itself directly, without the interrupt bracket. No tick is run in this
      // test, so the 10000 ms can't run out and the end must come from EndPriorityBoost.
      ASSERT_TRUE(StartPriorityBoost(Kernel::RunningTask(), 10000, 50));
      Kernel::MakeTaskReady(g_tasks[1]);  // below the boost: waits
      g_log.Add(RunningAt("low"));
      // Low falls from 50 to 10 while Middle is ready at 30, so Middle runs to its end before this
      // call returns.
      EndPriorityBoost();
      g_log.Add(RunningAt("low"));
      KernelLockGuard lock;
      g_log.Add("boosts left " + std::to_string(PriorityBoosts().Count()));
      g_done.release();
    }, 0, 0x1000, "Low");
    g_tasks[1] = Task::Create(30, [](uint32_t) { g_log.Add("middle"); }, 0, 0x1000, "Middle");
    Kernel::MakeTaskReady(g_tasks[0]);
  });
  ASSERT_TRUE(WaitFor(g_done));
  EXPECT_THAT(g_log.Events(), ElementsAre("low at 50", "middle", "low at 10", "boosts left 0"));
}

TEST(BoostListTest, GrowsByHalfTheIndexPlusTwoAndKeepsEveryEntry) {
  Task tasks[12];
  BoostList list;
  std::vector<int32_t> capacities;
  for (Task& task : tasks) {
    ASSERT_TRUE(list.Append(&task));
    capacities.push_back(list.Capacity());
  }
  // When the list is full at index i, the new capacity is i + i/2 + 2 with the half rounded down:
  // 0 gives 2, 2 gives 5, 5 gives 9 and 9 gives 15.
  EXPECT_THAT(capacities, ElementsAre(2, 2, 5, 5, 5, 9, 9, 9, 9, 15, 15, 15));
  ASSERT_EQ(list.Count(), 12);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(list.At(i), &tasks[i]);

  list.RemoveAt(0);
  EXPECT_EQ(list.At(0), &tasks[11]) << "the last entry takes the freed place";
  // Entry 11 has already moved to place 0, so the last one is now entry 10, and that one fills
  // place 5.
  list.Remove(&tasks[5]);
  EXPECT_EQ(list.At(5), &tasks[10]);
  EXPECT_EQ(list.Count(), 10);
  EXPECT_EQ(list.At(10), nullptr);
}

}  // namespace
