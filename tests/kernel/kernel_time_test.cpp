/*
 * Checks kernel time at three levels: the 5 ms tick schedule as plain arithmetic, the driver that
 * runs the due jobs, and the sleeps and time slices of running tasks. Kernel time moves when a
 * test moves it, by passing `now` values, advancing a ManualClock or running a kernel tick by
 * hand. The tests with tasks share global task pointers, counters and semaphores, because a task
 * entry receives just one number. The manual clock is installed before the driver starts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "kernel/clock.h"
#include "kernel/kernel_fixture.h"
#include "kernel/kernel_time.h"
#include "kernel/tick_jobs.h"
#include "kernel/tick_schedule.h"
#include "kernel/tick_thread.h"

using kernel_test::BootKernel;
using kernel_test::EventLog;
using kernel_test::RunKernelTick;
using kernel_test::SettleToIdle;
using kernel_test::StateOf;
using kernel_test::WaitFor;
using ::testing::ElementsAre;

namespace {

uint32_t Bit(TickJob job) { return 1u << static_cast<int>(job); }

// Ticks taken at `now` until the next one is not yet due.
int TakeDueTicks(TickSchedule& schedule, uint32_t now) {
  // `now` stays fixed, so the count is the backlog at that instant; the loop ends because each
  // tick taken moves the schedule on.
  int ticks = 0;
  while (schedule.WaitBefore(now) == 0) {
    schedule.TakeTick(now);
    ++ticks;
  }
  return ticks;
}

TEST(TickScheduleTest, ALateTickIsCaughtUpBackToBackAndALongStallResynchronises) {
  struct Case {
    const char* name;
    uint32_t start;  // the last tick ran at this nominal time
    uint32_t gap;    // the thread looks at the clock this long after it
    int ticks;       // run back to back before the schedule waits again
  };
  // A tick is due 5 ms after the last one, so a gap of 30 gives 30 / 5 = 6 ticks. A gap of 1005
  // puts the first due tick exactly 1000 ms behind, which is still caught up: 1005 / 5 = 201. At
  // 1500 the backlog is dropped for a single tick.
  const Case cases[] = {
      {"on time", 1000, 5, 1},
      {"30 ms late", 1000, 30, 6},
      {"just within a second", 1000, 1005, 201},
      {"1.5 s late", 1000, 1500, 1},
      {"30 ms late across the wrap", 0xFFFFFFF0u, 30, 6},
      {"1.5 s late across the wrap", 0xFFFFFFF0u, 1500, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TickSchedule schedule;
    schedule.Start(c.start);
    // Unsigned addition wraps: 0xFFFFFFF0 + 30 gives 14, and the schedule must still see a gap of
    // 30.
    uint32_t now = c.start + c.gap;
    EXPECT_EQ(TakeDueTicks(schedule, now), c.ticks);
    EXPECT_EQ(schedule.WaitBefore(now), 5u) << "back on the nominal schedule";
    EXPECT_EQ(schedule.NominalMs(), now);
  }
}

TEST(TickScheduleTest, JobsFallDueAtTheirPeriodsAcrossTheWrap) {
  TickSchedule schedule;
  // This is 256 ms before the wrap, so the 52nd tick takes `now` to 4.
  uint32_t now = 0xFFFFFF00u;
  schedule.Start(now);
  int runs[kTickJobCount] = {};
  for (int tick = 0; tick < 200; ++tick) {  // one second of ticks, wrapping half way
    now += 5;
    uint32_t due = schedule.TakeTick(now);
    for (int job = 0; job < kTickJobCount; ++job) runs[job] += (due >> job) & 1;
  }
  // Each count is 1000 ms over the period, so by job number the periods are 10, 10, 100, 5, 50 and
  // 5 ms.
  EXPECT_THAT(runs, ElementsAre(100, 100, 10, 200, 20, 200));
}

TEST(TickScheduleTest, AJobThatFellBehindRunsOnceNotOncePerMissedPeriod) {
  TickSchedule schedule;
  schedule.Start(0);
  uint32_t due = schedule.TakeTick(1500);  // resynchronised: one tick
  EXPECT_EQ(due, (1u << kTickJobCount) - 1) << "every job once";
  EXPECT_EQ(schedule.NominalMs(), 1500u);
  // 1505 is 5 ms after the run at 1500, so the periods missed before that are not owed.
  EXPECT_EQ(schedule.TakeTick(1505) & Bit(TickJob::KernelTimers), 0u) << "the kernel tick is 100 ms after the last run";
}

TEST(TickJobsTest, ATickRunsItsDueJobsInOrderInsideOneInterruptBracket) {
  EventLog log;
  // Registered in exactly the reverse of the expected run order, so that order cannot come from
  // the calls to Set.
  const std::pair<TickJob, const char*> jobs[] = {
      {TickJob::TestsSampler, "tests"}, {TickJob::SonarTick, "sonar"},   {TickJob::PostTick, "post"},
      {TickJob::KernelTimers, "kernel"}, {TickJob::SerialTick, "serial"}, {TickJob::CanPoll, "can"},
  };
  for (auto [job, name] : jobs) {
    TickJobs::Set(job, [&log, name = std::string(name)] {
      // A job run outside the bracket logs a longer text, which fails the comparison below.
      log.Add(name + (Kernel::InInterrupt() ? "" : " outside the bracket"));
    });
  }
  ManualClock clock(500);
  SetSystemClock(&clock);
  TickDriver driver;
  driver.Start();
  // 95 ms hold 19 ticks; the 20th, at 100 ms, is the first on which all six jobs fall due
  // together.
  clock.Advance(95);
  EXPECT_EQ(driver.RunDueTicks(), 19);
  size_t before = log.Events().size();
  clock.Advance(5);
  EXPECT_EQ(driver.RunDueTicks(), 1);
  std::vector<std::string> events = log.Events();
  std::vector<std::string> last_tick(events.begin() + before, events.end());
  EXPECT_THAT(last_tick, ElementsAre("can", "serial", "kernel", "post", "sonar", "tests"));
  EXPECT_EQ(Kernel::InterruptDepth(), 0);
}

std::atomic<uint64_t> g_runs[3];
std::atomic<bool> g_stop{false};
Task* g_tasks[3] = {};

void Busy(uint32_t id) { kernel_test::RunBusy(g_runs[id], g_stop); }

TEST(KernelTimeTest, EqualPrioritiesShareTheProcessorInKernelTickSlices) {
  ManualClock clock;
  SetSystemClock(&clock);
  TickDriver driver;
  driver.Start();
  BootKernel([](uint32_t) {
    // The last argument is the index into g_runs that Busy receives. The initial task, at priority
    // 250, outranks all three, so it can create and ready them before any of them runs.
    g_tasks[0] = Task::Create(50, &Busy, 0, 0x1000, "A", 0);
    g_tasks[1] = Task::Create(50, &Busy, 0, 0x1000, "B", 1);
    g_tasks[2] = Task::Create(40, &Busy, 0, 0x1000, "Lower", 2);
    for (Task* task : g_tasks) Kernel::MakeTaskReady(task);
  });
  while (g_runs[0].load() == 0) std::this_thread::yield();

  std::vector<std::string> running;
  for (int slice = 0; slice < 6; ++slice) {
    // The 5 ms ticks in between switch nothing; the 100 ms one does.
    for (int tick = 0; tick < 20; ++tick) {
      EXPECT_EQ(Kernel::RunningTask(), g_tasks[slice % 2]);
      clock.Advance(5);
      driver.RunDueTicks();
    }
    // Read after the switch, so the first entry is B although A ran the first slice.
    running.push_back(Kernel::RunningTask()->name);
  }
  EXPECT_THAT(running, ElementsAre("B", "A", "B", "A", "B", "A"));
  EXPECT_EQ(g_runs[2].load(), 0u) << "the lower task never ran";
  g_stop = true;
}

std::binary_semaphore g_woke{0};

TEST(KernelTimeTest, ASleepOf250MsEndsOnTheSecondKernelTick) {
  BootKernel([](uint32_t) {
    g_tasks[0] = Task::Create(50, [](uint32_t) {
      SleepTask(250);
      g_woke.release();
    }, 0, 0x1000, "Sleeper");
    Kernel::MakeTaskReady(g_tasks[0]);
  });
  // The sleep must have begun before the first tick, or that tick would not count towards it. The
  // 250 ms then last two whole ticks of 100 ms.
  ASSERT_TRUE(SettleToIdle());
  EXPECT_EQ(StateOf(g_tasks[0]), TaskState::Sleeping);
  RunKernelTick();
  EXPECT_EQ(StateOf(g_tasks[0]), TaskState::Sleeping);
  RunKernelTick();
  ASSERT_TRUE(WaitFor(g_woke));
}

TEST(KernelTimeTest, ASleepShorterThanATickDoesNotYieldToAnEqualTask) {
  // Static, so that the task lambdas can use it without a capture.
  static EventLog log;
  BootKernel([](uint32_t) {
    g_tasks[0] = Task::Create(50, [](uint32_t) {
      Kernel::MakeTaskReady(g_tasks[1]);
      // 99 ms are less than one kernel tick, so both sleeps return at once and the sleeper keeps
      // the processor, though Equal is ready at the same priority. No kernel tick is run here that
      // could end its slice.
      SleepTask(99);
      SleepTask(0);
      log.Add("sleeper went on");
      g_woke.release();
    }, 0, 0x1000, "Sleeper");
    g_tasks[1] = Task::Create(50, [](uint32_t) { log.Add("equal"); }, 0, 0x1000, "Equal");
    Kernel::MakeTaskReady(g_tasks[0]);
  });
  ASSERT_TRUE(WaitFor(g_woke));
  // The sleeper signals before Equal has had its turn; settling lets Equal log before the events
  // are read.
  ASSERT_TRUE(SettleToIdle());
  EXPECT_THAT(log.Events(), ElementsAre("sleeper went on", "equal"));
}

}  // namespace
