/*
 * Runs four popups that change a sonar setting while the knob turns: sensitivity, grayline, chart
 * speed and ping speed. Populate reads the current value and sets up the slider shared through
 * SliderPopup, OnControlAction passes each new value to Sonar at once, and Dismiss marks the
 * setting as changed. In a split frequency view the first two pages ask for a frequency first, and
 * OnDialogResult finishes the set-up once it is answered. Until then waiting_ makes them ignore
 * control actions.
 */
#include "sonar/quick_adjust_popups.h"

#include <cmath>
#include <iterator>

#include "kernel/mutex.h"
#include "services/event_generator.h"
#include "services/live_data.h"
#include "sonar/sonar.h"
#include "sonar/sonar_chart_pane_records.h"
#include "text/sonar_menu_texts.h"
#include "widgets/knob_slider.h"
#include "widgets/label.h"
#include "widgets/widget_kind.h"

namespace {

constexpr int8_t kFont = 12;
// Kind 20's style 1: the title runs down the popup's side.
constexpr uint8_t kVerticalTitle = 1;
constexpr uint32_t kLevelEvents[] = {SensitivityPage::kLevelsEvent};

// kind, id, up, down, left, right, style, font, side label, x, y, w, h, text, help
constexpr WidgetDescriptor kSensitivityTable[] = {
    {kKindKnobSlider, 0, 0, 0, 0, 0, 0, kFont, 0, 27, 10, 40, 142, nullptr, nullptr},
    {kKindWindowTitle, 1, -1, -1, -1, -1, kVerticalTitle, kFont, 0, 0, 0, 0, 0, &kSensitivityTitle, nullptr},
    {kKindLabel, 2, -1, -1, -1, -1, kAlignCentre, kFont, 0, 25, 157, 44, 12, nullptr, nullptr},
};
constexpr WidgetDescriptor kGraylineTable[] = {
    {kKindKnobSlider, 0, 0, 0, 0, 0, 0, kFont, 0, 24, 8, 40, 142, nullptr, nullptr},
    {kKindWindowTitle, 1, -1, -1, -1, -1, kVerticalTitle, kFont, 0, 0, 0, 0, 0, &kGraylineTitle, nullptr},
    {kKindLabel, 2, -1, -1, -1, -1, kAlignCentre, kFont, 0, 23, 155, 44, 12, nullptr, nullptr},
};
// Label and title have swapped ids compared with the two tables above, so the pages using this
// order pass label id 1 to SliderPopup instead of 2.
constexpr WidgetDescriptor kChartSpeedTable[] = {
    {kKindKnobSlider, 0, 0, 0, 0, 0, 0, kFont, 0, 27, 10, 40, 142, nullptr, nullptr},
    {kKindLabel, 1, -1, -1, -1, -1, kAlignCentre, kFont, 0, 28, 160, 44, 12, nullptr, nullptr},
    {kKindWindowTitle, 2, -1, -1, -1, -1, kVerticalTitle, kFont, 0, 0, 0, 0, 0, &kChartSpeedTitle, nullptr},
};
constexpr WidgetDescriptor kPingSpeedTable[] = {
    {kKindKnobSlider, 0, 0, 0, 0, 0, 0, kFont, 0, 27, 10, 40, 142, nullptr, nullptr},
    {kKindLabel, 1, -1, -1, -1, -1, kAlignCentre, kFont, 0, 25, 157, 44, 12, nullptr, nullptr},
    {kKindWindowTitle, 2, -1, -1, -1, -1, kVerticalTitle, kFont, 0, 0, 0, 0, 0, &kPingSpeedTitle, nullptr},
};
// SliderPopup hands this one count on for whichever table it gets, so a table with another number
// of rows would need its own count; the assertions catch a mismatch.
constexpr int16_t kSliderPopupWidgets = 3;
static_assert(std::size(kSensitivityTable) == kSliderPopupWidgets);
static_assert(std::size(kGraylineTable) == kSliderPopupWidgets);
static_assert(std::size(kChartSpeedTable) == kSliderPopupWidgets);
static_assert(std::size(kPingSpeedTable) == kSliderPopupWidgets);

// The level index the records and level arrays of three are read with: the
// chart (0) when no sonar window was found (4).
uint32_t SonarLevelIndex() {
  uint32_t kind = 0;
  Sonar::Instance().GetSonarViewKind(&kind);
  return kind <= 2 ? kind : 0;
}

uint8_t ShownFrequency(uint16_t preset) {
  // A non-zero byte 1 of the preset's features selects 50 kHz, zero selects 200 kHz.
  SonarFeatures features;
  Sonar::Instance().GetFeatures(preset, &features);
  return features.bytes[1] != 0 ? kFrequency50 : kFrequency200;
}

// Maps -1..1 to 0..100: -1 gives 0, 0.5 gives 75. Rounding keeps a float just under a whole
// percent from losing one.
int32_t PingSpeedPercent(float ping_speed) { return static_cast<int32_t>(std::lround((ping_speed + 1.0) * 50.0)); }

}  // namespace

