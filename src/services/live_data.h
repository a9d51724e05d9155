#pragma once
// LiveData: the part of EventGenerator that takes what the sonar reports
// (depth, temperatures, water speed, ping records, levels), publishes it as
// data values in two source lists under the sonar's device key, keeps the
// last ping record of each channel for the sonar panes, runs the shallow,
// deep and zone alarms, integrates the water distance, feeds the
// temperature history and raises the matching events.
//
// Everything here is guarded by the EventGenerator mutex (recursive). The
// mail handlers run in the EventGenerator task and raise their events after
// they let the mutex go; the setters run in the calling task. The readers
// below the handlers expect the caller to hold the mutex.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "kernel/mail.h"
#include "kernel/mailbox_address.h"
#include "kernel/subscriber_list.h"
#include "nmea/data/data_sources.h"
#include "nmea/data_source_key.h"
#include "services/history_buffer.h"
#include "services/live_data_settings.h"
#include "sonar/chart_store.h"
#include "sonar/sonar_mails.h"
#include "sonar/sonar_types.h"

class EventGenerator;

// The sonar's own device in the two lists.
constexpr DeviceKey kSonarSourceDevice{0, 0};

class LiveData {
 public:
  // Events the hub raises.
  enum Event : uint32_t {
    kFirstTemperatureEvent = 2,  // with the first temperature report only
    kPingDrawnEvent = 3,         // a ping was drawn into the chart images
    kDepthReportEvent = 4,       // a depth report, or every second ping under load
    kTemperatureReportEvent = 5,
    kWaterSpeedReportEvent = 6,
    kLevelsReportEvent = 7,
  };

  // Data items the hub publishes.
  enum Item : uint32_t {
    kDepthItem = 10,
    kSecondDepthItem = 11,
    kWaterDistanceItem = 12,
    kWaterSpeedItem = 13,
    kWaterTempItem = 14,
    kTemperature2Item = 15,
    kTemperature3Item = 16,
    kBusWaterTempItem = 71,    // an own temperature sensor of instance 0
    kBusTemperatureItem = 72,  // another own temperature sensor
  };

  // Alarms are cleared only this far (feet) past their depth.
  static constexpr float kAlarmHysteresisFeet = 2.0f;
  // From this load estimate on, only every second ping redraws the panes.
  static constexpr int32_t kBusyLoad = 40;
  // The temperature history: 20 minutes at one sample per 2500 ms.
  static constexpr uint32_t kHistoryMinutes = 20;
  static constexpr uint32_t kHistoryIntervalMs = 2500;

  explicit LiveData(EventGenerator* owner);

  // A mail of the sonar (component 20): ids 0, 1, 2, 3, 31 and 53 go to
  // their handlers, every other id is ignored.
  void OnSonarMail(const Mail& mail);

  // ---- mail handlers (EventGenerator task) ----
  // Event 3; from load 40 on, events 4 and 3 alternate, 4 first.
  void OnPingTick();
  // Items 10 and 11 with the keel offset; while valid, the shallow and deep
  // alarms (compared without the offset) and the automatic range; event 4.
  void OnDepth(const SonarDepthMail& mail);
  // Items 14, 15, 16 and a history sample; event 2 with the first report
  // only, then event 5.
  void OnTemperatures(const SonarTemperaturesMail& mail);
  // Item 13, the calibrated speed, and item 12, the distance, which grows by
  // speed x time between two valid reports and is stored as item 13 after
  // each step that adds to it; event 6.
  void OnWaterSpeed(const SonarWaterSpeedMail& mail);
  // Keeps the record in its slot and runs the zone alarm; no event.
  void OnPingRecord(const PingRecord& record);
  // Keeps the levels; event 7.
  void OnPingEvent(const SonarLevels& levels);

