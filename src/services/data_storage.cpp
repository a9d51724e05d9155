/*
 * Gives tasks direct calls into one shared settings store and its flash file. Store calls turn
 * pointer arguments into plain numbers and run a short action through Locked, which holds the
 * store mutex for just that action, so two calls in a row can see different contents. Load fills
 * the store from the file and sets the loaded flag, and Save writes the store back; either one
 * opens the file at the path that FilePath gives. DataStorageTask loads first and announces the
 * component afterwards.
 */
#include "services/data_storage.h"

#include <utility>

#include "foundation/debug_trace.h"
#include "kernel/mailbox.h"
#include "kernel/mutex.h"
#include "services/component_registry.h"
#include "services/flash_file.h"
#include "services/settings_store.h"
#include "services/system_files.h"

namespace {

struct StoreState {
  Mutex mutex;
  SettingsStore store;
  FlashFile flash;
  std::string path;
};

// Never destroyed: tasks may still use the store while the process ends.
StoreState& State() {
  static StoreState* state = new StoreState;
  return *state;
}

// Runs `action` on the store under the store mutex.
template <class Action>
auto Locked(Action action) {
  StoreState& state = State();
  MutexGuard guard(state.mutex);
  // The result is computed before the guard releases the mutex and is returned by value. An action
  // must not call another DataStorage entry that locks, as that would ask again for the mutex its
  // own task already holds.
  return action(state.store);
}

// The file set by `SetFilePath`, else the ".dat" file that start-up named.
std::string FilePath(const StoreState& state) {
  return state.path.empty() ? SystemFiles().settings_store : state.path;
}

// A missing number reads as one outside every range.
uint32_t Number(const uint32_t* p) { return p ? *p : 0xFFFFFFFF; }

int32_t Limit(uint16_t* out, uint32_t value) {
  *out = static_cast<uint16_t>(value);
  return 0;
}

}  // namespace

int32_t DataStorage::WriteField(const uint32_t* item, uint32_t field, SettingsStream* data) {
  // Catches a null item as well, which is why the action below can read *item directly. The tests
  // up to the lock look at the arguments alone and need no mutex.
  if (Number(item) >= SettingsItems::kMaxItems) return kStoreBadItem;
  if (field >= SettingsItems::kMaxFields) return kStoreBadField;
  // A stream whose writing failed holds a record cut short.
  if (!data || data->WriteFailed()) return kStoreFull;
  return Locked([&](SettingsStore& store) {
    return store.Items().WriteField(*item, field, data->Bytes(), data->ByteCount());
  });
}

int32_t DataStorage::ReadField(const uint32_t* item, int32_t field, SettingsStream* out) {
  return Locked([&](SettingsStore& store) {
    const uint8_t* bytes = nullptr;
    int32_t n = 0;
    // The bytes pointer leads into the store itself; on failure it is null with a length of 0, and
    // the stream is given that. A null out asks for the code alone.
    int32_t code = store.Items().ReadField(Number(item), field, &bytes, &n);
    // Copied while the mutex still keeps the field from changing.
    if (out) out->SetContents(bytes, n);
    return code;
  });
}

int32_t DataStorage::DeleteItem(const uint32_t* item) {
  return Locked([&](SettingsStore& store) {
    store.Items().DeleteItem(Number(item));
    return 0;
  });
}

int32_t DataStorage::ResetItems() {
  return Locked([](SettingsStore& store) {
    store.Items().ResetItems();
    return 0;
  });
}

// Count and position calls lock separately, so a loop over GetItemCount and GetItemAt can meet a
// changed order; a position past the end gives 2.
int32_t DataStorage::GetItemCount(uint16_t* count) {
  return Locked([&](SettingsStore& store) {
    *count = store.Items().Count();
    return 0;
  });
}

int32_t DataStorage::GetItemAt(uint32_t position, uint32_t* item) {
  return Locked([&](SettingsStore& store) { return store.Items().ItemAt(position, item); });
}

int32_t DataStorage::GetItemPosition(const uint32_t* item, uint16_t* position) {
  return Locked([&](SettingsStore& store) { return store.Items().ItemPosition(Number(item), position); });
}

int32_t DataStorage::GetItemFieldCount(const uint32_t* item, uint16_t* count) {
  return Locked([&](SettingsStore& store) {
    *count = store.Items().FieldCount(Number(item));
    return 0;
  });
}

namespace {
DataStorage::ChangeObserver g_change_observer = nullptr;
}  // namespace

// Runs the observer without taking the store mutex, so the observer may call back into
// DataStorage. A null item is reported as 0xFFFFFFFF, and nothing in the store changes.
int32_t DataStorage::MarkItemChanged(const uint32_t* item, uint32_t field) {
  if (g_change_observer) g_change_observer(Number(item), field);
  return 0;
}

void DataStorage::SetChangeObserver(ChangeObserver observer) { g_change_observer = observer; }

