#pragma once
// The contents of the settings store: the settings items and the layout
// table with their shared used-bytes estimate, and their load from and save
// to the settings file. Not locked: `DataStorage` holds the one store of the
// firmware under its mutex; tools and tests make stores of their own.

#include <cstdint>

#include "services/data_storage_items.h"
#include "services/flash_file.h"
#include "services/layout_table.h"

class SettingsStore {
 public:
  SettingsStore() = default;
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  SettingsItems& Items() { return items_; }
  const SettingsItems& Items() const { return items_; }
  LayoutTable& Layout() { return layout_; }
  const LayoutTable& Layout() const { return layout_; }
  // The estimate of the stored size that the write ceilings apply to.
  uint32_t UsedBytes() const { return used_bytes_; }

  // Loads from the settings file, then performs the start-up reset. Returns
  // the bank loaded, or -1 when no bank was valid (the store stays empty).
  int Load(FlashFile& flash);
  // Writes both banks: 0, or non-zero when the settings do not fit a bank
  // (the file is left as it was) or the file failed.
  int32_t Save(FlashFile& flash) const;

 private:
  // While a non-zero Demo Mode flag is stored, every start deletes every item
  // but the flag and the state record, and the whole layout table.
  void StartupReset();

  uint32_t used_bytes_ = 0;
  SettingsItems items_{used_bytes_};
  LayoutTable layout_{used_bytes_};
};
