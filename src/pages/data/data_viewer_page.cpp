/*
 * Builds a tree of data values in a category picker and turns the user's choice into overlay boxes
 * or a layout gauge window. Populate reads the layout position and sets the limit and context of
 * the path, then RebuildTree fills the picker and entries_, where a picker entry's id is the index
 * of its tag. Ids may change from one build to the next, so the selection and the opened
 * categories are kept as tags and looked up again. On the overlay path ENT changes the opener's
 * list at once; on the layout path the choice waits in chosen_ until Dismiss rewrites the window.
 */
#include "pages/data/data_viewer_page.h"

#include <iterator>

#include "nmea/data/data_item_availability.h"
#include "nmea/data/data_item_catalog.h"
#include "nmea/data/data_item_names.h"
#include "nmea/data/device_data_event.h"
#include "nmea/data/overlay_lists.h"
#include "nmea/source_kinds.h"
#include "services/data_storage.h"
#include "services/product_identity.h"
#include "text/overlay_page_texts.h"
#include "ui/group_manager_proxy.h"
#include "ui/message_box.h"
#include "widgets/category_picker.h"
#include "widgets/widget_kind.h"

// RebuildTree walks these rows from top to bottom and reads the parent's entry id while doing so,
// so a parent must stand above its children: the temperature row names kSourceWater and follows
// it. The kinds also index arrays of kDataViewerCategoryRows elements and must stay below that
// count.
const DataViewerCategory kDataViewerCategories[kDataViewerCategoryRows] = {
    {kSourceGps, kSourceGps, &kDataViewerCategoryNames[0]},
    {kSourceWater, kSourceWater, &kDataViewerCategoryNames[1]},
    {kSourceTemperature, kSourceWater, &kDataViewerCategoryNames[2]},
    {kSourceInternal, kSourceInternal, &kDataViewerCategoryNames[3]},
    {kSourceBusDevice, kSourceBusDevice, &kDataViewerCategoryNames[4]},
    {kSourceFuelComputation, kSourceFuelComputation, &kDataViewerCategoryNames[5]},
};

namespace {

using P = DataViewerPage;

constexpr int8_t kFont = 12;
constexpr int32_t kEntryFont = 13;
constexpr uint32_t kPageSize = 480 | (480u << 16);
// Static storage, so the array outlives every page whose event_ids refers to it.
constexpr uint32_t kPageEvents[] = {kDeviceDataChangedEvent};
constexpr uint32_t kLimitIcon = 69;
// Configuration state of a bus device whose product information has not
// arrived: not listed.
constexpr int32_t kUnlistedState = 7;
constexpr uint32_t kVoltageItem = 9;
constexpr uint32_t kFirstFrequencyDepth = 10;
constexpr uint32_t kSecondFrequencyDepth = 11;
constexpr int32_t kOverlayLayoutContext = 3;
constexpr DeviceKey kLocalDevice{0, 0};

constexpr int32_t kOverlayLimit = 10;
constexpr int32_t kGaugesPageLimit = 16;
constexpr int32_t kGaugesPageList = 10;

// kind, id, up, down, left, right, style, font, side label, x, y, w, h, text, help
constexpr WidgetDescriptor kTable[] = {
    {kKindCategoryPicker, P::kPicker, 0, 0, 0, 0, 1, kFont, 0, 8, 28, 465, 445, nullptr, &kDataViewerHelp},
    {kKindWindowTitle, P::kTitle, -1, -1, -1, -1, 0, kFont, 0, 0, 0, 0, 0, &kDataViewerTitle, nullptr},
};
// slots_ and rows_ have kWidgets elements, so the table must have exactly one row for each of
// them.
static_assert(std::size(kTable) == DataViewerPage::kWidgets);

}  // namespace

// List 10 may hold 16 boxes; every other number, including one outside the range, gets 10.
int32_t OverlayLimitFor(int32_t list_number) {
  return list_number == kGaugesPageList ? kGaugesPageLimit : kOverlayLimit;
}

// opener_id_ keeps its default kLayoutOpener here, which makes FromOverlay false, and state_ stays
// empty, so its editor has no opener to call.
DataViewerPage::DataViewerPage(const PageArguments& a)
    : Window(a.key, 0, kPageSize, 1, a.parent, a.mutex, a.port, a.factory, a.language) {
  focusable = 1;
  event_ids = kPageEvents;
  event_count = static_cast<int16_t>(std::size(kPageEvents));
}

