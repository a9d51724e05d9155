/*
 * Lets a user edit the sonar's debug switches and test parameters on a page built from one widget
 * table. Populate copies the values from the Sonar singleton into the widgets, and Dismiss reads
 * the widgets and hands everything back. The channel code and ping period have no widget for them:
 * Populate keeps them in members and Dismiss returns them unchanged, so Populate must run first or
 * zeros are sent.
 */
#include "sonar/sonar_debug_page.h"

#include <algorithm>
#include <iterator>

#include "services/data_storage.h"
#include "sonar/sonar.h"
#include "sonar/sonar_menu_page.h"
#include "text/sonar_service_texts.h"
#include "widgets/check_box.h"
#include "widgets/number_edit.h"
#include "widgets/widget_kind.h"

namespace {

// Two sizes packed in one word, 429 in the low 16 bits and 417 in the high 16.
constexpr uint32_t kPageSize = 429 | (417u << 16);
constexpr int8_t kFont = 12;
constexpr int32_t kLargestEntry = 9999;
constexpr int32_t kLargestProfile = 5;
constexpr int32_t kLargestHistoryDepth = 9;
constexpr int32_t kLargestVoltage = 99;

using P = SonarDebugPage;

// kind, id, up, down, left, right, style, font, side label, x, y, w, h, text, help
constexpr WidgetDescriptor kTable[] = {
    {kKindCheckBox, P::kDigitalDepth, 0, 1, 0, 8, 0, kFont, 0, 16, 32, 153, 25, &kDigitalDepthCaption, nullptr},
    {kKindCheckBox, P::kFishId, 0, 2, 1, 9, 0, kFont, 0, 16, 76, 121, 25, &kFishIdCaption, nullptr},
    {kKindCheckBox, P::kShowParameters, 1, 3, 2, 10, 0, kFont, 0, 16, 120, 197, 25, &kShowParametersCaption, nullptr},
    {kKindCheckBox, P::kDisableDigital, 2, 4, 3, 10, 0, kFont, 0, 16, 164, 161, 25, &kDisableDigitalCaption, nullptr},
    {kKindCheckBox, P::kShallowMode, 3, 5, 4, 11, 0, kFont, 0, 16, 212, 169, 41, &kShallowModeCaption, nullptr},
    {kKindNumberEdit, P::kPulseA, 4, 6, 5, 12, 0, kFont, 0, 16, 260, 106, 56, &kPulseLengthCaption, nullptr},
    {kKindNumberEdit, P::kPulseB, 5, 6, 6, 7, 0, kFont, 0, 12, 340, 90, 53, &kIntraCorrCaption, nullptr},
    {kKindNumberEdit, P::kHistoryDepth, 5, 7, 6, 14, 0, kFont, 0, 112, 340, 88, 54, &kInterCorrCaption, nullptr},
    {kKindCheckBox, P::kOverrideDisc, 8, 9, 0, 8, 0, kFont, 0, 228, 32, 173, 25, &kOverrideDiscCaption, nullptr},
    {kKindNumberEdit, P::kDiscrimination, 8, 10, 1, 9, 0, kFont, 0, 228, 72, 187, 54, &kDiscriminationCaption,
     nullptr},
    {kKindCheckBox, P::kOverridePeriod, 9, 11, 2, 10, 0, kFont, 0, 228, 140, 173, 25, &kOverridePeriodCaption,
     nullptr},
    {kKindNumberEdit, P::kPingPeriod, 10, 12, 4, 11, 0, kFont, 0, 228, 184, 187, 54, &kPingPeriodCaption, nullptr},
    {kKindCheckBox, P::kOverride, 11, 13, 5, 12, 0, kFont, 0, 228, 256, 194, 26, &kOverrideCaption, nullptr},
    {kKindCheckBox, P::kMiscBool, 12, 14, 5, 13, 0, kFont, 0, 228, 300, 166, 24, &kMiscBoolCaption, nullptr},
    {kKindNumberEdit, P::kVoltage, 13, 14, 7, 14, 0, kFont, 0, 224, 340, 187, 54, &kSonarVoltageCaption, nullptr},
    {kKindWindowTitle, P::kTitle, -1, -1, -1, -1, 0, kFont, 0, 0, 0, 0, 0, &kSonarDebugTitle, nullptr},
};
// The page's slot and navigation arrays are sized by kWidgets, so a row added to the table needs
// the constant raised too.
static_assert(std::size(kTable) == SonarDebugPage::kWidgets);

// The check box of each byte of the debug record.
constexpr int8_t kBoxOfByte[7] = {
    P::kDigitalDepth,     // raw display
    P::kFishId,           // no fish colouring
    P::kOverridePeriod,   // ping period override
    P::kOverrideDisc,     // transmit profile override
    P::kShowParameters,   // the chart pane's parameter overlay
    P::kDisableDigital,   // manual: no automatic range
    P::kShallowMode,      // shallow mode
};

}  // namespace

