/*
 * Runs a series of sonar test screens from one table of rows. RunScreen is the centre: it hides
 * the controls, forces the settings, applies the row's parameters, shows what the screen needs,
 * judges the digital screens and gets the chart image, in that order. Data events fill the
 * measured values, their texts and the sample buffer, which the verdict, the calibration and the
 * drawing then read. Keys pick a screen and run it again; the sequence flag decides whether up and
 * down move at all and which tuning parameters apply.
 */
#include "sonar/sonar_test_page.h"

#include <algorithm>
#include <iterator>

#include "foundation/rounding.h"
#include "foundation/unit_conversions.h"
#include "graphics/box_draw.h"
#include "graphics/builtin_images.h"
#include "graphics/display_api.h"
#include "graphics/text_draw.h"
#include "kernel/mutex.h"
#include "nmea/source_values.h"
#include "platform/com_port_manager.h"
#include "services/event_generator.h"
#include "services/live_data.h"
#include "services/product_identity.h"
#include "sonar/sonar.h"
#include "text/dialog_texts.h"
#include "text/sonar_service_texts.h"
#include "ui/message_box.h"
#include "widgets/step_slider.h"
#include "widgets/text_field.h"
#include "widgets/widget_kind.h"

namespace {

constexpr uint32_t kPageKey[2] = {1, 1015};
// Two 480s packed into one word, 16 bits each.
constexpr uint32_t kScreenSize = 480 | (480u << 16);
constexpr int8_t kFont = 12;
// Events 4, 5 and 6 follow the sonar's depth, temperature and water-speed
// reports, 3 each drawn ping.
constexpr uint32_t kEvents[] = {LiveData::kDepthReportEvent, LiveData::kTemperatureReportEvent,
                                LiveData::kWaterSpeedReportEvent, LiveData::kPingDrawnEvent};

using P = SonarTestPage;

// kind, id, up, down, left, right, style, font, side label, x, y, w, h, text, help
constexpr WidgetDescriptor kTable[] = {
    {kKindStepSlider, P::kDuty200, 0, 1, 0, 0, 0, kFont, 0, 132, 64, 209, 61, &kDuty200Caption, nullptr},
    {kKindStepSlider, P::kDuty50, 0, 1, 1, 1, 0, kFont, 0, 132, 64, 209, 61, &kDuty50Caption, nullptr},
    {kKindWindowTitle, P::kTitle, -1, -1, -1, -1, 0, kFont, 0, 0, 0, 0, 0, &kSonarTestTitle, nullptr},
    {kKindTextField, P::kDepthField, 3, 3, 3, 3, 0, kFont, 0, 28, 156, 209, 61, &kDigitalDepthCaption, nullptr},
    {kKindTextField, P::kWaterTempField, 4, 4, 4, 4, 0, kFont, 0, 24, 248, 209, 61, &kWaterTemperatureCaption,
     nullptr},
    {kKindTextField, P::kSpeedField, 5, 5, 5, 5, 0, kFont, 0, 24, 332, 209, 61, &kWaterSpeedCaption, nullptr},
    {kKindTextField, P::kTemp2Field, 6, 6, 6, 6, 0, kFont, 0, 248, 248, 209, 61, &kTemp2Caption, nullptr},
    {kKindTextField, P::kVoltageField, 7, 7, 7, 7, 0, kFont, 0, 248, 332, 209, 61, &kSonarVoltageCaption, nullptr},
};
static_assert(std::size(kTable) == SonarTestPage::kWidgets);

// The screens: title, channel code (0 the 200 kHz channel), pulse length A,
// pulse length B (kModePulseB: by mode), whether the range step value goes
// by mode, and the sensitivity preset (kFullSensitivity: 100 %). Every
// screen transmits, with ping period 100, voltage trim 3 and history depth 0.
constexpr int16_t kModePulseB = -1;
// As -1 is no index into the eight presets, ApplyScreenParameters tests for it before indexing.
// ScreenTitle indexes without that test, which holds because it does so just for chart screens,
// whose rows carry presets 0 to 7.
constexpr int8_t kFullSensitivity = -1;
struct ScreenRow {
  const char* title;
  uint8_t channel_code;
  uint16_t pulse_a;
  int16_t pulse_b;
  bool range_by_mode;
  int8_t preset;
};
// A row's index is its screen number. kFiftyKilohertzScreens, IsTuningScreen and the two digital
// screen constants use the same numbers, so moving or inserting a row means changing them too.
constexpr ScreenRow kScreenRows[SonarTestPage::kScreens] = {
    {"Sonar Test Mode : 200KHz tuning", 0, 200, 50, true, kFullSensitivity},
    {"Sonar Test Mode : 50KHz tuning", 1, 200, kModePulseB, true, kFullSensitivity},
    {"200KHz Max Sens (", 0, 200, 50, false, 0},
    {"200KHz Max Diagnostic Sens (", 0, 200, 50, false, 1},
    {"200KHz MidRange Sens (", 0, 200, 50, false, 2},
    {"200KHz MinRange Sens (", 0, 200, 50, false, 3},
    {"50KHz Max Sens (", 1, 200, 200, false, 4},
    {"50KHz Max Diagnostic Sens (", 1, 200, 50, false, 5},
    {"50KHz MidRange Sens (", 1, 200, 50, false, 6},
    {"50KHz MinRange Sens(", 1, 200, 50, false, 7},
    {"Sonar Test Mode : Digital", 0, 200, 50, false, kFullSensitivity},
    {"Sonar Test Mode : Digital", 0, 200, 50, false, kFullSensitivity},
    {"200KHz No PA - Max Sens (", 0, 0, 50, false, 0},
    {"50KHz No PA - Max Sens (", 1, 0, 200, false, 4},
};
constexpr uint16_t kPingPeriod = 100;
constexpr uint16_t kHistoryDepth = 0;
constexpr uint16_t kFixedRangeStep = 20;
constexpr uint16_t kFullPercent = 100;

// Skipped on a one-frequency model: the screens of the 50 kHz channel.
constexpr int16_t kFiftyKilohertzScreens[] = {1, 6, 7, 8, 9, 13};

// The forced settings.
constexpr uint16_t kTestChartSpeed = 8;
constexpr float kTestLowerLimit = 60.0f;
constexpr int16_t kTestGrayline = 25;
constexpr SonarFrequencyMode kBothFrequencies{2, 1};

// The verdict's windows (values in the user's units).
constexpr float kDepthLow = 49.0f, kDepthHigh = 51.0f;
constexpr float kSpeedLow = 59.0f, kSpeedHigh = 61.0f;
constexpr float kVoltageLow = 12.85f, kVoltageHigh = 14.15f;
constexpr float kDigitalTempLow = 50.0f, kDigitalTempHigh = 100.0f;
constexpr float kColdReference = 10.0f, kHotReference = 99.0f;
// The calibration points' windows.
constexpr float kHotLow = 95.0f, kHotHigh = 103.0f;
constexpr float kColdLow = 6.0f, kColdHigh = 14.0f;

// The amplitude trace: the grid, its depth labels (0 to 60 ft over the
// width) and the column from which samples feed the average.
constexpr int32_t kTraceLeft = 2;
constexpr int32_t kTraceBottom = 477;
constexpr int32_t kTraceHeight = 455;
constexpr int32_t kGridTop = 23;
constexpr int32_t kGridStep = 20;
constexpr int32_t kGridLast = 460;
// 60 feet over 476 columns. The label at x = 81 stands 79 columns from the left edge, 79 x 0.126 =
// 9.96, shown without decimals as 10.
constexpr double kFeetPerColumn = 0.12605041;
constexpr int32_t kLabelX[] = {2, 81, 160, 239, 318, 397, 476};
// Column 48 gives 48 x 1920 = 92160, just too low, so column 49 is the first that counts. It shows
// sample 197, at about 6.2 feet.
constexpr int32_t kAverageFromSampleIndex = 92161;  // i x 1920 from this on
constexpr uint8_t kLeastAveragedSample = 6;
constexpr int32_t kMeanX = 120, kMeanY = 120;
constexpr int32_t kCalibratedX = 10, kCalibratedY = 450;
constexpr int32_t kChartX = 2, kChartY = 23;
constexpr int32_t kGridColour = 4;
constexpr int32_t kTraceColour = 2;

constexpr uint8_t kDegreeSign = 0xB0;
constexpr int16_t kValueWidth = 5;

// A value with one decimal, right-aligned in five characters.
String FieldValue(double value) {
  String text = FormatDoubleToWidth(value, kValueWidth, 1);
  text.PadLeft(kValueWidth, FontChar{0, ' '});
  return text;
}

// Both bounds are excluded: 95.0 is outside a window of 95 to 103.
bool Inside(float value, float low, float high) { return value > low && value < high; }

}  // namespace

