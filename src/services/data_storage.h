#pragma once
// The settings store of the unit: settings items 0..199 with fields 0..24 of
// opaque bytes, and the page layout table, kept in one static store guarded
// by a kernel mutex and saved to the ".dat" file beside the program.
//
// Every entry point is a direct call from the caller's task and takes the
// store mutex; none may be called while holding the KernelLock. Numbers come
// in through pointers; results are the store's codes (0 success; callers
// outside the store only test for non-zero); outputs are zero (an empty
// String, a zero record) whenever the result is not 0.
//
// The store reaches the file only through `Save` (power-off and the setup
// actions that reset settings); changes after the last save are lost when the
// program ends without one.

#include <cstdint>
#include <string>

#include "foundation/settings_stream.h"
#include "foundation/string.h"
#include "kernel/event_flags.h"
#include "services/layout_table.h"

class DataStorage {
 public:
  // ---- settings items ----

  // Stores the bytes written into `data` as a field: 0 stored (also when
  // unchanged); 2 store full, or a stream whose writing failed, or a record
  // too long for the settings file; 3 item outside 0..199; 4 field outside
  // 0..24. A field never shrinks: a shorter record overwrites its start.
  static int32_t WriteField(const uint32_t* item, uint32_t field, SettingsStream* data);
  // Fills `out` with a field's bytes: 0; 2 item outside 0..199 or absent; 3
  // field outside 0..24, absent or empty. On 2 and 3 the stream is emptied.
  static int32_t ReadField(const uint32_t* item, int32_t field, SettingsStream* out);
  // Deletes an item with its fields (nothing for an absent one): 0.
  static int32_t DeleteItem(const uint32_t* item);
  // Deletes every item except 85 (Demo Mode flag) and 86 (state record): 0.
  static int32_t ResetItems();
  static int32_t GetItemCount(uint16_t* count);
  // The item at a position of the ascending order: 0, or 2 outside it.
  static int32_t GetItemAt(uint32_t position, uint32_t* item);
  // 0, or 2 when absent.
  static int32_t GetItemPosition(const uint32_t* item, uint16_t* position);
  // 0 (a count of 0 for an absent item).
  static int32_t GetItemFieldCount(const uint32_t* item, uint16_t* count);
  // Called by owners after a write: 0. Only the change observer hears of it.
  static int32_t MarkItemChanged(const uint32_t* item, uint32_t field);
  // Where MarkItemChanged reports (tools and tests); none by default.
  using ChangeObserver = void (*)(uint32_t item, uint32_t field);
  static void SetChangeObserver(ChangeObserver observer);
  // Writes the store to the settings file: 0, or non-zero (with a trace
  // line) when it does not fit the file's bank, which is then left as it
  // was, or the file failed.
  static int32_t Save();
  // 0; the fraction is 0.0.
  static int32_t GetUsedFraction(float* fraction);
  // 0; the byte is 0.
  static int32_t GetStatusByte(uint8_t* status);
  static int32_t GetMaxGroups(uint16_t* out);   // 15
  static int32_t GetMaxPages(uint16_t* out);    // 20
  static int32_t GetMaxWindows(uint16_t* out);  // 30
  static int32_t GetMaxItems(uint16_t* out);    // 200
  static int32_t GetMaxFields(uint16_t* out);   // 25

  // ---- layout table: groups 0..14, pages 0..19, windows 0..29 ----

  // 0, or 2 when there is none.
  static int32_t GetCurrentGroup(uint32_t* group);
  // 0; any value is kept, 1000 means none.
  static int32_t SetCurrentGroup(const uint32_t* group);
  static int32_t GetGroupCount(uint16_t* count);
  static int32_t GetGroupAt(uint32_t position, uint32_t* group);
  static int32_t GetGroupPosition(const uint32_t* group, uint16_t* position);
  // Creates the group when missing: 0; 3 group outside 0..14; 2 refused.
  static int32_t SetGroup(const uint32_t* group, const String* name, uint16_t value);
  static int32_t GetGroup(const uint32_t* group, String* name, uint16_t* value);
  static int32_t DeleteGroup(const uint32_t* group);
  // Removes every group; no current group: 0.
  static int32_t ClearGroups();
  // 0, or 2 when the group is absent or has no current page.
  static int32_t GetGroupCurrentPage(const uint32_t* group, uint32_t* page);
  // 0, or 1 for a group outside 0..14 or absent.
  static int32_t SetGroupCurrentPage(const uint32_t* group, const uint32_t* page);
  static int32_t GetPageCount(const uint32_t* group, uint16_t* count);
  static int32_t GetPageAt(const uint32_t* group, uint32_t position, uint32_t* page);
  static int32_t GetPagePosition(const uint32_t* group, const uint32_t* page, uint16_t* position);
  // Creates group and page when missing: 0; 3 group outside 0..14; 4 page
  // outside 0..19; 2 refused.
  static int32_t SetPage(const uint32_t* group, const uint32_t* page, const String* name, uint16_t value);
  static int32_t GetPage(const uint32_t* group, const uint32_t* page, String* name, uint16_t* value);
  static int32_t DeletePage(const uint32_t* group, const uint32_t* page);
  // 0, or 2 when the page is absent or has no active window.
  static int32_t GetActiveWindow(const uint32_t* group, const uint32_t* page, uint16_t* index);
  // 0, or 1 when the page is absent.
  static int32_t SetActiveWindow(const uint32_t* group, const uint32_t* page, uint16_t index);
  static int32_t GetWindowCount(const uint32_t* group, const uint32_t* page, uint16_t* count);
  // A window's class key {group, id}, position {x, y}, size {w, h} and
  // options: 0, or 2 when absent (outputs 0, options {0, 0, 79, 0}).
  static int32_t GetWindow(const uint32_t* group, const uint32_t* page, int16_t index, uint32_t key[2],
                           uint16_t position[2], uint16_t size[2], uint32_t options[4]);
  // Removes a window; the last window of the page moves into its slot: 0.
  static int32_t DeleteWindow(const uint32_t* group, const uint32_t* page, int16_t index);
  // Appends a window, creating group and page when missing: 0 and its index;
  // 3 group outside 0..14; 4 page outside 0..19; 2 refused; 5 the page has
  // 30 windows already.
  static int32_t AddWindow(const uint32_t* group, const uint32_t* page, const uint32_t key[2],
                           const uint16_t position[2], const uint16_t size[2], const uint32_t options[4],
                           uint16_t* index);
  // Rewrites the page's `count` windows in place, keeping the page's name,
  // value, active window and place: 0; 2 when the page is absent or has
  // another number of windows (nothing changed).
  static int32_t ReplaceWindows(const uint32_t* group, const uint32_t* page, const LayoutWindow* windows,
                                uint16_t count);
  // Called after a page's windows were rewritten: 0, no effect.
  static int32_t MarkPageChanged(const uint32_t* group, const uint32_t* page);

  // ---- the settings file ----

  // The file that Load and Save use instead of the ".dat" file that start-up
  // named beside the program (tools and tests).
  static void SetFilePath(const std::string& path);
  // Opens the file (creating it as erased flash when missing), fills the
  // store from it and performs the start-up reset; then sets bit 0 of
  // `LoadedFlags`. Returns the bank loaded, or -1 when the store starts
  // empty.
  static int Load();
  // Bit 0 is set once the store has been loaded.
  static EventFlags& LoadedFlags();
};

// Entry of the "DataStorage" task: loads the store from its file, announces
// component 6 and then only drops the
// mail it receives; every store access is a direct call.
void DataStorageTask(uint32_t argument);
