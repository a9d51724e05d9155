/*
 * Edits the style of one gauge on the page's own copy of its overlay box, with a live preview in a
 * frame. Populate sizes the preview and fills the lists, ShowPage picks which of four control
 * groups is visible, and LoadControls copies the style into the controls. A change runs the other
 * way: OnControlAction stores it in box_.style, then Apply hands the box to the parent through
 * apply_ and rebuilds the preview. The box has two places, its own in saved_ and the preview's in
 * the frame, so RestorePlace must run before the box is handed out.
 */
#include "pages/gauge_setup_page.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "graphics/text_api.h"
#include "nmea/data/data_item_gauge_kind.h"
#include "nmea/data/data_item_names.h"
#include "nmea/data/overlay_drawing.h"
#include "nmea/source_values.h"
#include "text/data_item_texts.h"
#include "text/gauge_setup_texts.h"
#include "text/menu_texts.h"
#include "ui/message_box.h"
#include "widgets/check_box.h"
#include "widgets/drop_down.h"
#include "widgets/gauge_element.h"
#include "widgets/number_edit.h"
#include "widgets/progress_bar.h"
#include "widgets/step_slider.h"
#include "widgets/text_field.h"
#include "widgets/value_box.h"
#include "widgets/widget_kind.h"

namespace {

constexpr uint32_t kPageKey[2] = {1, 34};
// Two 16-bit halves of 480 each.
constexpr uint32_t kPageSize = 480 | (480u << 16);
constexpr int8_t kFont = 12;
constexpr int32_t kGaugeFont = 11;
constexpr int32_t kTrimTabsLabelGap = 5;
constexpr uint32_t kWarningIcon = 72;
constexpr uint16_t kYes = 1;
constexpr int32_t kLowestValue = -10000;
constexpr int32_t kHighestValue = 10000;
// The two angle limits differ: the maximum angle stops at 359, while the minimum angle may reach
// 360.
constexpr int32_t kLastAngle = 359;
constexpr int32_t kFullTurn = 360;
// Stored in transparent_face when the check box is ticked; 0 is stored when it is cleared.
constexpr int32_t kTransparent = 100;
constexpr int16_t kTextLength = 16;
// The clock and the compass: gauges without a value range.
constexpr uint32_t kClockKind = 2;
constexpr uint32_t kCompassKind = 3;

using P = GaugeSetupPage;

// kind, id, up, down, left, right, style, font, side label, x, y, w, h, text, help
constexpr WidgetDescriptor kTable[] = {
    {kKindPushButton, P::kThemesButton, 0, 1, 0, 0, 0, kFont, 0, 234, 36, 237, 39, &kThemesPageText, nullptr},
    {kKindPushButton, P::kMinMaxButton, 0, 2, 1, 1, 0, kFont, 0, 234, 84, 237, 39, &kMinMaxPageText, nullptr},
    {kKindPushButton, P::kThresholdsButton, 1, 3, 2, 2, 0, kFont, 0, 234, 132, 237, 39, &kThresholdsPageText, nullptr},
    {kKindPushButton, P::kTextButton, 2, 4, 3, 3, 0, kFont, 0, 234, 180, 237, 39, &kTextPageText, nullptr},
    {kKindPushButton, P::kRestoreDefaultsButton, 3, 7, 4, 4, 0, kFont, 0, 234, 228, 237, 39, &kGaugeRestoreDefaultsText,
     nullptr},
    {kKindNumberEdit, P::kMinValue, 4, 8, 5, 6, 0, kFont, 0, 48, 315, 109, 57, &kMinValueText, nullptr},
    {kKindValueBox, P::kMinAngle, 4, 9, 5, 7, 0, kFont, 0, 187, 317, 109, 57, &kMinAngleText, nullptr},
    {kKindValueBox, P::kMinorTick, 4, 10, 6, 7, 0, kFont, 0, 327, 317, 109, 57, &kMinorTickText, nullptr},
    {kKindNumberEdit, P::kMaxValue, 5, 11, 8, 9, 0, kFont, 0, 48, 387, 109, 57, &kMaxValueText, nullptr},
    {kKindValueBox, P::kMaxAngle, 6, 12, 8, 10, 0, kFont, 0, 187, 385, 109, 57, &kMaxAngleText, nullptr},
    {kKindValueBox, P::kMajorTick, 7, 13, 9, 10, 0, kFont, 0, 327, 385, 109, 57, &kMajorTickText, nullptr},
    {kKindCheckBox, P::kLowerCautionOn, 8, 14, 11, 12, 0, kFont, 0, 94, 300, 93, 21, &kCautionText, nullptr},
    {kKindNumberEdit, P::kLowerCautionFrom, 9, 15, 11, 13, 1, kFont, 0, 202, 292, 69, 29, nullptr, nullptr},
    {kKindNumberEdit, P::kLowerCautionTo, 10, 16, 12, 13, 1, kFont, 0, 302, 292, 69, 29, nullptr, nullptr},
    {kKindCheckBox, P::kLowerDangerOn, 11, 17, 14, 15, 0, kFont, 0, 94, 336, 93, 21, &kDangerText, nullptr},
    {kKindNumberEdit, P::kLowerDangerFrom, 12, 18, 14, 16, 1, kFont, 0, 202, 328, 69, 29, nullptr, nullptr},
    {kKindNumberEdit, P::kLowerDangerTo, 13, 19, 15, 16, 1, kFont, 0, 302, 328, 69, 29, nullptr, nullptr},
    {kKindCheckBox, P::kUpperCautionOn, 14, 20, 17, 18, 0, kFont, 0, 94, 404, 93, 21, &kCautionText, nullptr},
    {kKindNumberEdit, P::kUpperCautionFrom, 15, 21, 17, 19, 1, kFont, 0, 202, 396, 69, 29, nullptr, nullptr},
    {kKindNumberEdit, P::kUpperCautionTo, 16, 22, 18, 19, 1, kFont, 0, 302, 396, 69, 29, nullptr, nullptr},
    {kKindCheckBox, P::kUpperDangerOn, 17, 23, 20, 21, 0, kFont, 0, 94, 440, 93, 21, &kDangerText, nullptr},
    {kKindNumberEdit, P::kUpperDangerFrom, 18, 24, 20, 22, 1, kFont, 0, 202, 432, 69, 29, nullptr, nullptr},
    {kKindNumberEdit, P::kUpperDangerTo, 19, 24, 21, 22, 1, kFont, 0, 302, 432, 69, 29, nullptr, nullptr},
    {kKindDropDown, P::kColourScheme, 20, 25, 23, 24, 0, kFont, 0, 22, 299, 217, 49, &kColourSchemeText, nullptr},
    {kKindCheckBox, P::kShowBezel, 21, 26, 23, 24, 0, kFont, 0, 254, 323, 201, 21, &kShowBezelText, nullptr},
    {kKindDropDown, P::kNeedleStyle, 23, 27, 25, 27, 0, kFont, 0, 22, 355, 217, 49, &kNeedleStyleText, nullptr},
    {kKindCheckBox, P::kMakeTransparent, 24, 28, 27, 28, 0, kFont, 0, 254, 379, 205, 25, &kMakeTransparentText,
     nullptr},
    {kKindDropDown, P::kBarStyle, 25, 28, 25, 26, 0, kFont, 0, 22, 355, 217, 49, &kSliderBarStyleText, nullptr},
    {kKindDropDown, P::kNeedleDirection, 27, 29, 28, 29, 0, kFont, 0, 22, 411, 217, 49, &kNeedleDirectionText, nullptr},
    {kKindDropDown, P::kFillDirection, 28, 31, 28, 26, 0, kFont, 0, 22, 411, 217, 49, &kFillDirectionText, nullptr},
    {kKindStepSlider, P::kTransparency, 26, 31, 27, 30, 0, kFont, 0, 243, 354, 217, 49, &kTransparencyText, nullptr},
    {kKindTextField, P::kCaption, 29, 33, 31, 32, 0, kFont, 0, 42, 316, 157, 57, &kGaugeCaptionText, nullptr},
    {kKindTextField, P::kUnitsText, 30, 33, 31, 32, 0, kFont, 0, 210, 316, 157, 57, &kUnitsTextText, nullptr},
    {kKindDropDown, P::kTextPlacement, 31, 33, 33, 33, 0, kFont, 0, 42, 388, 325, 53, &kTextPlacementText, nullptr},
    {kKindWindowTitle, P::kTitle, -1, -1, -1, -1, 0, kFont, 0, 0, 0, 0, 0, &kGaugeSetupTitle, nullptr},
    {kKindGroupBox, P::kPreviewGroup, -1, -1, -1, -1, 0, kFont, 0, 10, 28, 219, 240, &kGaugePreviewText, nullptr},
    {kKindGroupBox, P::kFrameGroup, -1, -1, -1, -1, 0, kFont, 0, 18, 52, 204, 204, &kPreviewFrameText, nullptr},
    {kKindGroupBox, P::kThemesGroup, -1, -1, -1, -1, 0, kFont, 0, 10, 275, 461, 199, &kThemesGroupText, nullptr},
    {kKindGroupBox, P::kMinMaxGroup, -1, -1, -1, -1, 0, kFont, 0, 11, 273, 461, 199, &kMinMaxValuesText, nullptr},
    {kKindGroupBox, P::kLowerGroup, -1, -1, -1, -1, 0, kFont, 0, 10, 272, 461, 97, &kLowerThresholdsText, nullptr},
    {kKindGroupBox, P::kUpperGroup, -1, -1, -1, -1, 0, kFont, 0, 10, 376, 461, 97, &kUpperThresholdsText, nullptr},
    {kKindLabel, P::kFirstToLabel, -1, -1, -1, -1, 0, kFont, 0, 278, 304, 21, 17, &kRangeToText, nullptr},
    {kKindLabel, P::kFirstToLabel + 1, -1, -1, -1, -1, 0, kFont, 0, 278, 340, 21, 17, &kRangeToText, nullptr},
    {kKindLabel, P::kFirstToLabel + 2, -1, -1, -1, -1, 0, kFont, 0, 278, 408, 21, 17, &kRangeToText, nullptr},
    {kKindLabel, P::kFirstToLabel + 3, -1, -1, -1, -1, 0, kFont, 0, 278, 444, 21, 17, &kRangeToText, nullptr},
    {kKindGroupBox, P::kTextGroup, -1, -1, -1, -1, 0, kFont, 0, 10, 272, 461, 201, &kTextGroupText, nullptr},
};
// widget_count is set to kWidgets whatever the table holds, so a row added or removed without
// changing kWidgets has to stop the build here.
static_assert(std::size(kTable) == GaugeSetupPage::kWidgets);

// The band controls by row: the check box, the "from" and "to" fields, and
// the band {group, band} they edit (lower caution, lower danger, upper
// caution, upper danger).
struct BandRow {
  int8_t on, from, to;
  int group, band;
};
constexpr BandRow kBandRows[] = {
    {P::kLowerCautionOn, P::kLowerCautionFrom, P::kLowerCautionTo, 0, 1},
    {P::kLowerDangerOn, P::kLowerDangerFrom, P::kLowerDangerTo, 0, 2},
    {P::kUpperCautionOn, P::kUpperCautionFrom, P::kUpperCautionTo, 1, 1},
    {P::kUpperDangerOn, P::kUpperDangerFrom, P::kUpperDangerTo, 1, 2},
};

// Finds the row that any of its three controls belongs to. Null means the widget is not a band
// control, and OnControlAction then goes on to its switch.
const BandRow* BandRowOf(uint16_t id) {
  for (const BandRow& row : kBandRows) {
    if (row.on == id || row.from == id || row.to == id) return &row;
  }
  return nullptr;
}

// The list position of a name is the number stored in the style, both when selecting and when
// reading back, so the order of each names array must match the style's values. Clearing first
// keeps a second call from doubling the entries.
template <size_t N>
void Fill(DropDown* list, const LocalizedText (&names)[N], int language) {
  if (!list) return;
  list->Clear();
  for (const LocalizedText& name : names) list->AddItem(name.Text(language));
}

}  // namespace

