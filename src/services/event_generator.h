#pragma once
// EventGenerator: the task that gives the firmware its sense of time. It owns
// the 5 ms service tick (one tick mail per tick, posted by the tick thread),
// the timer service through which tasks get periodic and one-shot timer
// mails, and the tick's fixed order of work (NMEA 2000 service, devices,
// timers, blink phase, the sampler, Demo Mode, operating seconds, load).

#include <cstdint>
#include <functional>

#include "foundation/ref_ptr.h"
#include "graphics/graphics_port.h"
#include "kernel/kernel_lock.h"
#include "kernel/mail.h"
#include "kernel/mailbox_address.h"
#include "kernel/mutex.h"
#include "kernel/subscriber_list.h"
#include "nmea/device_manager.h"
#include "nmea/internal_sensors.h"
#include "servers/audio_settings.h"
#include "services/component_proxy.h"
#include "services/event_generator_demo_cycle.h"
#include "services/live_data.h"
#include "services/service_port.h"

enum EventGeneratorMsg : uint16_t {
  kTimerExpired = 0,
  kPeriodicTimer = 1,
  kTick = 2,
  kStartPeriodicTimer = 5,
  kCancelPeriodicTimer = 6,
  kStartOneShotTimer = 7,
  kCancelOneShotTimer = 8,
  kRaiseEvent = 46,
  kSetOperationFlag = 48,
};

class GraphicsPort;
class Window;

struct TimerExpiredMail : Mail {
  explicit TimerExpiredMail(uint16_t timer_tag) : Mail(25, kTimerExpired), tag(timer_tag) {}
  uint16_t tag;
};

struct PeriodicTimerMail : Mail {
  explicit PeriodicTimerMail(uint32_t timer_period) : Mail(25, kPeriodicTimer), period_ms(timer_period) {}
  uint32_t period_ms;
};

struct TimerRequestMail : Mail {
  TimerRequestMail(uint16_t message, uint32_t timer_ms, uint16_t timer_tag, MailboxAddress timer_target)
      : Mail(25, message), ms(timer_ms), tag(timer_tag), target(timer_target) {}
  uint32_t ms;
  uint16_t tag;
  MailboxAddress target;
};

struct OperationFlagMail : Mail {
  explicit OperationFlagMail(uint8_t new_flag) : Mail(25, kSetOperationFlag), flag(new_flag) {}
  uint8_t flag;
};

struct RaiseEventMail : Mail {
  explicit RaiseEventMail(uint32_t event) : Mail(25, kRaiseEvent), event_id(event) {}
  uint32_t event_id;
};

// Kept as settings item 86 (F64 then I32, 12 bytes); a factory reset keeps
// it.
struct StateRecord {
  double reserved = 0.0;
  uint32_t operating_seconds = 0;
};

constexpr uint32_t kDemoModeFlagItem = 85;
constexpr uint32_t kStateRecordItem = 86;

// Item 85, one bool: the Demo Mode flag; 0, written back, when missing or
// short.
void LoadOperationFlag(uint8_t* out);
// Item 86; zeros, written back, when missing or short.
void LoadStateRecord(StateRecord* out);
void SaveStateRecord(const StateRecord& state);

class EventGenerator {
 public:
  static constexpr int kMaxTimers = 50;
  static constexpr int32_t kTickBacklogLimit = 100;
  static constexpr uint32_t kTimerSendTimeoutMs = 12000;
  static constexpr uint32_t kIdleEvent = 41;

  static EventGenerator& Instance();

  // The tick thread's 5 ms step (inside the interrupt bracket): flushes the
  // debug trace, posts a tick mail unless 100 or more mails wait, and runs
  // the NMEA 2000 timer step.
  void PostTick();

  // Handles one mail of the task (component 25 and the registry's notices).
  void Dispatch(const RefPtr<Mail>& mail);

  // Asks the registry about the servers the task waits for.
  void Init(const MailboxAddress& own_mailbox);

  // ---- start-up handshake ----
  // A readiness notice (ProviderChanged) of a located component: Audio (3),
  // DataStorage (6), Graphics (10), Sonar (20) or itself (25). Each step
  // that needs two or three of them runs when the last one arrives, again on
  // every repeated notice: the state and settings with the store, the
  // start-up tone with Audio and the store, the live data settings with
  // itself and the store, the sonar set-up and Demo Mode with Sonar, the
  // store and Graphics. The first store notice also starts the device
  // manager and the internal sensors with the own mailbox (a repeated one
  // would reload the stored bus list over the live one). Every notice
  // reopens the service port.
  void OnServerReady(uint32_t component);
  // Reads the settings again and applies them: the live data's, the sound
  // settings (item 3) and sound options (item 104), then the sonar's.
  void ReloadSettings();
  // Item 3 into the copy and to every owner; item 104 stored back.
  void ApplyAudioSettings();
  // One envelope step (attack 20 ms, levels 1024, release 100 ms): it plays
  // nothing and sets the envelope of the sounds that follow.
  void PlayStartupTone();
  // Item 86 into the state (the operating seconds count on from it) and the
  // live data's water distance.
  void LoadState();
  // Writes the state as item 86 (the power-off path, before the settings
  // are saved).
  void SaveState();

