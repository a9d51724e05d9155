#pragma once
// The sources of each kind, by index or by key, for the pages that list
// them. Kinds (the catalogue groups): 0 GPS, 1 water, 2 temperature, 3
// internal sensors, 4 bus devices, 5 the fuel computation.
//
// Kind 0 is the bus list's GPS receivers (the own GPS receiver's product
// code) on models with NMEA 2000, else the local GPS list; but no part of
// the unit ever fills the local list, so GetSourceCount(0) is 0 on every
// model. Functions marked "bus only" act for kinds 0 and 4 on models with
// NMEA 2000 and give their default otherwise.
//
// Every function takes the EventGenerator mutex itself.

#include <cstdint>

#include "foundation/string.h"
#include "nmea/data/data_sources.h"
#include "nmea/data_source_key.h"
#include "nmea/data_value.h"
#include "nmea/n2k/device_record.h"

// Kind 0: the local GPS list's count; 1, 2, 4: the list's count; others 1.
int32_t GetSourceCount(int32_t kind);
// The index-th source's key; kind 3 the internal sensors' key; others
// {0, 0}.
void GetSourceKeyAt(DeviceKey& out, int32_t kind, int32_t index);
// Display names (DataSources::GetSourceName); kind 3 the internal sensors'
// name; others "Unknown Device".
void GetSourceNameAt(String& out, int32_t kind, int32_t index, uint8_t plain);
void GetSourceName(String& out, int32_t kind, const DeviceKey& key, uint8_t plain);
// The data ids or value indexes of the index-th source as first..end-1:
// first 0 and end its value count (kind 3 the internal sensors'); kind 5 the
// computed ids, 49..60 (first 49, end 61); other kinds 0 and 0.
void GetSourceValueCount(int32_t kind, int32_t index, uint32_t* first, uint32_t* end);
// The value-index-th value of the source (kinds 0..4); kind 5 the computed
// value of data id `value_index`; other kinds a default value.
void GetSourceValueAt(DataValue& out, int32_t kind, int32_t source_index, int32_t value_index, uint8_t instance);
// Copies of a source's record; kind 3 the internal sensors'; a default
// record otherwise.
void GetSourceRecord(DeviceRecord& out, int32_t kind, const DeviceKey& key);
void GetSourceRecordAt(DeviceRecord& out, int32_t kind, int32_t index);
// Bus only: the configuration state (7 out of range); the default is the
// kind itself.
int32_t GetSourceConfigStateAt(int32_t kind, int32_t index);
// Bus only, default 1 (centre).
int32_t GetSourceLocation(int32_t kind, const DeviceKey& key);
// Bus only, default -1.
int8_t GetSourceInstance(int32_t kind, const DeviceKey& key);
int8_t GetSourceInstanceAt(int32_t kind, int32_t index);
// Bus only, default 0.
int32_t GetSourceStatus(int32_t kind, const DeviceKey& key);
// Bus only (DataSources::SetDeviceStatus).
void SetSourceStatus(int32_t kind, const DeviceKey& key, const uint32_t* status);
void SetSourceInstance(int32_t kind, const DeviceKey& key, uint8_t instance);
// Bus only: the user-named flag, which keeps the name product information
// would give.
void MarkSourceConfigured(int32_t kind, const DeviceKey& key, uint8_t flag);
// The record's name (kinds 0, 1, 2, 4; kind 3 the internal sensors').
void SetSourceDeviceName(int32_t kind, const DataSourceKey& key, const String& name);
// The label of the key's value (data id and instance) in that source.
void SetSourceValueLabel(int32_t kind, const DataSourceKey& key, const String& label);
// Bus only: the source's index (for kind 0 among the GPS receivers), 255
// when not found; default 0.
int32_t FindSourceIndex(int32_t kind, const DeviceKey& key);
// DataSources::FindDevice's code in the kind's list; kind 3: 0 for the
// internal sensors' key, else 4; other kinds 4.
int32_t FindSourceResult(int32_t kind, const DeviceKey& key);
// The source's value count (kind 3 the internal sensors'); 0 otherwise.
int32_t GetSourceValueCountByKey(int32_t kind, const DeviceKey& key);
// Bus only: the bus list's expiry step.
void ExpireSources(int32_t kind);

// The local GPS list: models without NMEA 2000 read GPS values from it, and
// nothing fills it. The caller holds the EventGenerator mutex.
DataSources& LocalGpsSources();
