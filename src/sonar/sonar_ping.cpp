// The ping road of the `Sonar` object: the ping parameters of the tick, the
// processing of mail 4 with its ping records, depth and ping-done mails, on
// the object's per-channel state.

#include <algorithm>
#include <cstring>

#include "kernel/mailbox_registry.h"
#include "foundation/settings_stream.h"
#include "services/data_storage.h"
#include "services/data_storage_items.h"
#include "services/product_identity.h"
#include "services/system_files.h"
#include "sonar/sonar.h"

namespace {

// A subscriber without a context gets the raw count. A context with a count of 0 switches its
// records off, since `SendPingRecords` skips a wanted count of 0.
uint16_t WantedSamples(const Subscriber& entry) {
  const auto* context = static_cast<const SonarSampleCountContext*>(entry.context.get());
  return context ? context->sample_count : kPingRecordRawSamples;
}

// The operation flag (the Demo Mode flag, item 85); 0 when missing.
uint8_t LoadOperationFlag() {
  const uint32_t item = SettingsItems::kDemoModeItem;
  SettingsStream stream;
  uint8_t flag = 0;
  if (DataStorage::ReadField(&item, 0, &stream) != 0) return 0;
  // A stream too short for the byte is marked failed, and the flag then counts as 0, just as for a
  // missing item.
  stream.ReadU8(flag);
  return stream.Failed() ? 0 : flag;
}

}  // namespace

// Collects the settings and the tracker's estimate into one input; the results go straight into
// the channel's state and the voltage trims. The mutex is not taken here.
void Sonar::ComputePingParameters(int16_t channel) {
  PingParamsInput in;
  in.channel = channel;
  in.frozen = parameters_frozen_;
  in.ping_speed = chart_.pingSpeed;
  uint32_t group = 0;
  // A failed read counts as group 0, whatever it left in the variable.
  if (DataStorage::GetCurrentGroup(&group) != 0) group = 0;
  in.layout_group = group;
  in.range_estimate = trackers_[channel].RangeEstimate(channel);
  in.features_auto = features_.bytes[0];
  in.debug_manual = debug_[kDebugManual];
  in.lower = chart_.lower;
  in.dual = dual_;
  in.simulating = simulation_.simulating;
  in.transmit_profile = channels_[channel].noise.transmit_profile;
  in.high_power = frequency_mode_.high_power;
  in.follow_transducer = follow_transducer_;
  read_calibration_trims_(&in.trims[0], &in.trims[1], &in.trims[2]);
  in.period_override = debug_[kDebugPeriodOverride];
  in.override_period = debug_ping_period_;
  SonarPingParams(in, &channels_[channel], &voltage_trims_[0]);
}

// Runs on the tick's mail after the noise line was drawn; the draws are
// taken even while simulating, which keeps the order of the random numbers.
void Sonar::UpdateChannel(int16_t channel) {
  // Clears the lines of every channel, not only this one, so that no measured noise enters the
  // filter below during a simulation.
  if (simulation_.simulating) {
    for (auto& line : noise_line_) std::memset(line, 0, sizeof(line));
  }
  SonarChannelState& state = channels_[channel];
  // With the chart stopped the noise state keeps its last values, and the levels below still
  // follow them.
  if (chart_.running) {
    // The noise class, not the profile, picks the entry here.
    const uint32_t noise_class = std::min<uint32_t>(state.noise.noise_class, kSonarTransmitProfiles - 1);
    // Both indices are capped at the table's last entry, so a larger value in the state reads that
    // entry instead of memory past the end.
    const uint32_t step_index = std::min<uint32_t>(state.depth_step_index, kSonarStepIndices - 1);
    const SonarPulse& pulse = kSonarPulseTable[channel][step_index][noise_class];
    // The filter has to run before the analysis, which reads the same line buffer. How many
    // earlier lines count depends on the pulse in use.
    noise_stores_[channel].MinFilter(noise_line_[channel], kNoiseLineSamples, pulse.history_depth);
    NoiseAnalysisInput in;
    in.noise_line = noise_line_[channel];
    in.level0 = levels_[channel][0];
    in.auto_sensitivity = noise_[channel].automatic_sensitivity;
    in.offset0 = offsets_[channel][0];
    in.noise_rejection = static_cast<int32_t>(noise_[channel].noise_rejection);
    in.features_auto = features_.bytes[0];
    in.debug_manual = debug_[kDebugManual];
    in.colour_count = state.colour_count;
    in.channel_level = state.level;
    trackers_[channel].AnalyseNoise(in, &state.noise);
  }
  // Needs the noise state as the analysis has just left it, so it stays after that block; the
  // subscribers are told once the levels are settled.
  FollowSensitivityLevels(noise_[channel].automatic_sensitivity, state.noise, levels_[channel], offsets_[channel]);
  NotifyLevels();
  // Forced last, because the analysis works on the same noise state and could replace the profile.
  if (debug_[kDebugProfileOverride]) state.noise.transmit_profile = debug_profile_;
}