// The checks run from the lowest priority to the highest and each failure overwrites the one
// before, so their order decides which line is reported. With both depth and voltage out of range,
// voltage is named.
const LocalizedText* SonarTestFailure(const SonarTestValues& v, int16_t screen, const SonarTestSensors& sensors) {
  bool speed_ok = Inside(v.speed, kSpeedLow, kSpeedHigh);
  bool t1_ok = true;
  bool t2_ok = true;
  // A digital sensor has one wide window for t1, the same on both digital screens, and t2 is left
  // as passed.
  if (sensors.digital_temperature) {
    t1_ok = Inside(v.t1, kDigitalTempLow, kDigitalTempHigh);
  } else if (screen == SonarTestPage::kSecondDigitalScreen) {
    // The two analog inputs swap roles between the digital screens. Here t1 must be near 10 and t2
    // near 99; on the first digital screen it is the other way round. d1 belongs to the cold
    // reference and d2 to the hot one, so the default 4 gives 6 to 14 and 95 to 103.
    t1_ok = Inside(v.t1, kColdReference - sensors.d1, kColdReference + sensors.d1);
    t2_ok = Inside(v.t2, kHotReference - sensors.d2, kHotReference + sensors.d2);
    // Water speed is not judged on the second analog screen, whatever was measured.
    speed_ok = true;
  } else {
    t2_ok = Inside(v.t2, kColdReference - sensors.d1, kColdReference + sensors.d1);
    t1_ok = Inside(v.t1, kHotReference - sensors.d2, kHotReference + sensors.d2);
  }
  // With fewer than two inputs t2 has no sensor behind it, so its result is dropped before the
  // failure line is chosen.
  if (sensors.temperature_inputs < 2) t2_ok = true;
  const LocalizedText* failure = nullptr;
  if (!t1_ok && !t2_ok) {
    failure = &kTemp12OutOfSpec;
  } else if (!t1_ok) {
    failure = &kTemp1OutOfSpec;
  } else if (!t2_ok) {
    failure = &kTemp2OutOfSpec;
  }
  if (!speed_ok) failure = &kSpeedOutOfSpec;
  // Unlike the other windows this one includes its bounds, so exactly 49 or 51 passes. Written as
  // a negated range, it also fails a value that is not a number.
  if (!(v.depth >= kDepthLow && v.depth <= kDepthHigh)) failure = &kDepthOutOfSpec;
  if (!Inside(v.voltage, kVoltageLow, kVoltageHigh)) failure = &kVoltageOutOfSpec;
  return failure;
}

