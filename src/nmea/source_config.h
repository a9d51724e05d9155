#pragma once
// The stored bus list: settings item 107, written when a device leaves the
// list (and by the device pages), read when the device manager starts.
//
// The field of a source kind: 0 for the bus list (kind 4 and every other
// kind, and kind 0 on models with NMEA 2000), 1 for kind 0 on models
// without, 2 for kind 1 and 3 for kind 2. Only the bus list is ever
// written: every other kind, and the bus list on a model without NMEA 2000,
// writes an empty list.

#include <cstdint>

#include "nmea/data/data_sources.h"

// Source kind of the bus list.
constexpr int32_t kBusSourceKind = 4;
constexpr uint32_t kSourceConfigItem = 107;

// The item's field for a source kind.
uint32_t SourceConfigField(int32_t kind);
// Writes the kind's list (a copy of the bus list taken under the
// EventGenerator mutex, which the write itself does not need): the store's
// result, 0 when stored.
int32_t SaveSourceConfig(int32_t kind);
// `out` becomes the stored list of the kind: cleared, the stored records
// appended, loaded, with the configuration code of a new list (6); an
// absent or damaged item gives what could be read whole. The listener of
// `out` stays.
void LoadSourceConfig(DataSources& out, int32_t kind);