// The flag reader is passed as a function, so the switch decides when the item is read. No lock is
// taken here: `SetSimulatorSettings` calls this with the mutex held.
void Sonar::SwitchSimulation(uint8_t on, int32_t chart) {
  SonarSwitchSimulation(&simulation_, &simulator_engine_, on, chart, &LoadOperationFlag,
                        SystemFiles().flash_image);
}

// The simulator reports its bottom and the water temperature as a
// transducer would, then hands the ping to the task.
uint8_t Sonar::SimulatePing(int16_t channel) {
  SonarSimStepResult step;
  // The step writes the simulated echo into the channel's raw samples. When it yields no ping, no
  // mail is sent and the caller gets 0.
  if (!simulator_engine_.Step(GetProductType(), chart_.upper, chart_.lower, raw_[channel], &step)) return 0;
  const SonarReading none;
  RefPtr<Mail> depth = MakeRef<SonarDepthInputMail>(SonarReading{step.depth, 1}, uint8_t{0});
  RefPtr<Mail> temperature = MakeRef<SonarTemperatureInputMail>(SonarReading{step.temperature, 1}, none, none);
  RefPtr<Mail> ping = MakeRef<Mail>(kComponentSonar, kSonarProcessPing);
  MailboxRegistry::Send(mailbox_, &depth, kSendTimeoutMs);
  MailboxRegistry::Send(mailbox_, &temperature, kSendTimeoutMs);
  // Only the ping mail decides the result: a depth or temperature mail that could not be sent
  // still gives 1.
  return MailboxRegistry::Send(mailbox_, &ping, kSendTimeoutMs) == 0 ? 1 : 0;
}

// Bundles pointers into the object's arrays rather than copies, so the processing changes the
// channel's lasting state. Use the bundle only while the mutex is held, as `OnProcessPing` does.
SonarChannelPing Sonar::ChannelPing(int16_t channel) {
  return {raw_[channel],        column_[channel],          &channels_[channel], &counters_[channel],
          &trackers_[channel],  &fish_detectors_[channel], &ramps_[channel],    &stores_[channel]};
}

// Under the mutex from the first step to the ping-done mail; ping-ready is
// set after the mutex is released, so the tick starts the next ping only
// when this one is done.
void Sonar::OnProcessPing() {
  {
    MutexGuard guard(mutex_);
    // Level changes made since the last ping are stored here in one write, however many there
    // were.
    if (levels_changed_) {
      levels_changed_ = 0;
      StoreLevels();
    }
    // Read once and captured by the hooks, so the records, the column and the depth report of this
    // ping belong to the same channel.
    const int16_t channel = active_channel_;
    PingProcessInput in;
    in.channel = channel;
    in.simulating = simulation_.simulating;
    in.simulator_running = simulator_engine_.IsRunning();
    in.chart_running = chart_.running;
    in.chart_speed = chart_.speed;
    in.upper = chart_.upper;
    in.lower = chart_.lower;
    in.sample_scale = sample_scale_;
    in.raw_display = debug_[kDebugRawDisplay];
    in.debug_no_fish = debug_[kDebugNoFishColour];
    in.fish_symbols = features_.bytes[2];
    in.fish_alarm = alarm_settings_.fishAlarmOn;
    in.depth_a = depth_a_.value;
    in.depth_a_valid = depth_a_.valid;

    // The hooks capture locals of this block by reference, so the processing must not keep them
    // after it returns.
    PingProcessHooks hooks;
    hooks.send_ping_record = [&](const SonarChannelPing&, uint8_t gain, uint16_t bottom, uint16_t top) {
      SendPingRecords(channel, gain, bottom, top);
    };
    hooks.paint_column = [&](const SonarChannelPing&, int32_t, int32_t) { PaintChartColumn(channel); };
    hooks.notify_depth = [&](float depth, uint8_t found) {
      // The channel index is not the channel code: index 0 is the 50 kHz channel, whose code is 1.
      // The index is converted before it leaves the object.
      ReportDepth(SonarReading{depth, found}, SonarCodeOfChannel(channel));
    };
    hooks.notify_ping_done = [&] {
      Notify(ping_done_list_, [](uint16_t key) { return RefPtr<Mail>(MakeRef<SonarNotice>(kSonarPingDone, key)); });
    };
    SonarChannelPing ping = ChannelPing(channel);
    SonarProcessChannelPing(in, &ping, hooks);
    // `GetDiagnostics` takes the last colour count from the ramp of this channel.
    last_ping_channel_ = channel;
  }
  SetPingReady(1);
}