String SonarTestErrorText(const LocalizedText& failure, const SonarTestValues& v, const SonarTestSensors& sensors,
                          int language) {
  String text = failure.Text(language);
  const auto line = [&](float value, const LocalizedText& label, bool last) {
    // Values print as whole tenths without a decimal point: a depth of 50.3 appears as 503.
    text.AppendInt(RoundFloatToInt(value * 10.0f));
    text += label.Text(language);
    if (!last) text += '\n';
  };
  text += '\n';
  line(v.depth, kDepthValueLabel, false);
  line(v.speed, kSpeedValueLabel, false);
  line(v.voltage, kVoltageValueLabel, false);
  // Two numbered temperature lines appear just for analog models with two inputs; the others get
  // one line with the plain label. The last line has no line break after it.
  if (!sensors.digital_temperature && sensors.temperature_inputs >= 2) {
    line(v.t1, kTemp1ValueLabel, false);
    line(v.t2, kTemp2ValueLabel, true);
  } else {
    line(v.t1, kTempValueLabel, true);
  }
  return text;
}

SonarTestPage::SonarTestPage(const PageArguments& a)
    : Window(a.key, 0, kScreenSize, 1, a.parent, a.mutex, a.port, a.factory, a.language) {
  Initialise();
}

// The sequencer passes no page arguments, so the key is given here. in_sequence_ then selects the
// pulse length and range step of the tuning screens, lets the up and down keys change screens and
// keeps the duty sliders hidden.
SonarTestPage::SonarTestPage(const RefPtr<TestSequencer>& sequencer)
    : Window(sequencer, kPageKey, 0, kScreenSize, 1), in_sequence_(1), sequencer_(sequencer) {
  Initialise();
}

