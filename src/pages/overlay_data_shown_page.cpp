/*
 * Edits the boxes of the overlay list that belongs to the active window: the user can add, remove,
 * resize, replace and move them. `Populate` finds the list, and `RebuildList` shows its boxes as
 * rows, followed by one extra row for adding. ENT opens a dialog that gets the page's static
 * functions as callbacks, and these change the list, save it and refresh the rows. Moving a box is
 * a separate mode, in which the arrow keys shift the box and `Draw` paints a blinking outline
 * instead of the page. The list is shared with the overlay, so `ListValid` is checked before it is
 * used.
 */
#include "pages/overlay_data_shown_page.h"

#include <algorithm>
#include <iterator>

#include "graphics/box_draw.h"
#include "nmea/data/data_item_names.h"
#include "nmea/data/overlay_drawing.h"
#include "nmea/data/overlay_lists.h"
#include "nmea/source_values.h"
#include "pages/data/data_information_page.h"
#include "pages/data/data_viewer_page.h"
#include "pages/data/overlay_edit_state.h"
#include "services/data_storage.h"
#include "services/event_generator.h"
#include "services/product_identity.h"
#include "text/overlay_page_texts.h"
#include "ui/group_manager_proxy.h"
#include "widgets/column_list.h"
#include "widgets/option_selector.h"
#include "widgets/widget_kind.h"

namespace {

constexpr uint32_t kPageSize = PackSize(400, 364);
// The list reaches down over the hidden size selector, to its bottom edge.
constexpr int16_t kListBottom = 296 + 57;
constexpr int8_t kFont = 12;
constexpr int32_t kGaugeFont = 11;
constexpr uint16_t kNameColumnWidth = 240;
constexpr uint32_t kDisplaySettingsItem = 1;
constexpr uint32_t kFirstDepthItem = 10;
constexpr uint32_t kSecondDepthItem = 11;
constexpr int32_t kOutlineColour = 10;
constexpr int16_t kScreenLast = 479;
// The blink: each phase change redraws the screen, so that the outline of a
// moving box blinks even over a pane that does not redraw itself.
constexpr uint32_t kPageEvents[] = {1};

using P = OverlayDataShownPage;

// kind, id, up, down, left, right, style, font, side label, x, y, w, h, text, help
constexpr WidgetDescriptor kTable[] = {
    {kKindOptionSelector, P::kSizeSelector, 1, 1, 1, 1, 0, kFont, 0, 12, 296, 373, 57, &kOverlaySizeText, nullptr},
    {kKindColumnList, P::kList, 0, 0, 0, 0, 1, kFont, 0, 12, 29, 375, 323, nullptr, nullptr},
    {kKindWindowTitle, P::kTitle, -1, -1, -1, -1, 0, kFont, 0, 0, 0, 0, 0, &kOverlayDataShownTitle, nullptr},
};
static_assert(std::size(kTable) == OverlayDataShownPage::kWidgets);

// The callbacks handed to the dialogs. They are static and take the page as a `Window`, which they
// cast back, so they may be run with an `OverlayDataShownPage` and no other window.
constexpr OverlayEditOperations kOperations{&P::AddBox, &P::RemoveBox, &P::StartMove, &P::ReplaceBox};

int16_t Clamp16(int32_t v, int32_t lo, int32_t hi) { return static_cast<int16_t>(std::clamp(v, lo, hi)); }

// The box's rectangle on the screen as the overlay draws it: a placed gauge
// from its corner, every other box by its anchors.
Rect AreaOf(const OverlayBox& box) {
  int32_t left = box.x;
  int32_t top = box.y;
  // An anchored box stores its right or bottom edge. With x = 400, width 100 and `right_anchored`
  // set, the left edge is 300 and the right edge 400.
  if (box.display_kind == kDigitalDisplay || !box.gauge || !box.free_position) {
    if (box.right_anchored) left -= box.width;
    if (box.bottom_anchored) top -= box.height;
  }
  return Rect{static_cast<int16_t>(left), static_cast<int16_t>(top), static_cast<int16_t>(left + box.width),
              static_cast<int16_t>(top + box.height)};
}

}  // namespace

OverlayDataShownPage::OverlayDataShownPage(const PageArguments& a)
    : Window(a.key, 0, kPageSize, 1, a.parent, a.mutex, a.port, a.factory, a.language) {
  focusable = 1;
  event_ids = kPageEvents;
  event_count = static_cast<int16_t>(std::size(kPageEvents));
}

