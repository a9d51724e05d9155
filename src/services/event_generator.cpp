#include "services/event_generator.h"

#include "foundation/debug_trace.h"
#include "kernel/kernel_lock.h"
#include "kernel/mailbox.h"
#include "kernel/mailbox_registry.h"
#include "nmea/n2k/n2k_network.h"
#include "nmea/n2k/n2k_node.h"
#include "pages/tests_server.h"
#include "platform/can_driver.h"
#include "services/component_registry.h"

namespace {

constexpr uint32_t kTickMs = 5;
constexpr int32_t kBlinkOnTicks = 160;
constexpr int32_t kBlinkOffTicks = 80;
constexpr int32_t kSamplerTicks = 200;
constexpr uint32_t kBlinkEvent = 1;

// The bookkeeping of one timer, carried as the context of its list entry.
struct TimerEntry : SubscriberContext {
  TimerEntry(uint32_t timer_period, uint32_t timer_due) : period(timer_period), due(timer_due) {}
  uint32_t period;  // ms; 0 for a one-shot timer
  uint32_t due;     // the handled tick at which it fires
};

TimerEntry* EntryOf(Subscriber* subscriber) { return static_cast<TimerEntry*>(subscriber->context.get()); }

void SendTimerMail(const MailboxAddress& target, RefPtr<Mail> mail) {
  if (mail) MailboxRegistry::Send(target, &mail, EventGenerator::kTimerSendTimeoutMs);
}

// Messages the NMEA 2000 node hands on; the device manager takes them once
// it exists.
void OnN2kMessage(uint32_t, uint8_t, uint8_t, uint16_t, const uint8_t*) {}

}  // namespace

EventGenerator& EventGenerator::Instance() {
  static EventGenerator* generator = new EventGenerator();
  return *generator;
}

void EventGenerator::SetOwnMailbox(const MailboxAddress& address) {
  MutexGuard guard(mutex_);
  KernelLockGuard lock;
  own_mailbox_ = address;
}

void EventGenerator::PostTick() {
  DebugTrace::Flush();
  MailboxAddress own;
  {
    KernelLockGuard lock;
    own = own_mailbox_;
  }
  if (own != kNoMailbox && MailboxRegistry::CountMails(own) < kTickBacklogLimit) {
    RefPtr<Mail> tick = MakeRef<Mail>(25, kTick);
    if (tick) MailboxRegistry::Send(own, &tick, kTimerSendTimeoutMs);
  }
  if (IsCanEnabled()) RunN2kTimer();
}

void EventGenerator::Dispatch(const RefPtr<Mail>& mail) {
  if (mail->component_id == kComponentServer) {
    // Servers becoming ready drive the set-up of the live data; nothing
    // needs them yet.
    return;
  }
  if (mail->component_id != 25) return;
  switch (mail->message_id) {
    case kTick:
      OnTick();
      break;
    case kStartPeriodicTimer:
    case kCancelPeriodicTimer:
    case kStartOneShotTimer:
    case kCancelOneShotTimer: {
      const auto& request = static_cast<const TimerRequestMail&>(*mail);
      if (request.message_id == kStartPeriodicTimer) AddPeriodicTimer(request.ms, request.target);
      if (request.message_id == kCancelPeriodicTimer) CancelPeriodicTimer(request.ms, request.target);
      if (request.message_id == kStartOneShotTimer) AddOneShotTimer(request.ms, request.tag, request.target);
      if (request.message_id == kCancelOneShotTimer) CancelOneShotTimer(request.tag, request.target);
      break;
    }
    case kRaiseEvent:
      RaiseEvent(static_cast<const RaiseEventMail&>(*mail).event_id);
      break;
    default:
      break;
  }
}

void EventGenerator::OnTick() {
  if (IsCanEnabled()) N2kService(&OnN2kMessage);
  mutex_.Lock();
  ++tick_;
  FireDueTimers();
  mutex_.Unlock();
  BlinkStep();
  SamplerStep();
}

void EventGenerator::BlinkStep() {
  mutex_.Lock();
  bool flip = blink_countdown_ == 0;
  if (flip) {
    blink_phase_ = blink_phase_ ? 0 : 1;
    blink_countdown_ = blink_phase_ ? kBlinkOnTicks : kBlinkOffTicks;
  } else {
    --blink_countdown_;
  }
  mutex_.Unlock();
  if (flip) RaiseEvent(kBlinkEvent);
}

void EventGenerator::SamplerStep() {
  MutexGuard guard(mutex_);
  if (test_sample_countdown_ != 0) {
    --test_sample_countdown_;
    return;
  }
  uint8_t sampling = 0;
  Tests::Instance().ReadSample(&test_sample_, &sampling);
  test_sample_countdown_ = kSamplerTicks;
}

