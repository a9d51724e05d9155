/*
 * Shows the active preset's sonar settings in check boxes, drop-downs and radio buttons, and
 * stores changes as they are made. Populate reads the records into members, adapts the page to the
 * frequency count and the split view, and sets the widgets. OnControlAction takes the id of the
 * widget acted on, updates the member copies, adjusts boxes that conflict, then writes the records
 * flagged as changed and raises one event for them. Populate has to run first, because the handler
 * relies on the preset, frequency count and mode tables it loads.
 */
#include "sonar/sonar_features_page.h"

#include <algorithm>
#include <iterator>

#include "kernel/mutex.h"
#include "services/event_generator.h"
#include "services/live_data.h"
#include "services/product_identity.h"
#include "sonar/colour_palettes.h"
#include "sonar/sonar.h"
#include "text/sonar_menu_texts.h"
#include "widgets/check_box.h"
#include "widgets/drop_down.h"
#include "widgets/radio_button.h"
#include "widgets/widget_kind.h"

namespace {

using P = SonarFeaturesPage;

constexpr int8_t kFont = 13;
constexpr uint8_t kFrequencyRadioGroup = 1;

// kind, id, up, down, left, right, style, font, side label, x, y, w, h, text, help
constexpr WidgetDescriptor kTable[] = {
    {kKindCheckBox, P::kManualMode, 0, 1, 0, 10, 0, kFont, 0, 11, 42, 231, 25, &kChartManualModeText,
     &kChartManualModeHelp},
    {kKindCheckBox, P::kAutoSensitivity, 0, 2, 1, 10, 0, kFont, 0, 11, 72, 230, 25, &kAutoSensitivityText,
     &kAutoSensitivityHelp},
    {kKindCheckBox, P::kAutoDepthRange, 1, 3, 2, 11, 0, kFont, 0, 11, 102, 230, 25, &kAutoDepthRangeText,
     &kAutoDepthRangeHelp},
    {kKindCheckBox, P::kAmplitudeScope, 2, 4, 3, 11, 0, kFont, 0, 11, 132, 211, 25, &kAmplitudeScopeText, nullptr},
    {kKindCheckBox, P::kZoomBar, 3, 5, 4, 12, 0, kFont, 0, 11, 162, 213, 25, &kZoomBarText, &kZoomBarHelp},
    {kKindCheckBox, P::kZoneAlarmBar, 4, 6, 5, 12, 0, kFont, 0, 12, 192, 219, 25, &kZoneAlarmBarText,
     &kZoneAlarmBarHelp},
    {kKindDropDown, P::kSurfaceClarity, 5, 8, 6, 7, 0, kFont, 0, 23, 262, 199, 57, &kSurfaceClarityText,
     &kSurfaceClarityHelp},
    {kKindDropDown, P::kSurfaceClarity50, 12, 9, 6, 13, 0, kFont, 0, 259, 262, 199, 57, &kSurfaceClarityBlankText,
     &kSurfaceClarityHelp},
    {kKindDropDown, P::kNoiseRejection, 6, 8, 8, 9, 0, kFont, 0, 23, 330, 199, 57, &kNoiseRejectionText,
     &kNoiseRejectionHelp},
    {kKindDropDown, P::kNoiseRejection50, 7, 9, 8, 14, 0, kFont, 0, 259, 330, 199, 57, &kNoiseRejectionText,
     &kNoiseRejectionHelp},
    {kKindCheckBox, P::kFishSymbols, 10, 11, 1, 10, 0, kFont, 0, 263, 70, 171, 25, &kFishSymbolsText,
     &kFishSymbolsHelp},
    {kKindCheckBox, P::kFishDepths, 10, 12, 2, 11, 0, kFont, 0, 263, 102, 171, 25, &kFishDepthsText,
     &kFishDepthsHelp},
    {kKindDropDown, P::kChartMode, 11, 13, 4, 12, 0, kFont, 0, 251, 154, 218, 57, &kSonarChartModeText,
     &kSonarChartModeHelp},
    {kKindRadioButton, P::kRadio200, 12, 14, 6, 13, kFrequencyRadioGroup, kFont, 0, 263, 262, 105, 25, &k200KhzText,
     &k200KhzHelp},
    {kKindRadioButton, P::kRadio50, 13, 7, 9, 14, kFrequencyRadioGroup, kFont, 0, 263, 298, 97, 25, &k50KhzText,
     &k50KhzHelp},
    {kKindGroupBox, P::kFishIdGroup, -1, -1, -1, -1, 0, kFont, 0, 247, 38, 222, 101, &kFishIdText, nullptr},
    {kKindWindowTitle, P::kTitle, -1, -1, -1, -1, 0, kFont, 0, 0, 0, 0, 0, &kSonarFeaturesTitle, nullptr},
    {kKindGroupBox, P::kFrequencyGroup, -1, -1, -1, -1, 0, kFont, 0, 247, 230, 222, 107, &kTransducerFreqText,
     nullptr},
    {kKindGroupBox, P::kGroup50, -1, -1, -1, -1, 0, kFont, 0, 247, 230, 222, 167, &k50KhzGroupText, nullptr},
    {kKindGroupBox, P::kLeftGroup, -1, -1, -1, -1, 0, kFont, 0, 11, 230, 222, 167, &k200KhzGroupText, nullptr},
};
// Checks the number of rows against the count given to the base class, not the order of their ids.
static_assert(std::size(kTable) == P::kWidgets);

// The position in this list is the stored level itself: 0 is off, 3 is high. Reordering the texts
// would change the meaning of stored settings.
const LocalizedText* const kLevelTexts[] = {&kOffText, &kLowText, &kMediumText, &kHighText};
// Has to equal the number of level texts, since SelectLevel clamps to kLevels - 1.
constexpr int32_t kLevels = 4;

// The list's entries by position: four always, then the custom palettes
// that are set.
const LocalizedText* const kChartModeTexts[] = {&kGrayscaleText, &kReverseGrayscaleText, &kBottomBlackText,
                                                &kLumetraceText, &kUserDefinedText, &kUserDefinedRegionsText};
// Indexed by chart mode. Modes 3, 4 and 5 have no list entry and fall back to position 0; mode 7
// sits at position 2.
constexpr uint8_t kModeToPosition[9] = {0, 1, 3, 0, 0, 0, 4, 2, 5};
// The inverse of the table above for the modes that have an entry: position 2 gives mode 7, and
// mode 7 gives position 2. Change both together.
constexpr uint8_t kPositionToMode[P::kChartModePositions] = {0, 1, 7, 2, 6, 8};
constexpr uint32_t kUserDefinedRegionsMode = 8;
// Where the first custom palette's entry goes, and where mode 8 moves up to when that entry is
// absent.
constexpr int32_t kUserDefinedPosition = 4;

}  // namespace