void OverlayDataShownPage::CreateWidgets() {
  widgets = slots_;
  navigation = rows_;
  widget_count = kWidgets;
  BuildWidgets(kTable);
  focus = kList;
  // The selector stays in the table but is hidden, and the list is stretched over its place below.
  if (Widget* selector = WidgetAt(kSizeSelector)) selector->visible = 0;
  if (auto* list = static_cast<ColumnList*>(WidgetAt(kList))) {
    // The list's corners are screen coordinates, so the page's own `y` is added to the offset
    // within the page.
    list->SetRect(Point{list->x1, list->y1}, Point{list->x2, static_cast<int16_t>(y + kListBottom - 1)});
    // LEFT and RIGHT change sizes here: no horizontal bar.
    list->SetScrollBarAllowed(0);
  }
}

void OverlayDataShownPage::Populate() {
  uint32_t group = 0;
  uint32_t page = 0;
  uint16_t active_index = 0;
  uint32_t key[2] = {0, 0};
  uint16_t position[2], size[2];
  uint32_t options[4];
  // Each call needs the result of the one before: the group gives its page, both give the active
  // window's index, and all three give the window's key, which selects the overlay list.
  DataStorage::GetCurrentGroup(&group);
  DataStorage::GetGroupCurrentPage(&group, &page);
  DataStorage::GetActiveWindow(&group, &page, &active_index);
  DataStorage::GetWindow(&group, &page, static_cast<int16_t>(active_index), key, position, size, options);
  list_number_ = OverlayInstanceFor(group, page, key[1]);
  list_ = CurrentOverlayList();
  selected_ = 0;
  RebuildList();
}

ColumnList* OverlayDataShownPage::List() const { return static_cast<ColumnList*>(WidgetAt(kList)); }

bool OverlayDataShownPage::ListValid() const {
  // The remembered pointer counts only while it is still the current list. After a switch to
  // another list the page must not edit or save the old one under its number.
  return list_ && list_ == CurrentOverlayList() && list_number_ >= 0 && list_number_ < kOverlayListCount;
}

OverlayBox* OverlayDataShownPage::SelectedBox() const {
  // `selected_` may equal the count, which is the add row. That row has no box, so the result is
  // null.
  if (!ListValid() || selected_ < 0 || selected_ >= list_->Count()) return nullptr;
  return &list_->ElementAt(selected_);
}

void OverlayDataShownPage::RebuildList() {
  ColumnList* list = List();
  if (!list) return;
  const int lang = static_cast<int>(language);
  list->Clear();
  list->AddColumn(kTextColumn, 0, kNameColumnWidth, kFont);
  list->AddColumn(kTextColumn, kNameColumnWidth, static_cast<uint16_t>(list->width), kFont);
  list->SetColumnHeader(0, kDataTypeHeader.Text(lang));
  list->SetColumnHeader(1, kSizeHeader.Text(lang));
  const bool two_frequencies = GetProductSonarFrequencies() > 1;
  // Without a valid list no box is read and only the add row appears.
  const int32_t count = ListValid() ? list_->Count() : 0;
  for (int32_t i = 0; i < count; ++i) {
    const OverlayBox& box = list_->ElementAt(i);
    DataValue value;
    GetSourceValue(value, box.key);
    // A text delivered with the value takes precedence over the standard name of the item.
    String name = value.text_set ? value.text : DataItemName(box.key.data_id, box.key.instance, lang);
    if (two_frequencies && box.key.data_id == kFirstDepthItem) name += String(": 200kHz");
    if (two_frequencies && box.key.data_id == kSecondDepthItem) name += String(": 50kHz");
    list->AddTextCell(0, name, 1);
    // A size class beyond the name table shows the last name instead of reading past the end.
    const uint32_t size_class = std::min<uint32_t>(box.size_class, kOverlaySizeNameCount - 1);
    list->AddTextCell(1, kOverlaySizeNames[size_class].Text(lang), 1);
  }
  list->AddTextCell(0, kPressEntToAddText.Text(lang), 1);
  list->AddTextCell(1, String(), 1);
  // The upper limit is the count itself, so the add row can be selected. If row 3 was selected and
  // 2 boxes are left, the selection becomes 2, the add row.
  selected_ = static_cast<int16_t>(std::clamp<int32_t>(selected_, 0, count));
  list->Select(selected_, 0);
}

void OverlayDataShownPage::Store() { SaveOverlayLayout(list_number_, list_); }

// The pane draws the list again, and so do the pages over it.
void OverlayDataShownPage::Changed() {
  Store();
  GroupManagerProxy().Redraw();
  RebuildList();
}

// Leaves the box where the last step put it; the starting position is not restored. Saving is left
// to the callers.
void OverlayDataShownPage::EndMove() {
  move_mode_ = 0;
  moving_ = 0;
  move_step_ = 0;
  if (OverlayBox* box = SelectedBox()) box->needs_layout = 0;
  const uint8_t off = 0;
  if (ColumnList* list = List()) list->SetMoveMarkers(&off);
}

