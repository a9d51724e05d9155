#pragma once
// The `Sonar` task and object (component 20): the one object that holds the
// state of both sonar channels under one kernel mutex, the "Sonar" task that
// serves its mails, the 50 ms tick that hands the ping work to the task, the
// six subscriber lists and the public API that pages, menus and the live
// data hub call directly.
//
// Channels: channel 0 is the 50 kHz channel, channel 1 the 200 kHz channel;
// in mails and calls a channel travels as a code (sonar_types.h). Depths are
// f32 feet, temperatures f32 degrees Celsius.

#include <cstdint>

#include "foundation/string.h"
#include "kernel/mail.h"
#include "kernel/mailbox_address.h"
#include "kernel/mailbox_registry.h"
#include "kernel/mutex.h"
#include "kernel/subscriber_list.h"
#include "nmea/data_source_key.h"
#include "services/product_identity.h"
#include "sonar/bottom_tracker.h"
#include "sonar/channel_sensitivity.h"
#include "sonar/colour_palettes.h"
#include "sonar/colour_ramp.h"
#include "sonar/column_history.h"
#include "sonar/fish_detector.h"
#include "sonar/ping_processing.h"
#include "sonar/sonar_channel.h"
#include "sonar/sonar_mails.h"
#include "sonar/sonar_simulator.h"
#include "sonar/sonar_types.h"

class Bitmap4;

// Byte 0: automatic depth range; byte 1: the frequency code of the channel
// shown (0 200 kHz, 1 50 kHz); bytes 2 and 3: options cleared when
// automatic range is switched off.
struct SonarFeatures {
  uint8_t bytes[5] = {1, 0, 1, 1, 0};
};

struct SonarNoiseSettings {
  uint8_t automatic_sensitivity = 1;
  uint32_t noise_rejection = 1;
  uint16_t surface_clarity = 0;
};

struct SonarSimulatorSettings {
  uint8_t on = 0;
  uint32_t chart = 0xFFFFFFFF;  // no chart
  uint8_t simulate_position = 1;
};

// The chart record (settings item 7, one field per preset), stored as 16
// bytes in this order. Depths in feet; the lower depth is the nominal range
// stretched by `kChartRangeFactor`.
struct SonarChartSettings {
  uint8_t running = 1;         // 0 stops the chart ("Stop Chart")
  uint16_t speed = 8;          // 1..8
  float upper = 0.0f;
  float lower = 107.38255f;
  uint8_t autoRange = 1;       // automatic depth range
  float pingSpeed = 0.0f;      // -1.0..1.0
  friend bool operator==(const SonarChartSettings&, const SonarChartSettings&) = default;
};

// A frequency mode (0 50 kHz, 1 200 kHz, 2 both, 3 follow the transducer)
// or a transducer type, with the high-power-array byte.
struct SonarFrequencyMode {
  uint32_t mode = 2;
  uint8_t high_power = 0;
  friend bool operator==(const SonarFrequencyMode&, const SonarFrequencyMode&) = default;
};

// A ping-record subscriber's sample count, kept with its list entry.
class SonarSampleCountContext : public SubscriberContext {
 public:
  explicit SonarSampleCountContext(uint16_t count) : sample_count(count) {}
  uint16_t sample_count;
};

// The steps one tick ran, in order, with the channel each was handed (for
// tests and diagnostics).
enum class SonarTickStep : uint8_t { DualSwitch, PingParameters, NoiseLine, ChannelUpdate, Simulator, HardwareCheck, ProcessPingPost };
struct SonarTickSteps {
  static constexpr int kMax = 8;
  int32_t count = 0;
  SonarTickStep steps[kMax] = {};
  int16_t channels[kMax] = {};
};

constexpr uint32_t kSonarChartItem = 7;
constexpr uint32_t kSonarActivePresetItem = 108;
constexpr uint32_t kSonarLevelsItem = 77;

