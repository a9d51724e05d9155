/*
 * Keeps the raised alarms in one list ordered by priority and makes the sound and popup follow its
 * head. RaiseWithText gathers sound, text and timeout from the kind's descriptor, and
 * AlarmList::Insert lists the record, refreshes the output if the head changed and starts a timer
 * where needed. The timer's mail reaches AlarmsHandler, which removes the record by its id. The
 * list is shared between tasks under mutex_, while settings are read before that mutex is taken
 * and timers are started after it is released.
 */
#include "servers/alarms.h"

#include "foundation/debug_trace.h"
#include "foundation/settings_stream.h"
#include "servers/alarm_sounds.h"
#include "servers/audio.h"
#include "servers/tone_sequence_stored.h"
#include "services/data_storage.h"
#include "services/event_generator.h"
#include "text/alarm_texts.h"
#include "ui/group_manager.h"
#include "ui/group_manager_proxy.h"

namespace {

constexpr uint32_t kNone = kNoSoundItem;
constexpr uint16_t kForEver = kNoAlarmTimeout;
// Replaces an endless timeout while Demo Mode is on.
constexpr uint16_t kDemoModeTimeoutS = 20;
constexpr uint32_t kClearedByFiveMinutes[] = {kAlarmChartLogTenMinutes};
// The device kinds have a name with every language empty: the device's text
// is all they show.
const LocalizedText kEmptyName = {{"", "", "", "", "", "", "", "", "", "", ""}};

bool ValidKind(uint32_t kind, const char* entry) {
  if (kind < kAlarmKinds) return true;
  DbgPrintf("Alarms::%s: kind %d refused", entry, static_cast<int32_t>(kind));
  return false;
}

}  // namespace

// Indexed by kind, so the rows must keep the order of the kind numbers. Rows with 0 as their third
// value are momentary: Insert takes their record off again before it returns. Demo Mode's 5
// becomes a one-shot timer of 5000.
const AlarmDescriptor kAlarmDescriptors[kAlarmKinds] = {
    {&kDeepAlarmName, 0, kForEver, 12, 0, nullptr, 46},
    {&kShallowAlarmName, 0, kForEver, 20, 0, nullptr, 47},
    {nullptr, 1, 0, 1, 0, nullptr, 48},
    {nullptr, 0, 0, 2, 0, nullptr, 49},
    {nullptr, 0, 0, 2, 0, nullptr, 50},
    {nullptr, 0, 0, 2, 0, nullptr, 51},
    {nullptr, 0, 0, 2, 0, nullptr, 52},
    {&kChartLogTenMinutesName, 0, kForEver, 10, 0, nullptr, 62},
    {&kChartLogFiveMinutesName, 0, kForEver, 10, 1, kClearedByFiveMinutes, 63},
    {&kDemoModeName, 0, 5, 10, 0, nullptr, kNone},
    {&kEmptyName, 0, kForEver, 10, 0, nullptr, 58},
    {&kEmptyName, 0, kForEver, 10, 0, nullptr, 58},
    {&kEmptyName, 0, kForEver, 10, 0, nullptr, 58},
    {&kHighFluidAlarmName, 0, kForEver, 10, 0, nullptr, 110},
    {&kLowFluidAlarmName, 0, kForEver, 10, 0, nullptr, 111},
    {nullptr, 0, 0, 30, 0, nullptr, 60},
    {nullptr, 0, 0, 30, 0, nullptr, 61},
};

// ---- the list ----

AlarmList& AlarmList::Instance() {
  static AlarmList* list = new AlarmList();  // never destroyed: tasks may raise while the program ends
  return *list;
}

void AlarmList::SetEnabled(uint8_t enabled) {
  AlarmList& list = Instance();
  MutexGuard guard(list.mutex_);
  list.enabled_ = enabled;
}

void AlarmList::SetMailbox(const MailboxAddress& address) {
  MutexGuard guard(mutex_);
  mailbox_ = address;
}

MailboxAddress AlarmList::ServerMailbox() {
  MutexGuard guard(mutex_);
  return mailbox_;
}

