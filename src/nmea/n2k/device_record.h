#pragma once
// What the unit knows of one NMEA 2000 device: its key, the values it sent,
// the names and versions from its product information, when it was last
// heard, and its product code, instance and status. The bus device list
// holds one per device.

#include <cstdint>

#include "foundation/string.h"
#include "nmea/data/device_value_list.h"
#include "nmea/data_source_key.h"

// Device statuses, as the Device Configuration page names them.
enum DeviceStatus : int32_t {
  kDeviceOk = 0,
  kDeviceUnconfigured = 1,
  kDeviceConfiguring = 2,
  kDeviceNotResponding = 3,
  kDevicePinging = 4,
  kDeviceUncalibrated = 5,
  kDeviceCalibrating = 6,
  kDeviceStatusUnknown = 7,
  kDeviceNotFound = 8,
};

// Configuration state before the device's product information arrived.
constexpr int32_t kConfigStateNone = 7;

struct DeviceRecord {
  DeviceRecord();
  explicit DeviceRecord(const DeviceKey& device_key);

  DeviceKey key;
  DeviceValueList values;
  int32_t config_state = kConfigStateNone;  // 4 once product information arrived (0 for own GPS receivers)
  String name;                              // model id, or the name the user gave
  String software_version;
  String model_version;
  uint32_t last_seen_ms = 0;
  uint16_t product_code = 0;
  int8_t instance = -1;  // NAME byte 4, or the instance the device reports
  int32_t status = kDeviceStatusUnknown;
  uint8_t subtype = 255;      // system instance (NAME bits 56..59)
  uint8_t own_product = 0;    // the product code is in the own product table
  uint8_t user_named = 0;     // the name was given by the user and is kept
  uint8_t spare = 0;
};