// The chart's nominal range is stored stretched by this factor.
constexpr float kChartRangeFactor = 1.0738255f;

// The built-in chart record of a preset (every preset has the same one).
void GetDefaultChartSettings(uint16_t preset, SonarChartSettings* out);

// upper + (lower - upper) x 1.0738255.
float ExpandChartRange(float upper, float lower);

class Sonar {
 public:
  static constexpr int kPresets = 8;
  static constexpr int kChannels = 2;
  static constexpr int kListCapacity = 2;
  // A subscriber whose mailbox holds this many mails misses a notification.
  static constexpr int32_t kBusySubscriberMails = 100;
  static constexpr uint32_t kSendTimeoutMs = 12000;
  static constexpr int kNoiseLineDraws = 200;
  static constexpr int kHardwareStatusBytes = 160;
  static constexpr int kMaxChartHolders = 4;

  static Sonar& Instance();

  // ---- task and tick ----

  // The task's first steps: stores the mailbox address, initialises the
  // object and registers it as the provider of component 20.
  void Start(const MailboxAddress& mailbox);
  // Runs the handler of one mail taken from the task's mailbox; ids without
  // a handler (and requests, 10000 and up) are dropped.
  void HandleMail(const Mail& mail);
  // The tick thread's 50 ms step (inside the interrupt bracket): when a ping
  // may start and no tick mail is still queued, posts mail 25 to the task,
  // which does the tick's work under the mutex.
  void Tick();

  // ---- subscriptions: false when the list already holds two ----

  bool AttachChartBitmaps(uint16_t key, RefPtr<SubscriberContext> images, const MailboxAddress& address);
  void UnsubscribePingDone(uint16_t key, const MailboxAddress& address);
  bool SubscribeDepth(uint16_t key, const MailboxAddress& address);
  void UnsubscribeDepth(uint16_t key, const MailboxAddress& address);
  bool SubscribeTemperatures(uint16_t key, const MailboxAddress& address);
  void UnsubscribeTemperatures(uint16_t key, const MailboxAddress& address);
  bool SubscribeWaterSpeed(uint16_t key, const MailboxAddress& address);
  void UnsubscribeWaterSpeed(uint16_t key, const MailboxAddress& address);
  // Sample count 0xFFFF or 1920 and more: the raw samples; 1..1919: the raw
  // samples resampled to that count.
  bool SubscribePingRecords(uint16_t key, uint16_t sample_count, const MailboxAddress& address);
  void UnsubscribePingRecords(uint16_t key, const MailboxAddress& address);
  // The levels list (mail 53).
  bool SubscribePingEvents(uint16_t key, const MailboxAddress& address);
  void UnsubscribePingEvents(uint16_t key, const MailboxAddress& address);

  // ---- values ----

  void SetAlarmSettings(const SonarAlarmSettings* settings);
  // Depth pair A as last reported: 0.
  uint32_t GetDepth(float* depth, uint8_t* valid);
  uint32_t GetTemperatures(float* t1, uint8_t* v1, float* t2, uint8_t* v2, float* t3, uint8_t* v3);
  uint32_t GetWaterSpeed(float* speed, uint8_t* valid);
  // Always 255: 0.
  uint32_t GetSonarStatus(uint8_t* status);
  void GetSourceDevice(DeviceKey* key);
  void SetSourceDevice(const DeviceKey* key);

  // ---- sensitivity levels ----

  // Changes level `*level_index` (0..2; any other index acts on 0) of the
  // channel of the code by `step` percent, kept within the floor (with auto
  // sensitivity, the channel's strength floor; else 0) and 100; *limited is
  // 1 when the step was cut. Tells the levels list and stores the levels
  // (item 77 of the active preset). 0.
  uint32_t AdjustSensitivity(const uint32_t* level_index, uint8_t channel_code, int16_t step, uint8_t* limited);
  // Reads the active preset's levels (item 77; the default row when the
  // read fails, nothing written) and marks them changed.
  void LoadPresetLevels();

