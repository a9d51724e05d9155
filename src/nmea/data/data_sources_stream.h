#pragma once
// The stored form of a source list (settings item 107 holds the bus list's),
// little-endian:
//   u32 record count; per record: u32 device id, u32 bus address, the value
//   list (u16 entry count; per entry u16 data id, u8 instance, bool
//   label-set and, when set, the label `String`), bool user-named and, when
//   set, the name `String`.
// Values, valid flags and times are not stored: a loaded entry is 0.0 and not
// valid, and a loaded record is "Unknown Device" unless the user named it.
//
// The readers take damaged bytes safely: each stops at the first value the
// stream cannot supply whole, keeping what it read whole before.

#include <cstdint>

#include "foundation/stream.h"
#include "nmea/data/data_sources.h"
#include "nmea/data/device_value_list.h"
#include "nmea/data_source_key.h"
#include "nmea/n2k/device_record.h"

// The most records a stored list gives: record indexes 0..254 fit the
// address map's bytes (255 means free).
constexpr uint32_t kMaxStoredRecords = 255;

Stream& WriteDeviceValueList(Stream& stream, const DeviceValueList& values);
// Appends the stored entries to `values`; entries past the list's 255th are
// read and dropped. False when the stream ran out.
bool ReadDeviceValueList(Stream& stream, DeviceValueList& values);

Stream& WriteDeviceRecord(Stream& stream, const DeviceRecord& record);
// `record` becomes the stored record (the rest of it at its defaults). False
// when the stream ran out.
bool ReadDeviceRecord(Stream& stream, DeviceRecord& record);

// Every record but the null device and the all-zeros key, the count first.
Stream& WriteDataSources(Stream& stream, DataSources& list);
// Appends the stored records (AddDevice) to `list`, at most 255, skipping the
// null device and the all-zeros key, and stops at a record the stream
// cannot supply whole.
void ReadDataSources(Stream& stream, DataSources& list);

// u32 device id, u32 address (cut to a byte). False when the stream ran out.
bool ReadDeviceKey(Stream& stream, DeviceKey& key);