  // ---- Demo Mode ----
  // Mail 48 (the flag is already stored): leaving Demo Mode restores the
  // sound settings, the simulator, the chart record and the sensitivity.
  void SetOperationFlag(uint8_t flag);
  // The Demo Mode set-up: device alarms cleared, popups closed, options
  // reset, backlight on, quiet sound, the simulator on and the chart at a
  // fixed range. Runs without the mutex.
  void EnterDemoMode();
  // Lets go of every hold the running task has on the mutex, runs
  // `EnterDemoMode` and takes them all back (the cycle's step runs with the
  // tick's hold, and the set-up calls into servers that raise events).
  void EnterDemoModeReleased();
  const DemoCycle& Demo() const { return demo_; }
  // The 480 x 480 port of the whole screen, made when Graphics is ready (a
  // transfer's progress screen draws through it), or null before.
  RefPtr<GraphicsPort> ScreenPort();

  // The work of one handled tick mail, in a fixed order, with the mutex held
  // except around raised events and after the load step.
  void OnTick();

  // Names each step of a handled tick as it starts ("N2kService",
  // "DeviceManager::OnTick", ...), so that tests can follow the order.
  using TickStepObserver = std::function<void(const char* step)>;
  void SetTickStepObserver(TickStepObserver observer);

  // Timers, counted in handled ticks. A periodic timer of 5 ms or less runs
  // every tick; the 51st timer is dropped.
  void AddPeriodicTimer(uint32_t ms, const MailboxAddress& target);
  void AddOneShotTimer(uint32_t ms, uint16_t tag, const MailboxAddress& target);
  // Removes the first timer of that kind, key and target.
  void CancelPeriodicTimer(uint32_t ms, const MailboxAddress& target);
  void CancelOneShotTimer(uint16_t tag, const MailboxAddress& target);
  void ClearTimers();
  int TimerCount();

  // Tells every subscribed window that lists the event (its slot 30, under
  // its own mutex) and asks GroupManager for one redraw per owner mailbox:
  // level 1 for event 3, 2 for event 15, else 0. Never called with the
  // mutex held (a window may subscribe under its page mutex, so the other
  // order could deadlock); a debug build checks this.
  void RaiseEvent(uint32_t event_id);
  // Event 0 after `ms`; only the newest request counts.
  void RaiseEventLater(uint32_t ms);
  // The pending delayed event is not raised.
  void CancelPendingEvent();
  // A one-shot timer of the own mailbox expired: the delayed event when
  // `tag` is the newest request's and it is still pending.
  void OnDelayedEventTimer(uint16_t tag);
  // Flips the blink phase as the blink step does and raises event 1.
  void ToggleBlink();

  // The windows that listen to events (not owned): a window that lists
  // events joins when it opens and leaves when it closes. A 46th window is
  // ignored; removing one moves the last entry into its place.
  static constexpr int kMaxEventSubscribers = 45;
  void AddEventSubscriber(Window* window);
  void RemoveEventSubscriber(Window* window);
  int16_t EventSubscriberCount();
  // Entry i of the subscriber array, null outside it.
  Window* EventSubscriberAt(int16_t i);

  void SetOwnMailbox(const MailboxAddress& address);
  MailboxAddress OwnMailbox() const { return own_mailbox_; }
  uint32_t TickCount() const { return tick_; }
  uint8_t BlinkPhase() const { return blink_phase_; }
  uint32_t OperatingSeconds() const { return state_.operating_seconds; }
  int32_t LoadEstimate() const { return load_estimate_; }
  // Makes the next load step raise the idle event whatever the load.
  void ForceIdleEvent();
  Mutex& TheMutex() { return mutex_; }
  // The copy of the sound settings that AudioProxy::SetSettings keeps. Both
  // take the KernelLock only, never the mutex: Alarms reads the copy on
  // tasks that hold locks of their own (the Sonar mutex while a fish alarm
  // goes up), which the mutex may be held around elsewhere.
  void SetAudioSettings(const AudioSettings& settings) {
    KernelLockGuard lock;
    audio_settings_ = settings;
  }
  AudioSettings GetAudioSettings() const {
    KernelLockGuard lock;
    return audio_settings_;
  }
  // The Demo Mode flag, read as the sound settings copy is.
  uint8_t OperationFlag() const {
    KernelLockGuard lock;
    return operation_flag_;
  }
  // Sub-objects guarded by the mutex.
  DeviceManager& Devices() { return device_manager_; }
  InternalSensors& Sensors() { return internal_sensors_; }
  // What the sonar reports, its alarms and the water distance.
  LiveData& Live() { return live_data_; }
  // The sampler's last value (the supply voltage in hundredths of a volt).
  uint32_t SupplySample() const { return test_sample_; }

