#pragma once
// First form of loading a stored source list: the stored bus list (settings
// item 107) is read and written with the source lists themselves; until
// then every load gives an empty list that counts as loaded.

#include <cstdint>

#include "nmea/data/data_sources.h"

// Source kind of the bus list.
constexpr int32_t kBusSourceKind = 4;

// `out` becomes an empty, loaded list with the configuration code of a new
// list (6).
inline void LoadSourceConfig(DataSources& out, int32_t /*kind*/) {
  out = DataSources();
  out.SetLoaded(1);
}