void SonarTestPage::Initialise() {
  event_ids = kEvents;
  event_count = static_cast<int16_t>(std::size(kEvents));
}

void SonarTestPage::CreateWidgets() {
  // The widget and navigation pointers refer to the page's own arrays, so they live as long as the
  // page. Both are kWidgets long, the length the static_assert holds the table to.
  widgets = slots_;
  navigation = rows_;
  widget_count = kWidgets;
  BuildWidgets(kTable);
}

void SonarTestPage::Populate() {
  screen_ = 0;
  displayed_channel_ = 0;
  std::fill(std::begin(samples_), std::end(samples_), uint8_t{0});
  measured_ = SonarTestValues{};
  for (String& text : texts_) text.Clear();
  for (int16_t port = 0; port < ComPortManager::kPorts; ++port) ComPortManager::Instance().Close(port);
  sensors_.digital_temperature = GetProductDigitalTemp() ? 1 : 0;
  sensors_.temperature_inputs = GetProductTempInputs();
  const bool one_frequency = GetProductSonarFrequencies() < 2;
  // An entry starts as its own index. NextScreen tests it just against kSkipped, which at 100 lies
  // beyond every screen number.
  for (int16_t i = 0; i < kScreens; ++i) screens_[i] = i;
  if (one_frequency) {
    for (int16_t i : kFiftyKilohertzScreens) screens_[i] = kSkipped;
  }
  // With a digital sensor SonarTestFailure ignores the screen number, so the second digital screen
  // would only repeat the first.
  if (sensors_.digital_temperature) screens_[kSecondDigitalScreen] = kSkipped;
  // -1 marks a point not yet taken. An accepted t1 reading cannot be mistaken for it, since its
  // windows allow 60 to 140 or 950 to 1030 tenths.
  std::fill(std::begin(raw_readings_), std::end(raw_readings_), int16_t{-1});
}

void SonarTestPage::OnActivate() {
  // The units come first because the measured values are converted with them before they are
  // compared and shown.
  LoadUnitSettings(&units_);
  for (int8_t id : {kDuty200, kDuty50}) {
    if (auto* slider = static_cast<StepSlider*>(WidgetAt(id))) slider->SetStep(1);
  }
  RunScreen();
}

String SonarTestPage::ScreenTitle(int16_t screen, const uint16_t presets[8]) {
  const ScreenRow& row = kScreenRows[screen];
  String title(row.title);
  if (IsChartScreen(screen)) {
    // The row's text ends in an open bracket, so a preset of 80 gives "200KHz Max Sens (80%)".
    title.AppendInt(presets[row.preset]);
    title += String("%)");
  }
  return title;
}

// The order matters. Hiding everything first removes the previous screen's controls, and
// ApplyScreenParameters must set the displayed channel before EnsureChart compares it with the
// channel of the image held.
void SonarTestPage::RunScreen() {
  for (int8_t id : {kDuty200, kDuty50, kDepthField, kWaterTempField, kSpeedField, kTemp2Field, kVoltageField}) {
    if (Widget* widget = WidgetAt(id)) widget->visible = 0;
  }
  ForceTestSettings();
  ApplyScreenParameters();
  ShowControls();
  // Judges the values stored by the latest data notice; it does not wait for a new measurement.
  if (IsDigitalScreen(screen_)) EvaluateVerdict();
  EnsureChart();
}

