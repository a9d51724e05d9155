/*
 * Edits the stored audio settings with two check boxes, a volume slider and a style list. Populate
 * loads the record, brings it into range and sets the widgets from it; OnControlAction goes the
 * other way, copying one control's value into record_ and sending the whole record to the Audio
 * server. The widgets must therefore be built and filled before an action arrives, or the record
 * would carry values that were never loaded.
 */
#include "pages/settings/sounds_page.h"

#include <iterator>

#include "servers/audio_proxy.h"
#include "text/settings_page_texts.h"
#include "text/sonar_menu_texts.h"
#include "ui/group_manager_proxy.h"
#include "widgets/check_box.h"
#include "widgets/drop_down.h"
#include "widgets/step_slider.h"
#include "widgets/widget_kind.h"

namespace {

using P = SoundsPage;

// Width in the low 16 bits, height in the high 16: 345 by 273.
constexpr uint32_t kPageSize = 345 | (273u << 16);
constexpr int8_t kFont = 12;
constexpr uint8_t kRightAligned = 2;

// kind, id, up, down, left, right, style, font, side label, x, y, w, h, text, help
constexpr WidgetDescriptor kTable[] = {
    {kKindCheckBox, P::kKeySounds, 0, 1, 0, 0, 0, kFont, 0, 24, 32, 297, 25, &kKeyPressSoundsCaption,
     &kKeyPressSoundsHelp},
    {kKindCheckBox, P::kAlarmSounds, 0, 2, 1, 1, 0, kFont, 0, 24, 72, 305, 25, &kAlarmSoundsCaption,
     &kAlarmSoundsHelp},
    {kKindStepSlider, P::kVolume, 1, 3, 2, 2, 0, kFont, 0, 88, 120, 169, 49, &kVolumeCaption, &kVolumeHelp},
    {kKindDropDown, P::kAlarmStyle, 2, 3, 3, 3, 0, kFont, 0, 24, 192, 297, 57, &kAlarmStyleCaption,
     &kAlarmStyleHelp},
    {kKindLabel, P::kVolumeHigh, -1, -1, -1, -1, 0, kFont, 0, 272, 136, 49, 25, &kHighText, nullptr},
    {kKindLabel, P::kVolumeLow, -1, -1, -1, -1, kRightAligned, kFont, 0, 8, 136, 65, 25, &kLowText, nullptr},
    {kKindWindowTitle, P::kTitle, -1, -1, -1, -1, 0, kFont, 0, 0, 0, 0, 0, &kSoundsTitle, nullptr},
};
// kWidgets also sizes slots_ and rows_, so a row added to the table without raising it stops the
// build here.
static_assert(std::size(kTable) == P::kWidgets);

}  // namespace

SoundsPage::SoundsPage(const PageArguments& arguments) : SliderKeysPage(arguments, kPageSize, kAudioSettingsItem) {}

void SoundsPage::CreateWidgets() {
  widgets = slots_;
  navigation = rows_;
  widget_count = kWidgets;
  BuildWidgets(kTable);
}

void SoundsPage::Populate() {
  LoadAudioSettings(&record_);
  // Both limits are applied to the record itself, so the next change to any control also stores
  // the corrected values. A variant equal to kAlarmStyleCount is already one past the last name
  // and becomes 0.
  if (record_.volume > kMaxVolume) record_.volume = kMaxVolume;
  if (record_.variant >= static_cast<uint32_t>(kAlarmStyleCount)) record_.variant = 0;
  if (auto* box = static_cast<CheckBox*>(WidgetAt(kKeySounds))) box->is_checked = record_.key_beeps != 0 ? 1 : 0;
  if (auto* box = static_cast<CheckBox*>(WidgetAt(kAlarmSounds))) box->is_checked = record_.alarm_sounds != 0 ? 1 : 0;
  if (auto* volume = static_cast<StepSlider*>(WidgetAt(kVolume))) {
    volume->SetRange(0, static_cast<int16_t>(kMaxVolume));
    volume->SetStep(kVolumeStep);
    volume->SetValue(static_cast<int16_t>(record_.volume));
  }
  if (auto* styles = static_cast<DropDown*>(WidgetAt(kAlarmStyle))) {
    // Emptied first, so filling the page again does not list the names twice; the selection
    // follows once its entry exists.
    styles->Clear();
    for (const LocalizedText& name : kAlarmStyleNames) styles->AddItem(name.Text(static_cast<int>(language)));
    styles->Select(static_cast<int32_t>(record_.variant));
  }
}

void SoundsPage::OnControlAction(uint16_t widget) {
  const auto* styles = static_cast<DropDown*>(WidgetAt(kAlarmStyle));
  switch (widget) {
    case kKeySounds:
    case kAlarmSounds: {
      const auto* box = static_cast<CheckBox*>(WidgetAt(widget));
      if (!box) return;
      (widget == kKeySounds ? record_.key_beeps : record_.alarm_sounds) = box->is_checked ? 1 : 0;
      break;
    }
    case kVolume:
      if (const auto* volume = static_cast<StepSlider*>(WidgetAt(kVolume))) {
        record_.volume = static_cast<uint32_t>(volume->GetValue());
      }
      break;
    case kAlarmStyle:
      if (styles) record_.variant = styles->GetSelection();
      break;
    default:
      return;
  }
  // During editing the chosen style reaches record_ but is not sent; the next action that finds
  // editing off sends it with the rest. A missing list counts as not being edited.
  if (!styles || !styles->editing) AudioProxy().SetSettings(record_);
  GroupManagerProxy().Redraw();
}

RefPtr<Window> MakeSoundsPage(const PageArguments& arguments) { return MakeRef<SoundsPage>(arguments); }