SonarFeaturesPage::SonarFeaturesPage(const PageArguments& arguments) : SonarMenuPage(arguments, kTable, kWidgets) {}

void SonarFeaturesPage::Tick(int8_t id, bool on) {
  if (auto* box = Get<CheckBox>(id)) box->is_checked = on ? 1 : 0;
}

// Radio buttons keep their state in a different member from check boxes, so the two radio ids are
// handled apart. A widget that is not found counts as unticked.
bool SonarFeaturesPage::Ticked(int8_t id) const {
  if (id == kRadio200 || id == kRadio50) {
    const auto* radio = Get<RadioButton>(id);
    return radio && radio->selected;
  }
  const auto* box = Get<CheckBox>(id);
  return box && box->is_checked;
}

void SonarFeaturesPage::SelectLevel(int8_t id, int32_t level) {
  // A stored level outside the list is pulled to the nearest entry, so 7 selects position 3 and -1
  // selects position 0.
  if (auto* list = Get<DropDown>(id)) list->Select(std::clamp<int32_t>(level, 0, kLevels - 1));
}

int32_t SonarFeaturesPage::SelectedLevel(int8_t id) const {
  const auto* list = Get<DropDown>(id);
  // A list that is not found reads as level 0, which is off.
  return list ? list->GetSelection() : 0;
}

// Has to pick the same record that Populate and ShowFrequencyControls display in the left
// drop-downs, or an edit would land in the other frequency's settings. In the split view the left
// side is 200 kHz whatever the frequency byte says; otherwise, with two frequencies, a nonzero
// byte 1 selects the 50 kHz record.
SonarNoiseSettings& SonarFeaturesPage::LeftNoise() {
  if (split_ || !TwoFrequencies()) return noise200_;
  return features_.bytes[1] ? noise50_ : noise200_;
}

int32_t SonarFeaturesPage::PositionOfMode(uint32_t mode) const {
  // A mode of 9 or more lies outside the table and is shown as position 0.
  return mode < std::size(mode_to_position_) ? mode_to_position_[mode] : 0;
}

uint32_t SonarFeaturesPage::ModeAtPosition(int32_t position) const {
  // The range test also covers a negative selection, which gives mode 0.
  return position >= 0 && position < kChartModePositions ? position_to_mode_[position] : 0;
}

