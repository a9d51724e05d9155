#pragma once
// "Data Viewer" {1, 29}: a full-screen category picker of every value the
// unit can show, grouped by source ("GPS Data", "Sonar Data" with
// "Temperature", "Sensor Data", "NMEA 2000", "Fuel Management").
//
// Opened by the overlay list page (opener id 22), every entry the user marks
// becomes a data box of that overlay and every entry unmarked removes one,
// up to a limit per overlay list. Opened as a page of the layout (opener id
// 29), the chosen value replaces the edited window by a gauge window when the
// page closes. Listens to event 2, so sources that come and go on the bus
// show at once.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "nmea/data/overlay_box.h"
#include "nmea/data_source_key.h"
#include "nmea/growable_array.h"
#include "pages/data/overlay_edit_state.h"
#include "ui/page_factory.h"
#include "ui/window.h"

class CategoryPicker;

// One category of the picker: the source kind it holds, the kind it is
// placed under (itself at the top level) and its name.
struct DataViewerCategory {
  int32_t kind;
  int32_t parent;
  const LocalizedText* name;
};
inline constexpr int kDataViewerCategoryRows = 6;
extern const DataViewerCategory kDataViewerCategories[kDataViewerCategoryRows];

// The most boxes of an overlay list (0..12); 2 on the layout path.
int32_t OverlayLimitFor(int32_t list_number);

class DataViewerPage : public Window {
 public:
  enum WidgetId : int8_t { kPicker = 0, kTitle = 1 };
  static constexpr int kWidgets = 2;
  static constexpr uint32_t kPageKey[2] = {1, 29};
  static constexpr uint32_t kOverlayOpener = 22;
  static constexpr uint32_t kLayoutOpener = 29;
  static constexpr int32_t kLayoutLimit = 2;
  // Gauge windows the layout path puts in: {0, 2000}, and {0, 2003} for the
  // voltage (data id 9).
  static constexpr uint32_t kGaugePane = 2000;
  static constexpr uint32_t kVoltageGaugePane = 2003;

  // As page {1, 29} of the layout.
  explicit DataViewerPage(const PageArguments& arguments);
  // For the overlay list page, with its operations and a copy of its list.
  DataViewerPage(const RefPtr<Window>& opener, const OverlayEditState& state);

  void CreateWidgets() override;
  // The layout position and, on the layout path, the edited window's key;
  // the context, list number and limit of the path; then the tree.
  void Populate() override;
  // Layout path: the chosen value (else the window's own) rewrites the
  // window as a gauge window, which is shown selected.
  void Dismiss() override;
  // The picker opens or closes a category; the release remembers it.
  void OnKeyLeft(uint8_t pressed) override;
  void OnKeyRight(uint8_t pressed) override;
  // The selected entry is remembered.
  void OnControlAction(uint16_t widget) override;
  // ENT on an entry: the chosen key; on the overlay path a box added or
  // removed; then the picker marks the entry or opens the category.
  void OnEditEnter(uint16_t widget) override;
  // A bus source came or went: the tree is built again.
  void OnDeviceDatabaseNotice(uint32_t event) override;

  // Empties the picker, adds the categories with their remembered
  // expansion, builds the entries and selects the remembered entry again.
  void RebuildTree();
  // The sources' entries under their categories (see the .cpp).
  void BuildTree();
  // Overlay path: a box of the copied list shows the key's value; layout
  // path: the key is the chosen key.
  bool IsKeySelected(const DataSourceKey& key) const;

  bool FromOverlay() const { return opener_id_ == kOverlayOpener; }
  const DataSourceKey& ChosenKey() const { return chosen_; }
  const OverlayBoxArray& CopiedList() const { return state_.list; }
  int32_t Limit() const { return limit_; }
  int32_t ListNumber() const { return list_number_; }
  // The key of entry `id`; false for an id past the entries.
  bool EntryKey(uint32_t id, DataSourceKey* key) const;
  CategoryPicker* Picker() const;

 private:
  // What identifies an entry across rebuilds: its key, and for a category
  // its source kind (-1 for every other entry).
  struct EntryTag {
    DataSourceKey key;
    int32_t category = -1;
    friend bool operator==(const EntryTag&, const EntryTag&) = default;
  };

  int32_t AddEntry(const String& text, int32_t parent, const EntryTag& tag, uint8_t checked, uint8_t placeholder);
  // The source's value entries under `parent`.
  void AddValues(int32_t kind, int32_t source, const DeviceKey& device, int32_t parent);
  // Removes `entry` when it holds nothing, then its parent the same way.
  void PruneEmpty(int32_t entry);
  void RememberExpansion();
  bool IsExpanded(const EntryTag& tag) const;
  void SetExpanded(const EntryTag& tag, uint8_t expanded);
  void ChooseForOverlay(CategoryPicker& picker, const DataSourceKey& key);
  void RewriteLayoutWindow();

  RefPtr<Widget> slots_[kWidgets];
  NavigationRow rows_[kWidgets] = {};
  uint32_t opener_id_ = kLayoutOpener;
  OverlayEditState state_;
  DataSourceKey stored_key_;  // the edited window's (layout path)
  DataSourceKey chosen_;
  // One tag per picker entry, by entry id.
  GrowableArray<EntryTag> entries_;
  // The entries the user opened, by tag.
  GrowableArray<EntryTag> expanded_;
  EntryTag selected_;
  uint8_t has_selected_ = 0;
  uint8_t first_build_ = 1;
  int32_t context_ = 3;
  int32_t list_number_ = 0;
  int32_t limit_ = kLayoutLimit;
  uint32_t layout_group_ = 0;
  uint32_t layout_page_ = 0;
  int16_t window_index_ = -1;  // -1: no active window
  uint16_t window_position_[2] = {0, 0};
  uint16_t window_size_[2] = {0, 0};
  uint32_t window_key_[2] = {0, 0};
};

RefPtr<Window> MakeDataViewerPage(const PageArguments& arguments);