DataViewerPage::DataViewerPage(const RefPtr<Window>& opener, const OverlayEditState& state)
    : Window(opener, kPageKey, 0, kPageSize, 1), opener_id_(kOverlayOpener), state_(state) {
  focusable = 1;
  event_ids = kPageEvents;
  event_count = static_cast<int16_t>(std::size(kPageEvents));
}

// The base class gets the page's own arrays before BuildWidgets runs on the table.
void DataViewerPage::CreateWidgets() {
  widgets = slots_;
  navigation = rows_;
  widget_count = kWidgets;
  BuildWidgets(kTable);
}

// The cast relies on the kPicker row of kTable being a category picker. The result can be null, so
// callers test it before use.
CategoryPicker* DataViewerPage::Picker() const { return static_cast<CategoryPicker*>(WidgetAt(kPicker)); }

void DataViewerPage::Populate() {
  // Group and page come first because the window reads below take both as arguments.
  DataStorage::GetCurrentGroup(&layout_group_);
  DataStorage::GetGroupCurrentPage(&layout_group_, &layout_page_);
  uint16_t active = 0;
  uint32_t options[4] = {};
  if (DataStorage::GetActiveWindow(&layout_group_, &layout_page_, &active) == 0 &&
      DataStorage::GetWindow(&layout_group_, &layout_page_, static_cast<int16_t>(active), window_key_, window_position_,
                             window_size_, options) == 0) {
    // Reached only when both reads succeed. Otherwise window_index_ stays -1, and
    // RewriteLayoutWindow leaves the layout alone.
    window_index_ = static_cast<int16_t>(active);
    stored_key_ =
        DataSourceKey{{options[0], static_cast<uint8_t>(options[1])}, options[2], static_cast<uint8_t>(options[3])};
  }
  if (FromOverlay()) {
    context_ = kOverlayDataContext;
    list_number_ = OverlayInstanceFor(layout_group_, layout_page_, window_key_[1]);
    limit_ = OverlayLimitFor(list_number_);
  } else {
    // Starting from the window's own key marks its present value in the tree and keeps it if the
    // page closes without a choice.
    chosen_ = stored_key_;
    context_ = kOverlayLayoutContext;
    limit_ = kLayoutLimit;
  }
  if (CategoryPicker* picker = Picker()) {
    // The overlay path passes 1 to have its limit of 10 or 16 enforced; the layout path passes its
    // limit of 2 with a 0.
    const auto maximum = static_cast<uint16_t>(limit_);
    const uint32_t enforced = FromOverlay() ? 1 : 0;
    picker->SetMaxChecked(&maximum);
    picker->SetLimitChecked(&enforced);
    picker->SetItemFont(kEntryFont);
    picker->enter_to_window = 1;
  }
  RebuildTree();
}

// Adds one picker item and stores its tag under the id the picker returns; every later lookup from
// id to key depends on that pairing. Returns -1 without a picker or when the picker refuses the
// item, and callers pass that on as "no parent".
int32_t DataViewerPage::AddEntry(const String& text, int32_t parent, const EntryTag& tag, uint8_t checked,
                                 uint8_t placeholder) {
  CategoryPicker* picker = Picker();
  if (!picker) return -1;
  const int32_t index =
      picker->AddItem(text, parent, parent < 0 ? 1 : 0, placeholder, checked, IsExpanded(tag) ? 1 : 0, 0);
  if (index < 0) return -1;
  if (EntryTag* slot = entries_.Slot(index)) *slot = tag;
  return index;
}