void SonarFeaturesPage::Populate() {
  Sonar& sonar = Sonar::Instance();
  // Comes first because the record reads below are all made for this preset.
  preset_ = ActivePreset();
  // The member tables start afresh on each populate, since the custom palette step further down
  // may have altered them the last time.
  std::copy(std::begin(kModeToPosition), std::end(kModeToPosition), mode_to_position_);
  std::copy(std::begin(kPositionToMode), std::end(kPositionToMode), position_to_mode_);
  // Has to be set before TwoFrequencies is asked, here and in the event handler.
  frequencies_ = GetProductSonarFrequencies();

  sonar.GetFeatures(preset_, &features_);
  sonar.GetChartMode(preset_, &mode_);
  sonar.GetChartSettings(preset_, &chart_);
  if (TwoFrequencies()) sonar.GetNoiseSettings50(preset_, &noise50_);
  sonar.GetNoiseSettings200(preset_, &noise200_);

  {
    EventGenerator& generator = EventGenerator::Instance();
    // The lock covers just the copy of the options word; the display options are loaded after it
    // is released.
    MutexGuard guard(generator.TheMutex());
    options_field_ = generator.Live().ChartOptionsWord();
  }
  SonarChartRecords::LoadDisplayOptions(owner, options_field_, &options_);
  Tick(kZoomBar, options_.flags & kShowZoomBar);
  Tick(kZoneAlarmBar, options_.flags & kShowZoneAlarmBar);
  Tick(kAmplitudeScope, options_.flags & kShowAmplitudeScope);

  const int lang = static_cast<int>(language);
  for (int8_t id : {kSurfaceClarity, kNoiseRejection, kSurfaceClarity50, kNoiseRejection50}) {
    auto* list = Get<DropDown>(id);
    if (!list) continue;
    // Emptying the list first keeps a repeated populate from adding the four levels twice.
    list->Clear();
    for (const LocalizedText* text : kLevelTexts) list->AddItem(text->Text(lang));
  }

  // The radio buttons with their group box and the 50 kHz drop-downs with theirs occupy the same
  // area on the right of the page. Each branch below hides one set, so they do not overlap.
  split_ = InSplitFrequencyView() ? 1 : 0;
  auto hide = [this](int8_t id) {
    if (Widget* widget = WidgetAt(id)) widget->visible = 0;
  };
  if (split_) {
    for (int8_t id : {kRadio200, kRadio50, kFrequencyGroup}) hide(id);
    SelectLevel(kSurfaceClarity50, noise50_.surface_clarity);
    SelectLevel(kNoiseRejection50, noise50_.noise_rejection);
    SelectLevel(kSurfaceClarity, noise200_.surface_clarity);
    SelectLevel(kNoiseRejection, noise200_.noise_rejection);
  } else {
    for (int8_t id : {kSurfaceClarity50, kNoiseRejection50, kGroup50}) hide(id);
    // With one frequency there is nothing to choose: 200 kHz is marked as selected and the radio
    // buttons disappear together with their frame.
    if (!TwoFrequencies()) {
      if (auto* radio = Get<RadioButton>(kRadio200)) radio->selected = 1;
      if (auto* radio = Get<RadioButton>(kRadio50)) radio->selected = 0;
      for (int8_t id : {kRadio200, kRadio50, kFrequencyGroup}) hide(id);
    }
    if (Widget* widget = WidgetAt(kSurfaceClarity)) widget->SetCaption(kSurfaceClarityText.Text(lang));
    if (Widget* widget = WidgetAt(kNoiseRejection)) widget->SetCaption(kNoiseRejectionText.Text(lang));
    ShowFrequencyControls();
  }

  PaletteSource custom1;
  PaletteSource custom2[3];
  sonar.GetCustomPalette1(&custom1);
  sonar.GetCustomPalette2(custom2);
  // A negative line width marks a custom palette as not set, so its entry is left out of the list.
  const bool palette1 = custom1.white_line_width >= 0;
  const bool palette2 = custom2[0].white_line_width >= 0;
  // Without the first custom palette the list closes up by one. If only the second is set, the
  // list has five entries and mode 8 is the last, at position 4 instead of 5; both tables are
  // patched so that showing and choosing it agree.
  if (!palette1) {
    mode_to_position_[kUserDefinedRegionsMode] = kUserDefinedPosition;
    position_to_mode_[kUserDefinedPosition] = kUserDefinedRegionsMode;
  }
  if (auto* list = Get<DropDown>(kChartMode)) {
    list->Clear();
    for (int i = 0; i < 4; ++i) list->AddItem(kChartModeTexts[i]->Text(lang));
    if (palette1) list->AddItem(kUserDefinedText.Text(lang));
    if (palette2) list->AddItem(kUserDefinedRegionsText.Text(lang));
    // Selected after the entries are added and the tables patched, because the position depends on
    // both.
    list->Select(PositionOfMode(mode_.words[0]));
  }

  // Byte 0 is stored the other way round: zero means manual mode is on.
  Tick(kManualMode, features_.bytes[0] == 0);
  Tick(kFishSymbols, features_.bytes[2] != 0);
  Tick(kFishDepths, features_.bytes[3] != 0);
  Tick(kAutoDepthRange, chart_.autoRange != 0);
  // One box stands for both frequencies. It is read from the 200 kHz record, and the handler
  // writes the same value to both.
  Tick(kAutoSensitivity, noise200_.automatic_sensitivity != 0);
}

