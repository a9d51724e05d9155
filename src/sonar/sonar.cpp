#include "sonar/sonar.h"

#include "kernel/mailbox.h"
#include "services/component_registry.h"

float ExpandChartRange(float upper, float lower) { return upper + (lower - upper) * kChartRangeFactor; }

Sonar& Sonar::Instance() {
  static Sonar* sonar = new Sonar();
  return *sonar;
}

void Sonar::Tick() {}

void Sonar::GetFeatures(uint32_t preset, SonarFeatures* out) {
  MutexGuard guard(mutex_);
  *out = features_[PresetIndex(preset)];
}

void Sonar::SetFeatures(uint32_t preset, const SonarFeatures& features) {
  MutexGuard guard(mutex_);
  features_[PresetIndex(preset)] = features;
}

void Sonar::GetNoiseSettings200(uint32_t preset, SonarNoiseSettings* out) {
  MutexGuard guard(mutex_);
  *out = noise200_[PresetIndex(preset)];
}

void Sonar::SetNoiseSettings200(uint32_t preset, const SonarNoiseSettings& settings) {
  MutexGuard guard(mutex_);
  noise200_[PresetIndex(preset)] = settings;
}

void Sonar::GetNoiseSettings50(uint32_t preset, SonarNoiseSettings* out) {
  MutexGuard guard(mutex_);
  *out = noise50_[PresetIndex(preset)];
}

void Sonar::SetNoiseSettings50(uint32_t preset, const SonarNoiseSettings& settings) {
  MutexGuard guard(mutex_);
  noise50_[PresetIndex(preset)] = settings;
}

void Sonar::GetSimulatorSettings(uint8_t* on, uint32_t* chart, uint8_t* simulate_position) {
  MutexGuard guard(mutex_);
  *on = simulator_.on;
  *chart = simulator_.chart;
  *simulate_position = simulator_.simulate_position;
}

void Sonar::SetSimulatorSettings(uint8_t on, uint32_t chart, uint8_t simulate_position) {
  MutexGuard guard(mutex_);
  simulator_ = {on, chart, simulate_position};
}

void SonarTask(uint32_t) {
  Mailbox mailbox;
  ComponentRegistry::Subscribe(kComponentSonar, ComponentRegistry::kServerPriority, mailbox.Address(), {2, 0});
  for (;;) {
    if (mailbox.Wait() != 0) continue;
    RefPtr<Mail> mail;
    mailbox.Take(&mail);
  }
}
