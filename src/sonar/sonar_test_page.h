#pragma once
// "Sonar Test" {1, 1015}: the factory page for tuning and checking the sonar
// front end, 480 x 480. Made by the page factory it runs in tuning mode (the
// tuning test mode of the command line); made by the factory test sequencer
// it runs in sequence mode, and EXIT goes on with the sequence.
//
// The page steps through up to fourteen screens. Each forces known chart,
// noise, grey-line and transducer settings into the active preset (they stay
// stored after the test), freezes the test parameters and applies its own
// (pulse lengths, ping period, transmit voltage, sensitivity) to one channel,
// then shows the raw echo amplitude (tuning screens 0 and 1), the chart of
// that channel (sensitivity screens) or the measured depth, speed,
// temperatures and voltage with a verdict (digital screens 10 and 11).
//
// The chart is a full chart image of its own (476 x 455) under the page's
// key, so that no pane view links to it; the page lets go of it when it
// closes.

#include <cstdint>

#include "foundation/localized_text.h"
#include "foundation/ref_ptr.h"
#include "foundation/running_average.h"
#include "foundation/string.h"
#include "foundation/unit_settings.h"
#include "pages/test_sequencer.h"
#include "sonar/chart_store.h"
#include "ui/page_factory.h"
#include "ui/window.h"

// The measured values of a digital screen, in the user's units.
struct SonarTestValues {
  float depth = 0.0f;
  float speed = 0.0f;
  float t1 = 0.0f;
  float t2 = 0.0f;
  float voltage = 0.0f;
};

// What the digital check compares against: the model's sensors and the two
// temperature tolerances of the analog sensors.
struct SonarTestSensors {
  uint8_t digital_temperature = 1;  // 0: analog sensors
  uint32_t temperature_inputs = 1;
  float d1 = 4.0f;
  float d2 = 4.0f;
};

// The verdict of a digital screen: null when every check passes, else the
// failure line of the last failing check (temperatures, speed, depth,
// voltage in this order).
const LocalizedText* SonarTestFailure(const SonarTestValues& values, int16_t screen, const SonarTestSensors& sensors);
// The error box's text: the failure line, then each value x 10 rounded with
// its label, one a line.
String SonarTestErrorText(const LocalizedText& failure, const SonarTestValues& values, const SonarTestSensors& sensors,
                          int language);

// The chart record of the tests, written for a preset: the given running
// state, speed 8, from the surface to 60 ft, no automatic range, ping speed
// 0 (the factory defaults stop the chart; the Sonar Test screens run it).
void WriteTestChart(uint16_t preset, uint8_t running);

class SonarTestPage : public Window {
 public:
  enum WidgetId : int8_t {
    kDuty200 = 0,
    kDuty50 = 1,
    kTitle = 2,
    kDepthField = 3,
    kWaterTempField = 4,
    kSpeedField = 5,
    kTemp2Field = 6,
    kVoltageField = 7,
  };
  static constexpr int kWidgets = 8;
  static constexpr int16_t kScreens = 14;
  static constexpr int16_t kSkipped = 100;  // a screen table entry the model skips
  static constexpr int16_t kFirstDigitalScreen = 10;
  static constexpr int16_t kSecondDigitalScreen = 11;
  static constexpr uint16_t kChartWidth = 476;
  static constexpr uint16_t kChartHeight = 455;
  static constexpr int32_t kSamples = 1920;
  static constexpr int32_t kAverageLength = 250;
  // Range step value and pulse length B of the tuning screens by mode.
  static constexpr uint16_t kTuningRangeStep = 72;
  static constexpr uint16_t kSequenceRangeStep = 20;
  static constexpr uint16_t kTuningPulseB = 50;
  static constexpr uint16_t kSequencePulseB = 200;

  // Made by the page factory: tuning mode.
  explicit SonarTestPage(const PageArguments& arguments);
  // Made by the sequencer: sequence mode.
  explicit SonarTestPage(const RefPtr<TestSequencer>& sequencer);

  void CreateWidgets() override;
  // Screen 0, channel 0, the values cleared, the serial ports closed, the
  // screen table of the model, no calibration reading.
  void Populate() override;
  // The units, the sliders' step, then the current screen runs.
  void OnActivate() override;
  // Events 3 to 6: the measured values and their texts, the raw samples of
  // the displayed channel's last ping and the supply voltage.
  void OnDeviceDatabaseNotice(uint32_t event) override;
  void Draw() override;
  // Lets go of the chart image.
  void OnClose() override;
  void OnControlAction(uint16_t) override {}

