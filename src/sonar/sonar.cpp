#include "sonar/sonar.h"

#include "foundation/random_generator.h"
#include "kernel/clock.h"
#include "kernel/kernel_lock.h"
#include "kernel/mailbox.h"
#include "kernel/mailbox_registry.h"
#include "services/component_registry.h"
#include "servers/alarms.h"
#include "sonar/chart_store.h"

namespace {

// The raw ping spans the chart range in this many samples.
constexpr float kSampleScalePerFoot = 0.00052083336f;  // 1 / 1920
constexpr uint32_t kHardwareCheckSumLimit = 26400;
constexpr uint32_t kHardwareCheckSettleMs = 1000;

}  // namespace

Sonar*& Sonar::Slot() {
  static Sonar* sonar = nullptr;
  return sonar;
}

Sonar& Sonar::Instance() {
  Sonar*& sonar = Slot();
  if (!sonar) sonar = new Sonar();
  return *sonar;
}

Sonar::Sonar()
    : tick_mail_(MakeRef<Mail>(kComponentSonar, kSonarTickStep)), construction_ms_(SystemClock().NowMs()) {
  for (FishDetector& detector : fish_detectors_) detector.SetAlarmRaiser(&Alarms::Raise);
}

// ---- task ----

void Sonar::Start(const MailboxAddress& mailbox) {
  {
    MutexGuard guard(mutex_);
    KernelLockGuard lock;
    mailbox_ = mailbox;
  }
  Initialise();
  ComponentRegistry::Subscribe(kComponentSonar, ComponentRegistry::kServerPriority, mailbox, {2, 0});
}

// The copies start from the built-in defaults of the active preset: the
// stored records are applied later, when the live data hub reads each one
// and sets it again. The fish symbol sizes come with the images of the
// chart panes.
void Sonar::Initialise() {
  uint32_t preset = 0;
  GetActivePreset(&preset);
  MutexGuard guard(mutex_);
  active_preset_ = preset;
  const uint16_t row = static_cast<uint16_t>(preset);
  GetDefaultFeatures(row, &features_);
  for (SonarNoiseSettings& noise : noise_) GetDefaultNoiseSettings(row, &noise);
  simulation_.simulating = 0;
  GetDefaultChartSettings(row, &chart_);
  for (uint8_t& byte : debug_) byte = 0;
  sample_scale_ = (chart_.lower - chart_.upper) * kSampleScalePerFoot;
  ApplyDerivedSettings();
}

void Sonar::HandleMail(const Mail& mail) {
  if (mail.component_id != kComponentSonar || mail.message_id >= kSonarMessageLimit) return;
  switch (mail.message_id) {
    case kSonarProcessPing:
      OnProcessPing();
      break;
    case kSonarTickStep:
      OnTickStep();
      break;
    case kSonarWaterSpeedInput:
      OnWaterSpeedInput(static_cast<const SonarWaterSpeedInputMail&>(mail));
      break;
    case kSonarTemperatureInput:
      OnTemperatureInput(static_cast<const SonarTemperatureInputMail&>(mail));
      break;
    case kSonarDepthInput:
      OnDepthInput(static_cast<const SonarDepthInputMail&>(mail));
      break;
    default:
      break;
  }
}

void SonarTask(uint32_t) {
  Mailbox mailbox;
  Sonar& sonar = Sonar::Instance();
  sonar.Start(mailbox.Address());
  for (;;) {
    if (mailbox.Wait() != 0) continue;
    RefPtr<Mail> mail;
    if (mailbox.Take(&mail) != 0 || !mail) continue;
    sonar.HandleMail(*mail);
  }
}

// ---- the tick ----

// The tick runs on the tick thread while a task may hold the mutex with
// levels half written, so it only hands the work to the task. One tick mail
// at a time: while the last one is queued or in work, a tick adds nothing.
void Sonar::Tick() {
  constexpr int32_t kOnlyTheObjectHoldsIt = -2;  // the count word of one reference
  MailboxAddress mailbox;
  RefPtr<Mail> mail;
  {
    KernelLockGuard lock;
    if (!ping_ready_ || RefCountWord(tick_mail_.get()) != kOnlyTheObjectHoldsIt) return;
    mailbox = mailbox_;
    mail = tick_mail_;
  }
  MailboxRegistry::Send(mailbox, &mail, kSendTimeoutMs);
}

