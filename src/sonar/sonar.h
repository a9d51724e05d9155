#pragma once
// The first, small form of the `Sonar` task and object (component 20): the
// records and defaults that the runtime and the setup pages rely on. Ping
// timing, the simulator and the panes come with the sonar itself.

#include <cstdint>

#include "kernel/mutex.h"

// Byte 0: automatic depth range; bytes 2 and 3: options cleared when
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

// The chart's nominal range is stored stretched by this factor.
constexpr float kChartRangeFactor = 1.0738255f;

// upper + (lower - upper) x 1.0738255.
float ExpandChartRange(float upper, float lower);

class Sonar {
 public:
  static Sonar& Instance();

  // The tick thread's 50 ms step (inside the interrupt bracket).
  void Tick();

  void GetFeatures(uint32_t preset, SonarFeatures* out);
  void SetFeatures(uint32_t preset, const SonarFeatures& features);
  void GetNoiseSettings200(uint32_t preset, SonarNoiseSettings* out);
  void SetNoiseSettings200(uint32_t preset, const SonarNoiseSettings& settings);
  void GetNoiseSettings50(uint32_t preset, SonarNoiseSettings* out);
  void SetNoiseSettings50(uint32_t preset, const SonarNoiseSettings& settings);
  void GetSimulatorSettings(uint8_t* on, uint32_t* chart, uint8_t* simulate_position);
  void SetSimulatorSettings(uint8_t on, uint32_t chart, uint8_t simulate_position);

 private:
  Sonar() = default;
  static constexpr int kPresets = 8;
  static uint32_t PresetIndex(uint32_t preset) { return preset < kPresets ? preset : 0; }

  Mutex mutex_;
  SonarFeatures features_[kPresets];
  SonarNoiseSettings noise200_[kPresets];
  SonarNoiseSettings noise50_[kPresets];
  SonarSimulatorSettings simulator_;
};

// Entry of the "Sonar" task.
void SonarTask(uint32_t argument);
