// The public calls of the Sonar Test and Sonar Debug pages, the frequency
// wishes of the panes, the view kind and the chart calls.

#include "foundation/settings_stream.h"
#include "foundation/stream_records.h"
#include "kernel/mailbox_registry.h"
#include "services/data_storage.h"
#include "sonar/chart_store.h"
#include "sonar/sonar.h"

namespace {

constexpr uint32_t kSonarLayoutItem = 26;
constexpr uint32_t kSonarLayoutGroup = 2;
constexpr uint32_t kFlasherPane = 1005;
constexpr int16_t kVoltageLimit = 99;
constexpr uint16_t kLastTransmitProfile = 5;

}  // namespace

// ---- the Sonar Test page ----

void Sonar::SetParametersFrozen(uint8_t frozen) {
  MutexGuard guard(mutex_);
  parameters_frozen_ = frozen;
}

// Makes the channel of the given code active and writes the pulse, period, history and range step
// values to that channel alone. The transmit switch and the voltage trims are shared by the
// channels.
void Sonar::SetTestParameters(uint8_t transmit, uint8_t channel_code, uint16_t pulse_a, uint16_t ping_period,
                              int16_t voltage, uint16_t pulse_b, uint16_t history_depth, uint16_t range_step_value,
                              uint16_t sensitivity) {
  MutexGuard guard(mutex_);
  transmit_enabled_ = transmit;
  // Set directly rather than through SwitchActiveChannel, so the last depth and bottom state of
  // the previous channel are not carried over.
  active_channel_ = SonarChannelOfCode(channel_code);
  SonarChannelState& channel = channels_[active_channel_];
  channel.pulse_a = pulse_a;
  channel.ping_period = ping_period;
  channel.pulse_b = pulse_b;
  channel.history_depth = history_depth;
  channel.range_step_value = range_step_value;
  // The sensitivity is kept in three places that have to agree: the level that GetTestLevels reads
  // back, the percentage in the noise state and the gain threshold derived from it.
  levels_[active_channel_][0] = static_cast<int16_t>(sensitivity);
  channel.noise.sensitivity_percent = static_cast<int16_t>(sensitivity);
  channel.noise.gain_threshold =
      static_cast<uint8_t>(SonarGainFromPercent(active_channel_, static_cast<int16_t>(sensitivity)));
  const uint16_t trim = static_cast<uint16_t>(voltage < 0 ? 0 : voltage > kVoltageLimit ? kVoltageLimit : voltage);
  // Entry 1 only follows downwards here, while entry 0 takes each new trim. From 50 in both, a
  // voltage of 30 sets both to 30; a later 60 sets entry 0 to 60 and leaves entry 1 at 30.
  if (trim < voltage_trims_[1]) voltage_trims_[1] = trim;
  voltage_trims_[0] = trim;
  // A channel restarts while its received count is not above the mark, so making the two equal
  // requests a restart that lasts until another ping is counted.
  counters_[active_channel_].restart_mark = counters_[active_channel_].pings_received;
}

// Reports the active channel, whichever call made it active. The voltage is the lower-following
// entry 1, so it can be less than the value last set.
uint32_t Sonar::GetTestParameters(uint8_t* transmit, uint8_t* channel_code, uint16_t* pulse_a, uint16_t* ping_period,
                                  uint16_t* voltage, uint16_t* pulse_b, uint16_t* history_depth) {
  MutexGuard guard(mutex_);
  const SonarChannelState& channel = channels_[active_channel_];
  *transmit = transmit_enabled_;
  *channel_code = SonarCodeOfChannel(active_channel_);
  *pulse_a = channel.pulse_a;
  *ping_period = channel.ping_period;
  *voltage = voltage_trims_[1];
  *pulse_b = channel.pulse_b;
  *history_depth = channel.history_depth;
  return 0;
}

uint32_t Sonar::GetTestLevels(uint16_t* range_step_value, uint16_t* sensitivity) {
  MutexGuard guard(mutex_);
  *range_step_value = channels_[active_channel_].range_step_value;
  *sensitivity = static_cast<uint16_t>(levels_[active_channel_][0]);
  return 0;
}

// ---- frequencies ----

void Sonar::SetDualWanted(uint8_t wanted) {
  MutexGuard guard(mutex_);
  dual_wanted_ = wanted;
  // Dual operation needs both the wish and mode 2. Otherwise the second depth is marked invalid,
  // so that no old reading stays in use.
  if (frequency_mode_.mode == 2 && wanted) {
    dual_ = 1;
  } else {
    dual_ = 0;
    depth_b_.valid = 0;
  }
  SwitchActiveChannel(SonarChannelOfCode(features_.bytes[1]));
}