void DataViewerPage::RebuildTree() {
  CategoryPicker* picker = Picker();
  if (!picker) return;
  // Picker and tags are emptied together, since an old tag left behind would name the wrong entry
  // once ids are given out again.
  picker->Clear();
  entries_.Clear();
  const int lang = static_cast<int>(language);
  int32_t category_entry[kDataViewerCategoryRows];
  for (const DataViewerCategory& row : kDataViewerCategories) {
    // A row that is its own parent goes to the top level. The temperature row instead reads the id
    // that the water row has just stored.
    const int32_t parent = row.parent == row.kind ? -1 : category_entry[row.parent];
    category_entry[row.kind] = AddEntry(row.name->Text(lang), parent, EntryTag{DataSourceKey{}, row.kind}, 0, 1);
  }
  BuildTree();
  CategoryNode* selected = nullptr;
  if (first_build_ && !FromOverlay()) {
    // On the first build of the layout path the current value is looked up by key and revealed,
    // even inside a closed category. Headings are passed over by the tests for category and
    // kNoDataItem.
    for (int32_t i = 0; i < entries_.Count() && !selected; ++i) {
      const EntryTag tag = entries_.At(i);
      if (tag.category < 0 && tag.key == chosen_ && tag.key.data_id != kNoDataItem) selected = picker->FindByIndex(i);
    }
    if (selected) {
      picker->RevealItem(static_cast<int16_t>(selected->index), 1);
      selected_ = entries_.At(static_cast<int32_t>(selected->index));
      has_selected_ = 1;
    }
  } else if (has_selected_) {
    // Later builds compare whole tags, because the same value may have another id now. A pruned
    // entry still has its tag, but FindByIndex finds no node for it.
    for (int32_t i = 0; i < entries_.Count() && !selected; ++i) {
      if (entries_.At(i) == selected_) selected = picker->FindByIndex(i);
    }
    const int32_t line = selected ? picker->LineOfNode(selected) : -1;
    // A remembered entry that has gone, or that has no line at present, leaves the selection as
    // the picker set it.
    if (line >= 0) picker->SelectLine(line, 0);
  }
  first_build_ = 0;
  Invalidate();
}

// For source kind k = 0..5, each of its sources:
// 1. its category is its configuration state (for a bus device 4 once its
//    product information arrived, 0 for the own GPS receivers, 7 before;
//    every other source its kind); state 7 is skipped;
// 2. a bus source with values gets an entry under the category, and its
//    values go under it; the values of a local source (all-zeros key) go
//    straight under the category;
// 3. every value and instance the page's context offers (fuel computation
//    values only while valid) is an entry named by its label, else by its
//    item, marked when its key is selected;
// 4. sources and categories left without entries are removed.
void DataViewerPage::BuildTree() {
  int32_t category_entry[kDataViewerCategoryRows];
  // The category ids are recovered from the tags RebuildTree has just stored; -1 marks a category
  // without an entry, and AddValues then adds nothing for it.
  for (int32_t i = 0; i < kDataViewerCategoryRows; ++i) category_entry[i] = -1;
  for (int32_t i = 0; i < entries_.Count(); ++i) {
    const EntryTag tag = entries_.At(i);
    if (tag.category >= 0 && tag.category < kDataViewerCategoryRows) category_entry[tag.category] = i;
  }
  for (int32_t kind = 0; kind < kDataViewerCategoryRows; ++kind) {
    const int32_t count = GetSourceCount(kind);
    for (int32_t source = 0; source < count; ++source) {
      const int32_t state = GetSourceConfigStateAt(kind, source);
      // The state is used as an index into category_entry, so only 0 to 5 may pass. State 0 places
      // a source under the category of kind 0, whatever kind is being walked.
      if (state == kUnlistedState || state < 0 || state >= kDataViewerCategoryRows) continue;
      String name;
      GetSourceNameAt(name, kind, source, 0);
      uint32_t first = 0;
      uint32_t end = 0;
      GetSourceValueCount(kind, source, &first, &end);
      DeviceKey device;
      GetSourceKeyAt(device, kind, source);
      int32_t parent = category_entry[state];
      if (device == kLocalDevice) {
        AddValues(kind, source, device, parent);
      } else if (!(device == kNullDevice) && end > first) {
        // A bus source whose range is empty, such as first 4 and end 4, gets no entry of its own.
        parent = AddEntry(name, parent, EntryTag{DataSourceKey{device, kNoDataItem, 0}, -1}, 0, 1);
        if (parent >= 0) AddValues(kind, source, device, parent);
      }
    }
  }
  // Children have higher ids than their parents: from the last entry back,
  // an entry is tested after everything under it.
  for (int32_t i = entries_.Count() - 1; i >= 0; --i) {
    if (entries_.At(i).key.data_id == kNoDataItem) PruneEmpty(i);
  }
}

