/*
 * Lets the user pick five of the system's units from drop-downs. A constant widget table lays the
 * page out, and a second table ties each drop-down to its texts and to the settings field it
 * edits, so filling and saving both run over the same rows. Populate loads the stored units and
 * selects them; nothing is written until Dismiss reads the selections back and saves them.
 */
#include "sonar/units_of_measure_page.h"

#include <iterator>

#include "foundation/unit_settings.h"
#include "text/sonar_menu_texts.h"
#include "widgets/drop_down.h"
#include "widgets/widget_kind.h"

namespace {

using P = UnitsOfMeasurePage;

constexpr int8_t kFont = 12;

// kind, id, up, down, left, right, style, font, side label, x, y, w, h, text, help
constexpr WidgetDescriptor kTable[] = {
    {kKindDropDown, P::kSpeedDistance, 0, 2, 0, 1, 0, kFont, 0, 12, 27, 181, 58, &kSpeedDistanceText, nullptr},
    {kKindDropDown, P::kDepth, 1, 3, 0, 1, 0, kFont, 0, 201, 27, 181, 58, &kDepthText, nullptr},
    {kKindDropDown, P::kTemperature, 0, 4, 2, 3, 0, kFont, 0, 12, 93, 181, 58, &kTemperatureText, nullptr},
    {kKindDropDown, P::kVolume, 1, 5, 2, 3, 0, kFont, 0, 201, 93, 181, 58, &kVolumeText, nullptr},
    {kKindDropDown, P::kPressure, 2, 4, 4, 5, 0, kFont, 0, 12, 159, 181, 58, &kPressureText, nullptr},
    {kKindDropDown, P::kHeading, 3, 5, 4, 5, 0, kFont, 0, 201, 159, 181, 58, &kHeadingText, nullptr},
    {kKindWindowTitle, P::kTitle, -1, -1, -1, -1, 0, kFont, 0, 0, 0, 0, 0, &kUnitsOfMeasureTitle, nullptr},
};
static_assert(std::size(kTable) == P::kWidgets);

// The choices of each drop-down in the order of the values of its field.
struct Choices {
  int8_t id;
  // A pointer to member lets one loop read or write whichever field the row names. The field's
  // value is also the index in the list: a depth of 1 selects fathoms, the second text.
  int32_t UnitSettings::*field;
  // Unused places are null and must come last. Populate skips them, so a null between two texts
  // would shift the later indexes away from the field values.
  const LocalizedText* texts[4];
};
const Choices kChoices[] = {
    {P::kSpeedDistance, &UnitSettings::speed_distance, {&kStatuteText, &kNauticalText, &kMetricText, nullptr}},
    {P::kDepth, &UnitSettings::depth, {&kFeetText, &kFathomsText, &kMetersText, nullptr}},
    {P::kTemperature, &UnitSettings::temperature, {&kFahrenheitText, &kCelsiusText, nullptr, nullptr}},
    {P::kVolume, &UnitSettings::volume, {&kLitersText, &kGallonsText, nullptr, nullptr}},
    {P::kPressure, &UnitSettings::pressure, {&kInchesHgText, &kMillibarsText, &kPsiText, &kKilopascalsText}},
};

}  // namespace

UnitsOfMeasurePage::UnitsOfMeasurePage(const PageArguments& arguments) : SonarMenuPage(arguments, kTable, kWidgets) {}

void UnitsOfMeasurePage::Populate() {
  UnitSettings units;
  LoadUnitSettings(&units);
  for (const Choices& choices : kChoices) {
    auto* list = Get<DropDown>(choices.id);
    if (!list) continue;
    // Items are appended, so a repeated Populate would otherwise list every choice twice.
    list->Clear();
    for (const LocalizedText* text : choices.texts) {
      if (text) list->AddItem(text->Text(static_cast<int>(language)));
    }
    list->Select(units.*choices.field);
  }
  // The heading drop-down has a place in the widget table but no row in kChoices, so it would show
  // an empty list.
  if (Widget* heading = WidgetAt(kHeading)) heading->visible = 0;
}

void UnitsOfMeasurePage::Dismiss() {
  if (!DismissOnce()) return;
  UnitSettings units;
  LoadUnitSettings(&units);
  for (const Choices& choices : kChoices) {
    // A drop-down that is not found leaves its field as just loaded.
    if (const auto* list = Get<DropDown>(choices.id)) units.*choices.field = list->GetSelection();
  }
  // The save marks item 4 changed.
  SaveUnitSettings(&units);
  InvalidateAll();
}

RefPtr<Window> MakeUnitsOfMeasurePage(const PageArguments& arguments) {
  return MakeRef<UnitsOfMeasurePage>(arguments);
}