// The box is copied, so edits reach the owner only when Apply calls apply_.
GaugeSetupPage::GaugeSetupPage(const RefPtr<Window>& parent_page, const OverlayBox& box, GaugeSetupApply apply)
    : Window(parent_page, kPageKey, 0, kPageSize, 0), apply_(apply), box_(box) {
  focusable = 1;
}

// Points the base window at this page's own arrays before BuildWidgets works through the table.
void GaugeSetupPage::CreateWidgets() {
  widgets = slots_;
  navigation = rows_;
  widget_count = kWidgets;
  BuildWidgets(kTable);
}

// Dial and bar exclude each other, but a box may be neither; ShowPage then leaves only the Themes
// and Restore Defaults buttons, and Min/Max for a ranged kind, enabled.
bool GaugeSetupPage::IsDial() const { return box_.display_kind == kDialDisplay; }
bool GaugeSetupPage::IsBar() const { return box_.display_kind == kBarDisplay; }
bool GaugeSetupPage::IsRanged() const { return box_.style.kind != kClockKind && box_.style.kind != kCompassKind; }

// The order matters: the frame and label sizes feed MakePreviewGauge, the context must be set up
// before the box is prepared with it, and the lists need their entries before ShowPage selects
// from them.
void GaugeSetupPage::Populate() {
  const int lang = static_cast<int>(language);
  if (Widget* frame = WidgetAt(kFrameGroup)) frame->GetRect(&frame_);
  // The trim tabs preview carries a label beside its gauge, so the label's size is measured in the
  // caption font for this size class. Negative measurements become 0 because the size fields are
  // unsigned.
  if (box_.key.data_id == kTrimTabsItem) {
    TextSize size;
    const int32_t label_font = OverlayFontsFor(box_.size_class).caption;
    MeasureText(&label_font, kPortSideText.Text(lang), &size);
    label_size_ =
        RectSize{static_cast<uint16_t>(std::max<int32_t>(size.width, 0)), static_cast<uint16_t>(std::max<int32_t>(size.height, 0))};
  }
  // A reverse value other than 0 or 1 counts as direction 0, so the list always gets a valid
  // choice. The style itself keeps its value until the user picks another direction.
  needle_direction_ =
      box_.style.reverse == 0 || box_.style.reverse == 1 ? static_cast<uint32_t>(box_.style.reverse) : 0;
  if (port) context_.Setup(lang, *port);
  MakePreviewGauge();

  title = kGaugeSetupTitle.Text(lang) + String(": ") + DataItemName(box_.key.data_id, box_.key.instance, lang);
  // The frame group only supplies the preview rectangle, already read above, and is never drawn as
  // a box.
  if (Widget* frame = WidgetAt(kFrameGroup)) frame->visible = 0;
  Fill(static_cast<DropDown*>(WidgetAt(kTextPlacement)), kTextPlacementNames, lang);
  Fill(static_cast<DropDown*>(WidgetAt(kNeedleStyle)), kNeedleStyleNames, lang);
  Fill(static_cast<DropDown*>(WidgetAt(kBarStyle)), kBarStyleNames, lang);
  Fill(static_cast<DropDown*>(WidgetAt(kFillDirection)), kFillDirectionNames, lang);
  Fill(static_cast<DropDown*>(WidgetAt(kColourScheme)), kGaugeColourSchemeNames, lang);
  Fill(static_cast<DropDown*>(WidgetAt(kNeedleDirection)), kNeedleDirectionNames, lang);
  for (int8_t id : {kMinAngle, kMaxAngle}) {
    if (auto* angle = static_cast<ValueBox*>(WidgetAt(id))) angle->SetAngleMode(1);
  }
  for (int8_t id : {kCaption, kUnitsText}) {
    if (auto* field = static_cast<TextField*>(WidgetAt(id))) field->SetLength(kTextLength, kTextLength);
  }
  ShowPage(kThemesPage);
  // Taken before PlaceInFrame overwrites these five fields; this is the only place where saved_ is
  // filled.
  saved_ = SavedPlace{box_.x, box_.y, box_.right_anchored, box_.bottom_anchored, box_.centred};
  PlaceInFrame();
}

