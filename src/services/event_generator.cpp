/*
 * Turns a stream of 5 ms tick mails into timer mails, blink phases, a load figure and window
 * events. PostTick puts a tick mail into the task's own mailbox, EventGeneratorTask takes mails
 * out one at a time, and Dispatch routes them to OnTick, the timer list or RaiseEvent. Other tasks
 * reach the same handlers by posting requests through EventGeneratorProxy. The state is shared
 * under mutex_, which its holder may take again, but RaiseEvent must start with it free. Code that
 * decides on an event under the mutex therefore completes its state changes, unlocks, and only
 * then raises.
 */
#include "services/event_generator.h"

#include <cassert>

#include "foundation/debug_trace.h"
#include "foundation/settings_stream.h"
#include "kernel/kernel_lock.h"
#include "kernel/mailbox.h"
#include "kernel/mailbox_registry.h"
#include "kernel/task.h"
#include "nmea/n2k/n2k_network.h"
#include "nmea/n2k/n2k_node.h"
#include "pages/tests_server.h"
#include "platform/can_driver.h"
#include "services/component_registry.h"
#include "services/data_storage.h"
#include "services/start_up.h"
#include "ui/group_manager_proxy.h"
#include "ui/window.h"

namespace {

constexpr uint32_t kTickMs = 5;
// The countdown runs down to 0 and the tick after that flips the phase, so phase 1 lasts 161 ticks
// (805 ms) and phase 0 lasts 81 ticks (405 ms).
constexpr int32_t kBlinkOnTicks = 160;
constexpr int32_t kBlinkOffTicks = 80;
constexpr int32_t kSamplerTicks = 200;
constexpr int32_t kOperatingSecondTicks = 200;
constexpr int32_t kLoadStepTicks = 10;
constexpr int32_t kLoadLimit = 80;
constexpr int32_t kIdleLoadBelow = 40;
constexpr int32_t kIdleLoadDrop = 3;
constexpr uint32_t kDelayedEvent = 0;
constexpr uint32_t kBlinkEvent = 1;
constexpr uint32_t kPingEvent = 3;       // redrawn at level 1
constexpr uint32_t kLevelTwoEvent = 15;  // redrawn at level 2

// The bookkeeping of one timer, carried as the context of its list entry.
struct TimerEntry : SubscriberContext {
  TimerEntry(uint32_t timer_period, uint32_t timer_due) : period(timer_period), due(timer_due) {}
  uint32_t period;  // ms; 0 for a one-shot timer
  uint32_t due;     // the handled tick at which it fires
};

// The cast holds because AddTimer gives its list entries a TimerEntry as their context.
TimerEntry* EntryOf(Subscriber* subscriber) { return static_cast<TimerEntry*>(subscriber->context.get()); }

// A null mail, from a failed allocation, is dropped here, so callers can pass the result of
// MakeRef straight in.
void SendTimerMail(const MailboxAddress& target, RefPtr<Mail> mail) {
  if (mail) MailboxRegistry::Send(target, &mail, EventGenerator::kTimerSendTimeoutMs);
}

}  // namespace

// Made on first use and not deleted, so references to it stay valid for tasks that are still
// running.
EventGenerator& EventGenerator::Instance() {
  static EventGenerator* generator = new EventGenerator();
  return *generator;
}

// Takes both locks so that a reader needs only one of them: PostTick reads the address under the
// KernelLock, RaiseEventLater under the mutex.
void EventGenerator::SetOwnMailbox(const MailboxAddress& address) {
  MutexGuard guard(mutex_);
  KernelLockGuard lock;
  own_mailbox_ = address;
}

void EventGenerator::PostTick() {
  DebugTrace::Flush();
  MailboxAddress own;
  {
    // Only the copy is made under the KernelLock; counting and sending, which may wait up to the
    // timeout, happen after it is released.
    KernelLockGuard lock;
    own = own_mailbox_;
  }
  // Until the task has set its mailbox no tick is posted. With 100 mails waiting the tick is
  // skipped, not saved up, so time counted in handled ticks falls behind under a long backlog. The
  // NMEA 2000 timer below runs either way.
  if (own != kNoMailbox && MailboxRegistry::CountMails(own) < kTickBacklogLimit) {
    RefPtr<Mail> tick = MakeRef<Mail>(25, kTick);
    if (tick) MailboxRegistry::Send(own, &tick, kTimerSendTimeoutMs);
  }
  if (IsCanEnabled()) RunN2kTimer();
}