int32_t DataStorage::Save() {
  StoreState& state = State();
  // Held for the whole write, so the saved image cannot mix the store before and after another
  // task's change.
  MutexGuard guard(state.mutex);
  // The file may still be open from Load or an earlier Save; it is opened here after a failed Load
  // or once SetFilePath has closed it.
  if (!state.flash.IsOpen() && !state.flash.Open(FilePath(state))) {
    DbgPrintf("DataStorage: no settings file, not saved");
    return 3;
  }
  return state.store.Save(state.flash);
}

int32_t DataStorage::GetUsedFraction(float* fraction) {
  *fraction = 0.0f;
  return 0;
}

int32_t DataStorage::GetStatusByte(uint8_t* status) {
  *status = 0;
  return 0;
}

// These limits are fixed numbers, so no mutex is taken; the largest, 200, fits the 16-bit output
// easily.
int32_t DataStorage::GetMaxGroups(uint16_t* out) { return Limit(out, LayoutTable::kMaxGroups); }
int32_t DataStorage::GetMaxPages(uint16_t* out) { return Limit(out, LayoutTable::kMaxPages); }
int32_t DataStorage::GetMaxWindows(uint16_t* out) { return Limit(out, LayoutTable::kMaxWindows); }
int32_t DataStorage::GetMaxItems(uint16_t* out) { return Limit(out, SettingsItems::kMaxItems); }
int32_t DataStorage::GetMaxFields(uint16_t* out) { return Limit(out, SettingsItems::kMaxFields); }

// ---- layout table ----

int32_t DataStorage::GetCurrentGroup(uint32_t* group) {
  return Locked([&](SettingsStore& store) { return store.Layout().GetCurrentGroup(group); });
}

int32_t DataStorage::SetCurrentGroup(const uint32_t* group) {
  return Locked([&](SettingsStore& store) {
    store.Layout().SetCurrentGroup(Number(group));
    return 0;
  });
}

int32_t DataStorage::GetGroupCount(uint16_t* count) {
  return Locked([&](SettingsStore& store) {
    *count = store.Layout().GroupCount();
    return 0;
  });
}

int32_t DataStorage::GetGroupAt(uint32_t position, uint32_t* group) {
  return Locked([&](SettingsStore& store) { return store.Layout().GetGroupAt(position, group); });
}

int32_t DataStorage::GetGroupPosition(const uint32_t* group, uint16_t* position) {
  return Locked([&](SettingsStore& store) { return store.Layout().GetGroupPosition(Number(group), position); });
}

int32_t DataStorage::SetGroup(const uint32_t* group, const String* name, uint16_t value) {
  // A null name is passed on as an empty String, so the store cannot tell a missing name from an
  // empty one.
  return Locked([&](SettingsStore& store) { return store.Layout().SetGroup(Number(group), name ? *name : String(), value); });
}

int32_t DataStorage::GetGroup(const uint32_t* group, String* name, uint16_t* value) {
  return Locked([&](SettingsStore& store) { return store.Layout().GetGroup(Number(group), name, value); });
}

int32_t DataStorage::DeleteGroup(const uint32_t* group) {
  return Locked([&](SettingsStore& store) {
    // Whether the group existed is not reported; the result is 0 either way.
    store.Layout().DeleteGroup(Number(group));
    return 0;
  });
}

int32_t DataStorage::ClearGroups() {
  return Locked([](SettingsStore& store) {
    store.Layout().ClearGroups();
    return 0;
  });
}

int32_t DataStorage::GetGroupCurrentPage(const uint32_t* group, uint32_t* page) {
  return Locked([&](SettingsStore& store) { return store.Layout().GetGroupCurrentPage(Number(group), page); });
}

int32_t DataStorage::SetGroupCurrentPage(const uint32_t* group, const uint32_t* page) {
  return Locked([&](SettingsStore& store) { return store.Layout().SetGroupCurrentPage(Number(group), Number(page)); });
}

int32_t DataStorage::GetPageCount(const uint32_t* group, uint16_t* count) {
  return Locked([&](SettingsStore& store) {
    *count = store.Layout().PageCount(Number(group));
    return 0;
  });
}

int32_t DataStorage::GetPageAt(const uint32_t* group, uint32_t position, uint32_t* page) {
  return Locked([&](SettingsStore& store) { return store.Layout().GetPageAt(Number(group), position, page); });
}

int32_t DataStorage::GetPagePosition(const uint32_t* group, const uint32_t* page, uint16_t* position) {
  return Locked(
      [&](SettingsStore& store) { return store.Layout().GetPagePosition(Number(group), Number(page), position); });
}

int32_t DataStorage::SetPage(const uint32_t* group, const uint32_t* page, const String* name, uint16_t value) {
  return Locked([&](SettingsStore& store) {
    return store.Layout().SetPage(Number(group), Number(page), name ? *name : String(), value);
  });
}

int32_t DataStorage::GetPage(const uint32_t* group, const uint32_t* page, String* name, uint16_t* value) {
  return Locked([&](SettingsStore& store) { return store.Layout().GetPage(Number(group), Number(page), name, value); });
}