SonarDebugPage::SonarDebugPage(const PageArguments& a)
    : Window(a.key, 0, kPageSize, 1, a.parent, a.mutex, a.port, a.factory, a.language) {
  focusable = 1;
}

// The base class is given this page's own arrays and count before the widgets are built; the
// captions are fitted once they exist.
void SonarDebugPage::CreateWidgets() {
  widgets = slots_;
  navigation = rows_;
  widget_count = kWidgets;
  BuildWidgets(kTable);
  FitMarkedCaptions(*this, kTable, kWidgets);
}

// A missing widget counts as unticked. The cast is unchecked, so the id must be that of a check
// box in kTable.
bool SonarDebugPage::Checked(int8_t id) const {
  const auto* box = static_cast<const CheckBox*>(WidgetAt(id));
  return box && box->is_checked;
}

void SonarDebugPage::SetChecked(int8_t id, uint8_t on) {
  if (auto* box = static_cast<CheckBox*>(WidgetAt(id))) box->is_checked = on ? 1 : 0;
}

// Needs the range set by SetEntry. With a range of 0 to 9999 a typed 12000 is returned as 9999,
// and every limit used here fits in 16 bits. A missing field gives 0.
uint16_t SonarDebugPage::Entry(int8_t id) const {
  const auto* field = static_cast<const NumberEdit*>(WidgetAt(id));
  if (!field) return 0;
  return static_cast<uint16_t>(std::clamp(field->GetInt(), field->RangeMin(), field->RangeMax()));
}

void SonarDebugPage::SetEntry(int8_t id, int32_t max, int32_t value) {
  auto* field = static_cast<NumberEdit*>(WidgetAt(id));
  if (!field) return;
  field->SetRange(0, max, 0, 0);
  field->SetValue(value);
}

void SonarDebugPage::Populate() {
  Sonar& sonar = Sonar::Instance();
  SonarDebugSettings debug;
  sonar.GetDebugSettings(&debug);
  for (int i = 0; i < 7; ++i) SetChecked(kBoxOfByte[i], debug.bytes[i]);
  // This field shows the debug override; the channel's own ping period is read into ping_period_
  // below and is not displayed.
  SetEntry(kPingPeriod, kLargestEntry, sonar.GetDebugPingPeriod());
  SetEntry(kDiscrimination, kLargestProfile, sonar.GetDebugProfile());
  uint8_t transmit = 0;
  uint16_t pulse_a = 0, voltage = 0, pulse_b = 0, history = 0;
  sonar.GetTestParameters(&transmit, &channel_code_, &pulse_a, &ping_period_, &voltage, &pulse_b, &history);
  SetEntry(kPulseA, kLargestEntry, pulse_a);
  SetEntry(kPulseB, kLargestEntry, pulse_b);
  SetEntry(kHistoryDepth, kLargestHistoryDepth, history);
  SetEntry(kVoltage, kLargestVoltage, voltage);
  // Does not reflect the present state: if the parameters are frozen, closing the page without
  // ticking this again releases them.
  SetChecked(kOverride, 0);
  SetChecked(kMiscBool, 0);
}

void SonarDebugPage::Dismiss() {
  // A repeated call must not send the parameters a second time.
  if (dismissed) return;
  Sonar& sonar = Sonar::Instance();
  SonarDebugSettings debug;
  // Starts from the current record, so whatever it holds besides the seven bytes is kept.
  sonar.GetDebugSettings(&debug);
  for (int i = 0; i < 7; ++i) debug.bytes[i] = Checked(kBoxOfByte[i]) ? 1 : 0;
  // The two override values are in place before the record that switches their use on or off.
  sonar.SetDebugPingPeriod(Entry(kPingPeriod));
  sonar.SetDebugProfile(Entry(kDiscrimination));
  sonar.SetDebugSettings(debug);
  DataStorage::MarkItemChanged(&kSonarDebugItem, 0);

  const uint16_t pulse_a = Entry(kPulseA);
  const uint16_t pulse_b = Entry(kPulseB);
  const uint16_t history = Entry(kHistoryDepth);
  const uint16_t voltage = Entry(kVoltage);
  sonar.SetParametersFrozen(Checked(kOverride) ? 1 : 0);
  // The first argument is fixed at 1, whatever transmit value Populate read. The voltage is at
  // most 99, so the signed cast keeps it.
  sonar.SetTestParameters(1, channel_code_, pulse_a, ping_period_, static_cast<int16_t>(voltage), pulse_b, history,
                          kRangeStepValue, kSensitivity);
  sonar.SetMiscDebugFlag(Checked(kMiscBool) ? 1 : 0);
  // Comes last, after all the widgets have been read.
  Window::Dismiss();
}

RefPtr<Window> MakeSonarDebugPage(const PageArguments& arguments) { return MakeRef<SonarDebugPage>(arguments); }