// Runs as a hook of `OnProcessPing`, so the mutex is already held. Each subscriber gets its own
// resampled copy, because the wanted counts may differ.
void Sonar::SendPingRecords(int16_t channel, uint8_t gain, uint16_t bottom, uint16_t top) {
  for (int16_t i = 0; i < ping_record_list_.Count(); ++i) {
    const Subscriber* entry = ping_record_list_.At(i);
    // A subscriber with too many unread mails misses this ping instead of letting its mailbox
    // grow; the next ping tries it again.
    if (MailboxRegistry::CountMails(entry->address) >= kBusySubscriberMails) continue;
    const uint16_t wanted = WantedSamples(*entry);
    if (wanted == 0) continue;
    PingRecord record;
    record.gain_threshold = gain;
    record.range_start = chart_.upper;
    record.range_end = chart_.lower;
    record.channel_code = SonarCodeOfChannel(channel);
    // A wanted count below the raw length gets a buffer of exactly that size, a larger one a
    // buffer of the raw length.
    record.samples = MakeRefArray<uint8_t>(wanted < kSonarRawSamples ? wanted : kSonarRawSamples);
    // A failed allocation costs only this subscriber its record; the loop goes on with the next
    // one.
    if (!record.samples) continue;
    record.sample_count = SonarPingRecordSamples(wanted, raw_[channel], bottom, top, record.samples.get(),
                                                 &record.bottom_index, &record.top_index);
    RefPtr<Mail> mail = MakeRef<SonarPingRecordMail>(static_cast<uint16_t>(entry->key), record);
    if (!mail) continue;
    MailboxRegistry::Send(entry->address, &mail, kSendTimeoutMs);
  }
}

// The caller supplies one entry per channel. The figures of all channels are copied under one
// lock, so none comes from a half-processed ping; a call during a ping waits until it is done.
void Sonar::GetDiagnostics(SonarDiagnostics out[kChannels]) {
  MutexGuard guard(mutex_);
  for (int16_t ch = 0; ch < kChannels; ++ch) {
    const SonarChannelState& state = channels_[ch];
    const BottomTracker& tracker = trackers_[ch];
    // The threshold, noise level, depth and top below all come from the regime the tracker is in
    // now.
    const TrackerRegime& regime = tracker.Regime(tracker.CurrentRegime());
    SonarDiagnostics& d = out[ch];
    d.pulse_a = static_cast<int16_t>(state.pulse_a);
    d.pulse_b = static_cast<int16_t>(state.pulse_b);
    d.history_depth = static_cast<int16_t>(state.history_depth);
    d.transmit_profile = static_cast<int32_t>(state.noise.transmit_profile);
    d.noise_class = static_cast<int32_t>(state.noise.noise_class);
    d.gain_threshold = state.noise.gain_threshold;
    d.regime_threshold = regime.threshold;
    d.regime_noise_level = regime.noise_level;
    d.noise_count = tracker.NoiseCount();
    d.noise_average = state.noise.noise_average.Mean();
    d.strength_percent = state.noise.strength_percent;
    d.offset0 = offsets_[ch][0];
    d.colour_count_threshold = state.noise.colour_count_threshold;
    d.last_colour_count = static_cast<int32_t>(ramps_[last_ping_channel_].LastColourCount());
    d.range_end = state.range_end;
    d.regime_depth = regime.depth;
    d.regime_top = regime.top;
    d.noise_peak = state.noise.noise_peak;
    d.range_step_value = static_cast<int16_t>(state.range_step_value);
  }
}
