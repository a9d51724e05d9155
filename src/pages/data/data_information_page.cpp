/*
 * Shows one data item's description and caption and, when opened from the overlay editor, the
 * controls of its overlay box. Control changes are made in state_.box, the page's own copy, and
 * HandBack gives that copy to the editor and asks for a redraw. The caption takes another path: it
 * is stored as the label of the source value, read back for the title, and saved to the source
 * configuration once the edit ends. FromOverlay separates the two forms; the plain one hides the
 * overlay controls and closes the space they took.
 */
#include "pages/data/data_information_page.h"

#include <iterator>

#include "graphics/text_api.h"
#include "nmea/data/data_item_catalog.h"
#include "nmea/data/data_item_gauge_kind.h"
#include "nmea/data/data_item_names.h"
#include "nmea/data/overlay_drawing.h"
#include "nmea/data/overlay_lists.h"
#include "nmea/source_config.h"
#include "nmea/source_kinds.h"
#include "nmea/source_values.h"
#include "pages/data/gauge_setup_opener.h"
#include "services/data_storage.h"
#include "text/overlay_page_texts.h"
#include "text/unit_texts.h"
#include "ui/group_manager_proxy.h"
#include "widgets/check_box.h"
#include "widgets/drop_down.h"
#include "widgets/text_field.h"
#include "widgets/widget_kind.h"

namespace {

using P = DataInformationPage;

constexpr int8_t kFont = 12;
constexpr int8_t kDescriptionFont = 11;
constexpr int32_t kGaugeFont = 11;
// The gauge pane whose list the overlay page edits is asked for as this pane.
constexpr uint32_t kGaugePaneId = 2000;
// The split-frequency chart's list: its boxes cannot be moved.
constexpr int32_t kSplitFrequencyList = 2;
// Unit categories without a "Show Caption" box besides voltage and position.
constexpr int32_t kUnitCategory18 = 18;

// kind, id, up, down, left, right, style, font, side label, x, y, w, h, text, help
constexpr WidgetDescriptor kTable[] = {
    {kKindPushButton, P::kGaugeSetup, 3, 7, 4, 5, 0, kFont, 0, 204, 280, 173, 33, &kGaugeSetupButtonText, nullptr},
    {kKindDropDown, P::kStyle, 3, 6, 4, 5, 0, kFont, 0, 20, 260, 177, 53, &kOverlayStyleText, nullptr},
    {kKindDropDown, P::kSize, 0, 3, 2, 2, 0, kFont, 0, 20, 204, 177, 53, &kOverlaySizeText, nullptr},
    {kKindPushButton, P::kMove, 1, 2, 0, 1, 0, kFont, 0, 204, 168, 173, 33, &kMoveText, nullptr},
    {kKindPushButton, P::kRemove, 0, 2, 0, 1, 0, kFont, 0, 20, 168, 177, 33, &kRemoveText, nullptr},
    {kKindGroupBox, P::kOverlayGroup, 0, 0, 0, 0, 0, kFont, 0, 8, 140, 377, 185, &kOverlaySetupText, nullptr},
    {kKindTextField, P::kCaption, 4, 6, 6, 7, 0, kFont, 0, 12, 328, 181, 53, &kCaptionText, nullptr},
    {kKindLabel, P::kDescription, 0, 0, 0, 0, 0, kDescriptionFont, 0, 16, 56, 361, 69, &kLabelText, nullptr},
    {kKindCheckBox, P::kShowCaption, 5, 7, 6, 7, 0, kFont, 0, 204, 360, 189, 21, &kShowCaptionText, nullptr},
    {kKindGroupBox, P::kDescriptionGroup, 0, 0, 0, 0, 0, kFont, 0, 8, 32, 377, 105, &kDataDescriptionText, nullptr},
    {kKindWindowTitle, P::kTitle, -1, -1, -1, -1, 0, kFont, 0, 0, 0, 0, 0, &kDataInformationTitle, nullptr},
    {kKindPushButton, P::kChangeSize, 2, 4, 3, 3, 0, kFont, 0, 20, 220, 177, 37, &kChangeSizeText, nullptr},
};
// The table and the widget count passed on in CreateWidgets must agree, so a row added to one
// without the other stops the build.
static_assert(std::size(kTable) == DataInformationPage::kWidgets);

constexpr DeviceKey kLocalDevice{0, 0};

// The list that holds the key's value, as the value getters read it: a
// depth, speed or distance of a bus device lies in the bus list, not in the
// unit's own water list that the item's group names.
int32_t LabelSourceKind(const DataSourceKey& key) {
  // A water item of device {0, 0} or of no device stays in the water list; the same item of
  // another device is looked up in the bus list. Other groups are returned as they are.
  const int32_t group = DataItemGroup(key.data_id);
  if (group == kSourceWater && !(key.device == kLocalDevice) && !(key.device == kNullDevice)) {
    return kSourceBusDevice;
  }
  return group;
}

}  // namespace

