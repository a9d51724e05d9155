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

#include "foundation/ref_ptr.h"
#include "foundation/string.h"
#include "graphics/surface_handle.h"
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
#include "sonar/sonar_diagnostics.h"
#include "sonar/sonar_mails.h"
#include "sonar/sonar_settings.h"
#include "sonar/sonar_simulator.h"
#include "sonar/sonar_types.h"

class SonarChartImages;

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

  // The chart images of the context (below) ride with the
  // entry: removing a holder removes every entry whose context holds it.
  bool AttachChartBitmaps(uint16_t key, RefPtr<SonarChartImages> images, const MailboxAddress& address);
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
  // The active channel's range step value and sensitivity (its first
  // level), the two values `SetTestParameters` takes that
  // `GetTestParameters` does not give: 0.
  uint32_t GetTestLevels(uint16_t* range_step_value, uint16_t* sensitivity);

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

  // ---- the chart (sonar_chart.cpp, sonar/chart_store.h) ----

  // Up to four chart images, each one channel's history with the newest
  // column painted after every drawn ping: full charts, and views that take
  // their columns, magnified 2^(own shift - source shift) times, from the
  // first full chart with the same key and channel. The caller's handle
  // keeps the holder registered; when its last copy goes the holder is
  // detached.
  struct ChartHolder;
  // 0 registered, 1 refused (four holders, a size not positive, no
  // surface), 2 a view without a full chart to show.
  uint32_t RenderChart(const uint16_t size[2], int16_t zoom_shift, int16_t first_row, uint8_t full,
                       uint8_t channel_code, const uint32_t* key, CountedPtr<ChartHolder>* holder);
  // Removes the holder from the list and every ping-done entry whose
  // context holds it.
  void DetachChart(ChartHolder* holder);
  // Moves a view to show from its own row `first_row` (at least 0) at the
  // top: 1 for a full chart (nothing done), else 0.
  uint32_t DrawChartColumns(ChartHolder* holder, int16_t first_row);
  // Copies size {w, h} of the holder's image, the newest column rightmost,
  // rows compressed 2^shift times, to the target at `position`; without an
  // image the rectangle takes the water background. 0.
  uint32_t DrawChartRect(const SurfaceHandle* target, const int16_t position[2], const uint16_t size[2],
                         int16_t shift, ChartHolder* holder, const int16_t source[2]);
  // Calls action(holder, image context) for every full chart holder with an
  // image, under the mutex.
  template <class Action>
  void ForEachFullChart(Action action);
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
  //
  // Get: the preset's default (per-preset records) or the record's default,
  // overwritten by what the store holds; a missing, short or out-of-range
  // record is written back as it then stands. Set: the record checked
  // (values out of range take their defaults), stored in the preset's field
  // (or field 0) and applied to the object.

  void GetFeatures(uint16_t preset, SonarFeatures* out);
  void SetFeatures(uint16_t preset, const SonarFeatures& features);
  // Item 95: channel 0's (50 kHz) ramp.
  void GetGrayline50(uint16_t preset, SonarGrayline* out);
  void SetGrayline50(uint16_t preset, const SonarGrayline& grayline);
  // Item 94: channel 1's (200 kHz) ramp.
  void GetGrayline200(uint16_t preset, SonarGrayline* out);
  void SetGrayline200(uint16_t preset, const SonarGrayline& grayline);
  void GetNoiseSettings200(uint16_t preset, SonarNoiseSettings* out);
  void SetNoiseSettings200(uint16_t preset, const SonarNoiseSettings& settings);
  void GetNoiseSettings50(uint16_t preset, SonarNoiseSettings* out);
  void SetNoiseSettings50(uint16_t preset, const SonarNoiseSettings& settings);
  void GetChartSettings(uint16_t preset, SonarChartSettings* out);
  void SetChartSettings(uint16_t preset, const SonarChartSettings& settings);
  void GetChartMode(uint16_t preset, SonarChartMode* out);
  void SetChartMode(uint16_t preset, const SonarChartMode& mode);
  // Sets the preset's features, noise settings, graylines, chart and chart
  // mode again from their stored forms, so that they are in force.
  void ReapplyPresetRecords(uint16_t preset);
  void GetSimulatorSettings(uint8_t* on, int32_t* chart, uint8_t* simulate_position);
  void SetSimulatorSettings(uint8_t on, int32_t chart, uint8_t simulate_position);
  void GetDebugSettings(SonarDebugSettings* out);
  void SetDebugSettings(const SonarDebugSettings& settings);
  void GetFrequencyMode(SonarFrequencyMode* out);
  void SetFrequencyMode(const SonarFrequencyMode& mode);
  void GetTransducerType(SonarFrequencyMode* out);
  void SetTransducerType(const SonarFrequencyMode& type);
  void GetCustomPalette1(PaletteSource* out);
  void SetCustomPalette1(const PaletteSource& palette);
  void GetCustomPalette2(PaletteSource out[3]);
  void SetCustomPalette2(const PaletteSource palettes[3]);
  // The active preset 0..7.
  void GetActivePreset(uint32_t* preset);
  void SetActivePreset(uint32_t preset);
  void GetPresetNames(String out[kPresets]);
  void SetPresetNames(const String names[kPresets]);
  // Gives every per-preset record of the preset, its name and its levels
  // their defaults and marks them changed.
  void ResetPreset(uint16_t preset);

  // The "Show Parameters" values of channels 0 and 1.
  void GetDiagnostics(SonarDiagnostics out[kChannels]);

  // The steps the last tick mail ran.
  SonarTickSteps LastTickSteps();

 private:
  friend class SonarTestAccess;
  friend class SonarProbeAccess;  // tools/sonar_probe reads the ping road's state
  Sonar();
  // Holders still handed out lose their owner.
  ~Sonar();
  // The one object; tests put a fresh one in its place.
  static Sonar*& Slot();
  // The task's initialisation, before it registers.
  void Initialise();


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
  // One simulated ping of the channel: paints and delivers its raw samples
  // and posts the depth, temperature and process-ping mails; 1 when the
  // process-ping mail was queued.
  uint8_t SimulatePing(int16_t channel);
  // Switches the simulation (an "off" turns it straight back on, forced).
  void SwitchSimulation(uint8_t on, int32_t chart);
  // The object's parts of a channel, as the processing works on them.
  SonarChannelPing ChannelPing(int16_t channel);
  // Mail 31 to each ping-record subscriber, with its own copy of the
  // samples in the count it asked for.
  void SendPingRecords(int16_t channel, uint8_t gain, uint16_t bottom, uint16_t top);

  // Applying the stored records (sonar_apply.cpp).
  void ApplyFeatures(const SonarFeatures& features);
  void ApplyGrayline(int16_t channel, const SonarGrayline& grayline);
  void ApplyNoiseSettings(int16_t channel, const SonarNoiseSettings& settings);
  void ApplyChartSettings(const SonarChartSettings& chart);
  void ApplyChartMode(const SonarChartMode& mode);
  void ApplyTransducerType(const SonarFrequencyMode& type);
  void ApplyFrequencyMode(const SonarFrequencyMode& mode);
  // The fish-detection ranges, the surface clarity stores and the ramps'
  // gammas from the range, the features, the noise records and graylines.
  void ApplyDerivedSettings();
  // ---- the chart images (sonar_chart.cpp) ----
  // The fish symbols as images 0..5 of image list 1; their sizes to both
  // fish detectors.
  void RegisterFishSymbols();
  // The grey of channel 1's water background.
  uint8_t ChartBackgroundGrey();
  // Every holder's feet per row from the chart range.
  void SetChartRowScales();
  // Fills the view's rows `first`..`first + count - 1` (counted from its
  // top) from its source.
  void CopyFromSource(ChartHolder& view, int32_t first, int32_t count);
  // The chart column of a drawn ping of the channel (painting steps 1-4).
  void PaintChartColumn(int16_t channel);
  // The fish symbols (and depth labels) of the fish shown in the view from
  // ping `since` on, the newest ping lying in the newest column.
  void DrawFishSymbols(ChartHolder& view, uint32_t newest_ping, int32_t newest_column, uint32_t since);
  // Those of every fish the view shows, while fish symbols are on.
  void DrawAllFishSymbols(ChartHolder& view);
  // A range change: full charts stretched by old lower / new lower, or
  // cleared; views copied anew.
  void RescaleCharts(float old_lower, float new_lower);
  void ClearCharts();
  // Every view copied from its source (after its source changed as a whole).
  void CopyViewsAnew();
  // After the active channel changed to `channel`: the wide image moves to it.
  void ExchangeChartImages(int16_t channel);
  static void StorePresetNames(const String names[kPresets]);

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
  RefPtr<ChartHolder> chart_holders_[kMaxChartHolders];
  int16_t chart_holder_count_ = 0;
  RefPtr<uint8_t> chart_column_;  // the painted column, as tall as the tallest full chart
  // Simulating, forced, the simulator's chart (-1 none), the operation flag
  // seen cleared and the default chart log's path.
  SimulationSwitch simulation_;
  uint8_t hardware_check_pending_ = 0;
  uint8_t hardware_status_[kHardwareStatusBytes] = {};  // filled by nothing on this unit

  uint8_t raw_[kChannels][kSonarRawSamples] = {};
  uint8_t column_[kChannels][kSonarColumnSamples] = {};
  uint8_t noise_line_[kChannels][kNoiseLineSamples] = {};
  SonarChannelCounters counters_[kChannels];
  int16_t last_ping_channel_ = 1;  // the channel of the last processed ping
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
  uint8_t debug_[7] = {};  // the debug record (SonarDebugSettings) in force

  float sample_scale_ = 0.0f;  // feet per raw sample

  SonarFrequencyMode frequency_mode_;
  SonarFrequencyMode transducer_type_;
  uint8_t follow_transducer_ = 1;
  uint8_t dual_wanted_ = 0;
  uint8_t dual_ = 0;
  uint8_t frequency_chosen_ = 0;
  uint8_t operation_flag_clear_request_ = 0;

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

  // The stored records in force (with those above).
  SonarGrayline graylines_[kChannels];  // by channel: item 95 for channel 0, 94 for channel 1
  SonarChartMode chart_mode_;
  SonarSimulatorSettings simulator_;
  uint32_t chart_change_ms_ = 0;  // when the chart record last changed
};

// Chart images that ride with a ping-done subscription. The pointers do not
// keep the holders: the subscriber keeps its handles elsewhere.
class SonarChartImages : public SubscriberContext {
 public:
  static constexpr int kImages = 2;
  bool Holds(const Sonar::ChartHolder* holder) const {
    for (const Sonar::ChartHolder* held : holders) {
      if (held && held == holder) return true;
    }
    return false;
  }
  Sonar::ChartHolder* holders[kImages] = {};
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