// The tick's work in its order, which keeps the order of the random draws:
// the dual switch, the ping parameters (while simulating), the noise line,
// the channel update, then the simulator or the hardware path.
void Sonar::OnTickStep() {
  MutexGuard guard(mutex_);
  tick_steps_ = SonarTickSteps();
  if (dual_) {
    active_channel_ = static_cast<int16_t>(1 - active_channel_);
    RecordStep(SonarTickStep::DualSwitch, active_channel_);
  }
  const int16_t channel = active_channel_;
  if (simulation_.simulating) {
    RecordStep(SonarTickStep::PingParameters, channel);
    ComputePingParameters(channel);
  }
  RecordStep(SonarTickStep::NoiseLine, channel);
  RefillNoiseLine(channel);
  RecordStep(SonarTickStep::ChannelUpdate, channel);
  UpdateChannel(channel);
  if (simulation_.simulating) {
    RunSimulatorStep();
  } else if (transmit_enabled_) {
    RunHardwarePath();
  }
}

void Sonar::RecordStep(SonarTickStep step, int16_t channel) {
  if (tick_steps_.count >= SonarTickSteps::kMax) return;
  tick_steps_.steps[tick_steps_.count] = step;
  tick_steps_.channels[tick_steps_.count] = channel;
  ++tick_steps_.count;
}

SonarTickSteps Sonar::LastTickSteps() {
  MutexGuard guard(mutex_);
  return tick_steps_;
}

void Sonar::RefillNoiseLine(int16_t channel) {
  for (uint8_t& sample : noise_line_[channel]) sample = static_cast<uint8_t>(static_cast<uint32_t>(RandomGenerator::Next()) % 20);
}

// One simulated ping while the previous one is done. The first ping may
// arm the hardware check, on a unit whose first use has not chosen a
// frequency yet.
void Sonar::RunSimulatorStep() {
  {
    KernelLockGuard lock;
    if (!ping_ready_) return;
    ping_ready_ = 0;
  }
  uint8_t delivered = 0;
  if (chart_.running) {
    if (!hardware_check_pending_ && follow_transducer_ && !frequency_chosen_ && !simulation_.operation_flag_cleared &&
        simulation_.simulating) {
      hardware_check_pending_ = 1;
    }
    RecordStep(SonarTickStep::Simulator, active_channel_);
    delivered = SimulatePing(active_channel_);
  }
  // A delivered ping leaves ping-ready clear until its processing ends.
  if (!delivered) SetPingReady(1);
}

void Sonar::RunHardwarePath() {
  if (hardware_check_pending_) {
    RecordStep(SonarTickStep::HardwareCheck, active_channel_);
    RunHardwareCheck();
    hardware_check_pending_ = 0;
    return;
  }
  if (mailbox_ == kNoMailbox) return;
  RecordStep(SonarTickStep::ProcessPingPost, active_channel_);
  RefPtr<Mail> mail = MakeRef<Mail>(kComponentSonar, kSonarProcessPing);
  if (MailboxRegistry::Send(mailbox_, &mail, kSendTimeoutMs) != 0) SetPingReady(1);
}

// The hardware's status bytes: a sum above the limit once the unit has run
// for a second means a transducer answered. Nothing fills the bytes on this
// unit, so the check never trips.
void Sonar::RunHardwareCheck() {
  uint32_t sum = 0;
  for (uint8_t byte : hardware_status_) sum += byte;
  if (sum > kHardwareCheckSumLimit && SystemClock().NowMs() - construction_ms_ > kHardwareCheckSettleMs) {
    frequency_chosen_ = 1;
    operation_flag_clear_request_ = 1;
  }
}

void Sonar::SetPingReady(uint8_t ready) {
  KernelLockGuard lock;
  ping_ready_ = ready;
}

// ---- inputs and notifications ----

void Sonar::OnWaterSpeedInput(const SonarWaterSpeedInputMail& mail) {
  MutexGuard guard(mutex_);
  water_speed_ = mail.speed;
  Notify(water_speed_list_, [&](uint16_t key) { return RefPtr<Mail>(MakeRef<SonarWaterSpeedMail>(key, water_speed_)); });
}

void Sonar::OnTemperatureInput(const SonarTemperatureInputMail& mail) {
  MutexGuard guard(mutex_);
  for (int i = 0; i < 3; ++i) temperatures_[i] = mail.temperatures[i];
  Notify(temperature_list_,
         [&](uint16_t key) { return RefPtr<Mail>(MakeRef<SonarTemperaturesMail>(key, temperatures_)); });
}

void Sonar::OnDepthInput(const SonarDepthInputMail& mail) {
  MutexGuard guard(mutex_);
  ReportDepth(mail.depth, mail.channel_code);
}