// Carries the last depth and bottom state over, so the new channel continues from the known
// bottom. It takes no lock itself: SetDualWanted and ApplyFrequencyMode call it with the mutex
// held.
void Sonar::SwitchActiveChannel(int16_t channel) {
  const int16_t previous = active_channel_;
  if (channel == previous) return;
  channels_[channel].last_depth = channels_[previous].last_depth;
  channels_[channel].bottom_found = channels_[previous].bottom_found;
  active_channel_ = channel;
}

uint32_t Sonar::GetActiveFrequencyMode(SonarFrequencyMode* mode) {
  MutexGuard guard(mutex_);
  *mode = frequency_mode_;
  return 0;
}

uint32_t Sonar::GetDualActive(uint8_t* dual) {
  *dual = dual_;
  return 0;
}

// ---- the view ----

void Sonar::GetSonarViewKind(uint32_t* kind) {
  // The result is 4 when the active window cannot be determined, 0 when it is not the flasher pane
  // of the sonar layout group, and otherwise 1 or 2 according to the stored layout record.
  MutexGuard guard(mutex_);
  *kind = 4;
  uint32_t group = 0;
  uint32_t page = 0;
  uint16_t index = 0;
  uint32_t key[2] = {};
  uint16_t position[2] = {};
  uint16_t size[2] = {};
  uint32_t options[4] = {};
  // Each call supplies the arguments of the next, group, then page, then window index, so the
  // chain has to stop at the first failure.
  if (DataStorage::GetCurrentGroup(&group) != 0 || DataStorage::GetGroupCurrentPage(&group, &page) != 0 ||
      DataStorage::GetActiveWindow(&group, &page, &index) != 0 ||
      DataStorage::GetWindow(&group, &page, static_cast<int16_t>(index), key, position, size, options) != 0) {
    return;
  }
  *kind = 0;
  if (group != kSonarLayoutGroup || key[1] != kFlasherPane) return;
  // The layout record as stored; the defaults (all clear) when it is missing
  // or short.
  SonarLayoutSettings layout;
  SettingsStream stream;
  if (DataStorage::ReadField(&kSonarLayoutItem, 0, &stream) == 0) {
    // Read into a separate record, so that a stream failing halfway cannot leave the defaults
    // partly overwritten.
    SonarLayoutSettings read;
    stream >> read;
    if (!stream.Failed()) layout = read;
  }
  *kind = layout.c ? 2 : 1;
}

// ---- the chart ----

void Sonar::SetChartScrolling(uint8_t scrolling) {
  MutexGuard guard(mutex_);
  // The flag is stored only if the active channel has a full chart; without one the request has no
  // effect.
  for (int16_t i = 0; i < chart_holder_count_; ++i) {
    if (chart_holders_[i]->IsFull() && chart_holders_[i]->channel == active_channel_) {
      chart_scrolling_ = scrolling;
      return;
    }
  }
}

// Nothing on this unit sets the simulator's pause flags, so in practice the
// chart always scrolls.
uint8_t Sonar::QueryChartScrolling(uint8_t* scrolling) {
  MutexGuard guard(mutex_);
  // Yields 0 only with PauseB set and PauseA clear. The result also replaces whatever
  // SetChartScrolling stored.
  chart_scrolling_ = simulator_engine_.PauseB() && !simulator_engine_.PauseA() ? 0 : 1;
  *scrolling = chart_scrolling_;
  return chart_scrolling_;
}

void Sonar::SetChartFreeze(uint8_t freeze) { chart_freeze_ = freeze; }

// ---- the Sonar Debug page ----

uint16_t Sonar::GetDebugPingPeriod() {
  MutexGuard guard(mutex_);
  return debug_ping_period_;
}

void Sonar::SetDebugPingPeriod(uint16_t period_ms) {
  MutexGuard guard(mutex_);
  debug_ping_period_ = period_ms;
}

uint16_t Sonar::GetDebugProfile() {
  MutexGuard guard(mutex_);
  return debug_profile_;
}

void Sonar::SetDebugProfile(uint16_t profile) {
  MutexGuard guard(mutex_);
  // Larger values are held at the last profile: 9 becomes 5.
  debug_profile_ = profile > kLastTransmitProfile ? kLastTransmitProfile : profile;
}

uint8_t Sonar::GetMiscDebugFlag() {
  MutexGuard guard(mutex_);
  return misc_debug_flag_;
}

void Sonar::SetMiscDebugFlag(uint8_t flag) {
  MutexGuard guard(mutex_);
  misc_debug_flag_ = flag;
}