void SonarTestPage::ForceTestSettings() {
  Sonar& sonar = Sonar::Instance();
  uint32_t active = 0;
  sonar.GetActivePreset(&active);
  const uint16_t preset = static_cast<uint16_t>(active);

  WriteTestChart(preset, 1);

  SonarNoiseSettings noise;
  // Each record is read before it is written, so the fields the test does not force keep their
  // stored values. The one local record serves both frequencies and is refilled in between.
  sonar.GetNoiseSettings200(preset, &noise);
  noise.automatic_sensitivity = 0;
  noise.noise_rejection = 0;
  noise.surface_clarity = 0;
  sonar.SetNoiseSettings200(preset, noise);
  sonar.GetNoiseSettings50(preset, &noise);
  noise.automatic_sensitivity = 0;
  noise.noise_rejection = 0;
  noise.surface_clarity = 0;
  sonar.SetNoiseSettings50(preset, noise);

  SonarGrayline grayline;
  sonar.GetGrayline200(preset, &grayline);
  grayline.values[0] = kTestGrayline;
  sonar.SetGrayline200(preset, grayline);
  sonar.GetGrayline50(preset, &grayline);
  grayline.values[0] = kTestGrayline;
  sonar.SetGrayline50(preset, grayline);

  // The freeze holds until OnKeyExit lifts it.
  sonar.SetParametersFrozen(1);
  sonar.SetTransducerType(kBothFrequencies);
}

void SonarTestPage::ApplyScreenParameters() {
  uint32_t trim_a = 0, trim_b = 0, trim_c = 0;
  // Three trims are fetched but just the third goes into the test parameters.
  GetCalibrationTrims(&trim_a, &trim_b, &trim_c);
  uint16_t presets[8] = {};
  GetSonarSensitivityPresets(presets);
  const ScreenRow& row = kScreenRows[screen_];
  // The second tuning screen takes 200 in the sequence and 50 outside it. Rows with their own
  // number ignore the mode.
  const uint16_t pulse_b =
      row.pulse_b == kModePulseB ? (in_sequence_ ? kSequencePulseB : kTuningPulseB) : static_cast<uint16_t>(row.pulse_b);
  // Both tuning screens use 20 in the sequence and 72 outside it; the other screens use 20 in
  // either mode.
  const uint16_t range_step =
      row.range_by_mode ? (in_sequence_ ? kSequenceRangeStep : kTuningRangeStep) : kFixedRangeStep;
  const uint16_t sensitivity = row.preset == kFullSensitivity ? kFullPercent : presets[row.preset];
  Sonar::Instance().SetTestParameters(1, row.channel_code, row.pulse_a, kPingPeriod, static_cast<int16_t>(trim_c),
                                      pulse_b, kHistoryDepth, range_step, sensitivity);
  title = ScreenTitle(screen_, presets);
  // OnDeviceDatabaseNotice copies the samples of this channel, and EnsureChart renders its image.
  displayed_channel_ = SonarChannelOfCode(row.channel_code);
}

void SonarTestPage::ShowControls() {
  // Outside the sequence a tuning screen opens with its slider already focused and in edit mode,
  // so no key press is needed to start editing. In the sequence it shows no control.
  if (IsTuningScreen(screen_) && !in_sequence_) {
    const int8_t id = screen_ == 0 ? kDuty200 : kDuty50;
    auto* slider = static_cast<StepSlider*>(WidgetAt(id));
    if (!slider) return;
    slider->visible = 1;
    // The old control must lose its mark before focus moves on, or two controls would be marked as
    // focused.
    if (Control* old = FocusedControl()) old->focused = 0;
    focus = id;
    slider->focused = 1;
    slider->SetEditing(1);
    edit_mode = 1;
    return;
  }
  if (!IsDigitalScreen(screen_)) return;
  for (int8_t id : {kDepthField, kWaterTempField, kSpeedField, kVoltageField}) {
    if (Widget* widget = WidgetAt(id)) widget->visible = 1;
  }
  if (ShowsTemp2()) {
    if (Widget* widget = WidgetAt(kTemp2Field)) widget->visible = 1;
  }
  // SetFieldText skips hidden fields, so the texts are put in again now that these are visible.
  ShowTexts();
}

void SonarTestPage::EvaluateVerdict() {
  const LocalizedText* failure = SonarTestFailure(measured_, screen_, sensors_);
  // A pass opens no box; toggling the backlight is the sign of it.
  if (!failure) {
    ToggleBacklight();
    return;
  }
  const int lang = static_cast<int>(language);
  const String none;
  MakeDialog<MessageBox>(RefPtr<Window>(this), kErrorTitle.Text(lang),
                         SonarTestErrorText(*failure, measured_, sensors_, lang), kImageErrorIcon, 0, 1, 0, none, none,
                         none, none, 0);
}