SliderPopup::SliderPopup(const PageArguments& arguments, const WidgetDescriptor* table, int16_t label_id)
    : SonarMenuPage(arguments, table, kSliderPopupWidgets), label_id_(label_id) {}

KnobSlider* SliderPopup::Slider() const { return Get<KnobSlider>(kSlider); }

String SliderPopup::ValueText() const {
  // Reads the text back from the label, so it follows the last ShowPercent; without a label the
  // result is empty.
  const Widget* label = WidgetAt(label_id_);
  return label ? label->caption : String();
}

void SliderPopup::SetUpSlider(int16_t min, int16_t max, uint16_t step, int16_t value) {
  if (Widget* label = WidgetAt(label_id_)) label->SetFont(kValueFont);
  KnobSlider* slider = Slider();
  // Without a slider only the label font has been set, and the page does not enter edit mode.
  if (!slider) return;
  slider->SetRange(min, max);
  slider->SetStep(step);
  slider->SetValue(value);
  slider->SetEditing(1);
  edit_mode = 1;
}

void SliderPopup::ShowPercent(int32_t percent) {
  if (Widget* label = WidgetAt(label_id_)) label->SetCaption(String(percent) + String("%"));
}

// ---- Sensitivity ----

SensitivityPage::SensitivityPage(const PageArguments& arguments) : SliderPopup(arguments, kSensitivityTable, 2) {
  event_ids = kLevelEvents;
  event_count = static_cast<int16_t>(std::size(kLevelEvents));
}

void SensitivityPage::Populate() {
  // Both members are set before the question because it is given the frequency, and Start, run
  // directly or after the answer, reads the level through them.
  frequency_ = ShownFrequency(ActivePreset());
  level_index_ = SonarLevelIndex();
  if (InSplitFrequencyView()) {
    AskFrequency(kSensitivityFrequencyQuestion, frequency_);
    return;
  }
  Start();
}

void SensitivityPage::Start() {
  SetUpSlider(0, 100, 1, 0);
  ShowLevel();
  // Cleared last, so that after a question any control action raised during the set-up is still
  // ignored rather than sent as an adjustment.
  waiting_ = 0;
}

void SensitivityPage::ShowLevel() {
  int16_t percent = 0;
  {
    EventGenerator& generator = EventGenerator::Instance();
    // The lock covers just the copy of the level; the widgets are updated after it is released.
    MutexGuard guard(generator.TheMutex());
    percent = generator.Live().Levels().byCode[frequency_ == kFrequency50 ? 1 : 0][level_index_];
  }
  if (KnobSlider* slider = Slider()) slider->SetValue(percent);
  ShowPercent(percent);
  // Later knob turns are sent as differences from this value, so it must match what the slider
  // shows.
  last_value_ = percent;
}

void SensitivityPage::OnControlAction(uint16_t widget) {
  KnobSlider* slider = Slider();
  if (widget != kSlider || !slider || waiting_) return;
  const int16_t value = slider->GetValue();
  if (value == last_value_) return;
  uint8_t refused = 0;
  // Sends the change, not the level: moving from 40 to 43 sends 3. The early return above keeps a
  // zero change from being sent.
  Sonar::Instance().AdjustSensitivity(&level_index_, frequency_, static_cast<int16_t>(value - last_value_), &refused);
  if (refused) BeepOnce();
  last_value_ = value;
  ShowPercent(value);
}

// Button 0 closes the popup without setting up a slider; the other buttons choose the frequency
// and start the page.
void SensitivityPage::OnDialogResult(uint16_t button) {
  if (button == 0) {
    Dismiss();
    return;
  }
  frequency_ = button == kAnswer50 ? kFrequency50 : kFrequency200;
  Start();
  InvalidateAll();
}

void SensitivityPage::OnDeviceDatabaseNotice(uint32_t event) {
  // Levels can change elsewhere while the popup is open. ShowLevel then moves the slider and the
  // base for the next difference together; while the question is open there is no level to
  // refresh.
  if (event == kLevelsEvent && !waiting_) {
    ShowLevel();
    Invalidate();
  }
}

void SensitivityPage::Dismiss() {
  // DismissOnce guards against marking twice when Dismiss is called again. The levels are marked
  // with 0, where the other pages pass the active preset.
  if (DismissOnce()) MarkChanged(kSonarLevelsItem, 0);
}

// ---- Grayline ----

GraylinePage::GraylinePage(const PageArguments& arguments) : SliderPopup(arguments, kGraylineTable, 2) {}

void GraylinePage::Populate() {
  frequency_ = ShownFrequency(ActivePreset());
  level_index_ = SonarLevelIndex();
  if (InSplitFrequencyView()) {
    AskFrequency(kGraylineFrequencyQuestion, frequency_);
    return;
  }
  ShowLevel();
}

// Loads the whole record of the chosen frequency, since OnControlAction writes it back whole with
// one level replaced.
void GraylinePage::ShowLevel() {
  Sonar& sonar = Sonar::Instance();
  const uint16_t preset = ActivePreset();
  if (frequency_ == kFrequency50) {
    sonar.GetGrayline50(preset, &record_);
  } else {
    sonar.GetGrayline200(preset, &record_);
  }
  // The slider runs in half percents of the scale shown: 25 is displayed as 50%.
  SetUpSlider(0, 50, 1, record_.values[level_index_]);
  // Called directly to fill in the label; it also writes the value just read back to Sonar.
  OnControlAction(kSlider);
}

