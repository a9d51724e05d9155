/*
 * Drives the event generator by hand on the test thread, calling its tick functions directly, and
 * checks what comes out as mails, step names and published values. Timer tests count handled ticks
 * of 5 ms each and read the result back from a mailbox, so no real time passes. Tick order tests
 * also move a manual clock, because the sensor values carry time stamps. All tests use the one
 * generator instance, which outlives each fixture, so whatever a test attaches to it must be
 * detached again and leftover timers cleared before counting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/clock.h"
#include "kernel/mailbox.h"
#include "kernel/mailbox_registry.h"
#include "pages/tests_server.h"
#include "platform/can_driver.h"
#include "services/event_generator.h"
#include "services/start_up.h"

namespace {

// Timers counted in handled ticks, driven by hand on the test thread.
class EventGeneratorTimers : public ::testing::Test {
 protected:
  void SetUp() override {
    // With CAN off, a handled tick skips the bus service step, so the timer tests do not depend on
    // a bus.
    SetCanEnabled(0);
    // The instance is shared, so timers left by an earlier test would still count in TimerCount()
    // and fire during this one.
    generator_.ClearTimers();
  }

  // One call of OnTick() stands for 5 ms of timer time whatever the clock says: Ticks(200) is 1000
  // ms.
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) generator_.OnTick();
  }

  // The timer mails queued at `box`, as "shot:<tag>" and "period:<ms>".
  static std::vector<std::string> Drain(Mailbox& box) {
    // Take() gives 0 as long as it hands out a mail, so the loop empties the box and the next
    // Drain() sees just what was posted after this one. Mails with other ids are removed without
    // being listed.
    std::vector<std::string> got;
    RefPtr<Mail> mail;
    while (box.Take(&mail) == 0) {
      if (mail->message_id == kTimerExpired) {
        // The cast relies on the message id test above it; the id is what tells which mail type
        // this is.
        got.push_back("shot:" + std::to_string(static_cast<TimerExpiredMail&>(*mail).tag));
      } else if (mail->message_id == kPeriodicTimer) {
        got.push_back("period:" + std::to_string(static_cast<PeriodicTimerMail&>(*mail).period_ms));
      }
    }
    return got;
  }

  EventGenerator& generator_ = EventGenerator::Instance();
  Mailbox box_;
};

// Periods of 0 and 3 ms run as 5 ms, one tick, and the mail reports 5. Cancelling compares with
// the value that was asked for, so a timer added with 3 is not found under 5.
TEST_F(EventGeneratorTimers, ShortPeriodsRunEveryTickAndCancelByTheRequestedValue) {
  for (uint32_t ms : {0u, 3u, 5u}) {
    generator_.AddPeriodicTimer(ms, box_.Address());
    Ticks(3);
    EXPECT_EQ(Drain(box_), (std::vector<std::string>{"period:5", "period:5", "period:5"})) << ms;
    // Picks a value that differs from the requested one but runs at the same rate: 0 when the
    // timer was added with 5, otherwise 5. The timer must survive this.
    generator_.CancelPeriodicTimer(5 == ms ? 0 : 5, box_.Address());  // another requested value
    EXPECT_EQ(generator_.TimerCount(), 1);
    generator_.CancelPeriodicTimer(ms, box_.Address());
    EXPECT_EQ(generator_.TimerCount(), 0) << ms;
  }
}

// 1000 ms are 200 ticks of 5 ms: silent through tick 199, posted on tick 200, then gone from the
// table.
TEST_F(EventGeneratorTimers, OneShotFiresOnExactlyTheDueHandledTick) {
  generator_.AddOneShotTimer(1000, 77, box_.Address());
  Ticks(199);
  EXPECT_TRUE(Drain(box_).empty());
  Ticks(1);
  EXPECT_EQ(Drain(box_), (std::vector<std::string>{"shot:77"}));
  Ticks(300);
  EXPECT_TRUE(Drain(box_).empty()) << "a one-shot fires once";
  generator_.AddOneShotTimer(4, 5, box_.Address());
  Ticks(1);
  EXPECT_EQ(Drain(box_), (std::vector<std::string>{"shot:5"})) << "under 5 ms: the next handled tick";
}

// 20 ms are 4 ticks, so the first mail comes on the 4th tick and the next 8 ticks bring two more.
TEST_F(EventGeneratorTimers, PeriodicTimerRepeatsEveryPeriod) {
  generator_.AddPeriodicTimer(20, box_.Address());
  Ticks(3);
  EXPECT_TRUE(Drain(box_).empty());
  Ticks(1);
  EXPECT_EQ(Drain(box_).size(), 1u);
  Ticks(8);
  EXPECT_EQ(Drain(box_), (std::vector<std::string>{"period:20", "period:20"}));
}

// The table holds 50 timers. Tags 0 to 49 get in and the 51st, tag 50, is dropped without any
// return code, so a caller cannot tell. All 50 are due on the same tick.
TEST_F(EventGeneratorTimers, FiftyFirstTimerIsDropped) {
  for (int i = 0; i < 51; ++i) generator_.AddOneShotTimer(5, static_cast<uint16_t>(i), box_.Address());
  EXPECT_EQ(generator_.TimerCount(), 50);
  Ticks(1);
  auto got = Drain(box_);
  EXPECT_EQ(got.size(), 50u);
  EXPECT_EQ(std::count(got.begin(), got.end(), "shot:50"), 0);
}

// Equal timers are separate entries and are not merged; one cancel call takes out one of them.
TEST_F(EventGeneratorTimers, EqualTimersFireTwiceAndOneCancelStopsOne) {
  generator_.AddOneShotTimer(10, 9, box_.Address());
  generator_.AddOneShotTimer(10, 9, box_.Address());
  generator_.CancelOneShotTimer(9, box_.Address());
  Ticks(2);
  EXPECT_EQ(Drain(box_), (std::vector<std::string>{"shot:9"}));
  generator_.AddOneShotTimer(10, 9, box_.Address());
  generator_.AddOneShotTimer(10, 9, box_.Address());
  Ticks(2);
  EXPECT_EQ(Drain(box_).size(), 2u);
}

// The number 100 is a period for one kind of timer and a tag for the other, and each cancel looks
// at its own kind. The 100 ticks are 500 ms, just enough for the one-shot; a surviving periodic
// timer would have added five "period:100" mails.
TEST_F(EventGeneratorTimers, CancellingAOneShotNeverRemovesAPeriodicTimerOfTheSameNumber) {
  generator_.AddPeriodicTimer(100, box_.Address());
  generator_.CancelOneShotTimer(100, box_.Address());
  EXPECT_EQ(generator_.TimerCount(), 1);
  generator_.AddOneShotTimer(500, 100, box_.Address());
  generator_.CancelPeriodicTimer(100, box_.Address());
  EXPECT_EQ(generator_.TimerCount(), 1);
  Ticks(100);
  EXPECT_EQ(Drain(box_), (std::vector<std::string>{"shot:100"}));
}

TEST(EventGeneratorTickTest, PostTickPostsOnlyWithAMailboxAndUnderTheBacklogLimit) {
  SetCanEnabled(0);
  EventGenerator& generator = EventGenerator::Instance();
  Mailbox own;
  generator.PostTick();  // no mailbox yet: nothing to post to
  EXPECT_EQ(MailboxRegistry::CountMails(own.Address()), 0);
  generator.SetOwnMailbox(own.Address());
  // More posts than the limit allows: the surplus ticks are discarded, so a task that falls behind
  // does not collect an endless queue.
  for (int i = 0; i < 120; ++i) generator.PostTick();
  EXPECT_EQ(MailboxRegistry::CountMails(own.Address()), EventGenerator::kTickBacklogLimit);
  RefPtr<Mail> mail;
  own.Take(&mail);
  EXPECT_EQ(mail->component_id, 25u);
  EXPECT_EQ(mail->message_id, kTick);
  // Taking one mail made room for one tick, so this post brings the count back to the limit.
  generator.PostTick();
  EXPECT_EQ(MailboxRegistry::CountMails(own.Address()), EventGenerator::kTickBacklogLimit);
  // The mailbox ends with this test but the generator does not, so its address must not stay
  // registered.
  generator.SetOwnMailbox(kNoMailbox);
}

// One handled tick, step by step, as the generator names its steps.
class EventGeneratorTickOrder : public ::testing::Test {
 protected:
  void SetUp() override {
    SetSystemClock(&clock_);
    generator_.SetTickStepObserver([this](const char* step) { steps_.push_back(step); });
  }
  void TearDown() override {
    // The observer captures this fixture, so it has to go before the fixture does; otherwise the
    // next tick would call into a destroyed object.
    generator_.SetTickStepObserver(nullptr);
    SetSystemClock(nullptr);
  }

  // One tick as the tick thread and the task would run it: 5 ms later.
  void Tick() {
    // The clock moves before the tick is handled, so values stored by the first tick carry 1005,
    // not 1000.
    clock_.Advance(5);
    generator_.OnTick();
  }

  EventGenerator& generator_ = EventGenerator::Instance();
  ManualClock clock_{1000};
  std::vector<std::string> steps_;
};

TEST_F(EventGeneratorTickOrder, StepsRunInTheFixedOrder) {
  const std::vector<std::string> after_bus = {
      "DeviceManager::OnTick", "InternalSensors::Update", "ServiceTransfer", "FireDueTimers", "Blink",
      "Sampler",          "DemoCycle::Step",        "OperatingSeconds", "Load"};
  SetCanEnabled(0);
  Tick();
  EXPECT_EQ(steps_, after_bus) << "no bus service while the CAN driver is off";
  steps_.clear();
  SetCanEnabled(1);
  Tick();
  // Switched off before the assertion, which leaves the test on failure and would otherwise keep
  // CAN on for later tests.
  SetCanEnabled(0);
  ASSERT_FALSE(steps_.empty());
  EXPECT_EQ(steps_.front(), "N2kService");
  EXPECT_EQ(std::vector<std::string>(steps_.begin() + 1, steps_.end()), after_bus);
}

// The first tick stores a value, the next 200 store nothing and the 202nd stores again, at 1005 +
// 201 * 5 = 2010 ms. The time stamp shows the difference, since the voltage itself stays the same.
TEST_F(EventGeneratorTickOrder, VoltageIsPublishedOnceEvery201Ticks) {
  Tests::Instance().Tick(1234, 0);  // the sampler's running average
  DeviceValueList& values = generator_.Sensors().Values();
  EXPECT_EQ(values.GetValue(kVoltageItem, 0).valid, 0);
  Tick();  // the first tick reads the sampler at once
  DataValue voltage = values.GetValue(kVoltageItem, 0);
  EXPECT_EQ(voltage.valid, 1);
  EXPECT_EQ(voltage.value, 1234.0);
  EXPECT_EQ(voltage.last_update_ms, 1005u);
  for (int i = 0; i < 200; ++i) Tick();
  EXPECT_EQ(values.GetValue(kVoltageItem, 0).last_update_ms, 1005u) << "nothing stored in between";
  Tick();
  EXPECT_EQ(values.GetValue(kVoltageItem, 0).last_update_ms, 1005u + 201 * 5);
}

// Counts up on the first tick and then after each further 201 ticks, which is 1005 ms per counted
// second.
TEST_F(EventGeneratorTickOrder, OperatingSecondsCountFromTheFirstTickEvery201Ticks) {
  uint32_t before = generator_.OperatingSeconds();
  Tick();
  EXPECT_EQ(generator_.OperatingSeconds(), before + 1);
  for (int i = 0; i < 200; ++i) Tick();
  EXPECT_EQ(generator_.OperatingSeconds(), before + 1);
  Tick();
  EXPECT_EQ(generator_.OperatingSeconds(), before + 2);
}

// The estimate starts at 10 and is stepped on ticks 1, 11, 21 and so on: down 3 if the idle flag
// was set, up 1 if not. One idle step gives 7, ten steps without idle give 17, and a hundred more
// would give 117 but stop at 80. The numbers hold for a generator whose first tick is the one made
// here.
TEST_F(EventGeneratorTickOrder, LoadFallsWhileIdleRunsAndRisesWhileItDoesNot) {
  EXPECT_EQ(generator_.LoadEstimate(), 10);
  IdleRanFlag = 1;
  Tick();  // the first tick is a load step
  EXPECT_EQ(generator_.LoadEstimate(), 7);
  EXPECT_EQ(IdleRanFlag, 0) << "the step consumes the flag";
  for (int i = 0; i < 9; ++i) Tick();
  EXPECT_EQ(generator_.LoadEstimate(), 7) << "one step every 10 ticks";
  for (int i = 0; i < 100; ++i) Tick();
  EXPECT_EQ(generator_.LoadEstimate(), 17);
  for (int i = 0; i < 1000; ++i) Tick();
  EXPECT_EQ(generator_.LoadEstimate(), 80) << "a busy unit stays at the top";
}

}  // namespace