void OverlayDataShownPage::Dismiss() {
  if (ListValid()) {
    Store();
    DataStorage::MarkItemChanged(&kOverlayLayoutItem, static_cast<uint32_t>(list_number_));
    DataStorage::MarkItemChanged(&kDisplaySettingsItem, 0);
  }
  GroupManagerProxy().Redraw();
  // During a move, this ends the move and keeps the page open, so a second EXIT is needed to close
  // it. The layout has been saved by then in either case.
  if (move_mode_) {
    EndMove();
    Invalidate();
    return;
  }
  Window::Dismiss();
}

void OverlayDataShownPage::MoveSelection(int32_t step) {
  ColumnList* list = List();
  if (!list) return;
  // The row count includes the add row, so the selection can reach it. At either end it stops with
  // a beep and does not wrap.
  const int32_t last = list->RowCount() - 1;
  const int32_t next = selected_ + step;
  if (next < 0 || next > last) {
    Beep();
    return;
  }
  selected_ = static_cast<int16_t>(next);
  list->Select(selected_, 0);
  Invalidate();
}

void OverlayDataShownPage::ChangeSize(int32_t step) {
  OverlayBox* selected = SelectedBox();
  // The add row has no size.
  if (!selected) {
    Beep();
    return;
  }
  // Widened to a signed type so that class 0 with step -1 gives -1 and is refused, rather than
  // wrapping to a huge unsigned number.
  const int64_t size = int64_t{selected->size_class} + step;
  if (size < 0 || size > kLargestSizeClass) {
    Beep();
    return;
  }
  // Works on a copy and hands it to `ReplaceBox`, so a new size takes the same path as a change
  // from a dialog, including the making of the gauge.
  OverlayBox box = *selected;
  box.size_class = static_cast<uint32_t>(size);
  ReplaceBox(*this, box);
  GroupManagerProxy().Redraw();
}

void OverlayDataShownPage::MoveBox(int32_t dx, int32_t dy) {
  OverlayBox* box = SelectedBox();
  if (!box) {
    BeepOnce();
    return;
  }
  // The step grows by one pixel with each repeated press while the key is held: three presses move
  // the box 1 + 2 + 3 = 6 pixels. `MoveKey` sets it back to 0 on release.
  move_step_ = static_cast<int16_t>(std::min<int32_t>(move_step_ + 1, kLargestMoveStep));
  // A gauge is tested at its centre, a digital box at its anchored edge.
  const bool gauge = box->display_kind != kDigitalDisplay;
  const int32_t tested_x = box->x + (gauge ? box->width / 2 : 0) + dx * move_step_;
  const int32_t tested_y = box->y + (gauge ? box->height / 2 : 0) + dy * move_step_;
  const Rect& pane = list_->pane;
  if (tested_x < pane.x1 || tested_x > pane.x2 || tested_y < pane.y1 || tested_y > pane.y2) {
    // Beeps when the first step of a key stroke is refused, not on later repeats.
    if (move_step_ == 1) BeepOnce();
    return;
  }
  box->x = static_cast<int16_t>(box->x + dx * move_step_);
  box->y = static_cast<int16_t>(box->y + dy * move_step_);
  // From here on `AreaOf` takes the position of a gauge as its top-left corner and no longer
  // applies the anchors.
  box->free_position = 1;
  InvalidateAll();
}

void OverlayDataShownPage::MoveKey(uint8_t pressed, int32_t dx, int32_t dy) {
  if (!pressed) {
    move_step_ = 0;
    beep_latch = 0;
    return;
  }
  MoveBox(dx, dy);
}

void OverlayDataShownPage::OnKeyUp(uint8_t pressed) {
  // In move mode the press acts, so a held key keeps moving the box. Otherwise the release acts,
  // giving one row per stroke.
  if (move_mode_) return MoveKey(pressed, 0, -1);
  if (!pressed) MoveSelection(-1);
}

void OverlayDataShownPage::OnKeyDown(uint8_t pressed) {
  if (move_mode_) return MoveKey(pressed, 0, 1);
  if (!pressed) MoveSelection(1);
}

void OverlayDataShownPage::OnKeyLeft(uint8_t pressed) {
  if (move_mode_) return MoveKey(pressed, -1, 0);
  if (!pressed) ChangeSize(-1);
}

void OverlayDataShownPage::OnKeyRight(uint8_t pressed) {
  if (move_mode_) return MoveKey(pressed, 1, 0);
  if (!pressed) ChangeSize(1);
}

void OverlayDataShownPage::OnKeyEnter(uint8_t pressed) {
  if (!pressed) OnListEnter();
}

void OverlayDataShownPage::OnKeyExit(uint8_t pressed) {
  if (!pressed) Dismiss();
}