  // ---- the Sonar Test page ----

  // While set, the ping parameters keep the test values.
  void SetParametersFrozen(uint8_t frozen);
  // Makes the channel of the code (any code but 0 counts as 1) active with
  // these values and restarts it at once. Voltage in percent, kept within
  // 0..99; the sensitivity sets the channel's first level and its gain
  // threshold.
  void SetTestParameters(uint8_t transmit, uint8_t channel_code, uint16_t pulse_a, uint16_t ping_period,
                         int16_t voltage, uint16_t pulse_b, uint16_t history_depth, uint16_t range_step_value,
                         uint16_t sensitivity);
  // The active channel's values and voltage trim 2: 0.
  uint32_t GetTestParameters(uint8_t* transmit, uint8_t* channel_code, uint16_t* pulse_a, uint16_t* ping_period,
                             uint16_t* voltage, uint16_t* pulse_b, uint16_t* history_depth);

  // ---- frequencies ----

  // A pane wants both channels; dual runs while the mode in force is 2 and
  // the wish stands. Withdrawing it clears valid B.
  void SetDualWanted(uint8_t wanted);
  uint32_t GetActiveFrequencyMode(SonarFrequencyMode* mode);
  // The dual flag, read without the lock: 0.
  uint32_t GetDualActive(uint8_t* dual);

  // What the active window shows: 4 when the current group, its page or the
  // page's active window is missing; for the flasher (window 1005) in group
  // 2, 2 when the stored sonar layout's third flag is set, else 1; 0 for any
  // other window.
  void GetSonarViewKind(uint32_t* kind);

  // ---- the chart ----

  // Chart holders come with the chart store: no holder is registered yet, so
  // RenderChart and DrawChartColumns refuse (1) and DrawChartRect copies
  // nothing (0).
  struct ChartHolder;
  uint32_t RenderChart(const uint16_t size[2], int16_t zoom_shift, int16_t first_row, uint8_t full,
                       uint8_t channel_code, const uint32_t* key, ChartHolder** holder);
  uint32_t DrawChartColumns(ChartHolder* holder, int16_t first_row);
  uint32_t DrawChartRect(Bitmap4* target, const int16_t position[2], const uint16_t size[2], int16_t shift,
                         ChartHolder* holder, const int16_t source[2]);
  // Stored only while the active channel has a full chart holder.
  void SetChartScrolling(uint8_t scrolling);
  // 0 when the simulator's second pause flag is set and its first clear,
  // else 1; stored and returned.
  uint8_t QueryChartScrolling(uint8_t* scrolling);
  void SetChartFreeze(uint8_t freeze);
  void ReleaseChartHold() {}

  // ---- the Sonar Debug page ----

  uint16_t GetDebugPingPeriod();
  void SetDebugPingPeriod(uint16_t period_ms);
  // The transmit profile override, 0..5 (it indexes the pulse table).
  uint16_t GetDebugProfile();
  void SetDebugProfile(uint16_t profile);
  uint8_t GetMiscDebugFlag();
  void SetMiscDebugFlag(uint8_t flag);

  // ---- stored records ----

  // The active preset 0..7 (item 108; 0, written back, when missing).
  void GetActivePreset(uint32_t* preset);
  // The preset's chart record (its field of item 7): the stored one over
  // the default; a missing or short record is written back completed.
  void GetChartSettings(uint16_t preset, SonarChartSettings* out);
  // Stores the record as the preset's field and takes it as the chart in
  // force.
  void SetChartSettings(uint16_t preset, const SonarChartSettings& settings);

