/*
 * Stores and reloads a source list as one field of a settings item, the field being chosen by
 * source kind. Saving serialises a copy of the live list into a stream for DataStorage; loading
 * takes the same path backwards into the caller's list.
 */
#include "nmea/source_config.h"

#include <cinttypes>

#include "foundation/debug_trace.h"
#include "foundation/settings_stream.h"
#include "kernel/mutex.h"
#include "nmea/data/data_sources_stream.h"
#include "services/data_storage.h"
#include "services/event_generator.h"
#include "services/product_identity.h"

namespace {

constexpr int32_t kGpsKind = 0;
constexpr int32_t kWaterKind = 1;
constexpr int32_t kTemperatureKind = 2;

bool HasBus() { return GetProductN2kLevel() != 0; }

}  // namespace

uint32_t SourceConfigField(int32_t kind) {
  switch (kind) {
    case kGpsKind:
      return HasBus() ? 0 : 1;
    case kWaterKind:
      return 2;
    case kTemperatureKind:
      return 3;
    default:
      return 0;
  }
}

int32_t SaveSourceConfig(int32_t kind) {
  DataSources list;
  if (kind == kBusSourceKind && HasBus()) {
    EventGenerator& generator = EventGenerator::Instance();
    // The guard ends with this block, so the serialising and the storage write below work on the
    // copy with the mutex released.
    MutexGuard guard(generator.TheMutex());
    list = generator.Devices().BusList();
  }
  SettingsStream stream;
  WriteDataSources(stream, list);
  const uint32_t item = kSourceConfigItem;
  const int32_t result = DataStorage::WriteField(&item, SourceConfigField(kind), &stream);
  if (result != 0) DbgPrintf("Source list of kind %" PRIi32 " not stored (%" PRIi32 ")", kind, result);
  return result;
}

void LoadSourceConfig(DataSources& out, int32_t kind) {
  out = DataSources();
  const uint32_t item = kSourceConfigItem;
  SettingsStream stream;
  if (DataStorage::ReadField(&item, static_cast<int32_t>(SourceConfigField(kind)), &stream) == 0) {
    ReadDataSources(stream, out);
  }
  // Set whether or not the read succeeded: an absent item leaves an empty list that still counts
  // as loaded.
  out.SetLoaded(1);
  out.SetConfigurationCode(DataSources().ConfigurationCode());
}