// Runs without the mutex, as RaiseEvent needs. The component and message ids alone decide which
// mail type each cast assumes, so a sender must pair an id with its own struct, for example ids 5
// to 8 with TimerRequestMail. Unknown ids are ignored.
void EventGenerator::Dispatch(const RefPtr<Mail>& mail) {
  if (mail->component_id == kComponentServer) {
    if (mail->message_id == kProviderChanged) {
      OnServerReady(static_cast<const ProviderNotice&>(*mail).component_id_of_provider);
    }
    return;
  }
  if (mail->component_id == kComponentSonar) {
    live_data_.OnSonarMail(*mail);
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
    case kTimerExpired:
      OnDelayedEventTimer(static_cast<const TimerExpiredMail&>(*mail).tag);
      break;
    case kRaiseEvent:
      RaiseEvent(static_cast<const RaiseEventMail&>(*mail).event_id);
      break;
    case kSetOperationFlag:
      SetOperationFlag(static_cast<const OperationFlagMail&>(*mail).flag);
      break;
    default:
      break;
  }
}

void EventGenerator::Init(const MailboxAddress& own_mailbox) {
  MutexGuard guard(mutex_);
  for (uint32_t component : {kComponentDataStorage, kComponentAudio, kComponentEventGenerator, kComponentGraphics,
                             kComponentSonar}) {
    ComponentRegistry::Locate(component, own_mailbox);
  }
}

// The mutex keeps the observer from being replaced in the middle of a step. The observer itself is
// called with the mutex held, so it must not raise events.
void EventGenerator::SetTickStepObserver(TickStepObserver observer) {
  MutexGuard guard(mutex_);
  observer_ = std::move(observer);
}

void EventGenerator::Note(const char* step) {
  if (observer_) observer_(step);
}

// The callback has no context argument, so it finds the generator through Instance(). OnTick hands
// it to N2kService with the mutex held, which guards the device manager here.
void EventGenerator::ForwardN2kMessage(uint32_t pgn, uint8_t source, uint8_t own_address, uint16_t length,
                                       const uint8_t* data) {
  Instance().device_manager_.OnN2kMessage(pgn, source, own_address, length, data);
}

// The Lock here is paired with the Unlock in LoadStep, so LoadStep has to stay last and no step
// may return out of the tick early. The caller must not hold the mutex: BlinkStep and LoadStep let
// go of one hold only, and a second would still be there when they raise their events.
void EventGenerator::OnTick() {
  mutex_.Lock();
  if (IsCanEnabled()) {
    Note("N2kService");
    N2kService(&ForwardN2kMessage);
  }
  Note("DeviceManager::OnTick");
  device_manager_.OnTick();
  Note("InternalSensors::Update");
  internal_sensors_.Update();
  ServiceTransferStep();
  Note("FireDueTimers");
  // Counted before the timers are checked, so a timer of 0 ms added between two ticks fires on the
  // next one.
  ++tick_;
  FireDueTimers();
  BlinkStep();
  SamplerStep();
  // The Demo Mode cycle would change pages under a software transfer.
  if (!service_port_.TransferActive()) {
    Note("DemoCycle::Step");
    demo_.Step(*this);
  }
  OperatingSecondsStep();
  LoadStep();
}

void EventGenerator::BlinkStep() {
  Note("Blink");
  if (blink_countdown_ != 0) {
    --blink_countdown_;
    return;
  }
  blink_phase_ = blink_phase_ ? 0 : 1;
  blink_countdown_ = blink_phase_ ? kBlinkOnTicks : kBlinkOffTicks;
  // RaiseEvent takes the mutex itself and calls into windows.
  mutex_.Unlock();
  RaiseEvent(kBlinkEvent);
  mutex_.Lock();
}

// Every 201 ticks the sampler's value goes out as the supply voltage.
void EventGenerator::SamplerStep() {
  Note("Sampler");
  if (test_sample_countdown_ != 0) {
    --test_sample_countdown_;
    return;
  }
  uint8_t sampling = 0;
  Tests::Instance().ReadSample(&test_sample_, &sampling);
  internal_sensors_.Values().Store(DataValue(kVoltageItem, 1, static_cast<double>(test_sample_)));
  test_sample_countdown_ = kSamplerTicks;
}

void EventGenerator::OperatingSecondsStep() {
  Note("OperatingSeconds");
  if (operating_countdown_ != 0) {
    --operating_countdown_;
    return;
  }
  ++state_.operating_seconds;
  operating_countdown_ = kOperatingSecondTicks;
}

// Every 10 ticks: the estimate falls while the Idle task gets to run and
// rises while it does not; below 40 the idle event tells windows they may
// do optional work. Ends the tick's hold of the mutex.
void EventGenerator::LoadStep() {
  Note("Load");
  bool raise = false;
  if (load_countdown_-- <= 1) {
    load_countdown_ = kLoadStepTicks;
    if (IdleRanFlag) {
      IdleRanFlag = 0;
      if (load_estimate_ > 0) load_estimate_ -= kIdleLoadDrop;
    } else if (load_estimate_ < kLoadLimit) {
      ++load_estimate_;
    }
    raise = load_estimate_ < kIdleLoadBelow || force_idle_event_;
    // Any raised idle event uses up a forced request, also when the load alone would have raised
    // it.
    if (raise) force_idle_event_ = 0;
  }
  mutex_.Unlock();
  if (raise) RaiseEvent(kIdleEvent);
}