int32_t DataStorage::DeletePage(const uint32_t* group, const uint32_t* page) {
  return Locked([&](SettingsStore& store) {
    store.Layout().DeletePage(Number(group), Number(page));
    return 0;
  });
}

int32_t DataStorage::GetActiveWindow(const uint32_t* group, const uint32_t* page, uint16_t* index) {
  return Locked([&](SettingsStore& store) { return store.Layout().GetActiveWindow(Number(group), Number(page), index); });
}

int32_t DataStorage::SetActiveWindow(const uint32_t* group, const uint32_t* page, uint16_t index) {
  return Locked([&](SettingsStore& store) { return store.Layout().SetActiveWindow(Number(group), Number(page), index); });
}

int32_t DataStorage::GetWindowCount(const uint32_t* group, const uint32_t* page, uint16_t* count) {
  return Locked([&](SettingsStore& store) {
    *count = store.Layout().WindowCount(Number(group), Number(page));
    return 0;
  });
}

// The record is copied out under the mutex and unpacked after its release. The arrays are filled
// whatever the code, so a caller must test the code to tell an absent window from a stored one at
// position 0, 0.
int32_t DataStorage::GetWindow(const uint32_t* group, const uint32_t* page, int16_t index, uint32_t key[2],
                               uint16_t position[2], uint16_t size[2], uint32_t options[4]) {
  LayoutWindow window;
  int32_t code =
      Locked([&](SettingsStore& store) { return store.Layout().GetWindow(Number(group), Number(page), index, &window); });
  key[0] = window.class_group;
  key[1] = window.class_id;
  position[0] = window.x;
  position[1] = window.y;
  size[0] = window.w;
  size[1] = window.h;
  for (int i = 0; i < 4; ++i) options[i] = window.options[i];
  return code;
}

// Because the last window fills the freed slot, several windows should be deleted from the highest
// index down: with windows 0 to 5, removing 5 and then 2 works, but removing 2 first puts window 5
// into slot 2 and leaves no index 5.
int32_t DataStorage::DeleteWindow(const uint32_t* group, const uint32_t* page, int16_t index) {
  return Locked([&](SettingsStore& store) {
    store.Layout().DeleteWindow(Number(group), Number(page), index);
    return 0;
  });
}

int32_t DataStorage::AddWindow(const uint32_t* group, const uint32_t* page, const uint32_t key[2],
                               const uint16_t position[2], const uint16_t size[2], const uint32_t options[4],
                               uint16_t* index) {
  LayoutWindow window;
  window.class_group = key[0];
  window.class_id = key[1];
  window.x = position[0];
  window.y = position[1];
  window.w = size[0];
  window.h = size[1];
  for (int i = 0; i < 4; ++i) window.options[i] = options[i];
  return Locked([&](SettingsStore& store) { return store.Layout().AddWindow(Number(group), Number(page), window, index); });
}

int32_t DataStorage::ReplaceWindows(const uint32_t* group, const uint32_t* page, const LayoutWindow* windows,
                                    uint16_t count) {
  // The caller's array must hold count records and stay unchanged during the call, as it is handed
  // to the layout table without a copy.
  return Locked(
      [&](SettingsStore& store) { return store.Layout().ReplaceWindows(Number(group), Number(page), windows, count); });
}

int32_t DataStorage::MarkPageChanged(const uint32_t*, const uint32_t*) { return 0; }

// ---- the settings file ----

void DataStorage::SetFilePath(const std::string& path) {
  StoreState& state = State();
  MutexGuard guard(state.mutex);
  // The store keeps its contents; the new path matters at the next Load or Save. Closing the file
  // is what makes Save open that path, since Save goes on using a file that is already open.
  state.path = path;
  state.flash.Close();
}

int DataStorage::Load() {
  int bank = -1;
  {
    StoreState& state = State();
    MutexGuard guard(state.mutex);
    if (state.flash.Open(FilePath(state))) bank = state.store.Load(state.flash);
  }
  // Set after the mutex is released, so that tasks woken here do not run into this call's lock,
  // and set even when no file could be opened, because waiters would otherwise stay blocked.
  LoadedFlags().Set(1);
  return bank;
}

EventFlags& DataStorage::LoadedFlags() {
  // Built on the first call, whether that comes from Load or from a task that wants to wait. Load
  // sets bit 0 and nothing here clears it.
  static EventFlags flags(1);
  return flags;
}

void DataStorageTask(uint32_t) {
  Mailbox mailbox;
  // Must come before Subscribe: a client that finds the component through the registry may call
  // the store at once and would otherwise read it before it is filled.
  DataStorage::Load();
  ComponentRegistry::Subscribe(kComponentDataStorage, ComponentRegistry::kServerPriority, mailbox.Address(), {1, 0});
  for (;;) {
    if (mailbox.Wait() != 0) continue;
    RefPtr<Mail> mail;
    mailbox.Take(&mail);
  }
}
