#pragma once
// The Alarms server (component 2): the list of active alarms in priority
// order. The head of the list is the alarm the user sees and hears: its
// sound plays through `Audio` and its text shows in the alarm popup (page
// group 2). Alarms are raised and cleared by direct calls from any task; they
// end by their time-out (an EventGenerator timer mail to the server), when
// the user acknowledges the popup, or when the raiser clears them.
//
// Lock order: the EventGenerator mutex, then the list mutex, then the audio
// mutex. A raise reads EventGenerator's copies (sound settings, Demo Mode
// flag) before it takes the list mutex and never takes the EventGenerator
// mutex, so it may run under any other task's own lock.

#include <cstdint>

#include "foundation/localized_text.h"
#include "foundation/ref_ptr.h"
#include "foundation/string.h"
#include "kernel/mail.h"
#include "kernel/mailbox_address.h"
#include "kernel/mutex.h"
#include "servers/tone_records.h"
#include "servers/tone_sequence.h"
#include "services/component_proxy.h"
#include "services/component_registry.h"
#include "services/message_server.h"

enum AlarmKind : uint32_t {
  kAlarmDeep = 0,
  kAlarmShallow = 1,
  kAlarmZone = 2,
  kAlarmFishSmall = 3,
  kAlarmFishMedium = 4,
  kAlarmFishLarge = 5,
  kAlarmChartLogTenMinutes = 7,
  kAlarmChartLogFiveMinutes = 8,
  kAlarmDemoMode = 9,
  kAlarmDevice = 10,
  kAlarmHighFluid = 13,
  kAlarmLowFluid = 14,
};

constexpr uint32_t kAlarmKinds = 17;
constexpr uint16_t kNoAlarmTimeout = 65535;
constexpr uint32_t kNoSoundItem = 0xFFFFFFFF;
// The page key of the alarm popup.
constexpr uint32_t kAlarmPopupKey[2] = {2, 0};

// One row per kind.
struct AlarmDescriptor {
  const LocalizedText* name;  // null: the kind has no name
  uint32_t play_mode;         // handed to Audio::PlayToneSequence (1: not over a playing sound)
  uint16_t timeout_s;         // kNoAlarmTimeout: none; 0: ends at once (sounds once)
  uint16_t priority;          // larger first
  int16_t clear_count;        // kinds ended when this one is raised
  const uint32_t* clears;
  uint32_t sound_item;  // settings item of a stored sound that replaces the built-in one
};

extern const AlarmDescriptor kAlarmDescriptors[kAlarmKinds];

// One active alarm.
struct AlarmRecord {
  uint32_t kind = 0;
  uint32_t play_mode = 0;
  uint16_t priority = 0;
  RefPtr<ToneSequence> sound;  // null: silent
  String text;
  uint16_t id = 0;
  RefPtr<AlarmRecord> next;
  AlarmRecord* prev = nullptr;
};

// The one list of active alarms, guarded by its own mutex.
class AlarmList {
 public:
  static AlarmList& Instance();

  // 0 switches raising off (the factory test modes): every raise is ignored.
  static void SetEnabled(uint8_t enabled);

  // Adds a record (under the mutex): a record of the same kind with equal
  // priority, mode and text is kept and nothing is added; any other record
  // of the kind is replaced. The new record goes behind every record of equal
  // or higher priority. True when the head record changed.
  bool Add(uint32_t kind, uint16_t priority, const RefPtr<ToneSequence>& sound, uint32_t mode, const String& text,
           uint16_t id);
  // Each ends records and, when the head changed, shows the new state.
  void ClearKind(uint32_t kind);
  void ClearById(uint16_t id);
  void AcknowledgeTop();
  // Empties the list without touching sound or popup.
  void ClearAll();
  // Shows the head: its sound plays and the popup opens, or, with an empty
  // list, the sound stops and the popup closes. Only once GroupManager has
  // started; the list mutex held.
  void UpdateTopAlarm();

  // The insert of a raise: the record, and its time-out timer of `timeout_s`
  // seconds (0 and kNoAlarmTimeout: none) tagged with its id.
  void Insert(uint32_t kind, uint16_t priority, const RefPtr<ToneSequence>& sound, uint32_t mode, const String& text,
              uint16_t timeout_s);

  Mutex& TheMutex() { return mutex_; }
  void SetMailbox(const MailboxAddress& address);
  MailboxAddress ServerMailbox();

  // What tests and the popup read, each under the mutex.
  int32_t Count();
  // The head's kind and text; false for an empty list.
  bool Head(uint32_t* kind, String* text);
  // Kind, priority and id of record i (0 the head); false outside the list.
  bool RecordAt(int32_t i, uint32_t* kind, uint16_t* priority, uint16_t* id);
  uint16_t NextId();
  uint8_t PopupShown();
  int32_t PlayHandle();
  uint8_t Enabled();

 private:
  AlarmList() = default;
  // Unlinks a record; the list mutex held.
  void Remove(AlarmRecord* record);
  // Removes the records that match; true when the head changed.
  template <class Match>
  bool RemoveWhere(Match match);
  void InsertBefore(AlarmRecord* before, const RefPtr<AlarmRecord>& record);

  MailboxAddress mailbox_ = kNoMailbox;
  int32_t count_ = 0;
  RefPtr<AlarmRecord> head_;
  AlarmRecord* tail_ = nullptr;
  uint16_t next_id_ = 0;
  uint8_t popup_shown_ = 0;
  uint8_t enabled_ = 1;
  Mutex mutex_;
  int32_t play_handle_ = -1;
};

namespace Alarms {

// Raises an alarm of `kind` (0..16): its sound, its clear list, its name in
// the layout language followed by `text`, its time-out (20 s in Demo Mode for
// a kind without one). A kind outside 0..16 is refused with a trace line.
void RaiseWithText(uint32_t kind, const String& text);
// The same with an empty text.
void Raise(uint32_t kind);
// Ends every alarm of the kind.
void ClearKind(uint32_t kind);
// Ends every alarm of the shown alarm's kind.
void AcknowledgeTop();
// Shows the pending head (GroupManager calls it once it has started).
void Refresh();
// Empties the list without touching sound or popup.
void ClearAll();

// The sound a raise of `kind` plays: null for kind 9 and for kinds outside
// 0..16; a silent 1 ms step with alarm sounds off; else the stored sound of
// the kind's item when it reads, else the built-in variant (0 above 2).
RefPtr<ToneSequence> SoundFor(uint32_t kind, uint8_t alarm_sounds, uint32_t variant);

}  // namespace Alarms

// The client end of component 2. No client sends the server mail (its only
// mail is the timer expiry); callers build one for the duration of a call.
class AlarmsProxy : public ComponentProxy {
 public:
  AlarmsProxy() : ComponentProxy(kComponentAlarms) {}
};

// The message server's entry ("Alarms", hosted by "Initialization"): its
// mailbox aliased to the host, component 2 with the info {1, 0}.
void AlarmsTask(ServerRegistration* registration);
// A timer mail of EventGenerator (component 25, message 0) ends the alarm
// whose id is its tag; everything else is ignored.
void AlarmsHandler(RefPtr<Mail>& mail);