// Builds the gauge anew from the current style and fits it to the frame. It needs frame_,
// label_size_ and context_, and runs at start-up and after each applied change.
void GaugeSetupPage::MakePreviewGauge() {
  const RectSize frame = GetSize(frame_);
  uint32_t size = PackSize(frame.w, frame.h);
  if (box_.key.data_id == kTrimTabsItem) {
    // The label and its gap come off the height: a frame 200 high with a label of 20 leaves 200 -
    // 20 - 5 = 175. At least 1 is kept, since a negative height would turn into a huge unsigned
    // one.
    size = PackSize(frame.w, static_cast<uint32_t>(std::max(frame.h - label_size_.h - kTrimTabsLabelGap, 1)));
  }
  if (port) CreateOverlayGauge(*port, &box_, kGaugeFont, size);
  PrepareOverlayBox(&box_, &context_, 1);
}

// Overwrites the box's real place, so saved_ must already hold it.
void GaugeSetupPage::PlaceInFrame() {
  // The preview is drawn from its top-left corner whatever corner of its
  // pane the box is anchored to there.
  box_.right_anchored = box_.bottom_anchored = box_.centred = 0;
  box_.x = frame_.x1;
  box_.y = frame_.y1;
  if (box_.key.data_id == kTrimTabsItem) {
    // Centres the narrower gauge across the frame: with x1 = 20, a width of 203 and a box 104
    // wide, x becomes 20 + (204 - 104) / 2 = 70.
    box_.x = static_cast<int16_t>(frame_.x1 + ((GetSize(frame_).w + 1) - box_.width) / 2);
  }
}