  // The service port (event_generator_service_port.cpp). Closes the port,
  // opens it again at `baud` with the service protocol as its receiver, and
  // resets the loopback flag and the transfer state. Called from a task,
  // without the KernelLock.
  void OpenServicePort(uint32_t baud, int16_t port);
  // Closes the port only.
  void CloseServicePort(int16_t port);
  // The receive callback of the service port (context: the EventGenerator).
  static void OnServicePortBytes(const uint8_t* bytes, uint32_t length, void* context);
  // The serial number (memory only, 0 at start) and whether anything set it.
  uint64_t SerialNumber();
  bool SerialNumberSet();
  void SetSerialNumber(uint64_t number);
  // Set by a loopback frame that came back; the factory serial-port test
  // clears it before it sends one.
  bool LoopbackFlag();
  void ClearLoopbackFlag();
  // The state of a software transfer, for the software update page.
  SerialServiceProtocolState ServiceProtocolState();

 private:
  EventGenerator() = default;
  void AddTimer(uint32_t key, uint32_t period, uint32_t ms, const MailboxAddress& target);
  void CancelTimer(uint32_t key, bool periodic, const MailboxAddress& target);
  void FireDueTimers();
  static void ForwardN2kMessage(uint32_t pgn, uint8_t source, uint8_t own_address, uint16_t length,
                                const uint8_t* data);
  void Note(const char* step);
  void ServiceTransferStep();
  void BlinkStep();
  void SamplerStep();
  void OperatingSecondsStep();
  void LoadStep();

  Mutex mutex_;
  uint8_t blink_phase_ = 1;
  AudioSettings audio_settings_{0, 0, 0, 0};  // zero until the settings are applied
  uint8_t operation_flag_ = 0;                 // the Demo Mode flag; written under the KernelLock too
  uint8_t store_ready_ = 0;
  uint8_t devices_started_ = 0;
  uint8_t audio_ready_ = 0;
  uint8_t self_ready_ = 0;
  uint8_t graphics_ready_ = 0;
  uint8_t sonar_ready_ = 0;
  RefPtr<GraphicsPort> screen_port_;
  uint32_t test_sample_ = 0;
  int32_t test_sample_countdown_ = 0;
  DemoCycle demo_;
  DeviceManager device_manager_;
  InternalSensors internal_sensors_;
  LiveData live_data_{this};
  StateRecord state_;
  int32_t operating_countdown_ = 0;
  SubscriberList timers_{kMaxTimers};
  int32_t blink_countdown_ = 0;
  uint32_t tick_ = 0;
  MailboxAddress own_mailbox_ = kNoMailbox;
  int32_t load_countdown_ = 0;
  int32_t load_estimate_ = 10;
  uint8_t force_idle_event_ = 0;
  TickStepObserver observer_;
  Window* subscribers_[kMaxEventSubscribers] = {};
  uint16_t delayed_event_tag_ = 0;
  uint8_t delayed_event_pending_ = 0;
  int16_t subscriber_count_ = 0;
  ServicePort service_port_;
};

class EventGeneratorProxy : public ComponentProxy {
 public:
  EventGeneratorProxy() : ComponentProxy(25) {}
  void StartPeriodicTimer(uint32_t period_ms, const MailboxAddress& target);
  void CancelPeriodicTimer(uint32_t period_ms, const MailboxAddress& target);
  void StartOneShotTimer(uint32_t ms, uint16_t tag, const MailboxAddress& target);
  void CancelOneShotTimer(uint16_t tag, const MailboxAddress& target);
  void RaiseEvent(uint32_t event_id);
  // Writes the flag to item 85, then sends mail 48.
  void SetOperationFlag(uint8_t flag);
};

// Entry of the "EventGenerator" task.
void EventGeneratorTask(uint32_t argument);
