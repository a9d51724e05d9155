/*
 * Turns the sonar's mails into stored state, published data values, alarms and events. Each
 * handler updates the shared fields under the event generator's mutex and raises its event, if it
 * has one, after its guard has ended. A depth report also drives the shallow and deep alarms and
 * the automatic range, a ping record drives the zone alarm, and successive speed reports add up to
 * the water distance. Alarm settings and calibration are replaced as a whole under the same mutex,
 * so a report sees either the old set or the new one.
 */
#include "services/live_data.h"

#include <algorithm>
#include <cmath>

#include "build_settings.h"
#include "kernel/clock.h"
#include "kernel/mutex.h"
#include "servers/alarms.h"
#include "services/auto_depth_range.h"
#include "services/event_generator.h"
#include "sonar/sonar.h"

namespace {

// Milliseconds to hours.
constexpr double kHoursPerMs = 2.7777777777777776e-7;

// Round half away from zero, as the zone's edges are taken.
double NearestIndex(double x) { return x < 0.0 ? std::ceil(x - 0.5) : std::floor(x + 0.5); }

// The samples a record really holds: its count, cut to the block it carries.
int32_t HeldSamples(const PingRecord& record) {
  int32_t held = record.samples.ArrayCount();
  if (held < 0) held = 0;
  return std::min<int32_t>(record.sample_count, held);
}

}  // namespace

LiveData::LiveData(EventGenerator* owner) : owner_(owner) {}

void LiveData::Raise(uint32_t event) { owner_->RaiseEvent(event); }

// The message id alone decides the downcast, which is unchecked, so a new case must name the mail
// type that really travels under that id.
void LiveData::OnSonarMail(const Mail& mail) {
  switch (mail.message_id) {
    case kSonarPingDone:
      OnPingTick();
      break;
    case kSonarDepth:
      OnDepth(static_cast<const SonarDepthMail&>(mail));
      break;
    case kSonarTemperatures:
      OnTemperatures(static_cast<const SonarTemperaturesMail&>(mail));
      break;
    case kSonarWaterSpeed:
      OnWaterSpeed(static_cast<const SonarWaterSpeedMail&>(mail));
      break;
    case kSonarPingRecord:
      OnPingRecord(static_cast<const SonarPingRecordMail&>(mail).record);
      break;
    case kSonarLevels:
      OnPingEvent(static_cast<const SonarLevelsMail&>(mail).levels);
      break;
    default:
      break;
  }
}

void LiveData::Publish(DataSources& list, uint32_t item, uint8_t valid, double value) {
  DeviceKey device;
  Sonar::Instance().GetSourceDevice(&device);
  list.StoreDeviceValue(device, DataValue(item, valid, value));
}

void LiveData::OnPingTick() {
  uint32_t event = kPingDrawnEvent;
  {
    MutexGuard guard(owner_->TheMutex());
    // At a steady load of 50 the first tick sets the latch and sends the depth event, the next
    // finds it set, clears it and sends the ping event. A tick below the limit also clears it, so
    // the next busy spell starts with the depth event again.
    if (owner_->LoadEstimate() >= kBusyLoad && !load_latch_) {
      load_latch_ = 1;
      event = kDepthReportEvent;
    } else {
      load_latch_ = 0;
    }
  }
  Raise(event);
}

void LiveData::OnDepth(const SonarDepthMail& mail) {
  {
    MutexGuard guard(owner_->TheMutex());
    depth_flag_ = mail.is_200khz;
    // Kept without the keel offset, which is added only to the published values; the alarms and
    // the automatic range below therefore work on the depth as measured.
    depth_ = mail.depth_a.value;
    const float keel = calibration_.keel_offset;
    Publish(depth_sources_, kDepthItem, mail.depth_a.valid, mail.depth_a.value + keel);
    Publish(depth_sources_, kSecondDepthItem, mail.depth_b.valid, mail.depth_b.value + keel);
    if (mail.depth_a.valid) {
      RunDepthAlarms(depth_);
      Sonar& sonar = Sonar::Instance();
      uint32_t preset = 0;
      sonar.GetActivePreset(&preset);
      SonarChartSettings chart;
      sonar.GetChartSettings(static_cast<uint16_t>(preset), &chart);
      if (chart.autoRange) AdjustAutoRange(depth_);
    }
  }
  Raise(kDepthReportEvent);
}

