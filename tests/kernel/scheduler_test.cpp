/*
 * Checks which task runs when: by priority, in ready order among equals, at once when a higher
 * task becomes ready, and at the outermost leave when that happens inside an interrupt. Tasks are
 * created in the init function given to BootKernel, start through MakeTaskReady and leave their
 * trace in one shared log. The test thread waits for g_done before it compares that log, so the
 * last task of a test has to release it. The later tests need no booted kernel: they fill the task
 * table, from one thread and from several, and sort a bare task list.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "kernel/kernel_fixture.h"
#include "kernel/kernel_lock.h"
#include "kernel/task.h"

using kernel_test::BootKernel;
using kernel_test::EventLog;
using kernel_test::WaitFor;
using ::testing::ElementsAre;

namespace {

EventLog g_log;
std::binary_semaphore g_done{0};
Task* g_tasks[4] = {};

void Record(uint32_t id) { g_log.Add("task" + std::to_string(id)); }

// Id 0 must belong to the task that runs last; with a higher task the test thread could read the
// log before it is complete.
void RecordAndFinish(uint32_t id) {
  Record(id);
  if (id == 0) g_done.release();
}

TEST(SchedulerTest, TasksMadeReadyTogetherRunHighestPriorityFirst) {
  BootKernel([](uint32_t) {
    // Priorities 10, 20, 30 made ready from a higher task; the lowest (id 0)
    // reports the end.
    g_tasks[0] = Task::Create(10, &RecordAndFinish, 0, 0x1000, "P10", 0);
    g_tasks[1] = Task::Create(20, &RecordAndFinish, 0, 0x1000, "P20", 1);
    g_tasks[2] = Task::Create(30, &RecordAndFinish, 0, 0x1000, "P30", 2);
    // Made ready from lowest to highest, so running them in ready order would give task0 first and
    // the test would notice. Init outranks all three, hence "init done" comes before them.
    for (Task* task : {g_tasks[0], g_tasks[1], g_tasks[2]}) Kernel::MakeTaskReady(task);
    g_log.Add("init done");
  });
  ASSERT_TRUE(WaitFor(g_done));
  EXPECT_THAT(g_log.Events(), ElementsAre("init done", "task2", "task1", "task0"));
}

TEST(SchedulerTest, EqualPrioritiesRunInReadyOrderWithoutPreempting) {
  BootKernel([](uint32_t) {
    g_tasks[1] = Task::Create(20, [](uint32_t) {
      g_log.Add("A start");
      // C joins behind B, which was already ready at the same priority. A goes on to its end, as
      // an equal doesn't preempt.
      Kernel::MakeTaskReady(g_tasks[3]);  // equal priority: waits its turn
      g_log.Add("A end");
    }, 0, 0x1000, "A");
    g_tasks[2] = Task::Create(20, [](uint32_t) { g_log.Add("B"); }, 0, 0x1000, "B");
    g_tasks[3] = Task::Create(20, [](uint32_t) {
      g_log.Add("C");
      g_done.release();
    }, 0, 0x1000, "C");
    Kernel::MakeTaskReady(g_tasks[1]);
    Kernel::MakeTaskReady(g_tasks[2]);
  });
  ASSERT_TRUE(WaitFor(g_done));
  EXPECT_THAT(g_log.Events(), ElementsAre("A start", "A end", "B", "C"));
}

TEST(SchedulerTest, HigherTaskReadiedByRunningTaskPreemptsAtOnce) {
  BootKernel([](uint32_t) {
    g_tasks[0] = Task::Create(10, [](uint32_t) {
      g_log.Add("low before");
      // Returns after High has run to its end, so "high" lands between the two lines of Low.
      Kernel::MakeTaskReady(g_tasks[1]);
      g_log.Add("low after");
      g_done.release();
    }, 0, 0x1000, "Low");
    g_tasks[1] = Task::Create(40, [](uint32_t) { g_log.Add("high"); }, 0, 0x1000, "High");
    Kernel::MakeTaskReady(g_tasks[0]);
  });
  ASSERT_TRUE(WaitFor(g_done));
  EXPECT_THAT(g_log.Events(), ElementsAre("low before", "high", "low after"));
}

std::atomic<uint64_t> g_progress{0};
std::atomic<bool> g_stop{false};
std::binary_semaphore g_started{0};
// Filled by High as it starts, so the test can tell whether the busy task moved on between the
// interrupt and the switch.
std::atomic<uint64_t> g_progress_seen_by_high{0};

void BusyLow(uint32_t) {
  g_started.release();
  while (!g_stop.load()) {
    g_progress.fetch_add(1);
    // The loop makes no other kernel call, so this is where a freeze or a switch can take hold of
    // the task. Without it the counter would go on rising inside the interrupt bracket.
    Kernel::SafePoint();
  }
}

void HighAfterInterrupt(uint32_t) {
  // Read before anything else, so the value shows the busy task's progress at the moment of the
  // switch.
  g_progress_seen_by_high = g_progress.load();
  g_log.Add("high ran");
  g_done.release();
}

// Lets other threads run for a while without sleeping.
void Spin() {
  // A bounded wait, because the test wants to see that nothing happens. It gives a task that is
  // wrongly let loose the chance to log or count before the checks.
  for (int i = 0; i < 2000; ++i) std::this_thread::yield();
}

TEST(SchedulerTest, InterruptFreezesRunningTaskAndSwitchesAtOutermostLeave) {
  BootKernel([](uint32_t) {
    g_tasks[0] = Task::Create(10, &BusyLow, 0, 0x1000, "Busy");
    g_tasks[1] = Task::Create(30, &HighAfterInterrupt, 0, 0x1000, "High");
    Kernel::MakeTaskReady(g_tasks[0]);
  });
  ASSERT_TRUE(WaitFor(g_started));
  while (g_progress.load() < 100) std::this_thread::yield();

  Kernel::EnterInterrupt();
  // Read after the enter has returned, when the busy task is already held, so the later
  // comparisons can ask for exact equality.
  uint64_t frozen_at = g_progress.load();
  Kernel::EnterInterrupt();  // nested: only the depth rises
  EXPECT_EQ(Kernel::InterruptDepth(), 2);
  Kernel::MakeTaskReady(g_tasks[1]);
  Spin();
  // The depth falls from 2 to 1. High is ready and outranks the running task, but the switch stays
  // pending until the depth reaches 0.
  Kernel::LeaveInterrupt();
  Spin();
  EXPECT_TRUE(g_log.Events().empty()) << "the switch waits for the outermost leave";
  EXPECT_EQ(g_progress.load(), frozen_at) << "the running task is frozen inside the bracket";
  EXPECT_EQ(Kernel::RunningTask(), g_tasks[0]);
  Kernel::LeaveInterrupt();

  ASSERT_TRUE(WaitFor(g_done));
  EXPECT_EQ(g_progress_seen_by_high.load(), frozen_at) << "the higher task ran before the low one went on";
  EXPECT_THAT(g_log.Events(), ElementsAre("high ran"));
  g_stop = true;
}

TEST(SchedulerTest, BlockedTaskIsWokenByAnotherTask) {
  BootKernel([](uint32_t) {
    g_tasks[0] = Task::Create(50, [](uint32_t) {
      g_log.Add("waiter blocks");
      // BlockRunningTask is called with the kernel lock held, as is WakeBlockedTask below, and
      // neither body leaves the lock itself afterwards.
      KernelLock::Enter();
      Kernel::BlockRunningTask(WaitReason::Mailbox);
      g_log.Add("waiter woken");
    }, 0, 0x1000, "Waiter");
    g_tasks[1] = Task::Create(20, [](uint32_t) {
      g_log.Add("waker");
      KernelLock::Enter();
      // The waiter has 50 against 20, so it preempts here and logs "waiter woken" before the waker
      // gets to its next line.
      Kernel::WakeBlockedTask(g_tasks[0]);
      g_log.Add("waker after");
      g_done.release();
    }, 0, 0x1000, "Waker");
    // The waiter must reach its block before the waker runs. Its higher priority sees to that, as
    // the waker gets its turn once the waiter has blocked.
    Kernel::MakeTaskReady(g_tasks[0]);
    Kernel::MakeTaskReady(g_tasks[1]);
  });
  ASSERT_TRUE(WaitFor(g_done));
  EXPECT_THAT(g_log.Events(), ElementsAre("waiter blocks", "waker", "waiter woken", "waker after"));
}

TEST(SchedulerTest, TaskTableRefusesTheTwentyFifthTask) {
  int made = 0;
  for (int i = 0; i < 30; ++i) {
    if (Task::Create(5, [](uint32_t) {}, 0, 0x1000, "Filler")) ++made;
  }
  EXPECT_EQ(made, Kernel::kMaxTasks);
  // Number 0 answers as "IRQ" although no task was created for it, so created tasks count from 1
  // and the last valid number equals the size of the table.
  EXPECT_STREQ(Kernel::TaskName(0), "IRQ");
  EXPECT_STREQ(Kernel::TaskName(1), "Filler");
  EXPECT_EQ(Kernel::TaskName(25), nullptr);
}

TEST(SchedulerTest, TasksCreatedSideBySideGetDistinctNumbersAndNeverPassTheTable) {
  std::atomic<int> made{0};
  std::vector<std::thread> creators;
  // Six threads with eight tries each make 48 attempts, more than the table holds, so the threads
  // compete for the last places as well as for the numbers.
  for (int c = 0; c < 6; ++c) {
    creators.emplace_back([&made, c] {
      const std::string name = "Maker" + std::to_string(c);
      for (int i = 0; i < 8; ++i) {
        if (Task::Create(5, [](uint32_t) {}, 0, 0x1000, name.c_str())) ++made;
      }
    });
  }
  for (std::thread& creator : creators) creator.join();
  EXPECT_EQ(made.load(), Kernel::kMaxTasks);
  EXPECT_EQ(Kernel::TaskCount(), static_cast<uint32_t>(Kernel::kMaxTasks));
  for (uint32_t number = 1; number <= Kernel::TaskCount(); ++number) {
    // Searching backwards from position 0 can match at the very start alone, which makes this a
    // prefix test. The creators' strings are gone by now, so the table must hold copies of the
    // names.
    EXPECT_EQ(std::string(Kernel::TaskName(number)).rfind("Maker", 0), 0u) << number;
  }
}

TEST(SchedulerTest, TaskNamesAreKeptCutToFifteenCharacters) {
  Task* task = Task::Create(5, [](uint32_t) {}, 0, 0x1000, "AVeryLongTaskNameIndeed");
  ASSERT_NE(task, nullptr);
  EXPECT_STREQ(task->name, "AVeryLongTaskNa");
}

TEST(TaskListTest, KeepsDescendingPriorityAndFifoAmongEquals) {
  Task a, b, c, d;
  a.current_priority = 10;
  b.current_priority = 30;
  c.current_priority = 10;
  d.current_priority = 30;
  TaskList list;
  // The list grows as a, then b a, then b a c, then b d a c: a new task goes behind its equals and
  // ahead of lower ones.
  for (Task* t : {&a, &b, &c, &d}) list.InsertByPriority(t);
  EXPECT_EQ(list.PopHead(), &b);
  EXPECT_EQ(list.PopHead(), &d);
  EXPECT_EQ(list.PopHead(), &a);
  EXPECT_EQ(list.PopHead(), &c);
  EXPECT_TRUE(list.Empty());
}

}  // namespace