// Reads the frequency byte and the noise members, so those have to be up to date before the call.
// With a single frequency it fills the two drop-downs from the 200 kHz record and leaves radio
// buttons and caption alone.
void SonarFeaturesPage::ShowFrequencyControls() {
  if (!TwoFrequencies()) {
    SelectLevel(kSurfaceClarity, noise200_.surface_clarity);
    SelectLevel(kNoiseRejection, noise200_.noise_rejection);
    return;
  }
  const bool fifty = features_.bytes[1] != 0;
  if (auto* radio = Get<RadioButton>(kRadio50)) radio->selected = fifty ? 1 : 0;
  if (auto* radio = Get<RadioButton>(kRadio200)) radio->selected = fifty ? 0 : 1;
  const SonarNoiseSettings& shown = fifty ? noise50_ : noise200_;
  SelectLevel(kSurfaceClarity, shown.surface_clarity);
  SelectLevel(kNoiseRejection, shown.noise_rejection);
  SonarFrequencyMode in_force;
  Sonar::Instance().GetActiveFrequencyMode(&in_force);
  // Only while both frequencies run may the shown one change.
  const uint8_t both = in_force.mode == 2 ? 1 : 0;
  for (int8_t id : {kRadio200, kRadio50}) {
    if (Widget* widget = WidgetAt(id)) widget->enabled = both;
  }
  if (Widget* group = WidgetAt(kLeftGroup)) {
    group->SetCaption((fifty ? k50KhzGroupText : k200KhzGroupText).Text(static_cast<int>(language)));
  }
}