void EventGenerator::AddTimer(uint32_t key, uint32_t period, uint32_t ms, const MailboxAddress& target) {
  RefPtr<SubscriberContext> entry = MakeRef<TimerEntry>(period, tick_ + ms / kTickMs);
  if (!entry) return;
  timers_.AddKeyed(key, target, entry);
}

void EventGenerator::AddPeriodicTimer(uint32_t ms, const MailboxAddress& target) {
  MutexGuard guard(mutex_);
  uint32_t period = static_cast<int32_t>(ms) > static_cast<int32_t>(kTickMs) ? ms : kTickMs;
  AddTimer(ms, period, period, target);
}

void EventGenerator::AddOneShotTimer(uint32_t ms, uint16_t tag, const MailboxAddress& target) {
  MutexGuard guard(mutex_);
  AddTimer(tag, 0, ms, target);
}

// Matches the kind too: a one-shot tag and a periodic period may be the same
// number, and cancelling one must never stop the other.
void EventGenerator::CancelTimer(uint32_t key, bool periodic, const MailboxAddress& target) {
  MutexGuard guard(mutex_);
  for (int16_t i = 0; i < timers_.Count(); ++i) {
    Subscriber* timer = timers_.At(i);
    if (timer->key == key && timer->address == target && (EntryOf(timer)->period != 0) == periodic) {
      timers_.RemoveAt(i);
      return;
    }
  }
}

void EventGenerator::CancelPeriodicTimer(uint32_t ms, const MailboxAddress& target) { CancelTimer(ms, true, target); }

void EventGenerator::CancelOneShotTimer(uint16_t tag, const MailboxAddress& target) {
  CancelTimer(tag, false, target);
}

void EventGenerator::ClearTimers() {
  MutexGuard guard(mutex_);
  timers_.Clear();
}

int EventGenerator::TimerCount() {
  MutexGuard guard(mutex_);
  return timers_.Count();
}

void EventGenerator::FireDueTimers() {
  for (int16_t i = 0; i < timers_.Count(); ++i) {
    Subscriber* timer = timers_.At(i);
    TimerEntry* entry = EntryOf(timer);
    if (tick_ < entry->due) continue;
    if (entry->period == 0) {
      SendTimerMail(timer->address, MakeRef<TimerExpiredMail>(static_cast<uint16_t>(timer->key)));
      timers_.RemoveAt(i);
    } else {
      entry->due = tick_ + entry->period / kTickMs;
      SendTimerMail(timer->address, MakeRef<PeriodicTimerMail>(entry->period));
    }
  }
}

void EventGenerator::RaiseEvent(uint32_t) {}

void EventGeneratorProxy::StartPeriodicTimer(uint32_t period_ms, const MailboxAddress& target) {
  Post(MakeRef<TimerRequestMail>(kStartPeriodicTimer, period_ms, 0, target));
}

void EventGeneratorProxy::CancelPeriodicTimer(uint32_t period_ms, const MailboxAddress& target) {
  Post(MakeRef<TimerRequestMail>(kCancelPeriodicTimer, period_ms, 0, target));
}

void EventGeneratorProxy::StartOneShotTimer(uint32_t ms, uint16_t tag, const MailboxAddress& target) {
  Post(MakeRef<TimerRequestMail>(kStartOneShotTimer, ms, tag, target));
}

void EventGeneratorProxy::CancelOneShotTimer(uint16_t tag, const MailboxAddress& target) {
  Post(MakeRef<TimerRequestMail>(kCancelOneShotTimer, 0, tag, target));
}

void EventGeneratorProxy::RaiseEvent(uint32_t event_id) { Post(MakeRef<RaiseEventMail>(event_id)); }

void EventGeneratorTask(uint32_t) {
  EventGenerator& generator = EventGenerator::Instance();
  Mailbox mailbox;
  generator.SetOwnMailbox(mailbox.Address());
  for (uint32_t component : {kComponentDataStorage, kComponentAudio, kComponentEventGenerator, kComponentGraphics,
                             kComponentSonar}) {
    ComponentRegistry::Locate(component, mailbox.Address());
  }
  ComponentRegistry::Subscribe(kComponentEventGenerator, ComponentRegistry::kServerPriority, mailbox.Address(),
                               {1, 0});
  for (;;) {
    if (mailbox.Wait() != 0) continue;
    RefPtr<Mail> mail;
    if (mailbox.Take(&mail) == 0 && mail) generator.Dispatch(mail);
  }
}