// Walks the half-open range from first to end and adds one entry for each instance slot that
// passes the filters. A negative parent means the category or source entry is not there, so its
// values are left out rather than put at the top level.
void DataViewerPage::AddValues(int32_t kind, int32_t source, const DeviceKey& device, int32_t parent) {
  if (parent < 0) return;
  uint32_t first = 0;
  uint32_t end = 0;
  GetSourceValueCount(kind, source, &first, &end);
  const int lang = static_cast<int>(language);
  const bool two_frequencies = GetProductSonarFrequencies() >= 2;
  for (uint32_t j = first; j < end; ++j) {
    DataValue value;
    // This fetch with instance 0 serves to learn the data id, which decides the filter and the
    // number of slots. The value is fetched again for each slot below: an item with 3 slots can
    // add three entries.
    GetSourceValueAt(value, kind, source, static_cast<int32_t>(j), 0);
    const uint32_t data_id = value.data_id;
    if (!DataItemAvailable(data_id, context_)) continue;
    const int32_t slots = DataItemSlotCount(data_id);
    for (int32_t slot = 0; slot < slots; ++slot) {
      const auto instance = static_cast<uint8_t>(slot);
      GetSourceValueAt(value, kind, source, static_cast<int32_t>(j), instance);
      // Tested after the fetch for this slot, since each instance of a computed value has its own
      // valid flag.
      if (kind == kSourceFuelComputation && !value.valid) continue;
      // A list's value carries its own instance (an engine's, a tank's);
      // the computed values are asked for by instance.
      const uint8_t key_instance = kind == kSourceFuelComputation ? instance : value.instance;
      String text = value.text_set ? value.text : DataItemName(data_id, key_instance, lang);
      if (two_frequencies && data_id == kFirstFrequencyDepth) text += String(": 200kHz");
      if (two_frequencies && data_id == kSecondFrequencyDepth) text += String(": 50kHz");
      const DataSourceKey key{device, data_id, key_instance};
      // The mark is worked out afresh at every build, so a rebuild shows the choices made since
      // the last one.
      AddEntry(text, parent, EntryTag{key, -1}, IsKeySelected(key) ? 1 : 0, 0);
    }
  }
}

// Climbs from an empty entry to its parents until one still has children. Removing the last value
// source of a category therefore removes the category in the same call. FindByIndex ends the climb
// at an entry that an earlier call has already removed.
void DataViewerPage::PruneEmpty(int32_t entry) {
  CategoryPicker* picker = Picker();
  while (picker && entry >= 0 && picker->FindByIndex(entry) &&
         picker->CountChildren(static_cast<int16_t>(entry), 1) == 0) {
    uint16_t parent = 0;
    // The parent's id has to be read before RemoveItem, as the entry can't be asked afterwards.
    const bool has_parent = picker->GetParentId(static_cast<int16_t>(entry), &parent);
    picker->RemoveItem(static_cast<int16_t>(entry));
    entry = has_parent ? parent : -1;
  }
}

bool DataViewerPage::IsKeySelected(const DataSourceKey& key) const {
  if (!FromOverlay()) return key == chosen_;
  for (int32_t i = 0; i < state_.list.Count(); ++i) {
    if (state_.list.ElementAt(i).key == key) return true;
  }
  return false;
}

// The bound is the number of tags, not of visible items, because pruned entries keep their tags.
// On false, *key is left untouched.
bool DataViewerPage::EntryKey(uint32_t id, DataSourceKey* key) const {
  if (id >= static_cast<uint32_t>(entries_.Count())) return false;
  *key = entries_.At(static_cast<int32_t>(id)).key;
  return true;
}

bool DataViewerPage::IsExpanded(const EntryTag& tag) const { return expanded_.IndexOf(tag) >= 0; }

// Keeps at most one copy of each tag, so a single RemoveAt is enough to forget it.
void DataViewerPage::SetExpanded(const EntryTag& tag, uint8_t expanded) {
  const int32_t at = expanded_.IndexOf(tag);
  if (expanded && at < 0) expanded_.Append(tag);
  if (!expanded && at >= 0) expanded_.RemoveAt(at);
}

// Copies the selected heading's open or closed state into expanded_, from which AddEntry restores
// it at the next build. Value entries carry a data id and are skipped.
void DataViewerPage::RememberExpansion() {
  CategoryPicker* picker = Picker();
  CategoryNode* node = picker ? picker->GetSelectedNode() : nullptr;
  if (!node || node->index >= static_cast<uint32_t>(entries_.Count())) return;
  const EntryTag tag = entries_.At(static_cast<int32_t>(node->index));
  if (tag.key.data_id == kNoDataItem) SetExpanded(tag, node->expanded);
}

void DataViewerPage::OnKeyLeft(uint8_t pressed) {
  Window::OnKeyLeft(pressed);
  // Read on release, after the base class has passed the key on, so node->expanded already holds
  // the new state.
  if (!pressed) RememberExpansion();
}

void DataViewerPage::OnKeyRight(uint8_t pressed) {
  Window::OnKeyRight(pressed);
  if (!pressed) RememberExpansion();
}