  void GetFeatures(uint32_t preset, SonarFeatures* out);
  void SetFeatures(uint32_t preset, const SonarFeatures& features);
  void GetNoiseSettings200(uint32_t preset, SonarNoiseSettings* out);
  void SetNoiseSettings200(uint32_t preset, const SonarNoiseSettings& settings);
  void GetNoiseSettings50(uint32_t preset, SonarNoiseSettings* out);
  void SetNoiseSettings50(uint32_t preset, const SonarNoiseSettings& settings);
  void GetSimulatorSettings(uint8_t* on, uint32_t* chart, uint8_t* simulate_position);
  void SetSimulatorSettings(uint8_t on, uint32_t chart, uint8_t simulate_position);

  // The steps the last tick mail ran.
  SonarTickSteps LastTickSteps();

 private:
  friend class SonarTestAccess;
  Sonar();
  // The one object; tests put a fresh one in its place.
  static Sonar*& Slot();
  // The task's initialisation, before it registers.
  void Initialise();

  static uint32_t PresetIndex(uint32_t preset) { return preset < kPresets ? preset : 0; }

  // Mail handlers.
  void OnProcessPing();
  void OnTickStep();
  void OnWaterSpeedInput(const SonarWaterSpeedInputMail& mail);
  void OnTemperatureInput(const SonarTemperatureInputMail& mail);
  void OnDepthInput(const SonarDepthInputMail& mail);

  // The tick's work, under the mutex.
  void RecordStep(SonarTickStep step, int16_t channel);
  void RefillNoiseLine(int16_t channel);
  void RunSimulatorStep();
  void RunHardwarePath();
  void RunHardwareCheck();
  // ---- the ping road (sonar_ping.cpp) ----
  // The active channel's ping parameters and voltage trim 1.
  void ComputePingParameters(int16_t channel);
  // The per-tick channel update: the noise line's minimum filter and
  // analysis, the level bookkeeping, mail 53 and the profile override.
  void UpdateChannel(int16_t channel);
  // A seam that the simulator fills: the step delivers no ping yet (0).
  uint8_t SimulatePing(int16_t channel) { return 0; }
  // The object's parts of a channel, as the processing works on them.
  SonarChannelPing ChannelPing(int16_t channel);
  // Mail 31 to each ping-record subscriber, with its own copy of the
  // samples in the count it asked for.
  void SendPingRecords(int16_t channel, uint8_t gain, uint16_t bottom, uint16_t top);

  // Mail 53 to the levels list; item 77 of the active preset.
  void NotifyLevels();
  void StoreLevels();

  // Depth input: fills the pairs and tells the depth list.
  void ReportDepth(SonarReading depth, uint8_t channel_code);
  // Makes `channel` active; its last depth and bottom-found flag take the
  // previously active channel's values.
  void SwitchActiveChannel(int16_t channel);
  void SetPingReady(uint8_t ready);

  bool Subscribe(SubscriberList& list, uint16_t key, const MailboxAddress& address,
                 RefPtr<SubscriberContext> context = RefPtr<SubscriberContext>());
  void Unsubscribe(SubscriberList& list, uint16_t key, const MailboxAddress& address);
  // Sends the mail that `make` builds for each entry's key to every entry
  // whose mailbox holds fewer than 100 mails.
  template <class MakeMail>
  void Notify(SubscriberList& list, MakeMail make);

  Mutex mutex_;

  String preset_names_[kPresets];
  uint32_t active_preset_ = 0;
  DeviceKey source_device_;

  SubscriberList ping_done_list_{kListCapacity};
  SubscriberList depth_list_{kListCapacity};
  SubscriberList temperature_list_{kListCapacity};
  SubscriberList water_speed_list_{kListCapacity};
  SubscriberList ping_record_list_{kListCapacity};
  SubscriberList levels_list_{kListCapacity};

  // The record copies in force.
  SonarFeatures features_;
  int16_t graylines_[2][3] = {};
  SonarNoiseSettings noise_[kChannels];
  SonarChartSettings chart_;
  SonarAlarmSettings alarm_settings_;

