/*
 * Moves the items and the layout table between memory and the settings file, and applies a stored
 * reset request after each load.
 */
#include "services/settings_store.h"

#include "services/settings_file.h"

int SettingsStore::Load(FlashFile& flash) {
  int bank = settings_file::LoadStore(flash, items_, layout_);
  StartupReset();
  return bank;
}

int32_t SettingsStore::Save(FlashFile& flash) const { return settings_file::SaveStore(flash, items_, layout_); }

void SettingsStore::StartupReset() {
  uint16_t request = items_.ResetRequest();
  // The two bits are independent: a request of 3 resets the items and clears the groups.
  if (request & 1) items_.ResetItems();
  if (request & 2) layout_.ClearGroups();
  items_.ClearResetRequest();
}