void DataViewerPage::OnControlAction(uint16_t widget) {
  CategoryPicker* picker = Picker();
  if (widget != kPicker || !picker) return;
  const uint32_t id = picker->GetSelectedId();
  if (!picker->GetSelectedNode() || id >= static_cast<uint32_t>(entries_.Count())) return;
  // Stored as a tag and not as an id, so that RebuildTree can find the entry again after sources
  // have come or gone.
  selected_ = entries_.At(static_cast<int32_t>(id));
  has_selected_ = 1;
}

void DataViewerPage::OnEditEnter(uint16_t widget) {
  CategoryPicker* picker = Picker();
  if (widget != kPicker || !picker || !picker->GetSelectedNode()) return;
  DataSourceKey key;
  // An entry id the key arrays do not hold names no value: nothing changes.
  if (!EntryKey(picker->GetSelectedId(), &key)) return;
  if (key.data_id != kNoDataItem) {
    chosen_ = key;
    // This must come before the picker gets ENT: ChooseForOverlay reads the mark as it was before
    // the key, and a marked entry means "remove".
    if (FromOverlay()) ChooseForOverlay(*picker, key);
  }
  // The picker gets a full press and release here, since this handler stands between the key and
  // the picker. Headings reach this point too and are opened or closed by it.
  picker->OnKeyEnter(1);
  picker->OnKeyEnter(0);
  RememberExpansion();
  Invalidate();
}

// Decides from the entry's present mark: marked removes the box, unmarked adds one if the limit
// allows. The opener's list and the page's copy are changed together, because IsKeySelected marks
// entries from the copy at the next rebuild.
void DataViewerPage::ChooseForOverlay(CategoryPicker& picker, const DataSourceKey& key) {
  const OverlayBox box(key, 1, kDigitalDisplay, 0, 1, 0, 0);
  if (picker.IsSelectedChecked()) {
    state_.editor.RemoveBox(key);
    // Walked from the end so that RemoveAt does not shift elements still to be tested.
    for (int32_t i = state_.list.Count() - 1; i >= 0; --i) {
      if (state_.list.ElementAt(i).key == key) state_.list.RemoveAt(i);
    }
    return;
  }
  // With a limit of 10 and ten entries marked, an eleventh is refused here before either list
  // changes.
  if (picker.checked_count >= limit_) {
    const int lang = static_cast<int>(language);
    const String none;
    MakeDialog<MessageBox>(RefPtr<Window>(this), kOverlayLimitTitle.Text(lang), kOverlayLimitExceededText.Text(lang),
                           kLimitIcon, 0, 1, 0, none, none, none, none, 0);
    Beep();
    return;
  }
  state_.editor.AddBox(box);
  state_.list.Append(box);
}

void DataViewerPage::OnDeviceDatabaseNotice(uint32_t) { RebuildTree(); }

void DataViewerPage::Dismiss() {
  // A second call returns here; otherwise the layout window would be replaced twice.
  if (dismissed) return;
  Window::Dismiss();
  if (!FromOverlay()) RewriteLayoutWindow();
}

// Replaces the edited window by a gauge window of the same position and size. Without an active
// window it does nothing.
void DataViewerPage::RewriteLayoutWindow() {
  if (window_index_ < 0) return;
  // If nothing was chosen, the window's stored key is used again, so the replacement shows the
  // value it had.
  const DataSourceKey key = chosen_.data_id == kNoDataItem ? stored_key_ : chosen_;
  const uint32_t pane[2] = {0, key.data_id == kVoltageItem ? kVoltageGaugePane : kGaugePane};
  // The same four-field order that Populate reads back into stored_key_; the two must change
  // together.
  const uint32_t options[4] = {key.device.device_id, key.device.address, key.data_id, key.instance};
  uint16_t added = 0;
  // The old window goes only once the new one is in: a full page keeps its
  // layout as it was.
  if (DataStorage::AddWindow(&layout_group_, &layout_page_, pane, window_position_, window_size_, options, &added) !=
      0) {
    Beep();
    return;
  }
  DataStorage::DeleteWindow(&layout_group_, &layout_page_, window_index_);
  DataStorage::MarkPageChanged(&layout_group_, &layout_page_);
  GroupManagerProxy proxy;
  proxy.ShowPage(layout_group_, layout_page_);
  // The new window took over the old one's position, so the position is enough to select it.
  proxy.SelectWindow(window_position_[0], window_position_[1], 1);
}

RefPtr<Window> MakeDataViewerPage(const PageArguments& arguments) { return MakeRef<DataViewerPage>(arguments); }