// Between "below the depth" and "past it by the hysteresis" nothing changes.
void LiveData::RunDepthAlarms(float depth) {
  if (alarms_.shallowOn) {
    if (depth < alarms_.shallowDepth && !shallow_latch_) {
      shallow_latch_ = 1;
      Alarms::Raise(kAlarmShallow);
    } else if (depth > alarms_.shallowDepth + kAlarmHysteresisFeet && shallow_latch_) {
      Alarms::ClearKind(kAlarmShallow);
      shallow_latch_ = 0;
    }
  }
  if (alarms_.deepOn) {
    if (depth > alarms_.deepDepth && !deep_latch_) {
      deep_latch_ = 1;
      Alarms::Raise(kAlarmDeep);
    } else if (depth < alarms_.deepDepth - kAlarmHysteresisFeet && deep_latch_) {
      Alarms::ClearKind(kAlarmDeep);
      deep_latch_ = 0;
    }
  }
}

void LiveData::OnTemperatures(const SonarTemperaturesMail& mail) {
  const SonarReading* t = mail.temperatures;
  bool first = false;
  {
    MutexGuard guard(owner_->TheMutex());
    Publish(temperature_sources_, kWaterTempItem, t[0].valid, t[0].value);
    Publish(temperature_sources_, kTemperature2Item, t[1].valid, t[1].value);
    Publish(temperature_sources_, kTemperature3Item, t[2].valid, t[2].value);
    temperature_history_.AddSample(t[0].value, t[0].valid, t[1].value, t[1].valid, t[2].value, t[2].valid);
    // The flag is read and reset under the mutex but acted on after it. The first report counts
    // even when its readings are invalid.
    first = first_temperature_ != 0;
    first_temperature_ = 0;
  }
  if (first) Raise(kFirstTemperatureEvent);
  Raise(kTemperatureReportEvent);
}

void LiveData::OnWaterSpeed(const SonarWaterSpeedMail& mail) {
  {
    MutexGuard guard(owner_->TheMutex());
    // The calibration is a percentage added to the raw speed: with 10, a raw 5.0 becomes 110 * 5.0
    // * 0.01 = 5.5.
    const float speed = (calibration_.speed_calibration + 100) * mail.speed.value * 0.01f;
    if (mail.speed.valid) {
      const uint32_t now = SystemClock().NowMs();
      if (last_speed_ms_ != 0) {
        // Unsigned subtraction keeps the interval right when the 32-bit millisecond count wraps.
        // The new speed is applied to the whole interval: 6.0 over 2500 ms adds about 0.0042.
        const uint32_t elapsed = now - last_speed_ms_;
        water_distance_ = static_cast<float>(water_distance_ + elapsed * static_cast<double>(speed) * kHoursPerMs);
        SaveWaterDistance(water_distance_);
      }
      last_speed_ms_ = now;
    } else {
      // Forgetting the time keeps the gap out of the distance; the next valid report only restarts
      // the clock and adds nothing.
      last_speed_ms_ = 0;
    }
    Publish(depth_sources_, kWaterSpeedItem, mail.speed.valid, speed);
    Publish(depth_sources_, kWaterDistanceItem, 1, water_distance_);
  }
  Raise(kWaterSpeedReportEvent);
}

void LiveData::OnPingRecord(const PingRecord& record) {
  MutexGuard guard(owner_->TheMutex());
  pings_[record.channel_code != 0 ? 0 : 1] = record;
  if (alarms_.zoneOn) RunZoneAlarm(record);
}

// The zone's depths become sample indices over the chart's range. Only the
// samples the record holds are read: the edges are computed in double, a
// NaN empties the zone, and both are kept within the held samples before
// they become integers.
void LiveData::RunZoneAlarm(const PingRecord& record) {
  Sonar& sonar = Sonar::Instance();
  uint32_t preset = 0;
  sonar.GetActivePreset(&preset);
  SonarChartSettings chart;
  sonar.GetChartSettings(static_cast<uint16_t>(preset), &chart);
  const int32_t held = HeldSamples(record);
  const double scale = static_cast<double>(record.sample_count) / (static_cast<double>(chart.lower) - chart.upper);
  double first = NearestIndex(scale * (static_cast<double>(alarms_.zoneUpper) - chart.upper));
  double last = NearestIndex(scale * (static_cast<double>(alarms_.zoneLower) - chart.upper));
  if (std::isnan(first) || std::isnan(last)) first = last = 0.0;
  first = std::clamp(first, 0.0, static_cast<double>(held));
  last = std::clamp(last, 0.0, static_cast<double>(held));
  const uint8_t* samples = record.samples.get();
  for (int32_t i = static_cast<int32_t>(first); i < static_cast<int32_t>(last); ++i) {
    if (samples[i] >= record.gain_threshold) {
      Alarms::Raise(kAlarmZone);
      return;
    }
  }
  Alarms::ClearKind(kAlarmZone);
}