// A null `before` means the tail. head_ and next carry the references, while prev and tail_ are
// set from bare pointers, so both directions have to be mended together.
void AlarmList::InsertBefore(AlarmRecord* before, const RefPtr<AlarmRecord>& record) {
  if (!before) {
    record->prev = tail_;
    if (tail_) tail_->next = record;
    else head_ = record;
    tail_ = record.get();
  } else {
    record->prev = before->prev;
    // Takes over the reference to `before` from its predecessor or head_ before that link is
    // overwritten, as it may be the only one keeping `before` alive.
    record->next = before->prev ? before->prev->next : head_;
    if (before->prev) before->prev->next = record;
    else head_ = record;
    before->prev = record.get();
  }
  ++count_;
}

void AlarmList::Remove(AlarmRecord* record) {
  RefPtr<AlarmRecord> keep(record);  // the record lives to the end of the unlinking
  if (record->next) record->next->prev = record->prev;
  else tail_ = record->prev;
  if (record->prev) record->prev->next = record->next;
  else head_ = record->next;
  // Callers that go on walking must have read next before this point.
  record->next = nullptr;
  record->prev = nullptr;
  --count_;
}

// Removes every matching record and tells whether the head changed, not whether anything was
// removed. Taking out a lower record gives false, so the callers leave the sound and popup alone.
template <class Match>
bool AlarmList::RemoveWhere(Match match) {
  const RefPtr<AlarmRecord> before = head_;  // held, so that no new record can take its address
  for (AlarmRecord* record = head_.get(); record;) {
    AlarmRecord* next = record->next.get();
    if (match(*record)) Remove(record);
    record = next;
  }
  return !(head_ == before);
}

// Keeps at most one record for a kind, the newest form replacing the older, and returns whether
// the head is now a different record.
bool AlarmList::Add(uint32_t kind, uint16_t priority, const RefPtr<ToneSequence>& sound, uint32_t mode,
                    const String& text, uint16_t id) {
  // Insert already holds this mutex when it calls here, so mutex_ has to be one that its owner can
  // take again.
  MutexGuard guard(mutex_);
  const RefPtr<AlarmRecord> before = head_;  // held, so that the new record cannot take its address
  for (AlarmRecord* record = head_.get(); record;) {
    AlarmRecord* next = record->next.get();
    if (record->kind == kind) {
      // An identical repeat keeps the old record and its id. The sound does not restart, and the
      // first timer still ends the alarm: Demo Mode raised at 0 s and again at 3 s goes at 5 s.
      if (record->priority == priority && record->play_mode == mode && record->text == text) return false;
      Remove(record);
    }
    record = next;
  }
  RefPtr<AlarmRecord> added = MakeRef<AlarmRecord>();
  // The older record of this kind may already be gone, so the head can have changed even though
  // nothing was added.
  if (!added) return !(head_ == before);
  added->kind = kind;
  added->play_mode = mode;
  added->priority = priority;
  added->sound = sound;
  added->text = text;
  added->id = id;
  // Stops at the first record of strictly lower priority, so equals stay in the order they were
  // raised. With priorities 1, 0, 0 listed, a new 1 goes second and a new 0 goes to the tail.
  AlarmRecord* lower = head_.get();
  while (lower && lower->priority >= priority) lower = lower->next.get();
  InsertBefore(lower, added);
  return !(head_ == before);
}

void AlarmList::UpdateTopAlarm() {
  MutexGuard guard(mutex_);
  // Alarms are listed but not shown before GroupManager has built its screen.
  if (!GroupManager::Instance().Started()) return;
  if (AlarmRecord* top = head_.get()) {
    // Without a sound nothing is sent to Audio, so whatever is playing goes on. The handle is kept
    // for the Stop below.
    if (top->sound) Audio::Instance().PlayToneSequence(top->sound, top->play_mode, &play_handle_);
    // There is nothing to show for an alarm without text, so it leaves the list once its sound has
    // been passed on.
    if (top->text.Length() == 0) {
      Remove(top);
    } else {
      popup_shown_ = 1;
      GroupManagerProxy().OpenPopup(kAlarmPopupKey);
    }
    return;
  }
  // Reached only with an empty list.
  Audio::Instance().Stop(play_handle_);
  if (popup_shown_) {
    popup_shown_ = 0;
    GroupManagerProxy().ClosePopup(kAlarmPopupKey);
  }
}

