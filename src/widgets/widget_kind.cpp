/*
 * Turns a numeric kind code into a table row that says whether and how such a widget is made. A
 * lookup checks the code's range and indexes the constant table directly, so the row order has to
 * match the enum, which is checked at compile time. The rows point to small factories sharing one
 * signature; each translates the raw style byte into what its class takes, or ignores it, and
 * returns the new widget as a base reference.
 */
#include "widgets/widget_kind.h"

#include "graphics/box_draw.h"

#include "widgets/category_picker.h"
#include "widgets/check_box.h"
#include "widgets/column_list.h"
#include "widgets/drop_down.h"
#include "widgets/group_box.h"
#include "widgets/knob_slider.h"
#include "widgets/label.h"
#include "widgets/list_box.h"
#include "widgets/number_edit.h"
#include "widgets/option_selector.h"
#include "widgets/progress_bar.h"
#include "widgets/push_button.h"
#include "widgets/radio_button.h"
#include "widgets/scroll_bar.h"
#include "widgets/step_slider.h"
#include "widgets/text_box.h"
#include "widgets/text_entry.h"
#include "widgets/text_field.h"
#include "widgets/time_entry.h"
#include "widgets/value_box.h"

namespace {

// Serves classes whose constructors take only position, size and port; the style byte is accepted
// to fit the common signature and then dropped.
template <class W>
RefPtr<Widget> Make(Point pos, uint32_t size, const GraphicsPort& port, uint8_t) {
  return MakeRef<W>(pos, size, port);
}

RefPtr<Widget> MakeLabel(Point pos, uint32_t size, const GraphicsPort& port, uint8_t style) {
  RefPtr<Label> label = MakeRef<Label>(pos, size, port);
  // The allocation may have failed, so the field is set only on a real object and a null reference
  // passes through to the caller.
  if (label) label->alignment = style;
  return label;
}

RefPtr<Widget> MakeScrollBar(Point pos, uint32_t size, const GraphicsPort& port, uint8_t style) {
  // Any nonzero style collapses to 1, so style 2 and style 1 build the same bar.
  return MakeRef<ScrollBar>(pos, size, port, static_cast<uint8_t>(style != 0));
}

// The style byte 0 gives a list its caption row.
RefPtr<Widget> MakeListBox(Point pos, uint32_t size, const GraphicsPort& port, uint8_t style) {
  return MakeRef<ListBox>(pos, size, port, static_cast<uint8_t>(style == 0), kBoxSunken);
}

RefPtr<Widget> MakeColumnList(Point pos, uint32_t size, const GraphicsPort& port, uint8_t style) {
  return MakeRef<ColumnList>(pos, size, port, static_cast<uint8_t>(style == 0));
}

// The builder gives every slider its caption.
RefPtr<Widget> MakeStepSlider(Point pos, uint32_t size, const GraphicsPort& port, uint8_t) {
  // The last argument is a fixed 1 whatever the style byte says, unlike the factories that derive
  // it from style 0.
  return MakeRef<StepSlider>(pos, size, port, uint8_t{1});
}

// The style byte 0 gives a value box its caption row.
RefPtr<Widget> MakeValueBox(Point pos, uint32_t size, const GraphicsPort& port, uint8_t style) {
  return MakeRef<ValueBox>(pos, size, port, static_cast<uint8_t>(style == 0));
}

// The style byte 0 shows the caption of an entry field, an option selector
// or a text box.
template <class W>
RefPtr<Widget> MakeEntry(Point pos, uint32_t size, const GraphicsPort& port, uint8_t style) {
  return MakeRef<W>(pos, size, port, static_cast<uint8_t>(style == 0));
}

RefPtr<Widget> MakeCategoryPicker(Point pos, uint32_t size, const GraphicsPort& port, uint8_t style) {
  return MakeRef<CategoryPicker>(pos, size, port, static_cast<uint8_t>(style == 0), kBoxSunken);
}

RefPtr<Widget> MakeRadioButton(Point pos, uint32_t size, const GraphicsPort& port, uint8_t style) {
  RefPtr<RadioButton> button = MakeRef<RadioButton>(pos, size, port);
  // The style byte is signed: 0xFF is no group.
  if (button) button->radio_group = static_cast<int8_t>(style);
  return button;
}

// Codes that the builder does not make have a null factory, so the pointer has to be checked
// before it is called. A new kind needs its enum value, a larger kWidgetKinds and a row at the
// matching index.
constexpr WidgetKindInfo kKinds[kWidgetKinds] = {
    {kKindGroupBox, "GroupBox", true, &Make<GroupBox>},
    {kKindLabel, "Label", true, &MakeLabel},
    {kKindProgressBar, "ProgressBar", true, &Make<ProgressBar>},
    {kKindScrollBar, "ScrollBar", true, &MakeScrollBar},
    {kKindPushButton, "PushButton", true, &Make<PushButton>},
    {kKindCheckBox, "CheckBox", true, &Make<CheckBox>},
    {kKindRadioButton, "RadioButton", true, &MakeRadioButton},
    {kKindDropDown, "DropDown", true, &Make<DropDown>},
    {kKindListBox, "ListBox", true, &MakeListBox},
    {kKindColumnList, "ColumnList", true, &MakeColumnList},
    {kKindStepSlider, "StepSlider", true, &MakeStepSlider},
    {kKindOptionSelector, "OptionSelector", true, &MakeEntry<OptionSelector>},
    {kKindTextBox, "TextBox", true, &MakeEntry<TextBox>},
    {kKindKnobSlider, "KnobSlider", true, &Make<KnobSlider>},
    {kKindValueBox, "ValueBox", true, &MakeValueBox},
    {kKindTextEntry, "TextEntry", true, &MakeEntry<TextEntry>},
    {kKindNumberEdit, "NumberEdit", true, &MakeEntry<NumberEdit>},
    {kKindPositionEntry, "PositionEntry", false, nullptr},  // built by pages
    {kKindTimeEntry, "TimeEntry", true, &MakeEntry<TimeEntry>},
    {kKindTextField, "TextField", true, &MakeEntry<TextField>},
    {kKindWindowTitle, nullptr, false, nullptr},
    {kKindGaugeElement, "GaugeElement", false, nullptr},  // built by panes
    {kKindCategoryPicker, "CategoryPicker", true, &MakeCategoryPicker},
    {kKindTickScale, "TickScale", false, nullptr},  // nothing makes it at present
};

// Also catches a forgotten row: the array has a fixed size, so leaving out the last one would
// zero-fill entry 23, whose kind 0 then differs from 23 and stops the build.
constexpr bool RowsInCodeOrder() {
  for (int i = 0; i < kWidgetKinds; ++i) {
    if (kKinds[i].kind != static_cast<WidgetKind>(i)) return false;
  }
  return true;
}
static_assert(RowsInCodeOrder(), "row i of the kind table is kind i");

}  // namespace

const WidgetKindInfo* FindWidgetKind(int32_t kind) {
  // The code is signed, so negative values need their own test: -1 and 24 give null, 0 and 23 give
  // the first and last row. The returned row is static and stays valid for the whole run; the
  // caller does not own it.
  if (kind < 0 || kind >= kWidgetKinds) return nullptr;
  return &kKinds[kind];
}