void SonarTestPage::EnsureChart() {
  // An image of the right channel is kept, so moving between screens of the same channel does not
  // render again.
  if (chart_ && chart_channel_ == displayed_channel_) return;
  // Cleared before the call and set again just on a result of 0, so after a failure the next
  // RunScreen tries again.
  chart_channel_ = -1;
  const uint16_t size[2] = {kChartWidth, kChartHeight};
  const uint8_t code = SonarCodeOfChannel(displayed_channel_);
  if (Sonar::Instance().RenderChart(size, 0, 0, 1, code, kPageKey, &chart_) == 0) chart_channel_ = displayed_channel_;
}

void SonarTestPage::OnClose() {
  chart_ = CountedPtr<Sonar::ChartHolder>();
  chart_channel_ = -1;
}

// ---- keys ----

int16_t SonarTestPage::NextScreen(int16_t direction) const {
  int16_t screen = screen_;
  for (int16_t n = 0; n < kScreens; ++n) {
    // Adding kScreens keeps the remainder from going negative: from screen 0 with -1 it is (0 - 1
    // + 14) % 14 = 13. On a one-frequency model a step forward from 5 passes over 6 to 9 and stops
    // at 10. After a full round without a usable entry the current screen stays.
    screen = static_cast<int16_t>((screen + direction + kScreens) % kScreens);
    if (screens_[screen] != kSkipped) return screen;
  }
  return screen_;
}

void SonarTestPage::Navigate(uint8_t pressed, int16_t direction) {
  if (pressed) return;
  // Outside the sequence the screen number stays, and the key just runs the same screen again,
  // forcing its settings anew.
  if (in_sequence_) screen_ = NextScreen(direction);
  RunScreen();
  InvalidateAll();
}

void SonarTestPage::OnKeyUp(uint8_t pressed) { Navigate(pressed, -1); }

void SonarTestPage::OnKeyDown(uint8_t pressed) { Navigate(pressed, +1); }

void SonarTestPage::OnKeyMenu(uint8_t pressed) {
  if (pressed) return;
  screen_ = 0;
  RunScreen();
  InvalidateAll();
}

void SonarTestPage::OnKeyExit(uint8_t pressed) {
  if (pressed) return;
  // Lifts the freeze set by ForceTestSettings, in both modes, before the page goes away.
  Sonar::Instance().SetParametersFrozen(0);
  if (in_sequence_ && sequencer_) sequencer_->NextStep();
  Dismiss();
}

void SonarTestPage::OnKeyZoomIn(uint8_t pressed) {
  if (pressed || sensors_.digital_temperature) return;
  Calibrate();
}

// Takes one of two calibration points, chosen by the screen: the second digital screen gives the
// second point, any other screen the first. A reading outside its window beeps and leaves the
// stored points as they were.
void SonarTestPage::Calibrate() {
  const bool two = TwoTemperatures();
  // Readings are kept in tenths, so 98.6 is stored as 986.
  const int16_t t1 = static_cast<int16_t>(RoundFloatToInt(measured_.t1 * 10.0f));
  const int16_t t2 = static_cast<int16_t>(RoundFloatToInt(measured_.t2 * 10.0f));
  if (screen_ != kSecondDigitalScreen) {
    if (!Inside(measured_.t1, kHotLow, kHotHigh) || (two && !Inside(measured_.t2, kColdLow, kColdHigh))) {
      Beep();
      return;
    }
    raw_readings_[0] = t1;
    raw_readings_[1] = t2;
    beep_latch = 0;
  } else {
    if (!Inside(measured_.t1, kColdLow, kColdHigh) || (two && !Inside(measured_.t2, kHotLow, kHotHigh))) {
      Beep();
      return;
    }
    // The second point is stored even when the first is missing. The box then asks for the first,
    // and taking it later completes the calibration without repeating this one.
    raw_readings_[2] = t1;
    raw_readings_[3] = t2;
    if (raw_readings_[0] == -1) {
      const int lang = static_cast<int>(language);
      const String none;
      MakeDialog<MessageBox>(RefPtr<Window>(this), kErrorTitle.Text(lang), kCalibrateFirstPointFirst.Text(lang),
                             kImageErrorIcon, 0, 1, 0, none, none, none, none, 0);
    }
  }
  // Just the t1 entries are tested, because with one input t2 was not checked against a window.
  calibrated_ = raw_readings_[0] != -1 && raw_readings_[2] != -1 ? 1 : 0;
  InvalidateAll();
}

