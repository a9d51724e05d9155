// The sonar on real kernel threads: its task, the tick from another thread
// and a caller task, as the unit runs them. Also built under
// ThreadSanitizer with the kernel's tests.

#include <gtest/gtest.h>

#include <atomic>
#include <semaphore>

#include "kernel/event_flags.h"
#include "kernel/kernel_fixture.h"
#include "kernel/kernel_time.h"
#include "kernel/mailbox.h"
#include "kernel/task.h"
#include "sonar/sonar_fixture.h"

using kernel_test::BootKernel;
using kernel_test::RunKernelTick;
using kernel_test::SettleToIdle;
using kernel_test::WaitFor;

namespace {

std::binary_semaphore g_done{0};
// Released once the notifying task is out of the object, so that the test
// does not end (and the next one replace the object) while it is still in
// the middle of a send.
std::binary_semaphore g_handled{0};
std::atomic<int> g_owner_seen{-1};
std::atomic<bool> g_caller_done{false};
Task* g_notifier = nullptr;

void Park() {
  EventFlags never(1);
  never.Wait();
}

// Wakes on the depth mail and looks at who holds the sonar's mutex.
void Subscriber(uint32_t) {
  Mailbox box;
  Sonar::Instance().SubscribeDepth(1, box.Address());
  box.Wait();
  g_owner_seen = SonarTestAccess(Sonar::Instance()).TheMutex().Owner() == g_notifier ? 1 : 0;
  g_done.release();
  Park();
}

// Notifications go out while the mutex is held: a subscriber that outranks
// the sonar runs at the send and finds the mutex still taken.
TEST(SonarThreadTest, NotificationsAreSentWhileTheMutexIsHeld) {
  SonarTestAccess::Fresh();
  BootKernel([](uint32_t) {
    Mailbox own;
    Sonar& sonar = Sonar::Instance();
    sonar.Start(own.Address());
    g_notifier = Kernel::RunningTask();
    Kernel::MakeTaskReady(Task::Create(252, &Subscriber, 0, 0x40000, "Subscriber"));
    sonar.HandleMail(SonarDepthInputMail(SonarReading{12.0f, 1}, 0));
    g_handled.release();
    Park();
  });
  ASSERT_TRUE(WaitFor(g_done));
  EXPECT_EQ(g_owner_seen.load(), 1);
  ASSERT_TRUE(WaitFor(g_handled));
}

// A caller task that changes what the tick's work reads.
void Caller(uint32_t) {
  Sonar& sonar = Sonar::Instance();
  for (int i = 0; i < 300; ++i) {
    SonarAlarmSettings alarms;
    alarms.zoneOn = static_cast<uint8_t>(i & 1);
    alarms.zoneUpper = static_cast<float>(i);
    sonar.SetAlarmSettings(&alarms);
    sonar.SetDualWanted(static_cast<uint8_t>((i / 3) & 1));
    SleepTask(100);
  }
  g_caller_done = true;
  Park();
}

TEST(SonarThreadTest, TickTaskAndCallerShareTheObject) {
  SonarTestAccess::Fresh();
  BootKernel([](uint32_t) {
    Kernel::MakeTaskReady(Task::Create(190, &SonarTask, 0, 0x40000, "Sonar"));
    Kernel::MakeTaskReady(Task::Create(120, &Caller, 0, 0x40000, "Caller"));
    g_done.release();
    Park();
  });
  ASSERT_TRUE(WaitFor(g_done));
  Sonar& sonar = Sonar::Instance();
  for (int tick = 0; tick < 320 && !g_caller_done; ++tick) {
    Kernel::EnterInterrupt();
    sonar.Tick();
    Kernel::LeaveInterrupt();
    RunKernelTick();
    ASSERT_TRUE(SettleToIdle());
  }
  EXPECT_TRUE(g_caller_done);
  uint8_t transmit, code;
  uint16_t pulse_a, period, voltage, pulse_b, history;
  sonar.GetTestParameters(&transmit, &code, &pulse_a, &period, &voltage, &pulse_b, &history);
  Kernel::EnterInterrupt();
  const uint32_t pings = SonarTestAccess(sonar).Counters(0).pings_received + SonarTestAccess(sonar).Counters(1).pings_received;
  Kernel::LeaveInterrupt();
  EXPECT_GE(pings, 250u) << "nearly every tick ran a ping through the task";
}

}  // namespace
