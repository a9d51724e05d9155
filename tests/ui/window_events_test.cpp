// Events to windows: who gets slot 30, the redraw requests per owner, the
// delayed event, the blink and idle events from the tick, the lock-order
// check and the lifetime of a window dropped during a raise.

#include <gtest/gtest.h>

#include <semaphore>

#include "kernel/mailbox.h"
#include "kernel/mailbox_registry.h"
#include "sonar/sonar_chart_pane_records.h"
#include "kernel/task.h"
#include "kernel/kernel_fixture.h"
#include "services/event_generator.h"
#include "ui/window_fixture.h"

namespace {

using Strings = std::vector<std::string>;
using ui_test::TestWindow;
using ui_test::WindowBench;

// A window stores a pointer to its list and not a copy, so a list has to live at least as long as
// the window that uses it.
constexpr uint32_t kPingList[] = {1, 3};
constexpr uint32_t kDepthList[] = {4};
constexpr uint32_t kBlinkList[] = {1};
constexpr uint32_t kIdleList[] = {41};
constexpr uint32_t kDelayedList[] = {0};

class EventsTest : public ::testing::Test {
 protected:
  // An open window of `owner` that lists `events`.
  RefPtr<TestWindow> Listening(MailboxAddress owner, const uint32_t* events, int16_t count) {
    // The owner and the list are set before the window opens. The calls that opening records are
    // then dropped, so a test sees only the notices of its own raises.
    RefPtr<TestWindow> window = bench_.Make({1, 5}, 0, 0, 10, 10);
    window->owner = owner;
    window->event_ids = events;
    window->event_count = count;
    window->HandleEvent(kEventOpen, 0, 0);
    window->TakeCalls();
    return window;
  }
  Strings Mails() { return bench_.mails.Take(); }