// ---- the measured values ----

void SonarTestPage::SetFieldText(int8_t id, const String& text) {
  auto* field = static_cast<TextField*>(WidgetAt(id));
  // Hidden fields are left alone; their text waits in texts_ until ShowControls makes them
  // visible.
  if (field && field->visible) field->SetText(text);
}

void SonarTestPage::OnDeviceDatabaseNotice(uint32_t) {
  DataValue depth, speed, t1, t2;
  GetSourceValue(depth, DataSourceKey{kSonarSourceDevice, LiveData::kDepthItem, 0});
  GetSourceValue(speed, DataSourceKey{kSonarSourceDevice, LiveData::kWaterSpeedItem, 0});
  GetSourceValue(t1, DataSourceKey{kSonarSourceDevice, LiveData::kWaterTempItem, 0});
  GetSourceValue(t2, DataSourceKey{kSonarSourceDevice, LiveData::kTemperature2Item, 0});
  const auto temperature = [&](const DataValue& value, float* out, String* text) {
    // Unit setting 0 means Fahrenheit: 20 degrees C becomes 68.0. The number compared by the
    // verdict and the text shown come from the same conversion.
    const double shown = units_.temperature == 0 ? CelsiusToFahrenheit(value.value) : value.value;
    *out = static_cast<float>(shown);
    *text = String(shown, 1);
    *text += FontChar{0, kDegreeSign};
  };
  {
    EventGenerator& generator = EventGenerator::Instance();
    // The generator's live data is read under its mutex, and the samples are copied so that
    // drawing can use them later without the lock. The block ends before the widgets are touched.
    MutexGuard guard(generator.TheMutex());
    const uint8_t blink = generator.BlinkPhase();
    // An invalid depth is taken over just while the blink phase is set; otherwise the last value
    // and text stay. The temperatures follow the same rule, while speed is taken at every notice.
    if (depth.valid || blink) {
      measured_.depth = static_cast<float>(depth.value * UnitFactor(UnitQuantity::kDepth, units_));
      texts_[0] = FieldValue(measured_.depth);
    }
    measured_.speed = static_cast<float>(speed.value * UnitFactor(UnitQuantity::kSpeedDistance, units_));
    texts_[1] = FieldValue(measured_.speed);
    if (t1.valid || blink) temperature(t1, &measured_.t1, &texts_[2]);
    if (t2.valid || blink) temperature(t2, &measured_.t2, &texts_[3]);
    const PingRecord& ping = generator.Live().Ping(displayed_channel_);
    if (ping.samples) {
      // The count is the smallest of the ping's own count, its array's length and the buffer's
      // 1920, so neither array is overrun. A shorter ping leaves the rest of the buffer unchanged.
      const int32_t count = std::min<int32_t>({ping.sample_count, ping.samples.ArrayCount(), kSamples});
      std::copy_n(ping.samples.get(), std::max(count, 0), samples_);
    }
    // The supply voltage comes in hundredths: 1345 becomes 13.45.
    measured_.voltage = static_cast<float>(generator.Live().SupplyVoltage() * 0.01);
    texts_[4] = String(static_cast<double>(measured_.voltage), 2);
  }
  ShowTexts();
  Invalidate();
}

void SonarTestPage::ShowTexts() {
  SetFieldText(kDepthField, texts_[0]);
  SetFieldText(kSpeedField, texts_[1]);
  SetFieldText(kWaterTempField, texts_[2]);
  SetFieldText(kTemp2Field, texts_[3]);
  SetFieldText(kVoltageField, texts_[4]);
}

// ---- drawing ----

int32_t SonarTestPage::TraceTop(uint8_t sample) {
  // The sample is doubled and capped at 255, so everything from 128 up draws the same full bar.
  // Sample 0 gives 477, no height; sample 100 gives 477 - 200 x 455 / 256 = 122; the cap gives 24,
  // just below the top of the grid.
  return kTraceBottom - std::min<int32_t>(2 * sample, 255) * kTraceHeight / 256;
}