void OverlayDataShownPage::OnListEnter() {
  if (!ListValid()) {
    Beep();
    return;
  }
  // In move mode ENT drops the box and saves its new place instead of opening a dialog.
  if (move_mode_) {
    EndMove();
    Store();
    GroupManagerProxy().Redraw();
    Invalidate();
    return;
  }
  const RefPtr<Window> self(this);
  OverlayBox* selected = SelectedBox();
  // On the add row a default box goes into the state, and the viewer opens to pick the data. On a
  // box row the information dialog gets that box.
  const OverlayEditState state(OverlayEditor(self, kOperations), *list_, selected ? *selected : OverlayBox());
  if (selected) {
    MakeDialog<DataInformationPage>(self, state);
  } else {
    MakeDialog<DataViewerPage>(self, state);
  }
}

void OverlayDataShownPage::OnActivate() {
  if (!ListValid()) {
    RebuildList();
    return;
  }
  OverlayBox* box = SelectedBox();
  // A gauge is made again with a square side taken from the size class, so it follows a size
  // change. Digital boxes skip this, as does a page without a port.
  if (box && box->display_kind != kDigitalDisplay && port) {
    const uint32_t side = static_cast<uint32_t>(OverlayFontsFor(box->size_class).gauge_size);
    CreateOverlayGauge(*port, box, kGaugeFont, PackSize(side, side));
  }
  Store();
  RebuildList();
}

void OverlayDataShownPage::Draw() {
  // While a box is being moved the page itself is not drawn, which leaves the overlay visible
  // beneath. The outline appears in one of the blink phases.
  if (!moving_) Window::Draw();
  const OverlayBox* box = SelectedBox();
  if (!moving_ || !box || !port || EventGenerator::Instance().BlinkPhase() != 1) return;
  const Rect area = AreaOf(*box);
  // The outline lies 2 pixels outside the box and is cut at the screen edges: a left edge at 1
  // gives -1, which becomes 0.
  Rect outline{Clamp16(area.x1 - 2, 0, kScreenLast), Clamp16(area.y1 - 2, 0, kScreenLast),
               Clamp16(area.x2 + 2, 0, kScreenLast), Clamp16(area.y2 + 2, 0, kScreenLast)};
  const Rect screen{0, 0, kScreenLast, kScreenLast};
  // The box can lie outside the page, so the clip area is widened to the whole screen before
  // drawing.
  port->SetClipRect(&screen);
  port->SetColour(kSlotPen, kOutlineColour);
  port->DrawRectBox(&outline, kBoxFrame);
}

void OverlayDataShownPage::AddBox(Window& window, const OverlayBox& box) {
  auto& page = static_cast<OverlayDataShownPage&>(window);
  if (!page.ListValid()) return;
  page.list_->Append(box);
  page.Changed();
}

void OverlayDataShownPage::RemoveBox(Window& window, const DataSourceKey& key) {
  auto& page = static_cast<OverlayDataShownPage&>(window);
  if (!page.ListValid()) return;
  for (int32_t i = 0; i < page.list_->Count(); ++i) {
    const DataSourceKey& k = page.list_->ElementAt(i).key;
    // The item, instance and device must all match for a box to be removed.
    if (k.data_id != key.data_id || k.instance != key.instance || !(k.device == key.device)) continue;
    page.list_->RemoveAt(i);
    // Keeps the selection on the same box when an earlier row goes: with row 2 selected, removing
    // row 0 makes it 1. If the selected row itself goes, the row before it is selected.
    if (page.selected_ >= i && page.selected_ > 0) --page.selected_;
    page.Changed();
    return;
  }
}

void OverlayDataShownPage::StartMove(Window& window) {
  auto& page = static_cast<OverlayDataShownPage&>(window);
  OverlayBox* box = page.SelectedBox();
  if (!box) return;
  // Set for the length of the move and cleared by `EndMove`, together with the two mode flags and
  // the list's markers.
  box->needs_layout = 1;
  page.move_mode_ = 1;
  page.moving_ = 1;
  page.move_step_ = 0;
  const uint8_t on = 1;
  if (ColumnList* list = page.List()) list->SetMoveMarkers(&on);
  page.InvalidateAll();
}

void OverlayDataShownPage::ReplaceBox(Window& window, const OverlayBox& box) {
  auto& page = static_cast<OverlayDataShownPage&>(window);
  OverlayBox* selected = page.SelectedBox();
  // An index past the list (the add row) names no box.
  if (!selected) return;
  *selected = box;
  // Makes the gauge for the new contents, saves the layout and rebuilds the rows. The overlay is
  // not redrawn here, so `ChangeSize` asks for that itself.
  page.OnActivate();
}

const OverlayEditOperations& OverlayDataShownPage::Operations() { return kOperations; }

RefPtr<Window> MakeOverlayDataShownPage(const PageArguments& arguments) {
  return MakeRef<OverlayDataShownPage>(arguments);
}
