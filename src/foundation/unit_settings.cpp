/*
 * Loads and saves the unit choices as one settings record. Both directions walk the same list of
 * member pointers, which keeps reading and writing in step. When the record cannot be read in
 * full, loading returns the defaults and stores them.
 */
#include "foundation/unit_settings.h"

#include "foundation/settings_stream.h"
#include "services/data_storage.h"

namespace {

// The record's fields in stored order.
constexpr int32_t UnitSettings::*kStoredFields[] = {
    &UnitSettings::speed_distance, &UnitSettings::temperature,       &UnitSettings::depth,
    &UnitSettings::length,         &UnitSettings::unused,            &UnitSettings::heading_reference,
    &UnitSettings::pressure,       &UnitSettings::volume,
};

}  // namespace

UnitSettings GetDefaultUnitSettings() { return UnitSettings{}; }

void LoadUnitSettings(UnitSettings* out) {
  SettingsStream stream;
  if (DataStorage::ReadField(&kUnitSettingsItem, 0, &stream) == 0) {
    // Filled apart from *out, so that a record that ends early never mixes stored fields with
    // defaults.
    UnitSettings stored;
    for (auto field : kStoredFields) ReadEnum16(stream, stored.*field);
    if (!stream.Failed()) {
      *out = stored;
      return;
    }
  }
  UnitSettings defaults = GetDefaultUnitSettings();
  *out = defaults;
  SaveUnitSettings(&defaults);
}

void SaveUnitSettings(const UnitSettings* settings) {
  SettingsStream stream;
  for (auto field : kStoredFields) WriteEnum16(stream, settings->*field);
  DataStorage::WriteField(&kUnitSettingsItem, 0, &stream);
  DataStorage::MarkItemChanged(&kUnitSettingsItem, 0);
}