  // ---- setters (any task) ----
  // Switching an alarm off clears its latch; a raised alarm stays listed
  // until its own clearing.
  void SetSonarAlarmSettings(const SonarAlarmSettings& settings);
  void SetWaterCalibration(const WaterCalibration& calibration);
  // Zero in the hub, item 12, the device manager and settings item 13.
  void ResetWaterDistance();
  // Loads and saves the alarm settings and the water calibration again, so
  // that both reach the sonar and the hub.
  void LoadSettings();
  // The stored water distance into the hub (EventGenerator::LoadState).
  void LoadWaterDistanceState();
  // Source device {0, 0}; (re)subscribes the own mailbox (key 0) to the
  // sonar's depth, temperature, water-speed, ping-record (every sample) and
  // level lists, renders the two chart images and hands them to the sonar
  // with the ping-done subscription, and fills both source lists with the
  // sonar device and its empty items. A second run first unsubscribes what
  // the first subscribed, the ping-done entry included, and adds no second
  // device.
  void SubscribeSonar(const MailboxAddress& own_mailbox);
  // Reads every stored sonar record of the active preset and writes it back
  // through its setter, so that the sonar applies it: features, noise (200,
  // 50), grey lines (50, 200), chart, chart mode, debug (first six bytes
  // cleared), simulator (switched off), transducer type, both custom
  // palettes, the chart pane's display options of field 0 (event 9); then
  // the preset's levels. Takes no mutex.
  static void ReapplySonarSettings();
  // The water temperature a display should show: the sonar's item 14 while
  // valid, else an own temperature sensor's on the bus while valid, else
  // {null device, 79, 0}.
  DataSourceKey WaterTempSource();
  // Drops both chart images (which leave the sonar with their ping-done
  // entry): 0.
  uint32_t ReleaseSharedRefs();

  // ---- readers: the caller holds the EventGenerator mutex ----
  // Slot 0 the 50 kHz channel (channel code not 0), slot 1 the 200 kHz one.
  const PingRecord& Ping(int32_t slot) const { return pings_[slot == 0 ? 0 : 1]; }
  const SonarLevels& Levels() const { return levels_; }
  const SonarAlarmSettings& AlarmSettings() const { return alarms_; }
  uint8_t ShallowLatch() const { return shallow_latch_; }
  uint8_t DeepLatch() const { return deep_latch_; }
  const WaterCalibration& Calibration() const { return calibration_; }
  float KeelOffset() const { return calibration_.keel_offset; }
  int16_t SpeedCalibration() const { return calibration_.speed_calibration; }
  // The last reported depth in feet, without keel offset, and its flag byte.
  float Depth() const { return depth_; }
  uint8_t DepthFlag() const { return depth_flag_; }
  float WaterDistance() const { return water_distance_; }
  HistoryBuffer& TemperatureHistory() { return temperature_history_; }
  DataSources& DepthSources() { return depth_sources_; }
  DataSources& TemperatureSources() { return temperature_sources_; }
  // The chart pane's field number of its display options (written on every
  // draw of the pane).
  uint16_t ChartOptionsWord() const { return chart_options_word_; }
  void SetChartOptionsWord(uint16_t word) { chart_options_word_ = word; }
  // The last supply-voltage sample in hundredths of a volt.
  int32_t SupplyVoltage() const;
  // 1 while the unit runs on external power: never on this unit.
  uint8_t ExternalPower() const { return 0; }
  // The chart images handed to the sonar (0: full width, 1: half), as the
  // ping-done context and as the handles that keep them registered.
  const RefPtr<SonarChartImages>& ChartImages() const { return chart_images_; }
  const CountedPtr<Sonar::ChartHolder>& ChartBitmap(int32_t i) const { return chart_bitmaps_[i == 0 ? 0 : 1]; }

 private:
  // Publishes a value under the sonar's device key.
  void Publish(DataSources& list, uint32_t item, uint8_t valid, double value);
  void RunDepthAlarms(float depth);
  // The zone alarm over the record's samples.
  void RunZoneAlarm(const PingRecord& record);
  // Renders the active preset's chart into two images (full width for the
  // channel shown, half for the other) and hands the pair to the sonar as
  // its ping-done subscriber.
  void AttachChartBitmaps();
  void Raise(uint32_t event);

  EventGenerator* owner_;
  DataSources depth_sources_;
  DataSources temperature_sources_;
  uint8_t depth_flag_ = 0;
  float depth_ = 0.0f;
  HistoryBuffer temperature_history_{kHistoryMinutes, kHistoryIntervalMs};
  PingRecord pings_[2];
  RefPtr<SonarChartImages> chart_images_;
  CountedPtr<Sonar::ChartHolder> chart_bitmaps_[SonarChartImages::kImages];
  WaterCalibration calibration_;
  SonarAlarmSettings alarms_;
  uint8_t shallow_latch_ = 0;
  uint8_t deep_latch_ = 0;
  SonarLevels levels_;
  float water_distance_ = 0.0f;
  uint32_t last_speed_ms_ = 0;  // 0: no last valid speed
  uint8_t subscribed_ = 0;
  MailboxAddress own_mailbox_ = kNoMailbox;
  uint8_t load_latch_ = 0;
  uint8_t first_temperature_ = 1;
  uint16_t chart_options_word_ = 0;
};
