// Receives, time-outs and requests between running tasks. The kernel tick is
// driven by hand from the test thread (a manual clock and the tick driver, or
// one kernel tick at a time).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "foundation/debug_trace.h"
#include "kernel/clock.h"
#include "kernel/event_flags.h"
#include "kernel/kernel_fixture.h"
#include "kernel/kernel_result.h"
#include "kernel/mailbox.h"
#include "kernel/mailbox_registry.h"
#include "kernel/tick_thread.h"

using kernel_test::BootKernel;
using kernel_test::EventLog;
using kernel_test::RunKernelTick;
using kernel_test::SettleToIdle;
using kernel_test::StateOf;
using kernel_test::WaitFor;

namespace {

// Shared between the test thread and the task entries, which receive just one number. Nothing
// resets these between tests, so each test relies on having a process of its own.
EventLog g_log;
std::binary_semaphore g_done{0};
std::binary_semaphore g_done2{0};
Task* g_waiter = nullptr;
Task* g_waiter2 = nullptr;
Mailbox* g_box = nullptr;
Mailbox* g_box2 = nullptr;
// Starts at a value other than 0, so a wait that never stored its result cannot pass for a
// success.
std::atomic<uint32_t> g_result{0xDEAD};
std::atomic<uint32_t> g_result2{0xDEAD};

// Counts back from the head of the trace: 1 is the newest line, 2 the one before it.
std::string LastTraceLine(int back = 1) { return DebugTrace::Line(static_cast<int>(DebugTrace::Head()) - back); }

// Blocks the calling task for good, keeping its locals alive for the test.
void Park() {
  // The object is local and its address goes nowhere, so no other task can signal it.
  EventFlags never(1);
  never.Wait();
}

// A task that waits on its own mailbox with the time-out in its argument.
void WaitOnce(uint32_t timeout_ms) {
  Mailbox box;
  // Published before the wait, so the test thread can use the address once SettleToIdle returns.
  // The pointer stays valid afterwards because Park never lets this frame end.
  g_box = &box;
  // Stored before g_done is released, so a test that has waited for g_done reads the final result.
  g_result = box.Wait(timeout_ms);
  g_done.release();
  Park();
}

// The same task body with its own globals, so that two waits can run at once without overwriting
// each other's result.
void WaitOnceSecond(uint32_t timeout_ms) {
  Mailbox box;
  g_box2 = &box;
  g_result2 = box.Wait(timeout_ms);
  g_done2.release();
  Park();
}

// 12000 ms at 100 ms a kernel tick make 120 ticks: after 119 the waiter must still be blocked, and
// one more must wake it.
TEST(MailWaitTest, ATwelveSecondTimeoutExpiresOnTheHundredTwentiethKernelTick) {
  ManualClock clock(1000);
  SetSystemClock(&clock);
  TickDriver tick;
  tick.Start();
  BootKernel([](uint32_t) {
    g_waiter = Task::Create(50, &WaitOnce, 0, 0x1000, "Waiter", 12000);
    Kernel::MakeTaskReady(g_waiter);
  });
  // The waiter has to be in its wait before the clock moves, or the first ticks would pass
  // uncounted.
  ASSERT_TRUE(SettleToIdle());

  for (int kernel_tick = 1; kernel_tick <= 119; ++kernel_tick) {
    clock.Advance(100);
    // Each 100 ms step is 20 ticks of 5 ms, and one of them runs the kernel timers.
    ASSERT_EQ(tick.RunDueTicks(), 20);
  }
  EXPECT_EQ(StateOf(g_waiter), TaskState::Blocked) << "not yet on the 119th kernel tick";

  clock.Advance(100);
  tick.RunDueTicks();
  ASSERT_TRUE(WaitFor(g_done));
  EXPECT_EQ(g_result.load(), KernelErrTimeout);
  // The time-out leaves two trace lines, first the slot of the mailbox, then the name of the task.
  std::string slot = std::to_string(g_box->Address().slot);
  EXPECT_EQ(LastTraceLine(2), "Timeout waiting for mail " + slot);
  EXPECT_EQ(LastTraceLine(1), "Timeout waiting for mail (Waiter)");
  EXPECT_EQ(g_box->Count(), 0) << "the time-out mail was consumed by the receive";
}

TEST(MailWaitTest, MailArrivingBeforeTheTimeoutEndsTheWaitAndCancelsTheTimeout) {
  BootKernel([](uint32_t) {
    g_waiter = Task::Create(50, &WaitOnce, 0, 0x1000, "Waiter", 500);
    Kernel::MakeTaskReady(g_waiter);
  });
  ASSERT_TRUE(SettleToIdle());
  RunKernelTick();
  RunKernelTick();

  // Sent from an interrupt: the woken task runs after the bracket.
  Kernel::EnterInterrupt();
  // 200 of the 500 ms have gone by here, so three more ticks would let the time-out expire. This
  // mail has id 1 and no reply address, and Send returns 0 inside the bracket instead of waiting.
  RefPtr<Mail> mail = MakeRef<Mail>(25, 1);
  EXPECT_EQ(MailboxRegistry::Send(g_box->Address(), &mail, 12000), 0u);
  // StateOf opens a second bracket inside this one; the waiter stays Ready, not running, until the
  // outer bracket closes.
  EXPECT_EQ(StateOf(g_waiter), TaskState::Ready);
  Kernel::LeaveInterrupt();
  ASSERT_TRUE(WaitFor(g_done));
  EXPECT_EQ(g_result.load(), 0u);

  // The time-out that the mail cancelled must not fire later.
  ASSERT_TRUE(SettleToIdle());
  uint32_t trace_head = DebugTrace::Head();
  // Ten ticks go well past the three that were left of the time-out.
  for (int i = 0; i < 10; ++i) RunKernelTick();
  EXPECT_EQ(DebugTrace::Head(), trace_head) << "no time-out was logged";
  // WaitOnce waits but never takes the mail, so the delivered one is still in the box.
  EXPECT_EQ(g_box->Count(), 1) << "only the delivered mail, no time-out mail";
}

// The short time-out leaves the list on the second tick while the long one is still in it. If that
// removal made the tick skip the long one, it would expire a tick late; if it were counted twice,
// a tick early.
TEST(MailWaitTest, TwoTimeoutsArmedTogetherAreEachCountedDownOncePerTick) {
  BootKernel([](uint32_t) {
    g_waiter = Task::Create(50, &WaitOnce, 0, 0x1000, "Short", 200);
    g_waiter2 = Task::Create(50, &WaitOnceSecond, 0, 0x1000, "Long", 300);
    Kernel::MakeTaskReady(g_waiter);
    Kernel::MakeTaskReady(g_waiter2);
  });
  ASSERT_TRUE(SettleToIdle());
  RunKernelTick();
  RunKernelTick();
  ASSERT_TRUE(WaitFor(g_done)) << "the short one expires on the second tick";
  EXPECT_EQ(StateOf(g_waiter2), TaskState::Blocked);
  RunKernelTick();
  ASSERT_TRUE(WaitFor(g_done2)) << "the long one on the third, although the short one left the list";
  EXPECT_EQ(g_result.load(), KernelErrTimeout);
  EXPECT_EQ(g_result2.load(), KernelErrTimeout);
}

// 30 ms are less than one tick, yet the wait blocks until the next one, unlike SleepTask, which
// returns at once for 99 ms.
TEST(MailWaitTest, ATimeoutShorterThanAKernelTickExpiresAtTheNextTick) {
  BootKernel([](uint32_t) {
    g_waiter = Task::Create(50, &WaitOnce, 0, 0x1000, "Waiter", 30);
    Kernel::MakeTaskReady(g_waiter);
  });
  ASSERT_TRUE(SettleToIdle());
  RunKernelTick();
  ASSERT_TRUE(WaitFor(g_done));
  EXPECT_EQ(g_result.load(), KernelErrTimeout);
}

// A server task that answers each request with a mail of the same component
// and message id at the request's reply address.
void EchoServer(uint32_t) {
  Mailbox box;
  g_box = &box;
  for (;;) {
    // Wait only reports that mail is there; Take below removes it. On any other result the server
    // goes back to waiting.
    if (box.Wait() != 0) continue;
    RefPtr<Mail> request;
    box.Take(&request);
    g_log.Add("server got " + std::to_string(request->message_id));
    RefPtr<Mail> reply = MakeRef<Mail>(request->component_id, request->message_id);
    // The request is still held here because its reply address says where the answer goes.
    MailboxRegistry::Reply(*request, &reply);
  }
}

TEST(MailWaitTest, ARequestWaitsForItsReplyAtTheReplyMailbox) {
  BootKernel([](uint32_t) {
    // The server outranks the client, 60 to 40, so it has set g_box and is waiting before the
    // client reads that pointer.
    Kernel::MakeTaskReady(Task::Create(60, &EchoServer, 0, 0x1000, "Server"));
    g_waiter = Task::Create(40, [](uint32_t) {
      Mailbox replies;
      RefPtr<Mail> request = MakeRef<Mail>(25, RequestIdBase + 3);
      request->reply_to = replies.Address();
      // Blocks the client until the answer reaches `replies`. The answer is left in that mailbox,
      // so the client still has to take it.
      g_result = MailboxRegistry::Send(g_box->Address(), &request, 12000);
      RefPtr<Mail> reply;
      replies.Take(&reply);
      // With no reply this logs "client got 0", so the comparison of events fails instead of a
      // null pointer being read.
      g_log.Add("client got " + std::to_string(reply ? reply->message_id : 0));
      g_done.release();
    }, 0, 0x1000, "Client");
    Kernel::MakeTaskReady(g_waiter);
  });
  ASSERT_TRUE(WaitFor(g_done));
  EXPECT_EQ(g_result.load(), 0u);
  EXPECT_THAT(g_log.Events(), ::testing::ElementsAre("server got 10003", "client got 10003"));
}

TEST(MailWaitTest, AnUnansweredRequestTimesOut) {
  BootKernel([](uint32_t) {
    g_waiter = Task::Create(40, [](uint32_t) {
      // No task takes mail from this box, so the request can end only by its time-out: 300 ms, the
      // third kernel tick.
      Mailbox silent;
      Mailbox replies;
      RefPtr<Mail> request = MakeRef<Mail>(25, RequestIdBase);
      request->reply_to = replies.Address();
      g_result = MailboxRegistry::Send(silent.Address(), &request, 300);
      g_done.release();
      Park();
    }, 0, 0x1000, "Client");
    Kernel::MakeTaskReady(g_waiter);
  });
  ASSERT_TRUE(SettleToIdle());
  RunKernelTick();
  RunKernelTick();
  EXPECT_EQ(StateOf(g_waiter), TaskState::Blocked);
  RunKernelTick();
  ASSERT_TRUE(WaitFor(g_done));
  EXPECT_EQ(g_result.load(), KernelErrTimeout);
}

}  // namespace
