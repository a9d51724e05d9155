// kernel_demo: runs a few tasks on the real kernel and prints what happens.
//   1. three tasks made ready together run by priority;
//   2. an interrupt from the main thread readies a higher task while a busy
//      low one is frozen; the switch happens at the end of the interrupt;
//   3. with the 5 ms tick thread running, two tasks play mail ping-pong;
//   4. a receive with a 300 ms time-out ends with the time-out code.
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <semaphore>
#include <thread>

#include "kernel/clock.h"
#include "kernel/kernel_result.h"
#include "kernel/kernel_time.h"
#include "kernel/mailbox.h"
#include "kernel/mailbox_registry.h"
#include "kernel/task.h"
#include "kernel/tick_thread.h"

namespace {

// Steps the kernel through four scenes from the main thread, which acts as the source of
// interrupts while the tasks do the work. Initialization creates the tasks of the first two
// scenes, so g_high is set before main readies it; main creates Ping and Pong later. A task ends
// each scene by releasing g_step_done, and main takes that release in WaitStep before it goes on.
constexpr int kRounds = 5;
constexpr uint32_t kShortTimeoutMs = 300;

// Holds one release at most, so main must take each one before a task gives the next: P10, Busy,
// then Ping twice.
std::binary_semaphore g_step_done{0};
std::binary_semaphore g_busy_started{0};
std::atomic<bool> g_busy_stop{false};
std::atomic<uint64_t> g_busy_progress{0};
Task* g_high = nullptr;
Mailbox* g_pong_box = nullptr;

void Say(const char* format, auto... args) {
  std::printf(format, args...);
  std::printf("\n");
  // _exit does not flush stdio, so without this, buffered lines would be lost when the output goes
  // to a pipe or a file.
  std::fflush(stdout);
}

void Idle(uint32_t) {
  for (;;) {
    OsWaitScope rest;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

void ReportRun(uint32_t last) {
  Task* me = Kernel::RunningTask();
  Say("  %-8s runs at priority %u", me->name, me->current_priority);
  if (last) g_step_done.release();
}

void Busy(uint32_t) {
  Say("  Busy     runs at priority %u and spins", Kernel::RunningTask()->current_priority);
  g_busy_started.release();
  while (!g_busy_stop.load()) {
    g_busy_progress.fetch_add(1);
    // The loop's only call into the kernel; nothing else in it waits or gives way.
    Kernel::SafePoint();
  }
  Say("  Busy     stops");
  g_step_done.release();
}

void High(uint32_t) {
  Say("  High     runs at priority %u: Busy stood still at %llu", Kernel::RunningTask()->current_priority,
      static_cast<unsigned long long>(g_busy_progress.load()));
  // Busy sees the flag once it runs again after High, so it is Busy that ends the step.
  g_busy_stop = true;
}

class BallMail : public Mail {
 public:
  BallMail(int n, MailboxAddress back) : Mail(100, 1), number(n) { reply_to = back; }
  int number;
};

void Pong(uint32_t) {
  Mailbox box;
  // Points into Pong's own stack, which stays valid because the loop below never ends.
  g_pong_box = &box;
  for (;;) {
    if (box.Wait() != 0) continue;
    RefPtr<Mail> mail;
    box.Take(&mail);
    auto* ball = static_cast<BallMail*>(mail.get());
    Say("  Pong     got ball %d at %u ms, returns it", ball->number, SystemClock().NowMs());
    RefPtr<Mail> back = MakeRef<BallMail>(ball->number, box.Address());
    MailboxRegistry::Send(ball->reply_to, &back, 12000);
  }
}

void Ping(uint32_t) {
  Mailbox box;
  for (int n = 1; n <= kRounds; ++n) {
    RefPtr<Mail> ball = MakeRef<BallMail>(n, box.Address());
    // g_pong_box is used without a null test, so Pong must have set it before Ping gets here; main
    // readies Pong first.
    uint32_t sent = MailboxRegistry::Send(g_pong_box->Address(), &ball, 12000);
    // 12000 ms is longer than the 10 s of WaitStep, so a lost ball ends the program there before
    // this wait times out.
    uint32_t received = box.Wait(12000);
    RefPtr<Mail> back;
    box.Take(&back);
    Say("  Ping     sent ball %d (%u), got it back (%u) at %u ms", n, sent, received, SystemClock().NowMs());
    SleepTask(200);
  }
  g_step_done.release();

  // No other task is given this mailbox's address, so the time-out is what ends the wait.
  Mailbox quiet;
  uint32_t start = SystemClock().NowMs();
  uint32_t result = quiet.Wait(kShortTimeoutMs);
  Say("  Ping     waited on an empty mailbox with a %u ms time-out: %u after %u ms", kShortTimeoutMs, result,
      SystemClock().NowMs() - start);
  g_step_done.release();
}

void Initialization(uint32_t) {
  Say("1. Three tasks made ready together by Initialization (priority 250):");
  // The lowest of the three gets the 1: they run as 30, 20, 10, so P10 reports last and ends the
  // step.
  Task* p10 = Task::Create(10, &ReportRun, 0, 0x1000, "P10", 1);
  Task* p20 = Task::Create(20, &ReportRun, 0, 0x1000, "P20", 0);
  Task* p30 = Task::Create(30, &ReportRun, 0, 0x1000, "P30", 0);
  // Readied lowest first, so the printed order P30, P20, P10 comes from priority and not from the
  // order of these calls.
  for (Task* task : {p10, p20, p30}) Kernel::MakeTaskReady(task);
  Kernel::MakeTaskReady(Task::Create(5, &Busy, 0, 0x1000, "Busy"));
  g_high = Task::Create(40, &High, 0, 0x1000, "High");
  Say("  Initialization ends");
}

void WaitStep() {
  if (!g_step_done.try_acquire_for(std::chrono::seconds(10))) {
    Say("kernel_demo: a step did not finish");
    _exit(1);
  }
}

}  // namespace

int main() {
  Task* idle = Task::Create(0, &Idle, 0, 0x1000, "Idle");
  Task* first = Task::Create(250, &Initialization, 0, 0x2800, "Initialization");
  Kernel::MakeTaskReady(idle);
  Kernel::StartFirstTask(first);
  WaitStep();

  // P10 ends step 1 before Busy, at priority 5, has had its turn; without this wait the interrupt
  // could come before Busy spins.
  g_busy_started.acquire();
  Say("2. The main thread enters an interrupt while Busy (priority 5) spins:");
  Kernel::EnterInterrupt();
  uint64_t frozen = g_busy_progress.load();
  Say("  interrupt: Busy frozen at %llu; High (priority 40) made ready", static_cast<unsigned long long>(frozen));
  Kernel::MakeTaskReady(g_high);
  // A count equal to the first one shows that Busy has not moved, even with High ready.
  Say("  interrupt: still inside, Busy still at %llu", static_cast<unsigned long long>(g_busy_progress.load()));
  Kernel::LeaveInterrupt();
  WaitStep();

  Say("3. The 5 ms tick thread starts; Ping and Pong (priority 60) pass a ball by mail:");
  TickThread::Start();
  Kernel::EnterInterrupt();
  Kernel::MakeTaskReady(Task::Create(60, &Pong, 0, 0x1000, "Pong"));
  Kernel::MakeTaskReady(Task::Create(60, &Ping, 0, 0x1000, "Ping"));
  Kernel::LeaveInterrupt();
  WaitStep();

  Say("4. A receive with a short time-out:");
  // Ping goes straight on from step 3, so this takes its second release, about 300 ms after the
  // first.
  WaitStep();
  Say("kernel_demo: done");
  // Task threads still run: end without destroying static objects.
  _exit(0);
}