void AlarmList::Insert(uint32_t kind, uint16_t priority, const RefPtr<ToneSequence>& sound, uint32_t mode,
                       const String& text, uint16_t timeout_s) {
  uint16_t id = 0;
  MailboxAddress target = kNoMailbox;
  {
    MutexGuard guard(mutex_);
    if (!enabled_) return;
    // Each accepted call uses up an id, even when Add keeps the older record.
    id = next_id_++;
    if (Add(kind, priority, sound, mode, text, id)) UpdateTopAlarm();
    // Such an alarm only sounds once; the head it may uncover is not shown
    // again (the sound it replaced stays replaced).
    if (timeout_s == 0 || text.Length() == 0) RemoveWhere([kind](const AlarmRecord& r) { return r.kind == kind; });
    // Copied under the lock because the timer is started after the guard's block has ended.
    target = mailbox_;
  }
  // The id travels as the timer's tag, which is how the expiry finds its record again.
  if (timeout_s != 0 && timeout_s != kNoAlarmTimeout) {
    EventGeneratorProxy().StartOneShotTimer(static_cast<uint32_t>(timeout_s) * 1000, id, target);
  }
}

void AlarmList::ClearKind(uint32_t kind) {
  MutexGuard guard(mutex_);
  if (RemoveWhere([kind](const AlarmRecord& r) { return r.kind == kind; })) UpdateTopAlarm();
}

// An alarm raised again in a changed form has a new id, so the timer of the form it replaced finds
// nothing here.
void AlarmList::ClearById(uint16_t id) {
  MutexGuard guard(mutex_);
  if (RemoveWhere([id](const AlarmRecord& r) { return r.id == id; })) UpdateTopAlarm();
}

void AlarmList::AcknowledgeTop() {
  MutexGuard guard(mutex_);
  if (!head_) return;
  // Copied first, since the head record may be destroyed while the match still needs its kind.
  const uint32_t kind = head_->kind;
  if (RemoveWhere([kind](const AlarmRecord& r) { return r.kind == kind; })) UpdateTopAlarm();
}

// Empties the list without touching the sound or popup; UpdateTopAlarm brings them in line with
// it.
void AlarmList::ClearAll() {
  MutexGuard guard(mutex_);
  while (head_) Remove(head_.get());
}

int32_t AlarmList::Count() {
  MutexGuard guard(mutex_);
  return count_;
}

// Leaves both outputs untouched when it returns false.
bool AlarmList::Head(uint32_t* kind, String* text) {
  MutexGuard guard(mutex_);
  if (!head_) return false;
  *kind = head_->kind;
  *text = head_->text;
  return true;
}

bool AlarmList::RecordAt(int32_t i, uint32_t* kind, uint16_t* priority, uint16_t* id) {
  MutexGuard guard(mutex_);
  AlarmRecord* record = head_.get();
  // A negative index does not walk at all and is refused by the next check.
  for (; record && i > 0; --i) record = record->next.get();
  if (!record || i < 0) return false;
  *kind = record->kind;
  *priority = record->priority;
  *id = record->id;
  return true;
}

uint16_t AlarmList::NextId() {
  MutexGuard guard(mutex_);
  return next_id_;
}

uint8_t AlarmList::PopupShown() {
  MutexGuard guard(mutex_);
  return popup_shown_;
}

int32_t AlarmList::PlayHandle() {
  MutexGuard guard(mutex_);
  return play_handle_;
}

uint8_t AlarmList::Enabled() {
  MutexGuard guard(mutex_);
  return enabled_;
}

// ---- direct calls ----

