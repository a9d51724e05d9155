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

constexpr uint32_t kSonarChartItem = 7;
constexpr uint32_t kSonarActivePresetItem = 108;

// The chart's nominal range is stored stretched by this factor.
constexpr float kChartRangeFactor = 1.0738255f;

// The built-in chart record of a preset (every preset has the same one).
void GetDefaultChartSettings(uint16_t preset, SonarChartSettings* out);

// upper + (lower - upper) x 1.0738255.
float ExpandChartRange(float upper, float lower);

class Sonar {
 public:
  static Sonar& Instance();

  // The tick thread's 50 ms step (inside the interrupt bracket).
  void Tick();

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

 private:
  Sonar() = default;
  static constexpr int kPresets = 8;
  static uint32_t PresetIndex(uint32_t preset) { return preset < kPresets ? preset : 0; }

  Mutex mutex_;
  SonarFeatures features_[kPresets];
  SonarNoiseSettings noise200_[kPresets];
  SonarNoiseSettings noise50_[kPresets];
  SonarSimulatorSettings simulator_;
  SonarChartSettings chart_;
};

// Entry of the "Sonar" task.
void SonarTask(uint32_t argument);