void SonarFeaturesPage::OnControlAction(uint16_t widget) {
  Sonar& sonar = Sonar::Instance();
  // The noise records are read again before the edit, so that writing a whole record back does not
  // undo a change made elsewhere since the page was filled.
  if (TwoFrequencies()) sonar.GetNoiseSettings50(preset_, &noise50_);
  sonar.GetNoiseSettings200(preset_, &noise200_);

  bool features_written = false;
  bool noise_written = false;
  bool chart_written = false;
  // Automatic depth range on (for the fish options), manual mode off.
  auto automatic_chart = [&] {
    if (!chart_.autoRange) {
      chart_.autoRange = 1;
      Tick(kAutoDepthRange, true);
      chart_written = true;
    }
    if (features_.bytes[0] == 0) {
      features_.bytes[0] = 1;
      Tick(kManualMode, false);
    }
  };
  // Display options are saved on the spot and set none of the three flags, so they do not lead to
  // the event at the end.
  auto save_options = [&](uint16_t flag, int8_t id) {
    options_.flags = static_cast<uint16_t>(Ticked(id) ? options_.flags | flag : options_.flags & ~flag);
    SonarChartRecords::SaveDisplayOptions(owner, options_field_, &options_);
  };

  switch (widget) {
    case kManualMode:
      features_.bytes[0] = Ticked(kManualMode) ? 0 : 1;
      features_written = true;
      // Manual mode excludes automatic depth range, and the fish options depend on that range, so
      // turning it on clears all three in the records and on the page.
      if (features_.bytes[0] == 0) {
        chart_.autoRange = 0;
        features_.bytes[2] = features_.bytes[3] = 0;
        for (int8_t id : {kAutoDepthRange, kFishSymbols, kFishDepths}) Tick(id, false);
        chart_written = noise_written = true;
      }
      break;
    case kAutoSensitivity:
      // Both copies are set, but the 50 kHz one is stored only on a product with two frequencies.
      noise50_.automatic_sensitivity = noise200_.automatic_sensitivity = Ticked(kAutoSensitivity) ? 1 : 0;
      noise_written = true;
      break;
    case kAutoDepthRange:
      chart_.autoRange = Ticked(kAutoDepthRange) ? 1 : 0;
      chart_written = features_written = true;
      // Automatic range and manual mode exclude each other, so ticking this box ends manual mode.
      // Unticking it takes the fish symbols and depths away as well, but does not switch manual
      // mode on.
      if (chart_.autoRange) {
        features_.bytes[0] = 1;
        Tick(kManualMode, false);
      } else if (features_.bytes[2]) {
        features_.bytes[2] = features_.bytes[3] = 0;
        Tick(kFishSymbols, false);
        Tick(kFishDepths, false);
      }
      break;
    case kAmplitudeScope:
      save_options(kShowAmplitudeScope, kAmplitudeScope);
      break;
    case kZoomBar:
      save_options(kShowZoomBar, kZoomBar);
      break;
    case kZoneAlarmBar:
      save_options(kShowZoneAlarmBar, kZoneAlarmBar);
      break;
    case kSurfaceClarity:
      LeftNoise().surface_clarity = static_cast<int16_t>(SelectedLevel(kSurfaceClarity));
      noise_written = true;
      break;
    case kNoiseRejection:
      LeftNoise().noise_rejection = SelectedLevel(kNoiseRejection);
      noise_written = true;
      break;
    case kSurfaceClarity50:
      noise50_.surface_clarity = static_cast<int16_t>(SelectedLevel(kSurfaceClarity50));
      noise_written = true;
      break;
    case kNoiseRejection50:
      noise50_.noise_rejection = SelectedLevel(kNoiseRejection50);
      noise_written = true;
      break;
    case kFishSymbols:
      features_.bytes[2] = Ticked(kFishSymbols) ? 1 : 0;
      features_written = true;
      // Fish depths need fish symbols, so removing the symbols removes the depths too.
      if (!features_.bytes[2]) {
        features_.bytes[3] = 0;
        Tick(kFishDepths, false);
      } else {
        automatic_chart();
      }
      break;
    case kFishDepths:
      features_.bytes[3] = Ticked(kFishDepths) ? 1 : 0;
      features_written = true;
      // The same dependency from the other side: asking for depths switches symbols on, while
      // dropping depths leaves the symbols as they are.
      if (features_.bytes[3]) {
        features_.bytes[2] = 1;
        Tick(kFishSymbols, true);
        automatic_chart();
      }
      break;
    case kChartMode:
      // The mode is written straight away and sets no flag, so a change of mode alone does not
      // raise the event below.
      if (const auto* list = Get<DropDown>(kChartMode)) {
        mode_.words[0] = ModeAtPosition(list->GetSelection());
        sonar.SetChartMode(preset_, mode_);
      }
      break;
    case kRadio50:
      // Acts only if the button disagrees with the stored byte, so a repeated action does not flip
      // the frequency back. With byte 1 at 0 and the 50 kHz button selected, the byte becomes 1; a
      // second call finds them equal.
      if (TwoFrequencies() && features_.bytes[1] != (Ticked(kRadio50) ? 1 : 0)) {
        features_.bytes[1] = features_.bytes[1] ? 0 : 1;
        features_written = true;
        // Has to follow the change of byte 1, from which it picks the record, buttons and caption
        // to show.
        ShowFrequencyControls();
        InvalidateAll();
      }
      break;
    default:  // 13: the radio group runs both buttons' actions; 14 does the work
      break;
  }

  if (features_written) sonar.SetFeatures(preset_, features_);
  if (noise_written) {
    if (TwoFrequencies()) sonar.SetNoiseSettings50(preset_, noise50_);
    sonar.SetNoiseSettings200(preset_, noise200_);
  }
  if (chart_written) {
    // The range may have moved since the page opened; only byte 12 is ours.
    SonarChartSettings stored;
    sonar.GetChartSettings(preset_, &stored);
    stored.autoRange = chart_.autoRange;
    // The page's copy takes over the freshly read settings too, with its own automatic range flag
    // kept.
    chart_ = stored;
    sonar.SetChartSettings(preset_, chart_);
  }
  // Raised once, after the setters, however many records one action touched.
  if (features_written || noise_written || chart_written) EventGeneratorProxy().RaiseEvent(kFeaturesChangedEvent);
}

void SonarFeaturesPage::Dismiss() {
  // A second dismissal stops here, so the items are marked once. They are marked whether or not
  // the user changed anything.
  if (!DismissOnce()) return;
  for (uint32_t item : {kSonarFeaturesItem, kSonarChartItem, kSonarGrayline50Item, kSonarGrayline200Item,
                        kSonarNoise200Item, kSonarNoise50Item, kSonarChartModeItem}) {
    MarkChanged(item, preset_);
  }
}

RefPtr<Window> MakeSonarFeaturesPage(const PageArguments& arguments) { return MakeRef<SonarFeaturesPage>(arguments); }
