#pragma once
// The page layout kept by the settings store: up to 15 layout groups (the
// modes offered by the PAGES key), each with up to 20 layout pages (the
// screens of a mode), each with up to 30 layout windows (the panes of a
// screen). Groups and pages are kept in ascending order, in which the
// settings file stores them.
//
// Not locked: the store (services/data_storage.h) takes its mutex around
// every call. Results: 0 success, then the small codes listed per call.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "foundation/string.h"

// One pane of a page, laid out as in the settings file (32 bytes).
struct LayoutWindow {
  uint32_t class_group = 0;  // the page key of the window class that is built
  uint32_t class_id = 0;
  uint16_t x = 0;
  uint16_t y = 0;
  uint16_t w = 0;
  uint16_t h = 0;
  // Device, bus address, data item (79 = none) and instance of the value the
  // pane shows.
  uint32_t options[4] = {0, 0, 79, 0};
};

class LayoutTable {
 public:
  static constexpr uint32_t kMaxGroups = 15;
  static constexpr uint32_t kMaxPages = 20;
  static constexpr uint32_t kMaxWindows = 30;
  static constexpr uint32_t kNone = 1000;         // no current group or page
  static constexpr uint16_t kNoWindow = 0xFFFF;   // no active window
  static constexpr uint16_t kNoValue = 0xFFFF;
  // Ceiling of the used-bytes estimate for layout records.
  static constexpr uint32_t kUsedBytesCeiling = 0x8F000;

  // `used_bytes` is the estimate shared with the settings items.
  explicit LayoutTable(uint32_t& used_bytes) : used_bytes_(used_bytes) {}
  LayoutTable(const LayoutTable&) = delete;
  LayoutTable& operator=(const LayoutTable&) = delete;

  // 0, or 2 when there is none (*group 0).
  int32_t GetCurrentGroup(uint32_t* group) const;
  // Any value is kept; kNone clears it.
  void SetCurrentGroup(uint32_t group) { current_group_ = group; }

  uint16_t GroupCount() const { return static_cast<uint16_t>(group_count_); }
  // The group at a position of the ascending order: 0, or 2 outside it.
  int32_t GetGroupAt(uint32_t position, uint32_t* group) const;
  int32_t GetGroupPosition(uint32_t group, uint16_t* position) const;
  // Creates the group when missing and sets its name and value: 0; 3 for a
  // group outside 0..14; 2 when the used-bytes ceiling or the heap refuses.
  int32_t SetGroup(uint32_t group, const String& name, uint16_t value);
  // 0, or 2 when absent (empty name, value 0).
  int32_t GetGroup(uint32_t group, String* name, uint16_t* value) const;
  // Removes a group with its pages and windows; nothing when absent.
  void DeleteGroup(uint32_t group);
  // Removes every group; no current group.
  void ClearGroups();
  // 0, or 2 when the group is absent or has no current page (*page 0).
  int32_t GetGroupCurrentPage(uint32_t group, uint32_t* page) const;
  // 0, or 1 when the group is absent; any page value is kept.
  int32_t SetGroupCurrentPage(uint32_t group, uint32_t page);

  // 0 for an absent group.
  uint16_t PageCount(uint32_t group) const;
  // 0, or 2 when the group is absent or the position outside its pages.
  int32_t GetPageAt(uint32_t group, uint32_t position, uint32_t* page) const;
  int32_t GetPagePosition(uint32_t group, uint32_t page, uint16_t* position) const;
  // Creates the group and page when missing and sets the page's name and
  // value: 0; 3 group outside 0..14; 4 page outside 0..19; 2 refused.
  int32_t SetPage(uint32_t group, uint32_t page, const String& name, uint16_t value);
  int32_t GetPage(uint32_t group, uint32_t page, String* name, uint16_t* value) const;
  void DeletePage(uint32_t group, uint32_t page);

  // 0, or 2 when the page is absent or has no active window (*index 0).
  int32_t GetActiveWindow(uint32_t group, uint32_t page, uint16_t* index) const;
  // 0, or 1 when the page is absent; any index is kept.
  int32_t SetActiveWindow(uint32_t group, uint32_t page, uint16_t index);
  // 0 for an absent page.
  uint16_t WindowCount(uint32_t group, uint32_t page) const;
  // 0, or 2 when absent (*window then a zero window with data item 79).
  int32_t GetWindow(uint32_t group, uint32_t page, int32_t index, LayoutWindow* window) const;
  // Removes a window; the last window of the page moves into its slot.
  void DeleteWindow(uint32_t group, uint32_t page, int32_t index);
  // Appends a window, creating group and page when missing: 0 and its index;
  // 3 group outside 0..14; 4 page outside 0..19; 2 refused; 5 the page has
  // 30 windows already (*index 0 whenever the result is not 0).
  int32_t AddWindow(uint32_t group, uint32_t page, const LayoutWindow& window, uint16_t* index);
  // Rewrites every window of a page in place (key, position, size and
  // options), keeping its count, order, active window, name, value and
  // place: 0; 2 when the page is absent or holds other than `count`
  // windows, and then nothing changes. It adds no record, so the used-bytes
  // ceiling never refuses it.
  int32_t ReplaceWindows(uint32_t group, uint32_t page, const LayoutWindow* windows, uint16_t count);

 private:
  struct Page {
    uint16_t position = 0xFFFF;
    uint16_t active_window = kNoWindow;
    int16_t window_count = 0;
    LayoutWindow windows[kMaxWindows];
    String name;
    uint16_t value = kNoValue;
  };
  struct Group {
    uint16_t position = 0xFFFF;
    uint32_t current_page = kNone;
    uint16_t page_count = 0;
    RefPtr<Page> pages[kMaxPages];
    uint32_t page_order[kMaxPages] = {};
    String name;
    uint16_t value = kNoValue;
  };

  Group* FindGroup(uint32_t group) const;
  Page* FindPage(uint32_t group, uint32_t page) const;
  bool Affordable(int64_t cost) const;
  // Creation as for SetGroup/SetPage/AddWindow: 0, or 2 when refused.
  int32_t CreateGroup(uint32_t group);
  int32_t CreatePage(Group& owner, uint32_t page);
  int32_t ObtainPage(uint32_t group, uint32_t page, Page** out);
  bool Rename(String& name, const String& new_name);

  uint32_t& used_bytes_;
  uint32_t current_group_ = kNone;
  int16_t group_count_ = 0;
  RefPtr<Group> groups_[kMaxGroups];
  uint32_t group_order_[kMaxGroups] = {};
};