void EventGenerator::ForceIdleEvent() {
  MutexGuard guard(mutex_);
  force_idle_event_ = 1;
}

// Expects the mutex held. Times round down to whole ticks: 20 ms added at tick 100 is due at tick
// 104, and 12 ms counts as 2 ticks. If the entry cannot be allocated the timer is dropped without
// notice.
void EventGenerator::AddTimer(uint32_t key, uint32_t period, uint32_t ms, const MailboxAddress& target) {
  RefPtr<SubscriberContext> entry = MakeRef<TimerEntry>(period, tick_ + ms / kTickMs);
  if (!entry) return;
  timers_.AddKeyed(key, target, entry);
}

void EventGenerator::AddPeriodicTimer(uint32_t ms, const MailboxAddress& target) {
  MutexGuard guard(mutex_);
  // The key stays the requested number while the period is raised to at least 5, so a timer asked
  // for with 2 ms is cancelled with 2 though its mails say 5. A period of 0 would mark it as
  // one-shot. The signed comparison also turns values from 0x80000000 up into 5.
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
      // The mail is built before the removal because its address and tag are read from the entry
      // that goes away.
      SendTimerMail(timer->address, MakeRef<TimerExpiredMail>(static_cast<uint16_t>(timer->key)));
      timers_.RemoveAt(i);
    } else {
      // The next due tick counts from this one, in whole ticks: a 12 ms period fires every 2
      // ticks, while its mail still carries 12.
      entry->due = tick_ + entry->period / kTickMs;
      SendTimerMail(timer->address, MakeRef<PeriodicTimerMail>(entry->period));
    }
  }
}

// Works in three passes: collect counted references under the locks, notify with no lock held,
// then give the references back. Each window that lists the event is notified, but a redraw is
// requested once per owner: three windows listing event 3, two of them with the same owner, give
// three notifications and two level 1 requests.
void EventGenerator::RaiseEvent(uint32_t event_id) {
  Task* me = Kernel::RunningTask();
  if (me && mutex_.Owner() == me) {
    DbgPrintf("RaiseEvent with the EventGenerator mutex held");
    assert(!"RaiseEvent with the EventGenerator mutex held");
  }
  // Counted references, so that a window closing meanwhile stays whole. A
  // window whose last reference is already gone (its destructor waits for
  // the mutex to leave the list) is passed over: taking a reference then
  // would free it twice. All are taken under one hold of the lock.
  Window* windows[kMaxEventSubscribers];
  int16_t count = 0;
  {
    MutexGuard guard(mutex_);
    KernelLockGuard lock;
    for (int16_t i = 0; i < subscriber_count_; ++i) {
      if (AddRefUnlessUnreferenced(subscribers_[i])) windows[count++] = subscribers_[i];
    }
  }
  uint32_t level = event_id == kPingEvent ? 1 : event_id == kLevelTwoEvent ? 2 : 0;
  MailboxAddress owners[kMaxEventSubscribers];
  int16_t owner_count = 0;
  for (int16_t i = 0; i < count; ++i) {
    Window& window = *windows[i];
    bool listed = false;
    for (int16_t j = 0; j < window.event_count && !listed; ++j) listed = window.event_ids[j] == event_id;
    if (!listed) continue;
    window.NotifyDeviceDatabase(event_id);
    bool owner_seen = false;
    for (int16_t k = 0; k < owner_count && !owner_seen; ++k) owner_seen = owners[k] == window.owner;
    if (owner_seen) continue;
    owners[owner_count++] = window.owner;
    GroupManagerProxy().RequestRedraw(level);
  }
  // The references that are not the last go under one hold of the lock;
  // a last one runs the window's destructor, which must not run under it.
  int16_t last_count = 0;
  {
    KernelLockGuard lock;
    for (int16_t i = 0; i < count; ++i) {
      // Windows whose last reference is held here are packed to the front of the same array;
      // last_count never passes i, so no unread entry is overwritten.
      if (!ReleaseUnlessLast(windows[i])) windows[last_count++] = windows[i];
    }
  }
  for (int16_t i = 0; i < last_count; ++i) {
    KernelLock::Enter();
    Release(windows[i], &DestroyBlock<Window>);
  }
}

// An earlier timer is not cancelled but outdated by the new tag: after requests with tags 1 and 2,
// the expiry of tag 1 is ignored and that of tag 2 raises the event. The tag wraps from 65535 to
// 0.
void EventGenerator::RaiseEventLater(uint32_t ms) {
  MutexGuard guard(mutex_);
  ++delayed_event_tag_;
  AddOneShotTimer(ms, delayed_event_tag_, own_mailbox_);
  delayed_event_pending_ = 1;
}

