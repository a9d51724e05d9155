#pragma once
// Keys that select a data source: `DeviceKey` names one device (its NMEA 2000
// identity and bus address), `DataSourceKey` one value of that device (data
// item and instance). Windows carry a `DataSourceKey` as their options.

#include <cstdint>

#include "nmea/data_value.h"

class Stream;

struct DeviceKey {
  uint32_t device_id = 0xFFFFFFFF;
  uint8_t address = 255;
  friend bool operator==(const DeviceKey&, const DeviceKey&) = default;
};

// The key of no device.
constexpr DeviceKey kNullDevice{};

struct DataSourceKey {
  // The empty form {0, 0, 79, 0}; the default is the null device {0xFFFFFFFF,
  // 255, 79, 0}.
  static constexpr DataSourceKey Empty() { return DataSourceKey{{0, 0}, kNoDataItem, 0}; }

  DeviceKey device;
  uint32_t data_id = kNoDataItem;
  uint8_t instance = 0;
  friend bool operator==(const DataSourceKey&, const DataSourceKey&) = default;
};

// Stored form, 11 bytes: u32 device id, u32 address, u16 data id, u8
// instance. A record the stream cannot supply whole leaves the key as it was.
Stream& WriteDataSourceKey(Stream& stream, const DataSourceKey& key);
Stream& ReadDataSourceKey(Stream& stream, DataSourceKey& key);
