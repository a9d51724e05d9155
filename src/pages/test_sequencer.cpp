/*
 * Runs the factory test pages one after another from settings that are the same at each start.
 * Populate writes the defaults and opens the first page; after that the pages drive the sequence
 * by calling NextStep on leaving. step_ is the sole state and names the step to open next, not the
 * page now showing.
 */
#include "pages/test_sequencer.h"

#include "foundation/unit_settings.h"
#include "pages/backlight_audio_test_page.h"
#include "pages/can_test_page.h"
#include "pages/contrast_test_page.h"
#include "pages/key_test_page.h"
#include "pages/serial_port_test_page.h"
#include "pages/software_info_page.h"
#include "servers/audio_proxy.h"
#include "servers/audio_settings.h"
#include "services/live_data_settings.h"
#include "services/product_identity.h"
#include "services/water_calibration.h"
#include "sonar/sonar.h"
#include "sonar/sonar_test_page.h"

namespace {

constexpr uint32_t kScreenSize = 480 | (480u << 16);
constexpr int kClearedDebugBytes = 6;
constexpr int kClearedFeatureBytes = 4;
constexpr AudioSettings kFactorySounds{1, 1, 0, kMaxVolume};

struct SequenceStep {
  SequencePageMaker make;
  bool needs_can_bus;
};

// step_ indexes this table, so the order of the rows is the order of the test. A row left out
// would leave a null maker at the end.
constexpr SequenceStep kSequence[TestSequencer::kSteps] = {
    {&MakeContrastTestInSequence, false},       {&MakeKeyTestInSequence, false},
    {&MakeBacklightAudioTestInSequence, false}, {&MakeSonarTestInSequence, false},
    {&MakeSerialPortTestInSequence, false},     {&MakeCanTestInSequence, true},
    {&MakeSoftwareInfoPage, false},
};

}  // namespace

TestSequencer::TestSequencer(const PageArguments& a)
    : Window(a.key, a.position, kScreenSize, 0, a.parent, a.mutex, a.port, a.factory, a.language) {}

void TestSequencer::Populate() {
  WriteFactoryDefaults();
  NextStep();
}

// Repeats just for a skipped step. With step_ at 5 and no CAN bus, step 5 is passed over, step 6
// opens and the counter wraps from 7 to 0.
void TestSequencer::NextStep() {
  bool skipped = false;
  do {
    const int16_t step = step_;
    skipped = false;
    if (step >= 0 && step < kSteps) {
      const SequenceStep& row = kSequence[step];
      if (row.needs_can_bus && !ModelHasCanBus()) {
        skipped = true;
      } else {
        row.make(RefPtr<TestSequencer>(this));
      }
    }
    // Counts on whether or not a page was made. From -1, nothing opens and the next call starts at
    // step 0.
    step_ = static_cast<int16_t>(step_ + 1);
  } while (skipped);
  if (step_ >= kSteps) step_ = 0;
}

void WriteFactoryDefaults() {
  Sonar& sonar = Sonar::Instance();
  uint32_t active = 0;
  sonar.GetActivePreset(&active);
  // Read once, so that the chart, features and chart mode below all go to the same preset.
  const uint16_t preset = static_cast<uint16_t>(active);

  WriteTestChart(preset, 0);

  SonarDebugSettings debug;
  // Read before clearing, so that the bytes after the first six keep their values; the features
  // and the calibration are handled the same way.
  sonar.GetDebugSettings(&debug);
  for (int i = 0; i < kClearedDebugBytes; ++i) debug.bytes[i] = 0;
  sonar.SetDebugSettings(debug);

  SonarFeatures features;
  sonar.GetFeatures(preset, &features);
  for (int i = 0; i < kClearedFeatureBytes; ++i) features.bytes[i] = 0;
  sonar.SetFeatures(preset, features);

  WaterCalibration calibration;
  LoadWaterCalibration(&calibration);
  calibration.keel_offset = 0.0f;
  calibration.speed_calibration = 0;
  SaveWaterCalibration(calibration);

  SonarChartMode mode;
  sonar.GetChartMode(preset, &mode);
  mode.words[0] = 0;
  sonar.SetChartMode(preset, mode);

  AudioSettings sounds;
  LoadAudioSettings(&sounds);
  // Replaces every field, so none of the loaded sound settings remain; the units below are
  // replaced whole too.
  sounds = kFactorySounds;
  AudioProxy().SetSettings(sounds);

  UnitSettings units;
  LoadUnitSettings(&units);
  units = GetDefaultUnitSettings();
  SaveUnitSettings(&units);
}

bool ModelHasCanBus() {
  const uint32_t level = GetProductN2kLevel();
  // Any other level, such as 0 or 3, counts as having no CAN bus.
  return level == 1 || level == 2;
}

RefPtr<Window> MakeTestSequencer(const PageArguments& a) { return MakeRef<TestSequencer>(a); }