// Undoes PlaceInFrame so that the parent receives the box with its own position and anchoring, not
// the preview's.
void GaugeSetupPage::RestorePlace() {
  box_.x = saved_.x;
  box_.y = saved_.y;
  box_.right_anchored = saved_.right_anchored;
  box_.bottom_anchored = saved_.bottom_anchored;
  box_.centred = saved_.centred;
}

// Visibility and enabling are separate: a control can be on the open page yet disabled because the
// gauge kind has no use for it. An id without a widget is ignored.
void GaugeSetupPage::Show(int8_t id, bool shown, bool enabled) {
  Widget* widget = WidgetAt(id);
  if (!widget) return;
  widget->visible = shown ? 1 : 0;
  widget->enabled = enabled ? 1 : 0;
}

// Shows one group of controls and hides the other three; page is compared with the page constants.
// Each control is set on every call, so nothing remains visible from the page before.
void GaugeSetupPage::ShowPage(int page) {
  const bool dial = IsDial();
  const bool bar = IsBar();
  const bool gauge = dial || bar;
  const bool ranged = IsRanged();
  Show(kThemesButton, true, true);
  // The page buttons stay visible for every gauge and are only disabled. A compass dial, for
  // example, loses Min/Max and Thresholds but keeps Text, while a ranged bar keeps Min/Max and
  // loses the other two.
  Show(kMinMaxButton, true, ranged);
  Show(kThresholdsButton, true, ranged && dial);
  Show(kTextButton, true, dial);
  Show(kRestoreDefaultsButton, true, true);

  const bool themes = page == kThemesPage;
  Show(kThemesGroup, themes, gauge);
  Show(kColourScheme, themes, gauge);
  Show(kShowBezel, themes, dial);
  Show(kMakeTransparent, themes, dial);
  // Needle Style and Bar Style occupy the same rectangle, as do Needle Direction and Fill
  // Direction, so visibility depends on the display kind as well as the page. For the other
  // controls a mismatch only disables them.
  Show(kNeedleStyle, themes && dial, dial);
  Show(kNeedleDirection, themes && dial, ranged && dial);
  Show(kBarStyle, themes && bar, bar);
  Show(kFillDirection, themes && bar, ranged && bar);
  Show(kTransparency, false, false);

  const bool min_max = page == kMinMaxPage;
  Show(kMinMaxGroup, min_max, ranged && gauge);
  Show(kMinValue, min_max, ranged && gauge);
  Show(kMaxValue, min_max, ranged && gauge);
  // Angles and ticks apply to a dial alone; a bar has just the two end values.
  for (int8_t id : {kMinAngle, kMinorTick, kMaxAngle, kMajorTick}) Show(id, min_max, ranged && dial);

  const bool thresholds = page == kThresholdsPage;
  for (int8_t id : {kLowerGroup, kLowerCautionOn, kLowerCautionFrom, kLowerDangerOn, kLowerDangerFrom}) {
    Show(id, thresholds, ranged && gauge);
  }
  for (int8_t id : {kUpperGroup, kLowerCautionTo, kLowerDangerTo, kUpperCautionOn, kUpperCautionFrom, kUpperCautionTo,
                    kUpperDangerOn, kUpperDangerFrom, kUpperDangerTo}) {
    Show(id, thresholds, ranged && dial);
  }
  for (int8_t label = kFirstToLabel; label < kFirstToLabel + 4; ++label) Show(label, thresholds, ranged && dial);

  const bool text = page == kTextPage;
  for (int8_t id : {kTextGroup, kCaption, kUnitsText, kTextPlacement}) Show(id, text, dial);

  // Reloading here discards anything typed on the previous page that was not reported through
  // OnControlAction.
  LoadControls();
}