// Takes a copy of the editing state. The key comes from the parameter, so it does not depend on
// the order in which the members are initialised.
DataInformationPage::DataInformationPage(const RefPtr<Window>& opener, const OverlayEditState& state)
    : Window(opener, kPageKey, 0, PackSize(kWidth, kHeight), 1),
      opener_id_(kOverlayOpener),
      state_(state),
      key_(state.box.key) {
  focusable = 1;
}

DataInformationPage::DataInformationPage(const RefPtr<Window>& opener, const DataSourceKey& key)
    : Window(opener, kPageKey, 0, PackSize(kWidth, kHeight), 1), key_(key) {
  focusable = 1;
  // The box has no overlay behind it here; its key is set to agree with key_, and HandBack does
  // nothing in this form.
  state_.box.key = key;
}

void DataInformationPage::CreateWidgets() {
  // The slots, navigation rows and count are set first because BuildWidgets is given only the
  // table.
  widgets = slots_;
  navigation = rows_;
  widget_count = kWidgets;
  BuildWidgets(kTable);
}

void DataInformationPage::Show(int8_t widget, bool shown) {
  if (Widget* w = WidgetAt(widget)) w->visible = shown ? 1 : 0;
}

void DataInformationPage::Enable(int8_t widget, bool on) {
  if (Widget* w = WidgetAt(widget)) w->enabled = on ? 1 : 0;
}

void DataInformationPage::Populate() {
  if (FromOverlay()) {
    uint32_t layout_group = 0;
    uint32_t page = 0;
    DataStorage::GetCurrentGroup(&layout_group);
    DataStorage::GetGroupCurrentPage(&layout_group, &page);
    // Looks up which list the current page of the current group shows in the gauge pane, and
    // blocks Move for the one with fixed boxes.
    if (OverlayInstanceFor(layout_group, page, kGaugePaneId) == kSplitFrequencyList) Enable(kMove, false);
  } else {
    ShowPlainForm();
  }
  // This button lies over the lower part of the size list (y 220 to 256 inside 204 to 256), so the
  // two must not be visible together.
  Show(kChangeSize, false);
  // Must come before the caption field is filled, since it sets caption_.
  ReadValue();
  const int lang = static_cast<int>(language);
  if (auto* description = WidgetAt(kDescription)) {
    String wrapped;
    TextSize size{};
    const int32_t font = description->font;
    WrapText(&font, DataItemDescription(key_.data_id, lang), description->width, &wrapped, &size);
    description->SetCaption(wrapped);
  }
  if (auto* field = static_cast<TextField*>(WidgetAt(kCaption))) {
    field->SetText(caption_);
    // A key without a device shows its caption but does not let it be edited.
    field->enabled = key_.device == kNullDevice ? 0 : 1;
  }
  if (auto* box = static_cast<CheckBox*>(WidgetAt(kShowCaption))) box->is_checked = state_.box.show_caption;
  const int32_t category = DataItemUnitCategory(key_.data_id);
  if (category == kUnitVoltage || category == kUnitCategory18 || category == kUnitPosition) Show(kShowCaption, false);
  if (FromOverlay()) FillOverlayControls();
}

// Hides the overlay controls, then moves the caption field and its check box up by the height of
// the hidden band and shortens the window by the same amount.
void DataInformationPage::ShowPlainForm() {
  for (int8_t id : {kOverlayGroup, kRemove, kMove, kSize, kStyle, kGaugeSetup}) Show(id, false);
  for (int8_t id : {kCaption, kShowCaption}) {
    Widget* widget = WidgetAt(id);
    if (!widget) continue;
    widget->SetRect(Point{widget->x1, static_cast<int16_t>(widget->y1 - kOverlayBand)},
                    Point{widget->x2, static_cast<int16_t>(widget->y2 - kOverlayBand)});
  }
  h = static_cast<int16_t>(kHeight - kOverlayBand);
  // The bottom edge is inclusive, hence the - 1; it has to follow each change of h.
  bottom = static_cast<int16_t>(y + h - 1);
  // The focus may be on a control that was just hidden. Its focused flag is cleared before the
  // focus moves to the caption field, so that two controls are not marked at once.
  if (Widget* old = WidgetAt(focus)) {
    if (Control* control = AsControl(old)) control->focused = 0;
  }
  focus = kCaption;
}

void DataInformationPage::ReadValue() {
  GetSourceValue(value_, key_);
  source_kind_ = LabelSourceKind(key_);
  const int lang = static_cast<int>(language);
  // A label set on the source wins over the item's standard abbreviation. The title is built from
  // the same text, so calling this again after an edit renews both.
  caption_ = value_.text_set ? value_.text : DataItemAbbreviation(key_.data_id, key_.instance, lang);
  title = kDataInformationTitle.Text(lang);
  title += String(": ");
  title += caption_;
}