  // One generator serves the whole program, so its timers and blink phase carry over from one test
  // to the next.
  EventGenerator& generator_ = EventGenerator::Instance();
  WindowBench bench_;
};

TEST_F(EventsTest, OnlyListingWindowsAreToldAndEachOwnerGetsOneRedraw) {
  RefPtr<TestWindow> first = Listening({3, 1}, kPingList, 2);
  RefPtr<TestWindow> second = Listening({3, 1}, kPingList, 2);
  RefPtr<TestWindow> other_owner = Listening({5, 1}, kPingList, 2);
  RefPtr<TestWindow> depth = Listening({3, 1}, kDepthList, 1);
  // Event 3 is in the list of three windows with two owners. Each window gets its notice, but the
  // two windows of {3, 1} share one redraw mail, so two mails go out and not three.
  generator_.RaiseEvent(3);
  EXPECT_EQ(first->TakeCalls(), Strings{"notice 3"});
  EXPECT_EQ(second->TakeCalls(), Strings{"notice 3"});
  EXPECT_EQ(other_owner->TakeCalls(), Strings{"notice 3"});
  EXPECT_TRUE(depth->TakeCalls().empty());
  EXPECT_EQ(Mails(), (Strings{"11 level 1", "11 level 1"})) << "one per owner, level 1 for a ping";

  generator_.RaiseEvent(4);
  EXPECT_EQ(depth->TakeCalls(), Strings{"notice 4"});
  // The level depends on the event: 4 redraws at level 0, 3 at level 1, and 15 in the next test at
  // level 2.
  EXPECT_EQ(Mails(), Strings{"11 level 0"});
  generator_.RaiseEvent(8);
  EXPECT_TRUE(Mails().empty()) << "an event nobody lists sends nothing";
}

TEST_F(EventsTest, EventFifteenRedrawsAtLevelTwo) {
  constexpr uint32_t kList[] = {15};
  RefPtr<TestWindow> window = Listening({3, 1}, kList, 1);
  generator_.RaiseEvent(15);
  EXPECT_EQ(Mails(), Strings{"11 level 2"});
}

TEST_F(EventsTest, AClosedWindowGetsNothing) {
  RefPtr<TestWindow> window = Listening({3, 1}, kPingList, 2);
  window->Close();
  // Closing is itself recorded as a call, so it is dropped before the raise.
  window->TakeCalls();
  generator_.RaiseEvent(3);
  EXPECT_TRUE(window->TakeCalls().empty());
  EXPECT_TRUE(Mails().empty());
}

TEST_F(EventsTest, SavedDisplayOptionsRaiseEventNine) {
  constexpr uint32_t kList[] = {9};
  RefPtr<TestWindow> window = Listening({3, 1}, kList, 1);
  ChartDisplayOptions options;
  // Nothing is raised here by hand: saving the options must itself reach the generator.
  SonarChartRecords::SaveDisplayOptions(kNoMailbox, 0, &options);
  EXPECT_EQ(window->TakeCalls(), Strings{"notice 9"});
}

// Ticks of the generator with its own mailbox in the test's hands: timer
// mails addressed to it are dispatched back as the task would.
class TickedEventsTest : public EventsTest {
 protected:
  // Timer mails must come to this mailbox for Tick to see them, and timers left by earlier tests
  // would add time-outs of their own.
  void SetUp() override {
    generator_.SetOwnMailbox(own_.Address());
    generator_.ClearTimers();
  }
  // Emptying the mailbox after each tick makes a time-out take effect within the same tick, so the
  // tick numbers in the tests are exact.
  void Tick() {
    generator_.OnTick();
    RefPtr<Mail> mail;
    while (own_.Take(&mail) == 0 && mail) generator_.Dispatch(mail);
  }
  Mailbox own_;
};

TEST_F(TickedEventsTest, OnlyTheNewestDelayedEventIsRaised) {
  RefPtr<TestWindow> window = Listening({3, 1}, kDelayedList, 1);
  // 50 is due at tick 10, so a tick counts for 5. The second request, made after 5 ticks, needs
  // 100 / 5 = 20 more and is due at tick 25.
  generator_.RaiseEventLater(50);
  for (int i = 0; i < 5; ++i) Tick();
  generator_.RaiseEventLater(100);
  std::vector<int> told;
  // Counting goes on from the five ticks already made and well past 25, so both an early and a
  // repeated notice would be recorded.
  for (int tick = 6; tick <= 40; ++tick) {
    Tick();
    if (!window->TakeCalls().empty()) told.push_back(tick);
  }
  EXPECT_EQ(told, std::vector<int>{25}) << "the first request's time-out at tick 10 raises nothing";

  generator_.RaiseEventLater(50);
  generator_.CancelPendingEvent();
  // 20 ticks are twice what the cancelled request needed.
  for (int i = 0; i < 20; ++i) Tick();
  EXPECT_TRUE(window->TakeCalls().empty());
}

TEST_F(TickedEventsTest, BlinkAndIdleEventsReachListeningWindows) {
  // The generator is one object for the whole program: start the blink from
  // a known point (phase off, 80 ticks to go) whatever earlier tests left.
  if (generator_.BlinkPhase() != 1) generator_.ToggleBlink();
  // The line before makes the phase 1 if it is not, so this toggle turns it off in either case and
  // starts a full off period.
  generator_.ToggleBlink();
  generator_.ForceIdleEvent();
  RefPtr<TestWindow> blink = Listening({3, 1}, kBlinkList, 1);
  RefPtr<TestWindow> idle = Listening({5, 1}, kIdleList, 1);
  std::vector<int> blinks;
  int idle_notices = 0;
  for (int tick = 1; tick <= 330; ++tick) {
    Tick();
    if (!blink->TakeCalls().empty()) blinks.push_back(tick);
    // A bool is added, so each tick counts at most once. After tick 10 the idle window's calls are
    // left to pile up unread.
    if (tick <= 10) idle_notices += idle->TakeCalls() == Strings{"notice 41"};
  }
  EXPECT_EQ(idle_notices, 1) << "one load step in the first ten ticks";
  // The change comes on the tick after a period has run out: 80 + 1 = 81, then 81 + 160 + 1 = 242,
  // then 242 + 80 + 1 = 323.
  EXPECT_EQ(blinks, (std::vector<int>{81, 242, 323})) << "off for 80 ticks, on for 160";

  uint8_t phase = generator_.BlinkPhase();
  generator_.ToggleBlink();
  EXPECT_EQ(generator_.BlinkPhase(), phase ? 0 : 1);
  EXPECT_EQ(blink->TakeCalls(), Strings{"notice 1"});
}

std::binary_semaphore g_raised{0};

// The statement runs in a child process that has to die with this message. If RaiseEvent returned,
// the semaphore would be released and the child would reach the end alive, which fails the test
// instead of hanging it.
TEST(EventsDeathTest, RaisingWithTheGeneratorMutexHeldIsStopped) {
  EXPECT_DEATH(
      {
        kernel_test::BootKernel([](uint32_t) {
          MutexGuard guard(EventGenerator::Instance().TheMutex());
          EventGenerator::Instance().RaiseEvent(1);
          g_raised.release();
        });
        kernel_test::WaitFor(g_raised);
      },
      "RaiseEvent with the EventGenerator mutex held");
}

// The window's last reference goes on another task while the raise holds
// its copy: it is destroyed once, when the raise lets go.
kernel_test::EventLog g_log;
// Holds the test's only reference. It is global because the task functions get no more than a
// number.
RefPtr<TestWindow> g_window;
Mailbox* g_resume = nullptr;
std::binary_semaphore g_done{0};

// Its notice waits until Dropper sends a mail, which keeps the raise in progress while the last
// outside reference goes away.
class ParkingWindow : public TestWindow {
 public:
  using TestWindow::TestWindow;
  ~ParkingWindow() override { g_log.Add("destroyed"); }
  void OnDeviceDatabaseNotice(uint32_t event) override {
    g_log.Add("notice " + std::to_string(event));
    g_resume->Wait();
    RefPtr<Mail> go;
    // Wait only reports the mail. Taking it empties the mailbox again.
    g_resume->Take(&go);
  }
};

void Raiser(uint32_t) {
  EventGenerator::Instance().RaiseEvent(7);
  g_log.Add("raised");
  g_done.release();
  // Parks the task for good on a mailbox to which nobody sends, so the task function does not
  // return.
  for (;;) {
    Mailbox idle;
    idle.Wait();
  }
}

void Dropper(uint32_t) {
  // The raise still holds a reference, so the window must survive this line. The next line logs
  // before the mail wakes Raiser, which fixes the order of the events.
  g_window = nullptr;
  g_log.Add("dropped");
  RefPtr<Mail> go = MakeRef<Mail>(25, 1);
  MailboxRegistry::Send(g_resume->Address(), &go, 12000);
  for (;;) {
    Mailbox idle;
    idle.Wait();
  }
}

TEST(EventsLifetimeTest, AWindowDroppedDuringARaiseIsDestroyedOnceAfterIt) {
  // Static, like the list below, because the tasks go on after the test body has returned.
  static Mutex page_mutex;
  static constexpr uint32_t kList[] = {7};
  g_window = MakeRef<ParkingWindow>(ui_test::Key{1, 5}, 0, 0, 10, 10, 0, &page_mutex, nullptr);
  g_window->event_ids = kList;
  g_window->event_count = 1;
  g_window->HandleEvent(kEventOpen, 0, 0);
  // The counter is shared by the windows of every test in the program, so it starts again from 0
  // here.
  TestWindow::destroyed = 0;
  kernel_test::BootKernel([](uint32_t) {
    g_resume = new Mailbox();
    Kernel::MakeTaskReady(Task::Create(60, &Raiser, 0, 0x1000, "Raiser", 0));
    Kernel::MakeTaskReady(Task::Create(50, &Dropper, 0, 0x1000, "Dropper", 0));
  });
  ASSERT_TRUE(kernel_test::WaitFor(g_done));
  // "destroyed" after "dropped" shows that the raise kept the window alive, and its place before
  // "raised" shows that the raise let go of it before returning.
  EXPECT_EQ(g_log.Events(), (Strings{"notice 7", "dropped", "destroyed", "raised"}));
  EXPECT_EQ(TestWindow::destroyed, 1);
  // The test never closes the window, so a count of 0 means that its subscription ended with it.
  EXPECT_EQ(EventGenerator::Instance().EventSubscriberCount(), 0);
}

}  // namespace