namespace Alarms {

// Picks the sound in a fixed order: a short rest when alarm sounds are off, then the stored
// sequence, then the built-in one.
RefPtr<ToneSequence> SoundFor(uint32_t kind, uint8_t alarm_sounds, uint32_t variant) {
  // Demo Mode gets a null sound, so UpdateTopAlarm sends nothing to Audio for it. The rest below
  // is a real sequence and is sent.
  if (kind >= kAlarmKinds || kind == kAlarmDemoMode) return RefPtr<ToneSequence>();
  if (!alarm_sounds) {
    RefPtr<ToneSequence> silent = MakeToneSequence();
    if (silent) silent->AddRest(1);
    return silent;
  }
  const AlarmDescriptor& descriptor = kAlarmDescriptors[kind];
  SettingsStream stored;
  RefPtr<ToneSequence> sound;
  // A stored list that ReadToneSequence refuses counts as unreadable.
  if (descriptor.sound_item != kNoSoundItem && DataStorage::ReadField(&descriptor.sound_item, 0, &stored) == 0 &&
      ReadToneSequence(stored, &sound) == 0 && sound) {
    return sound;
  }
  BuildAlarmSound(kind, variant < kAlarmSoundVariantCount ? variant : 0, &sound);
  return sound;
}

void RaiseWithText(uint32_t kind, const String& text) {
  if (!ValidKind(kind, "RaiseWithText")) return;
  const AlarmDescriptor& descriptor = kAlarmDescriptors[kind];
  // EventGenerator's copies, read before the list mutex and without the
  // EventGenerator mutex (see the lock order in the header).
  EventGenerator& generator = EventGenerator::Instance();
  const AudioSettings settings = generator.GetAudioSettings();
  const bool demo_mode = generator.OperationFlag() != 0;

  RefPtr<ToneSequence> sound = SoundFor(kind, settings.alarm_sounds, settings.variant);
  // Clears the superseded kinds before inserting, so the five-minute warning never stands in the
  // list beside the ten-minute one.
  for (int16_t i = 0; i < descriptor.clear_count; ++i) ClearKind(descriptor.clears[i]);
  String shown;
  if (descriptor.name) {
    uint32_t language = 0;
    GroupManagerProxy::GetLayoutSet(&language);
    shown = descriptor.name->Text(static_cast<int>(language));
  }
  // The text follows the name directly, with no separator added here.
  if (text.Length() > 0) shown += text;
  uint16_t timeout_s = descriptor.timeout_s;
  // Only endless alarms are shortened: a deep alarm raised in Demo Mode ends after 20 s, while
  // timeouts of 0 and 5 stay as they are.
  if (timeout_s == kNoAlarmTimeout && demo_mode) timeout_s = kDemoModeTimeoutS;
  AlarmList::Instance().Insert(kind, descriptor.priority, sound, descriptor.play_mode, shown, timeout_s);
}

void Raise(uint32_t kind) { RaiseWithText(kind, String()); }

void ClearKind(uint32_t kind) {
  if (ValidKind(kind, "ClearKind")) AlarmList::Instance().ClearKind(kind);
}

void AcknowledgeTop() { AlarmList::Instance().AcknowledgeTop(); }

void Refresh() { AlarmList::Instance().UpdateTopAlarm(); }

void ClearAll() { AlarmList::Instance().ClearAll(); }

}  // namespace Alarms

// ---- the server ----

void AlarmsTask(ServerRegistration* registration) {
  // Static, so the mailbox reference outlives this call.
  static RefPtr<::Mailbox> own;
  RegisterMessageServer(registration, kComponentAlarms, {1, 0}, &AlarmsHandler, &own);
  if (own) AlarmList::Instance().SetMailbox(own->Address());
}

void AlarmsHandler(RefPtr<Mail>& mail) {
  // Sender and message id are checked first because the static_cast below does not verify the
  // mail's type.
  if (!mail || mail->component_id != kComponentEventGenerator || mail->message_id != kTimerExpired) return;
  AlarmList::Instance().ClearById(static_cast<const TimerExpiredMail&>(*mail).tag);
}