// One-way copy from the style to the controls. It does not change the style, so it can be repeated
// at will; Apply relies on that to refresh the limits that depend on other values.
void GaugeSetupPage::LoadControls() {
  const GaugeStyle& style = box_.style;
  auto list = [this](int8_t id) { return static_cast<DropDown*>(WidgetAt(id)); };
  auto check = [this](int8_t id) { return static_cast<CheckBox*>(WidgetAt(id)); };
  auto number = [this](int8_t id) { return static_cast<NumberEdit*>(WidgetAt(id)); };
  auto spin = [this](int8_t id) { return static_cast<ValueBox*>(WidgetAt(id)); };

  // Uses the tracked direction, not style.reverse, which may hold something other than 0 or 1.
  if (IsDial() && list(kNeedleDirection)) list(kNeedleDirection)->Select(static_cast<int32_t>(needle_direction_));
  if (list(kFillDirection)) list(kFillDirection)->Select(style.reverse);
  if (list(kTextPlacement)) list(kTextPlacement)->Select(style.caption_position);
  // Both lists show the same field, needle_style: its number is a needle style on a dial and a bar
  // style on a bar.
  if (list(kNeedleStyle)) list(kNeedleStyle)->Select(style.needle_style);
  if (list(kBarStyle)) list(kBarStyle)->Select(style.needle_style);
  if (list(kColourScheme)) list(kColourScheme)->Select(style.colour_set);
  if (check(kShowBezel)) check(kShowBezel)->is_checked = style.full_dial != 0 ? 1 : 0;
  // Any non-zero transparency ticks the box, not just 100.
  if (check(kMakeTransparent)) check(kMakeTransparent)->is_checked = style.transparent_face != 0 ? 1 : 0;

  // Ranges first: each follows the values it is bounded by.
  if (number(kMinValue)) number(kMinValue)->SetRange(kLowestValue, style.max_value - 1, 0, 1);
  if (number(kMaxValue)) number(kMaxValue)->SetRange(style.min_value + 1, kHighestValue, 0, 1);
  // Both ends of a band are limited to the gauge's own scale, so a changed minimum or maximum also
  // moves these limits.
  for (const BandRow& row : kBandRows) {
    for (int8_t id : {row.from, row.to}) {
      if (number(id)) number(id)->SetRange(style.min_value, style.max_value, 0, 1);
    }
  }
  // The scale field 1 (a digital face, no needle) pins the minimum angle.
  const int32_t min_angle_limit = style.face_style == 1 ? 0 : kFullTurn;
  struct SpinRange {
    int8_t id;
    int32_t lo, hi, value;
  };
  // The tick steps bound each other: with a minor step of 2, a major step of 10 and a maximum of
  // 100, the minor step may be 1 to 10 and the major step 2 to 100.
  const SpinRange spins[] = {
      {kMinorTick, 1, style.major_step, style.minor_step},
      {kMajorTick, style.minor_step, style.max_value, style.major_step},
      {kMinAngle, 0, min_angle_limit, style.start_angle},
      {kMaxAngle, 0, kLastAngle, style.end_angle},
  };
  for (const SpinRange& s : spins) {
    ValueBox* box = spin(s.id);
    if (!box) continue;
    box->SetRange(s.lo, s.hi, 1);
    // The display inside a value box has its own range and value, so both are set here and again
    // below, or it would disagree with the box.
    if (box->display) box->display->SetRange(s.lo, s.hi, 0, 0);
  }

  for (const BandRow& row : kBandRows) {
    if (check(row.on)) check(row.on)->is_checked = style.band_on[row.group][row.band] != 0 ? 1 : 0;
    if (number(row.from)) number(row.from)->SetValue(style.band_low[row.group][row.band]);
    if (number(row.to)) number(row.to)->SetValue(style.band_high[row.group][row.band]);
  }
  for (const SpinRange& s : spins) {
    ValueBox* box = spin(s.id);
    if (!box) continue;
    box->SetValue(s.value);
    if (box->display) box->display->SetValue(s.value);
  }
  if (number(kMinValue)) number(kMinValue)->SetValue(style.min_value);
  if (number(kMaxValue)) number(kMaxValue)->SetValue(style.max_value);
  if (auto* field = static_cast<TextField*>(WidgetAt(kCaption))) field->SetText(style.caption);
  if (auto* field = static_cast<TextField*>(WidgetAt(kUnitsText))) field->SetText(style.units);
}