void DataInformationPage::FillOverlayControls() {
  const int lang = static_cast<int>(language);
  const OverlayBox& box = state_.box;
  // The selected index is used directly as the size class, and below as the display kind, so the
  // name tables must stay in the order of those values.
  if (auto* sizes = static_cast<DropDown*>(WidgetAt(kSize))) {
    for (const LocalizedText& name : kOverlaySizeNames) sizes->AddItem(name.Text(lang));
    sizes->Select(static_cast<int32_t>(box.size_class));
  }
  if (auto* styles = static_cast<DropDown*>(WidgetAt(kStyle))) {
    for (const LocalizedText& name : kOverlayStyleNames) styles->AddItem(name.Text(lang));
    styles->Select(static_cast<int32_t>(box.display_kind));
    if (key_.data_id == kTrimTabsItem) styles->enabled = 0;
    // An item without a dial gauge has no style to choose, so the list is hidden.
    if (DataItemGaugeStyle(kDialDisplay, key_.data_id) == kNoGaugeKind) styles->visible = 0;
  }
  Show(kGaugeSetup, box.display_kind != kDigitalDisplay);
}

void DataInformationPage::SetStyle(uint32_t display_kind) {
  OverlayBox& box = state_.box;
  box.display_kind = display_kind;
  // Digital boxes need no gauge: style and gauge are left as they were and only the setup button
  // goes.
  if (display_kind == kDigitalDisplay) {
    Show(kGaugeSetup, false);
    return;
  }
  const int32_t kind = DataItemGaugeStyle(static_cast<int32_t>(display_kind), key_.data_id);
  // Choosing a gauge style starts from its defaults, so earlier gauge settings of this box are
  // replaced.
  box.style = GaugeStyle::CreateFromDefaults(static_cast<uint32_t>(kind));
  const auto side = static_cast<uint32_t>(OverlayFontsFor(box.size_class).gauge_size);
  // The old gauge is dropped first; without a port none is made, and the box is then left with no
  // gauge instead of one in the former style.
  box.gauge = nullptr;
  if (port) CreateOverlayGauge(*port, &box, kGaugeFont, PackSize(side, side));
  Show(kGaugeSetup, true);
}

// Stores the typed text under the source kind found by ReadValue, then reads the value again so
// that caption_ and the title follow what the source now holds.
void DataInformationPage::SetCaptionLabel() {
  auto* field = static_cast<TextField*>(WidgetAt(kCaption));
  if (!field) return;
  SetSourceValueLabel(source_kind_, key_, field->GetText());
  ReadValue();
}

void DataInformationPage::HandBack() {
  if (!FromOverlay()) return;
  state_.editor.ReplaceBox(state_.box);
  // The box is replaced before the redraw is asked for, so that the overlay is drawn with the new
  // settings.
  GroupManagerProxy().Redraw();
}

void DataInformationPage::OnControlAction(uint16_t widget) {
  switch (widget) {
    case kSize:
      if (auto* sizes = static_cast<DropDown*>(WidgetAt(kSize))) state_.box.size_class = sizes->GetSelection();
      break;
    case kStyle:
      if (auto* styles = static_cast<DropDown*>(WidgetAt(kStyle))) SetStyle(styles->GetSelection());
      break;
    case kCaption:
      // The label belongs to the source value, not to the box; the HandBack below still runs, and
      // its redraw can bring the new label to the overlay.
      SetCaptionLabel();
      break;
    case kShowCaption:
      if (auto* box = static_cast<CheckBox*>(WidgetAt(kShowCaption))) state_.box.show_caption = box->is_checked;
      break;
    default:
      return;
  }
  HandBack();
}

void DataInformationPage::OnButton(uint16_t widget) {
  switch (widget) {
    case kRemove: {
      // The page may go with its dismissal: what the call needs is taken first.
      const OverlayEditor editor = state_.editor;
      const DataSourceKey key = state_.box.key;
      Dismiss();
      editor.RemoveBox(key);
      return;
    }
    case kMove: {
      // Copied for the same reason as in the removal: state_ may be gone after Dismiss.
      const OverlayEditor editor = state_.editor;
      Dismiss();
      editor.StartMove();
      return;
    }
    case kGaugeSetup:
      // The setup page gets a reference to this page, and ApplyGaugeSetup receives the edited box.
      OpenGaugeSetup(RefPtr<Window>(this), state_.box, &DataInformationPage::ApplyGaugeSetup);
      return;
    default:
      return;
  }
}

void DataInformationPage::ApplyGaugeSetup(Window& page, OverlayBox& box) {
  // The cast holds because OnButton passes this page as the window that goes with the callback.
  auto& self = static_cast<DataInformationPage&>(page);
  WindowLock lock(self.mutex);
  self.state_.editor.ReplaceBox(box);
  // Kept here too, or the next HandBack would overwrite the new gauge settings with the old box.
  self.state_.box = box;
}

void DataInformationPage::OnKeyEnter(uint8_t pressed) {
  // Taken before the base handler runs, because that may end the edit or move the focus. Saving
  // comes after it, so that a label stored by the handler is included.
  const bool caption_edited = !pressed && edit_mode && focus == kCaption;
  Window::OnKeyEnter(pressed);
  if (caption_edited) SaveSourceConfig(kBusSourceKind);
}

void DataInformationPage::OnKeyExit(uint8_t pressed) {
  // The same order as for ENT: the local flag keeps the answer, so no member is read after the
  // base handler, which may close the page.
  const bool caption_edited = !pressed && edit_mode && focus == kCaption;
  Window::OnKeyExit(pressed);
  if (caption_edited) SaveSourceConfig(kBusSourceKind);
}