void GraylinePage::OnControlAction(uint16_t widget) {
  KnobSlider* slider = Slider();
  if (widget != kSlider || !slider || waiting_) return;
  // Only the current view's entry changes; the other levels go back as ShowLevel read them.
  record_.values[level_index_] = slider->GetValue();
  Sonar& sonar = Sonar::Instance();
  if (frequency_ == kFrequency50) {
    sonar.SetGrayline50(ActivePreset(), record_);
  } else {
    sonar.SetGrayline200(ActivePreset(), record_);
  }
  ShowPercent(record_.values[level_index_] * 2);
}

void GraylinePage::OnDialogResult(uint16_t button) {
  if (button == 0) {
    Dismiss();
    return;
  }
  frequency_ = button == kAnswer50 ? kFrequency50 : kFrequency200;
  // Must be cleared before ShowLevel, whose call to OnControlAction would otherwise return early
  // and leave the percent label unset.
  waiting_ = 0;
  ShowLevel();
  InvalidateAll();
}

void GraylinePage::Dismiss() {
  // Each frequency has its own record, so the item marked follows the one being edited.
  if (DismissOnce()) MarkChanged(frequency_ == kFrequency50 ? kSonarGrayline50Item : kSonarGrayline200Item, ActivePreset());
}

// ---- Chart Speed ----

ChartSpeedPage::ChartSpeedPage(const PageArguments& arguments) : SliderPopup(arguments, kChartSpeedTable, 1) {}

void ChartSpeedPage::Populate() {
  SonarChartSettings chart;
  Sonar::Instance().GetChartSettings(ActivePreset(), &chart);
  SetUpSlider(0, 8, 1, static_cast<int16_t>(chart.speed));
  // Shows the first percent through the same path as a knob turn, so the value just read is also
  // stored again.
  OnControlAction(kSlider);
}

void ChartSpeedPage::OnControlAction(uint16_t widget) {
  KnobSlider* slider = Slider();
  if (widget != kSlider || !slider) return;
  Sonar& sonar = Sonar::Instance();
  const uint16_t preset = ActivePreset();
  SonarChartSettings chart;
  // Reads the settings afresh on each turn, so that the other fields, ping speed among them, are
  // written back with their current values.
  sonar.GetChartSettings(preset, &chart);
  chart.speed = static_cast<uint16_t>(slider->GetValue());
  sonar.SetChartSettings(preset, chart);
  // Whole-number division truncates: speed 5 of 8 shows 62%.
  ShowPercent(chart.speed * 100 / 8);
}

void ChartSpeedPage::Dismiss() {
  if (DismissOnce()) MarkChanged(kSonarChartItem, ActivePreset());
}

// ---- Ping Speed ----

PingSpeedPage::PingSpeedPage(const PageArguments& arguments) : SliderPopup(arguments, kPingSpeedTable, 1) {}

void PingSpeedPage::Populate() {
  SonarChartSettings chart;
  Sonar::Instance().GetChartSettings(ActivePreset(), &chart);
  // Steps of 25 give five positions, speeds -1, -0.5, 0, 0.5 and 1, which are the points where
  // SonarSpeedColumn moves from one column to the next.
  SetUpSlider(0, 100, 25, static_cast<int16_t>(PingSpeedPercent(chart.pingSpeed)));
  OnControlAction(kSlider);
}

void PingSpeedPage::OnControlAction(uint16_t widget) {
  KnobSlider* slider = Slider();
  if (widget != kSlider || !slider) return;
  Sonar& sonar = Sonar::Instance();
  const uint16_t preset = ActivePreset();
  SonarChartSettings chart;
  sonar.GetChartSettings(preset, &chart);
  // Reverses PingSpeedPercent: position 75 becomes 0.5, which the label below turns back into 75%.
  chart.pingSpeed = static_cast<float>((slider->GetValue() - 50) * 0.02);
  sonar.SetChartSettings(preset, chart);
  ShowPercent(PingSpeedPercent(chart.pingSpeed));
  InvalidateAll();
}

void PingSpeedPage::Dismiss() {
  // Ping speed lives in the same settings record as chart speed, so both pages mark the same item.
  if (DismissOnce()) MarkChanged(kSonarChartItem, ActivePreset());
}

RefPtr<Window> MakeSensitivityPage(const PageArguments& arguments) { return MakeRef<SensitivityPage>(arguments); }
RefPtr<Window> MakeGraylinePage(const PageArguments& arguments) { return MakeRef<GraylinePage>(arguments); }
RefPtr<Window> MakeChartSpeedPage(const PageArguments& arguments) { return MakeRef<ChartSpeedPage>(arguments); }
RefPtr<Window> MakePingSpeedPage(const PageArguments& arguments) { return MakeRef<PingSpeedPage>(arguments); }