// Limits the typed number to the field's range and writes it back, so the field shows what is
// stored: 250 in a field of 0 to 100 becomes 100. A missing field gives 0.
int32_t GaugeSetupPage::EnteredNumber(int8_t id) {
  auto* field = static_cast<NumberEdit*>(WidgetAt(id));
  if (!field) return 0;
  // The ends are put in order first because std::clamp is undefined when the lower bound exceeds
  // the upper one.
  const int32_t value = std::clamp(field->GetInt(), std::min(field->RangeMin(), field->RangeMax()),
                                   std::max(field->RangeMin(), field->RangeMax()));
  field->SetValue(value);
  return value;
}

// Stores the one setting that the changed control stands for, then applies it. The helper lambdas
// return 0 or an empty string when a control is missing.
void GaugeSetupPage::OnControlAction(uint16_t widget) {
  GaugeStyle& style = box_.style;
  auto selection = [this](int8_t id) {
    auto* list = static_cast<DropDown*>(WidgetAt(id));
    return list ? static_cast<int32_t>(list->GetSelection()) : 0;
  };
  auto checked = [this](int8_t id) -> uint8_t {
    auto* box = static_cast<CheckBox*>(WidgetAt(id));
    return box && box->is_checked ? 1 : 0;
  };
  auto spin = [this](int8_t id) {
    auto* box = static_cast<ValueBox*>(WidgetAt(id));
    return box ? box->GetValue() : 0;
  };
  auto text = [this](int8_t id) {
    auto* field = static_cast<TextField*>(WidgetAt(id));
    return field ? field->GetText() : String();
  };
  // Band controls are handled first through their table, which saves twelve cases in the switch.
  // Only the touched part of the band is stored; the other two keep their values.
  if (const BandRow* row = BandRowOf(widget)) {
    if (widget == static_cast<uint16_t>(row->on)) style.band_on[row->group][row->band] = checked(row->on);
    if (widget == static_cast<uint16_t>(row->from)) style.band_low[row->group][row->band] = EnteredNumber(row->from);
    if (widget == static_cast<uint16_t>(row->to)) style.band_high[row->group][row->band] = EnteredNumber(row->to);
    Apply();
    return;
  }
  switch (widget) {
    case kMinValue:
      // The field's range ends one below the maximum: an entry at or above
      // it stores maximum - 1.
      style.min_value = EnteredNumber(kMinValue);
      break;
    case kMaxValue:
      style.max_value = EnteredNumber(kMaxValue);
      break;
    case kMinAngle:
      style.start_angle = spin(kMinAngle);
      break;
    case kMaxAngle:
      style.end_angle = spin(kMaxAngle);
      break;
    case kMinorTick:
      style.minor_step = spin(kMinorTick);
      break;
    case kMajorTick:
      style.major_step = spin(kMajorTick);
      break;
    case kColourScheme:
      style.colour_set = selection(kColourScheme);
      break;
    case kShowBezel:
      style.full_dial = checked(kShowBezel);
      break;
    case kNeedleStyle:
    case kBarStyle:
      // The widget id itself tells which of the two lists to read, since both write needle_style.
      style.needle_style = selection(static_cast<int8_t>(widget));
      break;
    case kMakeTransparent:
      style.transparent_face = checked(kMakeTransparent) ? kTransparent : 0;
      break;
    case kNeedleDirection: {
      const auto chosen = static_cast<uint32_t>(selection(kNeedleDirection));
      // Reversing the needle also exchanges the two end angles: 45 and 315 with direction 0 become
      // 315 and 45 with direction 1. Picking the same direction again must not swap, or the angles
      // would flip while the direction stayed.
      if (chosen != needle_direction_) {
        style.reverse = static_cast<int32_t>(chosen);
        std::swap(style.start_angle, style.end_angle);
      }
      needle_direction_ = chosen;
      break;
    }
    case kFillDirection:
      style.reverse = selection(kFillDirection);
      break;
    case kTransparency:
      if (auto* slider = static_cast<StepSlider*>(WidgetAt(kTransparency))) style.transparent_face = slider->GetValue();
      break;
    case kCaption:
      style.caption = text(kCaption);
      break;
    case kUnitsText:
      style.units = text(kUnitsText);
      break;
    case kTextPlacement:
      style.caption_position = selection(kTextPlacement);
      break;
    default:
      // Returning here skips Apply, so an unrelated widget neither calls the parent nor rebuilds
      // the preview.
      return;
  }
  Apply();
}

