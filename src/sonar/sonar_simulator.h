#pragma once
// The sonar simulator: the unit has no transducer, so every ping comes from
// here. Each step moves one position along a 585-position looped track and
// paints one echo profile of 960 samples from the surface to 64 feet
// (surface clutter, a mid-water layer, three schools or structures, 23 fish
// arches, the bottom with its second echo), then maps it into the active
// channel's 1920 raw samples for the chart range in force. Random numbers
// come from the one shared generator, so every run shows the same picture.
// The pieces here are functions of their inputs; the Sonar object posts the
// depth, the temperature and the process-ping mail from a step's result.

#include <cstdint>
#include <functional>
#include <string>

constexpr int32_t kSimTrackLength = 585;
constexpr int32_t kSimEchoSamples = 960;
constexpr float kSimBlockDepth = 64.0f;  // feet covered by the 960 samples
constexpr int32_t kSimRawSamples = 1920;
// The product type that has no mid-water layer.
constexpr uint32_t kSimNoLayerProductType = 1;

// One draw of the random source as a non-negative number: the shared
// generator's value taken as u32, so every remainder and mask stays in range.
using SonarSimRandom = std::function<uint32_t()>;
uint32_t SonarSimDraw();

// One fish arch of the track.
struct SonarSimFish {
  int32_t approach;  // positions before the centre it shows
  int32_t recede;    // positions from the centre on
  int32_t centre;    // track position where it is shallowest
  int32_t length;    // echo length, samples
  int32_t strength;
  int32_t depth;     // samples
};
constexpr int32_t kSimFishCount = 23;
extern const SonarSimFish kSonarSimFish[kSimFishCount];

// The bottom's sample index (15 per foot) at each track position.
void SonarSimBottomProfile(int32_t profile[kSimTrackLength]);

// The echo painters of one position, each on the 960-sample buffer.
void SonarSimPaintClutter(uint8_t* buffer, const SonarSimRandom& rand);
void SonarSimPaintLayer(uint8_t* buffer, int32_t position, const SonarSimRandom& rand);
void SonarSimPaintSchools(uint8_t* buffer, int32_t position, const SonarSimRandom& rand);
// Fish first .. last - 1 of the table.
void SonarSimPaintFish(uint8_t* buffer, int32_t position, int32_t first, int32_t last);
// The bottom from sample s on, with its second echo at twice the depth.
void SonarSimPaintBottom(uint8_t* buffer, int32_t s, const SonarSimRandom& rand);
// The whole profile of a position: cleared, then every painter in order (the
// layer skipped on the product type without it).
void SonarSimPaint(uint8_t* buffer, int32_t position, uint32_t product_type, const int32_t* profile,
                   const SonarSimRandom& rand);

// Maps count samples spanning top..bottom feet into the 1920 raw samples of
// the chart range upper..lower feet; raw samples outside the block's span
// are 0, and so are those of a span thinner than one block sample.
void SonarSimDeliver(float upper, float lower, float top, float bottom, const uint8_t* samples, int16_t count,
                     uint8_t* raw);

// The depth input of a position's profile value: feet (profile / 15).
float SonarSimDepth(int32_t profile_value);
// The water temperature at a position: 10 +/- 0.1 degrees C.
float SonarSimTemperature(int32_t position);

// What one step reports for the three posts.
struct SonarSimStepResult {
  int32_t position = 0;
  float depth = 0.0f;        // feet, valid, channel code 0
  float temperature = 0.0f;  // t1, valid; t2 and t3 invalid
};

class SonarSimulator {
 public:
  SonarSimulator();

  // on = 0 clears on only; otherwise running, on = the value, both pause
  // flags cleared and the profile rebuilt. The chart number drives nothing.
  void SetSimulate(uint8_t on, int32_t chart);

  // One step while running: advances the position (584 is followed by 0),
  // paints and delivers into the raw samples for the chart range. 0 (nothing
  // painted) when not running.
  uint8_t Step(uint32_t product_type, float upper, float lower, uint8_t* raw, SonarSimStepResult* result,
               const SonarSimRandom& rand = SonarSimDraw);

  uint8_t IsOn() const { return on_; }
  uint8_t IsRunning() const { return running_; }
  uint8_t PauseA() const { return pause_a_; }
  uint8_t PauseB() const { return pause_b_; }
  int32_t Position() const { return position_; }
  void SetPosition(int32_t position) { position_ = position; }
  const int32_t* Profile() const { return profile_; }
  const uint8_t* Echo() const { return echo_; }

 private:
  uint8_t on_ = 0;
  uint8_t pause_a_ = 0;
  uint8_t pause_b_ = 0;
  uint8_t running_ = 0;
  int32_t position_ = 0;
  int32_t profile_[kSimTrackLength] = {};
  uint8_t echo_[kSimEchoSamples] = {};
};

// The default chart log: "Default Chart.slg" in the folder of the flash
// image name (never opened or created).
std::string SonarDefaultChartLogPath(const std::string& flash_image);

// The sonar's side of switching the simulation: the sonar always simulates.
struct SimulationSwitch {
  uint8_t simulating = 0;
  uint8_t forced = 0;
  int32_t chart = -1;
  uint8_t operation_flag_cleared = 0;
  std::string chart_log_path;
};

// Switches the simulation on or off. An "off" turns it straight back on and
// marks it forced; while forced a further "off" does nothing. The operation
// flag is read until it has been seen cleared.
void SonarSwitchSimulation(SimulationSwitch* state, SonarSimulator* simulator, uint8_t on, int32_t chart,
                           const std::function<uint8_t()>& load_operation_flag, const std::string& flash_image);