  // All act on the release.
  void OnKeyUp(uint8_t pressed) override;
  void OnKeyDown(uint8_t pressed) override;
  void OnKeyMenu(uint8_t pressed) override;
  void OnKeyExit(uint8_t pressed) override;
  void OnKeyZoomIn(uint8_t pressed) override;
  void OnKeyEnter(uint8_t) override {}
  void OnKeyExtra1(uint8_t) override {}
  void OnKeyWaypoint(uint8_t) override {}
  void OnKeyZoomOut(uint8_t) override {}

  // Runs the current screen: the forced settings, its test parameters,
  // title, controls, verdict and chart image.
  void RunScreen();

  // The screen's title (a sensitivity screen's ends in its preset and "%)").
  static String ScreenTitle(int16_t screen, const uint16_t presets[8]);
  // Whether a screen shows the amplitude trace, a chart or measured values.
  static bool IsTuningScreen(int16_t screen) { return screen == 0 || screen == 1; }
  static bool IsDigitalScreen(int16_t screen) {
    return screen == kFirstDigitalScreen || screen == kSecondDigitalScreen;
  }
  static bool IsChartScreen(int16_t screen) { return !IsTuningScreen(screen) && !IsDigitalScreen(screen); }
  // The bar of sample s of the trace starts at this y and ends at 477.
  static int32_t TraceTop(uint8_t sample);

  uint8_t InSequence() const { return in_sequence_; }
  int16_t Screen() const { return screen_; }
  int16_t ScreenEntry(int16_t screen) const { return screens_[screen]; }
  int16_t DisplayedChannel() const { return displayed_channel_; }
  const SonarTestValues& Measured() const { return measured_; }
  const int16_t* RawReadings() const { return raw_readings_; }
  uint8_t Calibrated() const { return calibrated_; }
  const RunningAverage& Average() const { return average_; }
  const CountedPtr<Sonar::ChartHolder>& Chart() const { return chart_; }
  uint8_t* Samples() { return samples_; }
  // Tests measure without the hub.
  void SetMeasured(const SonarTestValues& values) { measured_ = values; }
  void SetSensors(const SonarTestSensors& sensors) { sensors_ = sensors; }

 private:
  void Initialise();
  // The next screen of the table in `direction` (+1, -1), wrapping.
  int16_t NextScreen(int16_t direction) const;
  void Navigate(uint8_t pressed, int16_t direction);
  void ForceTestSettings();
  void ApplyScreenParameters();
  void ShowControls();
  void EvaluateVerdict();
  void EnsureChart();
  void Calibrate();
  bool TwoTemperatures() const { return sensors_.temperature_inputs >= 2; }
  bool ShowsTemp2() const { return !sensors_.digital_temperature && TwoTemperatures(); }
  void SetFieldText(int8_t id, const String& text);
  // The measured values' texts into the visible fields.
  void ShowTexts();
  void DrawTrace();
  void DrawTitleBar();

  uint8_t in_sequence_ = 0;
  RefPtr<TestSequencer> sequencer_;
  RefPtr<Widget> slots_[kWidgets];
  NavigationRow rows_[kWidgets] = {};
  int16_t screens_[kScreens] = {};
  int16_t screen_ = 0;
  int16_t displayed_channel_ = 0;
  CountedPtr<Sonar::ChartHolder> chart_;
  int16_t chart_channel_ = -1;  // the channel of the chart image; -1 none
  uint8_t samples_[kSamples] = {};
  SonarTestValues measured_;
  String texts_[5];  // depth, speed, temperature 1, temperature 2, voltage
  RunningAverage average_{kAverageLength, 100.0f};
  int16_t raw_readings_[4] = {-1, -1, -1, -1};  // t1, t2 of the first point, then of the second
  uint8_t calibrated_ = 0;
  SonarTestSensors sensors_;
  UnitSettings units_;
};

RefPtr<Window> MakeSonarTestPage(const PageArguments& arguments);
// Step 3 of the factory test sequence.
RefPtr<Window> MakeSonarTestInSequence(const RefPtr<TestSequencer>& sequencer);