// While simulating both pairs carry the one simulated depth; otherwise pair
// A belongs to the channel the features frequency byte shows.
void Sonar::ReportDepth(SonarReading depth, uint8_t channel_code) {
  if (simulation_.simulating) {
    depth_a_ = depth;
    depth_b_ = depth;
  } else if (channel_code != features_.bytes[1]) {
    depth_b_ = depth;
  } else {
    depth_a_ = depth;
  }
  const uint8_t is_200khz = features_.bytes[1] == 0 ? 1 : 0;
  Notify(depth_list_,
         [&](uint16_t key) { return RefPtr<Mail>(MakeRef<SonarDepthMail>(key, depth_a_, depth_b_, is_200khz)); });
}

// ---- subscriptions ----

bool Sonar::Subscribe(SubscriberList& list, uint16_t key, const MailboxAddress& address,
                      RefPtr<SubscriberContext> context) {
  MutexGuard guard(mutex_);
  return list.AddKeyed(key, address, std::move(context));
}

void Sonar::Unsubscribe(SubscriberList& list, uint16_t key, const MailboxAddress& address) {
  MutexGuard guard(mutex_);
  list.Remove(key, address);
}

bool Sonar::AttachChartBitmaps(uint16_t key, RefPtr<SonarChartImages> images, const MailboxAddress& address) {
  return Subscribe(ping_done_list_, key, address, RefPtr<SubscriberContext>(std::move(images)));
}
void Sonar::UnsubscribePingDone(uint16_t key, const MailboxAddress& address) { Unsubscribe(ping_done_list_, key, address); }
bool Sonar::SubscribeDepth(uint16_t key, const MailboxAddress& address) { return Subscribe(depth_list_, key, address); }
void Sonar::UnsubscribeDepth(uint16_t key, const MailboxAddress& address) { Unsubscribe(depth_list_, key, address); }
bool Sonar::SubscribeTemperatures(uint16_t key, const MailboxAddress& address) {
  return Subscribe(temperature_list_, key, address);
}
void Sonar::UnsubscribeTemperatures(uint16_t key, const MailboxAddress& address) {
  Unsubscribe(temperature_list_, key, address);
}
bool Sonar::SubscribeWaterSpeed(uint16_t key, const MailboxAddress& address) {
  return Subscribe(water_speed_list_, key, address);
}
void Sonar::UnsubscribeWaterSpeed(uint16_t key, const MailboxAddress& address) {
  Unsubscribe(water_speed_list_, key, address);
}
bool Sonar::SubscribePingRecords(uint16_t key, uint16_t sample_count, const MailboxAddress& address) {
  return Subscribe(ping_record_list_, key, address, RefPtr<SubscriberContext>(MakeRef<SonarSampleCountContext>(sample_count)));
}
void Sonar::UnsubscribePingRecords(uint16_t key, const MailboxAddress& address) {
  Unsubscribe(ping_record_list_, key, address);
}
bool Sonar::SubscribePingEvents(uint16_t key, const MailboxAddress& address) { return Subscribe(levels_list_, key, address); }
void Sonar::UnsubscribePingEvents(uint16_t key, const MailboxAddress& address) { Unsubscribe(levels_list_, key, address); }

// ---- values ----

void Sonar::SetAlarmSettings(const SonarAlarmSettings* settings) {
  MutexGuard guard(mutex_);
  alarm_settings_ = *settings;
}

uint32_t Sonar::GetDepth(float* depth, uint8_t* valid) {
  MutexGuard guard(mutex_);
  *depth = depth_a_.value;
  *valid = depth_a_.valid;
  return 0;
}

uint32_t Sonar::GetTemperatures(float* t1, uint8_t* v1, float* t2, uint8_t* v2, float* t3, uint8_t* v3) {
  MutexGuard guard(mutex_);
  *t1 = temperatures_[0].value;
  *v1 = temperatures_[0].valid;
  *t2 = temperatures_[1].value;
  *v2 = temperatures_[1].valid;
  *t3 = temperatures_[2].value;
  *v3 = temperatures_[2].valid;
  return 0;
}

uint32_t Sonar::GetWaterSpeed(float* speed, uint8_t* valid) {
  MutexGuard guard(mutex_);
  *speed = water_speed_.value;
  *valid = water_speed_.valid;
  return 0;
}

uint32_t Sonar::GetSonarStatus(uint8_t* status) {
  *status = 255;
  return 0;
}

void Sonar::GetSourceDevice(DeviceKey* key) {
  MutexGuard guard(mutex_);
  *key = source_device_;
}

void Sonar::SetSourceDevice(const DeviceKey* key) {
  MutexGuard guard(mutex_);
  source_device_ = *key;
}
