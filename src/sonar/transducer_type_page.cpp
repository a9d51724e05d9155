/*
 * Lets the user choose the transducer type and the high power array, or just names the transducer
 * in a message box when the frequency mode is not left to the user. Populate decides between the
 * two. After that type_ is the working copy: OnControlAction writes a frequency choice to the
 * sonar at once, but holds a switch to high power back until OnDialogResult brings the answer.
 */
#include "sonar/transducer_type_page.h"

#include <iterator>

#include "sonar/sonar.h"
#include "text/device_page_texts.h"
#include "text/sonar_menu_texts.h"
#include "ui/message_box.h"
#include "widgets/check_box.h"
#include "widgets/radio_button.h"
#include "widgets/widget_kind.h"

namespace {

using P = TransducerTypePage;

constexpr int8_t kFont = 12;
constexpr uint8_t kTypeRadioGroup = 1;
constexpr uint32_t kBoxStyle = 69;
constexpr uint16_t kNo = 2;

// kind, id, up, down, left, right, style, font, side label, x, y, w, h, text, help
constexpr WidgetDescriptor kTable[] = {
    {kKindRadioButton, P::kDual, 0, 1, 0, 0, kTypeRadioGroup, kFont, 0, 16, 32, 225, 25, &kDualFrequencyText,
     &kDualFrequencyHelp},
    {kKindRadioButton, P::k50Only, 0, 2, 1, 1, kTypeRadioGroup, kFont, 0, 16, 72, 217, 25, &k50KhzOnlyText,
     &k50KhzOnlyHelp},
    {kKindRadioButton, P::k200Only, 1, 4, 2, 2, kTypeRadioGroup, kFont, 0, 16, 112, 217, 25, &k200KhzOnlyText,
     &k200KhzOnlyHelp},
    {kKindWindowTitle, P::kTitle, -1, -1, -1, -1, 0, kFont, 0, 0, 0, 0, 0, &kTransducerTypeTitle, nullptr},
    {kKindCheckBox, P::kHighPower, 2, 4, 4, 4, 0, kFont, 0, 16, 152, 225, 25, &kHighPowerArrayText,
     &kHighPowerArrayHelp},
};
// Rows must also stay in WidgetId order, since Populate reads kTable[radio] by id; this checks
// only their number.
static_assert(std::size(kTable) == P::kWidgets);

// The radio button of a type value (0 200 kHz only, 1 50 kHz only, 2 both);
// -1 for another value.
int8_t RadioOfType(uint32_t type) { return type <= 2 ? static_cast<int8_t>(2 - type) : -1; }

}  // namespace

TransducerTypePage::TransducerTypePage(const PageArguments& arguments)
    : SonarMenuPage(arguments, kTable, kWidgets) {}

void TransducerTypePage::Populate() {
  Sonar& sonar = Sonar::Instance();
  SonarFrequencyMode mode;
  sonar.GetFrequencyMode(&mode);
  const int lang = static_cast<int>(language);
  if (mode.mode != kUserChosenMode) {
    waiting_ = 1;
    // Set before the box opens, so that OnDialogResult only closes the page and writes nothing.
    information_ = 1;
    String text = kTransducerConnectedText.Text(lang);
    const int8_t radio = RadioOfType(mode.mode);
    // A mode without a radio button gives -1, which must not index the table; the text then names
    // no type.
    if (radio >= 0) text += String(" ") + kTable[radio].text->Text(lang);
    const String none;
    MakeDialog<MessageBox>(RefPtr<Window>(this), kTransducerAutoDetectTitle.Text(lang), text, kBoxStyle, 0, 1, 0,
                           none, none, none, none, 0);
    // The base version is called directly, so the setting is not marked as changed here.
    Window::Dismiss();
    return;
  }
  waiting_ = 0;
  sonar.GetTransducerType(&type_);
  for (int8_t id : {kDual, k50Only, k200Only}) {
    if (auto* radio = Get<RadioButton>(id)) radio->selected = id == RadioOfType(type_.mode) ? 1 : 0;
  }
  if (auto* box = Get<CheckBox>(kHighPower)) box->is_checked = type_.high_power ? 1 : 0;
}

// Keeps type_ and the check box in step; writing to the sonar is left to the caller.
void TransducerTypePage::SetHighPower(bool on) {
  type_.high_power = on ? 1 : 0;
  if (auto* box = Get<CheckBox>(kHighPower)) box->is_checked = type_.high_power;
}

void TransducerTypePage::OnControlAction(uint16_t widget) {
  const SonarFrequencyMode before = type_;
  for (int8_t id : {kDual, k50Only, k200Only}) {
    const auto* radio = Get<RadioButton>(id);
    // The inverse of RadioOfType: ids 0, 1 and 2 give types 2, 1 and 0.
    if (radio && radio->selected) type_.mode = static_cast<uint32_t>(2 - id);
  }
  const auto* box = Get<CheckBox>(kHighPower);
  if (widget == kHighPower && box && box->is_checked) {
    // Nothing is written before the answer.
    const int lang = static_cast<int>(language);
    const String breaks("\n\n");
    const String none;
    MakeDialog<MessageBox>(RefPtr<Window>(this), kWarningTitle.Text(lang),
                           kHighPowerWarningText.Text(lang) + breaks + kHighPowerDamageText.Text(lang) + breaks +
                               kHighPowerQuestionText.Text(lang),
                           kBoxStyle, 0, 1, kNo, kYesText.Text(lang), kNoText.Text(lang), none, none, 0);
    return;
  }
  // Any other action clears high power, so picking a frequency while it is on means answering the
  // warning again to get it back.
  SetHighPower(false);
  if (type_ == before) return;
  Sonar::Instance().SetTransducerType(type_);
  InvalidateAll();
}

void TransducerTypePage::OnDialogResult(uint16_t button) {
  if (information_) {
    Dismiss();
    return;
  }
  // Any button but "Yes" counts as a refusal. The write follows in both cases, as type_.mode may
  // hold a choice not yet written.
  SetHighPower(button == kYes);
  Sonar::Instance().SetTransducerType(type_);
  InvalidateAll();
}

void TransducerTypePage::Dismiss() {
  // A page already dismissed must not mark the item again.
  if (dismissed) return;
  MarkChanged(kSonarTransducerItem, 0);
  Window::Dismiss();
}

RefPtr<Window> MakeTransducerTypePage(const PageArguments& arguments) {
  return MakeRef<TransducerTypePage>(arguments);
}
