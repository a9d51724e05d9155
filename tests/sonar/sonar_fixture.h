#pragma once
// The test kit of the sonar: a fresh `Sonar` per test, started on a mailbox
// of the test thread whose mails a pump hands to the object's handlers
// without kernel threads; the manual clock; the random generator back at its
// start; the settings store on a temporary file; recording mailboxes for the
// subscriber lists and as the provider of GroupManager (11).

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "kernel/clock.h"
#include "kernel/mailbox.h"
#include "sonar/sonar.h"

// Reads and sets the object's private state (the initial values, the state
// that later parts of the ping road set).
class SonarTestAccess {
 public:
  // Replaces the one object by a fresh one and returns it.
  static Sonar& Fresh();

  explicit SonarTestAccess(Sonar& sonar) : s(sonar) {}
  Sonar& s;

  uint8_t& Simulating() { return s.simulation_.simulating; }
  uint8_t& Dual() { return s.dual_; }
  uint8_t& DualWanted() { return s.dual_wanted_; }
  uint8_t& TransmitEnabled() { return s.transmit_enabled_; }
  uint8_t& FollowTransducer() { return s.follow_transducer_; }
  uint8_t& ChartScrolling() { return s.chart_scrolling_; }
  uint8_t& ChartFreeze() { return s.chart_freeze_; }
  uint8_t& PingReady() { return s.ping_ready_; }
  uint8_t& HardwareCheckPending() { return s.hardware_check_pending_; }
  uint8_t& FrequencyChosen() { return s.frequency_chosen_; }
  uint8_t& OperationFlagClearRequest() { return s.operation_flag_clear_request_; }
  uint8_t& ParametersFrozen() { return s.parameters_frozen_; }
  int16_t& ActiveChannel() { return s.active_channel_; }
  uint16_t* VoltageTrims() { return s.voltage_trims_; }
  int32_t& SimulatorChart() { return s.simulation_.chart; }
  SimulationSwitch& Simulation() { return s.simulation_; }
  uint32_t& ActivePreset() { return s.active_preset_; }
  SonarChannelState& Channel(int i) { return s.channels_[i]; }
  SonarChannelCounters& Counters(int i) { return s.counters_[i]; }
  SonarReading& DepthA() { return s.depth_a_; }
  SonarReading& DepthB() { return s.depth_b_; }
  SonarFeatures& Features() { return s.features_; }
  SonarNoiseSettings& Noise(int channel) { return s.noise_[channel]; }
  SonarChartSettings& Chart() { return s.chart_; }
  SonarAlarmSettings& AlarmSettings() { return s.alarm_settings_; }
  SonarFrequencyMode& FrequencyMode() { return s.frequency_mode_; }
  SonarFrequencyMode& TransducerType() { return s.transducer_type_; }
  int16_t (&Levels())[2][3] { return s.levels_; }
  int16_t (&Offsets())[2][3] { return s.offsets_; }
  uint8_t (&NoiseLine(int channel))[kNoiseLineSamples] { return s.noise_line_[channel]; }
  uint8_t* HardwareStatus() { return s.hardware_status_; }
  float SampleScale() { return s.sample_scale_; }
  MailboxAddress OwnMailbox() { return s.mailbox_; }
  Mutex& TheMutex() { return s.mutex_; }
  // The ping road's per-channel parts.
  uint8_t* Raw(int channel) { return s.raw_[channel]; }
  uint8_t (&Debug())[7] { return s.debug_; }
  uint16_t& DebugPingPeriod() { return s.debug_ping_period_; }
  uint8_t& LevelsChanged() { return s.levels_changed_; }
  float& SampleScaleValue() { return s.sample_scale_; }
  BottomTracker& Tracker(int channel) { return s.trackers_[channel]; }
  FishDetector& Detector(int channel) { return s.fish_detectors_[channel]; }
  ColumnHistory& Store(int channel) { return s.stores_[channel]; }
  ColourRamp& Ramp(int channel) { return s.ramps_[channel]; }
  SonarSimulator& Simulator() { return s.simulator_engine_; }
  void SetCalibrationTrims(void (*read)(uint32_t*, uint32_t*, uint32_t*)) { s.read_calibration_trims_ = read; }
  int16_t ChartHolderCount() { return s.chart_holder_count_; }
  int16_t PingDoneCount() { return s.ping_done_list_.Count(); }
  Sonar::ChartHolder* ChartHolderAt(int i) { return s.chart_holders_[i].get(); }
  // Painting steps of a drawn ping of the channel, on the raw samples as
  // they stand (taken to be coloured).
  void PaintChartColumn(int16_t channel) {
    MutexGuard guard(s.mutex_);
    s.PaintChartColumn(channel);
  }
};

namespace sonar_test {

using Bytes = std::vector<uint8_t>;

// A mailbox of the test thread that keeps what arrives.
class Recorder {
 public:
  MailboxAddress Address() const { return mailbox_.Address(); }
  // Every mail queued since the last call, oldest first.
  std::vector<RefPtr<Mail>> Take();
  int32_t Count() const { return mailbox_.Count(); }
  // Queues `n` mails of no interest, as a busy subscriber would hold them.
  void Fill(int n);

 private:
  Mailbox mailbox_;
};

// The mail of type T at index i of mails (fails the test when it is another).
template <class T>
const T& As(const std::vector<RefPtr<Mail>>& mails, size_t i) {
  const T* mail = dynamic_cast<const T*>(mails.at(i).get());
  EXPECT_NE(mail, nullptr) << "mail " << i << " has id " << mails.at(i)->message_id;
  static const T* none = nullptr;
  return mail ? *mail : *none;
}

class SonarFixture : public ::testing::Test {
 protected:
  SonarFixture();
  ~SonarFixture() override;

  Sonar& sonar() { return sonar_; }
  SonarTestAccess& state() { return access_; }

  // The task's first steps on the test thread's mailbox.
  void StartTask();
  // Runs the handler of each mail queued at the task's mailbox, also those
  // the handlers queue; returns how many ran.
  int Pump();
  // Posts a mail to the task's mailbox: 0 or the send's result.
  uint32_t Post(RefPtr<Mail> mail);
  int32_t QueuedAtTask() const { return task_mailbox_.Count(); }
  MailboxAddress TaskMailbox() const { return task_mailbox_.Address(); }
  // One tick, then the pump.
  void TickAndPump() {
    sonar_.Tick();
    Pump();
  }
  // The simulator's road from its start state until `pings` ping records
  // reached `hub` (the live data hub's sonar mailbox, subscribed by the
  // caller), every mail of `hub` handed to EventGenerator's dispatcher as its
  // task would: the hub's full charts then hold a fixed picture.
  void RunSimulatorPings(Recorder& hub, int pings);

  // The bytes of a stored field (empty when missing).
  static Bytes Stored(uint32_t item, int32_t field);
  static void Store(uint32_t item, uint32_t field, const Bytes& bytes);

  ManualClock clock_{1000};
  Recorder group_manager_;  // the provider of component 11

 private:
  std::string settings_path_;
  Mailbox task_mailbox_;
  Sonar& sonar_;
  SonarTestAccess access_;
};

}  // namespace sonar_test