  FishDetector fish_detectors_[kChannels];
  BottomTracker trackers_[kChannels];
  ColourPalettes palettes_;
  ColourRamp ramps_[kChannels] = {ColourRamp(palettes_), ColourRamp(palettes_)};
  SonarChannelState channels_[kChannels];

  uint8_t transmit_enabled_ = 1;
  uint16_t voltage_trims_[2] = {12, 12};
  int16_t active_channel_ = 1;
  struct ChartHolderEntry {
    uint8_t full = 0;
    int16_t channel = 0;
  } chart_holders_[kMaxChartHolders];
  int16_t chart_holder_count_ = 0;
  uint32_t simulator_chart_ = 0xFFFFFFFF;
  uint8_t simulating_ = 0;
  uint8_t simulation_forced_ = 0;
  uint8_t hardware_check_pending_ = 0;
  uint8_t hardware_status_[kHardwareStatusBytes] = {};  // filled by nothing on this unit

  uint8_t raw_[kChannels][kSonarRawSamples] = {};
  uint8_t column_[kChannels][kSonarColumnSamples] = {};
  uint8_t noise_line_[kChannels][kNoiseLineSamples] = {};
  SonarChannelCounters counters_[kChannels];
  // Per channel: the column's surface-clarity store and the noise line's.
  ColumnHistory stores_[kChannels];
  ColumnHistory noise_stores_[kChannels];
  SonarSimulator simulator_engine_;
  // Where voltage trim 1 takes the three calibration trims from (a seam for
  // tests: the emulated hardware's are all alike).
  void (*read_calibration_trims_)(uint32_t*, uint32_t*, uint32_t*) = &GetCalibrationTrims;

  SonarReading depth_a_;
  SonarReading depth_b_;
  SonarReading temperatures_[3];
  SonarReading water_speed_;

  int16_t levels_[kChannels][3] = {{70, 70, 70}, {95, 95, 95}};
  int16_t offsets_[kChannels][3] = {};
  uint8_t levels_changed_ = 0;
  uint8_t debug_[7] = {};

  float sample_scale_ = 0.0f;  // feet per raw sample

  SonarFrequencyMode frequency_mode_;
  SonarFrequencyMode transducer_type_;
  uint8_t follow_transducer_ = 1;
  uint8_t dual_wanted_ = 0;
  uint8_t dual_ = 0;
  uint8_t frequency_chosen_ = 0;
  uint8_t operation_flag_clear_request_ = 0;
  uint8_t operation_flag_cleared_ = 0;

  uint8_t parameters_frozen_ = 0;
  uint16_t debug_ping_period_ = 200;
  uint16_t debug_profile_ = 0;
  uint8_t misc_debug_flag_ = 0;
  uint8_t chart_scrolling_ = 1;
  uint8_t chart_freeze_ = 0;
  uint8_t ping_ready_ = 1;        // under the KernelLock
  // The tick's one mail 25, reused: while anything but the object holds it
  // (queued, or in the handler's hands) a tick posts nothing.
  RefPtr<Mail> tick_mail_;
  uint32_t construction_ms_ = 0;

  MailboxAddress mailbox_ = kNoMailbox;
  SonarTickSteps tick_steps_;

  // The first form's stored records (until the store takes them).
  SonarFeatures stored_features_[kPresets];
  SonarNoiseSettings stored_noise200_[kPresets];
  SonarNoiseSettings stored_noise50_[kPresets];
  SonarSimulatorSettings simulator_;
};

template <class MakeMail>
void Sonar::Notify(SubscriberList& list, MakeMail make) {
  for (int16_t i = 0; i < list.Count(); ++i) {
    const Subscriber* entry = list.At(i);
    if (MailboxRegistry::CountMails(entry->address) >= kBusySubscriberMails) continue;
    RefPtr<Mail> mail = make(static_cast<uint16_t>(entry->key));
    MailboxRegistry::Send(entry->address, &mail, kSendTimeoutMs);
  }
}

// Entry of the "Sonar" task.
void SonarTask(uint32_t argument);