// Publishes the edited style and refreshes the preview. The place must be restored before apply_
// and set to the frame again afterwards, because the same box serves both.
void GaugeSetupPage::Apply() {
  // Runs first because one change shifts other controls' limits: lowering the maximum from 100 to
  // 50 brings the minimum's ceiling down from 99 to 49.
  LoadControls();
  RestorePlace();
  if (apply_ && parent) apply_(*parent, box_);
  // The old gauge was built from the previous style, so it is made again.
  MakePreviewGauge();
  PlaceInFrame();
}

void GaugeSetupPage::OnButton(uint16_t widget) {
  // The ids of the four page buttons come first and double as page numbers, so the id goes
  // straight to ShowPage. A new button must not be placed among them without a matching page.
  if (widget <= kTextButton) {
    ShowPage(widget);
    InvalidateAll();
    return;
  }
  if (widget != kRestoreDefaultsButton) return;
  const int lang = static_cast<int>(language);
  const String none;
  // Nothing is reset yet: the answer arrives in OnDialogResult, which acts on kYes alone.
  MakeDialog<MessageBox>(RefPtr<Window>(this), MenuText(kMenuTextWarning).Text(lang),
                         kGaugeRestoreDefaultsQuestion.Text(lang), kWarningIcon, 0, 1, kYes,
                         MenuText(kMenuTextYes).Text(lang), MenuText(kMenuTextNo).Text(lang), none, none, 0);
}