void SonarTestPage::DrawTrace() {
  GraphicsPort& out = *port;
  out.SetColour(kSlotPen, kGridColour);
  for (int32_t gx = 0; gx <= kGridLast; gx += kGridStep) out.DrawVLine(x + gx, y + kGridTop, y + kTraceBottom);
  for (int32_t gy = 0; gy <= kGridLast; gy += kGridStep) out.DrawHLine(x + kTraceLeft, y + gy, x + kTraceBottom);
  for (int32_t lx : kLabelX) {
    out.DrawText(x + lx, y + kGridTop, String((lx - kTraceLeft) * kFeetPerColumn, 0), 0);
  }
  out.SetColour(kSlotPen, kTraceColour);
  for (int32_t i = 0; i < kChartWidth; ++i) {
    // Each column shows one sample out of about four. The last, column 475, takes sample 1915, so
    // the index stays inside the buffer.
    const uint8_t s = samples_[i * kSamples / kChartWidth];
    // Drawing is what feeds the average, so each repaint of a tuning screen adds to it. Samples
    // below 6 are drawn but not averaged.
    if (i * kSamples >= kAverageFromSampleIndex && s >= kLeastAveragedSample) average_.Add(s);
    out.DrawVLine(x + kTraceLeft + i, y + TraceTop(s), y + kTraceBottom);
  }
  String mean;
  mean.AppendInt(average_.Mean());
  out.DrawText(x + kMeanX, y + kMeanY, mean, 0);
}

// The title is drawn last, over the grid: the title bar of the frame.
void SonarTestPage::DrawTitleBar() {
  const Rect bar{static_cast<int16_t>(x + 4), static_cast<int16_t>(y + 4), static_cast<int16_t>(right - 4),
                 static_cast<int16_t>(y + 22)};
  port->SetClipRect(&bar);
  port->SetFont(static_cast<int32_t>(title_font));
  port->DrawRectBox(&bar, kBoxFill11);
  // 13 is midway between the bar's edges at 4 and 22, matching the vertical centring flag.
  port->DrawText(x + 6, y + 13, title, kTextFlagColours | kTextCentreY);
  port->SetFont(kFont);
}

void SonarTestPage::Draw() {
  if (!port) return;
  DrawFrame(1, -1);
  if (IsTuningScreen(screen_)) {
    DrawTrace();
  } else if (IsChartScreen(screen_)) {
    const SurfaceHandle surface = port->GetSurface();
    // At 2, 23 with 476 x 455 the image ends at 478 both ways, inside the 480 page and clear of
    // the title bar, which ends at 22.
    const int16_t at[2] = {static_cast<int16_t>(x + kChartX), static_cast<int16_t>(y + kChartY)};
    const uint16_t size[2] = {kChartWidth, kChartHeight};
    const int16_t from[2] = {0, 0};
    Sonar::Instance().DrawChartRect(&surface, at, size, 0, chart_.get(), from);
  } else if (!sensors_.digital_temperature && calibrated_) {
    port->DrawText(x + kCalibratedX, y + kCalibratedY, kAnalogTempCalibrated.Text(static_cast<int>(language)), 0);
  }
  DrawWidgets();
  DrawTitleBar();
}

void WriteTestChart(uint16_t preset, uint8_t running) {
  Sonar& sonar = Sonar::Instance();
  SonarChartSettings chart;
  // The stored record is read first, so chart fields not set below keep their values.
  sonar.GetChartSettings(preset, &chart);
  chart.running = running;
  chart.speed = kTestChartSpeed;
  chart.upper = 0.0f;
  chart.lower = kTestLowerLimit;
  chart.autoRange = 0;
  chart.pingSpeed = 0.0f;
  sonar.SetChartSettings(preset, chart);
}

RefPtr<Window> MakeSonarTestPage(const PageArguments& a) { return MakeRef<SonarTestPage>(a); }

// The constructor taking a sequencer is what puts the page in sequence mode; MakeSonarTestPage
// uses the other one.
RefPtr<Window> MakeSonarTestInSequence(const RefPtr<TestSequencer>& sequencer) {
  return MakeDialog<SonarTestPage>(sequencer);
}