// The timer stays in the list; when its mail arrives, OnDelayedEventTimer finds the pending flag
// cleared and does nothing.
void EventGenerator::CancelPendingEvent() {
  MutexGuard guard(mutex_);
  delayed_event_pending_ = 0;
}

void EventGenerator::OnDelayedEventTimer(uint16_t tag) {
  bool raise = false;
  {
    MutexGuard guard(mutex_);
    raise = delayed_event_pending_ && tag == delayed_event_tag_;
    if (raise) delayed_event_pending_ = 0;
  }
  if (raise) RaiseEvent(kDelayedEvent);
}

// Restarts the countdown too, so the new phase gets its full length from now on.
void EventGenerator::ToggleBlink() {
  {
    MutexGuard guard(mutex_);
    blink_phase_ = blink_phase_ ? 0 : 1;
    blink_countdown_ = blink_phase_ ? kBlinkOnTicks : kBlinkOffTicks;
  }
  RaiseEvent(kBlinkEvent);
}

// The list is not searched for duplicates: a window added twice is notified twice and has to be
// removed twice.
void EventGenerator::AddEventSubscriber(Window* window) {
  MutexGuard guard(mutex_);
  if (subscriber_count_ < kMaxEventSubscribers) subscribers_[subscriber_count_++] = window;
}

void EventGenerator::RemoveEventSubscriber(Window* window) {
  MutexGuard guard(mutex_);
  for (int16_t i = 0; i < subscriber_count_; ++i) {
    if (subscribers_[i] != window) continue;
    --subscriber_count_;
    subscribers_[i] = subscribers_[subscriber_count_];
    subscribers_[subscriber_count_] = nullptr;
    return;
  }
}

int16_t EventGenerator::EventSubscriberCount() {
  MutexGuard guard(mutex_);
  return subscriber_count_;
}

// The pointer carries no reference and the mutex is free again on return, so something else must
// keep the window open while it is used.
Window* EventGenerator::EventSubscriberAt(int16_t i) {
  MutexGuard guard(mutex_);
  return i >= 0 && i < subscriber_count_ ? subscribers_[i] : nullptr;
}

// The request travels as a mail, so the period counts from the tick at which the task handles it,
// not from this call.
void EventGeneratorProxy::StartPeriodicTimer(uint32_t period_ms, const MailboxAddress& target) {
  Post(MakeRef<TimerRequestMail>(kStartPeriodicTimer, period_ms, 0, target));
}

void EventGeneratorProxy::CancelPeriodicTimer(uint32_t period_ms, const MailboxAddress& target) {
  Post(MakeRef<TimerRequestMail>(kCancelPeriodicTimer, period_ms, 0, target));
}

void EventGeneratorProxy::StartOneShotTimer(uint32_t ms, uint16_t tag, const MailboxAddress& target) {
  Post(MakeRef<TimerRequestMail>(kStartOneShotTimer, ms, tag, target));
}

// Only a timer still in the list is stopped. An expiry mail already sent still arrives, so the
// receiver must be ready for a late tag.
void EventGeneratorProxy::CancelOneShotTimer(uint16_t tag, const MailboxAddress& target) {
  Post(MakeRef<TimerRequestMail>(kCancelOneShotTimer, 0, tag, target));
}

void EventGeneratorProxy::RaiseEvent(uint32_t event_id) { Post(MakeRef<RaiseEventMail>(event_id)); }

void EventGeneratorProxy::SetOperationFlag(uint8_t flag) {
  SettingsStream stream;
  stream.WriteBool(flag != 0);
  // Stored before the mail is posted, because the handler of mail 48 expects the flag to be in the
  // store. The store gets a bool, the mail the flag as given: 5 is stored as true and sent as 5.
  DataStorage::WriteField(&kDemoModeFlagItem, 0, &stream);
  Post(MakeRef<OperationFlagMail>(flag));
}

// The mailbox lives on this stack and the loop does not end, so its address stays valid. The
// address is set first, since PostTick sends no ticks without it. A failed wait or take, or an
// empty mail, just leads to the next wait.
void EventGeneratorTask(uint32_t) {
  EventGenerator& generator = EventGenerator::Instance();
  Mailbox mailbox;
  generator.SetOwnMailbox(mailbox.Address());
  generator.Init(mailbox.Address());
  ComponentRegistry::Subscribe(kComponentEventGenerator, ComponentRegistry::kServerPriority, mailbox.Address(),
                               {1, 0});
  for (;;) {
    if (mailbox.Wait() != 0) continue;
    RefPtr<Mail> mail;
    if (mailbox.Take(&mail) == 0 && mail) generator.Dispatch(mail);
  }
}