// Replaces the whole style with the defaults for this display and data item, so the caption,
// units, bands and angles entered by the user go too. The place and the item are kept.
void GaugeSetupPage::OnDialogResult(uint16_t button) {
  if (button != kYes) return;
  const int32_t kind = DataItemGaugeStyle(static_cast<int32_t>(box_.display_kind), box_.key.data_id);
  // A kind without a default layout (the items that have no gauge) keeps
  // the style.
  if (kind < 0 || kind >= kGaugeDefaultKinds) return;
  box_.style = GaugeStyle::CreateFromDefaults(static_cast<uint32_t>(kind));
  // Follows the new style without swapping the angles, which come from the defaults together with
  // their direction. Left at its old value, the next choice in the list would be compared with the
  // wrong direction.
  needle_direction_ = box_.style.reverse == 1 ? 1 : 0;
  // Goes through the same path as a single edit, so the parent receives the defaults at once.
  Apply();
  InvalidateAll();
}

// Paints the window and its controls first and the preview over them, reading the current source
// value on each call so that the gauge shows live data.
void GaugeSetupPage::Draw() {
  Window::Draw();
  if (!port) return;
  Rect window{x, y, right, bottom};
  // Keeps the preview's drawing inside this window.
  port->SetClipRect(&window);
  if (box_.key.data_id != kTrimTabsItem && box_.gauge) {
    DataValue value;
    GetSourceValue(value, box_.key);
    // The display kind decides which class box_.gauge is cast to, with no check at run time, so
    // the two must agree. Converting a NaN or an infinity to an integer is undefined, hence the
    // test for the bar; the dial takes a float and needs no such conversion.
    if (IsBar()) {
      // Truncated toward zero; a value that is not finite leaves the bar.
      if (std::isfinite(value.value))
        static_cast<ProgressBar*>(box_.gauge.get())->SetValue(static_cast<int32_t>(value.value));
    } else if (IsDial()) {
      static_cast<GaugeElement*>(box_.gauge.get())->SetValue(static_cast<float>(value.value), 0);
    }
  }
  // Comes after SetValue so that the body is drawn with the value just read.
  DrawOverlayBoxBody(&box_, &context_);
}