void LiveData::OnPingEvent(const SonarLevels& levels) {
  {
    MutexGuard guard(owner_->TheMutex());
    levels_ = levels;
  }
  Raise(kLevelsReportEvent);
}

void LiveData::SetSonarAlarmSettings(const SonarAlarmSettings& settings) {
  MutexGuard guard(owner_->TheMutex());
  // The depth alarms aren't evaluated while switched off, so a latch left set would suppress the
  // first raise after switching on again.
  if (alarms_.shallowOn && !settings.shallowOn) shallow_latch_ = 0;
  if (alarms_.deepOn && !settings.deepOn) deep_latch_ = 0;
  alarms_ = settings;
}

void LiveData::SetWaterCalibration(const WaterCalibration& calibration) {
  MutexGuard guard(owner_->TheMutex());
  calibration_ = calibration;
}

// The time of the last valid speed is kept, so the next valid report adds its step to the zero.
// Holding the mutex throughout keeps a speed report from landing between these writes.
void LiveData::ResetWaterDistance() {
  MutexGuard guard(owner_->TheMutex());
  water_distance_ = 0.0f;
  Publish(depth_sources_, kWaterDistanceItem, 1, 0.0);
  owner_->Devices().SetWaterDistance(0.0f);
  SaveWaterDistance(0.0);
}

void LiveData::LoadSettings() {
  MutexGuard guard(owner_->TheMutex());
  SonarAlarmSettings alarms;
  LoadSonarAlarmSettings(alarms);
  SaveSonarAlarmSettings(alarms);
  WaterCalibration calibration;
  LoadWaterCalibration(&calibration);
  SaveWaterCalibration(calibration);
}

uint32_t LiveData::ReleaseSharedRefs() {
  MutexGuard guard(owner_->TheMutex());
  chart_images_ = nullptr;
  for (CountedPtr<Sonar::ChartHolder>& bitmap : chart_bitmaps_) bitmap = CountedPtr<Sonar::ChartHolder>();
  return 0;
}

int32_t LiveData::SupplyVoltage() const { return static_cast<int32_t>(owner_->SupplySample()); }

// The sonar's own reading wins while valid. Otherwise bus sensors with instances 2, 0 and 3 give
// the second one, where the search stops, while instances 2 and 3 give the last one, with 3 in its
// key.
DataSourceKey LiveData::WaterTempSource() {
  MutexGuard guard(owner_->TheMutex());
  DataValue value;
  temperature_sources_.GetSourceValue(value, DataSourceKey{kSonarSourceDevice, kWaterTempItem, 0});
  if (value.valid) return DataSourceKey{kSonarSourceDevice, kWaterTempItem, 0};

  // Among the own temperature sensors on the bus: the one of instance 0
  // gives the water temperature, else the last one its temperature.
  DataSources& bus = owner_->Devices().BusList();
  constexpr uint16_t kSensor = build_settings::OwnProductCode(build_settings::OwnProductRole::kTemperatureSensor);
  DataSourceKey source{kNullDevice, kBusTemperatureItem, 0};
  const int32_t count = bus.CountProduct(kSensor);
  for (int32_t n = 0; n < count; ++n) {
    DeviceKey device;
    bus.FindNthProduct(&device, kSensor, n);
    const int8_t instance = bus.GetInstance(device);
    if (instance == 0) {
      source = DataSourceKey{device, kBusWaterTempItem, 0};
      break;
    }
    source = DataSourceKey{device, kBusTemperatureItem, static_cast<uint8_t>(instance)};
  }
  // Only the chosen sensor is tested; if its value is invalid, the result is the empty key even
  // when another sensor has a valid one.
  bus.GetSourceValue(value, source);
  if (value.valid) return source;
  return DataSourceKey{kNullDevice, kNoDataItem, 0};
}
