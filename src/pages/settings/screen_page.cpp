/*
 * Edits one display settings record through two sliders and a drop-down list. Populate loads the
 * record into the widgets, OnControlAction writes the changed member and saves the whole record,
 * and Draw loads it again, so record_ is a working copy of what is stored. The base class turns
 * LEFT and RIGHT on a focused slider into OnControlAction calls.
 */
#include "pages/settings/screen_page.h"

#include <iterator>

#include "graphics/display_api.h"
#include "text/settings_page_texts.h"
#include "text/sonar_menu_texts.h"
#include "text/test_page_texts.h"
#include "ui/group_manager_proxy.h"
#include "widgets/drop_down.h"
#include "widgets/step_slider.h"
#include "widgets/widget_kind.h"

namespace {

using P = ScreenPage;

constexpr uint32_t kDisplaySettingsItem = 1;
// Width in the low 16 bits, height in the high 16: 337 by 273. The lowest widget, the mode list,
// ends at 200 + 57 = 257.
constexpr uint32_t kPageSize = 337 | (273u << 16);
constexpr int8_t kFont = 12;
constexpr uint8_t kRightAligned = 2;
// The schemes every unit has; "User" follows while a custom scheme is stored.
constexpr int kBuiltInModes = 3;

// kind, id, up, down, left, right, style, font, side label, x, y, w, h, text, help
constexpr WidgetDescriptor kTable[] = {
    {kKindStepSlider, P::kContrast, 0, 1, 0, 0, 0, kFont, 0, 80, 40, 169, 49, &kContrastCaption, &kContrastHelp},
    {kKindStepSlider, P::kBrightness, 0, 2, 1, 1, 0, kFont, 0, 80, 120, 169, 49, &kBrightnessCaption,
     &kBrightnessHelp},
    {kKindDropDown, P::kDisplayMode, 1, 2, 2, 2, 0, kFont, 0, 16, 200, 305, 57, &kDisplayModeCaption,
     &kDisplayModeHelp},
    {kKindLabel, P::kBrightnessHigh, -1, -1, -1, -1, 0, kFont, 0, 264, 144, 49, 25, &kHighText, nullptr},
    {kKindLabel, P::kBrightnessLow, -1, -1, -1, -1, kRightAligned, kFont, 0, 8, 144, 65, 25, &kLowText, nullptr},
    {kKindLabel, P::kContrastHigh, -1, -1, -1, -1, 0, kFont, 0, 264, 64, 49, 25, &kHighText, nullptr},
    {kKindLabel, P::kContrastLow, -1, -1, -1, -1, kRightAligned, kFont, 0, 8, 64, 65, 25, &kLowText, nullptr},
    {kKindWindowTitle, P::kTitle, -1, -1, -1, -1, 0, kFont, 0, 0, 0, 0, 0, &kScreenTitle, nullptr},
};
// slots_ and rows_ have kWidgets entries, so a widget added to the table needs the constant raised
// too.
static_assert(std::size(kTable) == P::kWidgets);

}  // namespace

ScreenPage::ScreenPage(const PageArguments& arguments)
    : SliderKeysPage(arguments, kPageSize, kDisplaySettingsItem) {}

void ScreenPage::CreateWidgets() {
  widgets = slots_;
  navigation = rows_;
  widget_count = kWidgets;
  BuildWidgets(kTable);
}

void ScreenPage::Populate() {
  LoadDisplaySettings(&record_);
  if (auto* contrast = static_cast<StepSlider*>(WidgetAt(kContrast))) {
    contrast->SetRange(0, DisplaySettings::kMaxContrast);
    contrast->SetStep(1);
    contrast->SetValue(static_cast<int16_t>(record_.contrast));
  }
  if (auto* brightness = static_cast<StepSlider*>(WidgetAt(kBrightness))) {
    brightness->SetRange(0, DisplaySettings::kMaxBacklight);
    brightness->SetStep(1);
    brightness->SetValue(static_cast<int16_t>(record_.backlight));
  }
  auto* modes = static_cast<DropDown*>(WidgetAt(kDisplayMode));
  if (!modes) return;
  modes->Clear();
  CustomColourScheme custom;
  LoadCustomColourScheme(&custom);
  // A custom scheme with a count of 0 is treated as not stored, and rows 0 to 2 are listed. The
  // row index is the scheme number, so record_.scheme goes to Select and comes back from
  // GetSelection unconverted.
  const int shown = custom.count != 0 ? kDisplayModeCount : kBuiltInModes;
  for (int mode = 0; mode < shown; ++mode) modes->AddItem(kDisplayModeNames[mode].Text(static_cast<int>(language)));
  modes->Select(record_.scheme);
}

void ScreenPage::OnControlAction(uint16_t widget) {
  switch (widget) {
    case kContrast:
    case kBrightness: {
      const auto* slider = static_cast<StepSlider*>(WidgetAt(widget));
      if (!slider) return;
      const auto value = static_cast<uint16_t>(slider->GetValue());
      (widget == kContrast ? record_.contrast : record_.backlight) = value;
      SaveDisplaySettings(&record_);
      break;
    }
    case kDisplayMode: {
      const auto* modes = static_cast<DropDown*>(WidgetAt(kDisplayMode));
      if (!modes) return;
      record_.scheme = modes->GetSelection();
      // While the list is being edited the choice is neither saved nor applied. A draw in the
      // meantime reloads record_ and drops it, which does no harm because each call reads the
      // selection afresh.
      if (modes->editing) return;
      if (auto* brightness = static_cast<StepSlider*>(WidgetAt(kBrightness))) {
        brightness->SetValue(static_cast<int16_t>(record_.backlight));
      }
      // Saved before the redraw is asked for: Draw reloads the record, and would otherwise fetch
      // the old scheme.
      SaveDisplaySettings(&record_);
      GroupManagerProxy().Redraw();
      break;
    }
    default:
      break;
  }
}

void ScreenPage::Draw() {
  // Reloading also protects later saves. A contrast step writes the whole record, so an outdated
  // copy would put an old backlight level back.
  LoadDisplaySettings(&record_);
  if (auto* brightness = static_cast<StepSlider*>(WidgetAt(kBrightness))) {
    brightness->SetValue(static_cast<int16_t>(record_.backlight));
  }
  Window::Draw();
}

RefPtr<Window> MakeScreenPage(const PageArguments& arguments) { return MakeRef<ScreenPage>(arguments); }
