#pragma once
// One source list: the devices of one kind of data source (the NMEA 2000
// bus, the unit's own inputs), each a `DeviceRecord` with the values it
// reported. The bus list belongs to the device manager; the decoder and the
// device manager fill it and the pages read it.
//
// Guarded by the EventGenerator mutex; the caller holds it. Members that take
// a record index do nothing, or give the stated default, when the index is
// not below the count.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "nmea/data_source_key.h"
#include "nmea/data_value.h"
#include "nmea/n2k/device_record.h"

class DataSources {
 public:
  DataSources() = default;
  DataSources(const DataSources& other);
  DataSources& operator=(const DataSources& other);

  int32_t Count() const { return count_; }
  int32_t Capacity() const { return capacity_; }

  // Set once the list's owner has filled it (the live data's lists when the
  // sonar is subscribed); a new list is not loaded.
  uint8_t Loaded() const { return loaded_; }
  void SetLoaded(uint8_t loaded) { loaded_ = loaded; }

  // Appends a copy of the record stamped as heard now and raises event 2. A
  // record for which no storage can be had is dropped.
  void AddDevice(const DeviceRecord& record);

  // By record index.
  DeviceKey GetKeyAt(int32_t index) const;                  // the null device
  uint16_t GetProductCodeAt(int32_t index) const;           // 0
  void SetProductCodeAt(int32_t index, uint16_t product_code);
  uint8_t IsOwnProductAt(int32_t index) const;              // 0
  int32_t GetStatusAt(int32_t index) const;                 // 7, unknown
  void SetStatusAt(int32_t index, int32_t status);
  uint8_t GetInstanceAt(int32_t index) const;               // 255
  void SetInstanceAt(int32_t index, uint8_t instance);

  // Values of record `index`. FindValueAt gives the value index of that data
  // id and instance in *value_index (-1 when false).
  bool FindValueAt(int32_t index, uint32_t data_id, uint8_t instance, int32_t* value_index);
  // Entry `value_index`, a default value when either index is out of range.
  DataValue GetValueAt(int32_t index, int32_t value_index) const;
  // Overwrites entry `value_index` (see DeviceValueList::StoreAt).
  void StoreValueAt(int32_t index, int32_t value_index, const DataValue& value);
  // Appends a value (see DeviceValueList::Add).
  void AddValueAt(int32_t index, const DataValue& value);

  // By device key.
  // The record index of the device, -1 when it is not in the list.
  int32_t IndexOf(const DeviceKey& device) const;
  // Appends an empty slot for the value's data id and instance to the
  // device's values; nothing for a device not in the list.
  void AddDeviceValue(const DeviceKey& device, const DataValue& value);
  // Stores value, valid flag and instance into the device's slot of the
  // value's data id and instance: 0; 1 when the device is not in the list, 2
  // when it has no such slot.
  uint32_t StoreDeviceValue(const DeviceKey& device, const DataValue& value);
  // The key's value; a not-valid value of the key's data id and instance
  // when the device or the slot is missing.
  void GetSourceValue(DataValue& out, const DataSourceKey& key);
  // The device's instance, -1 when it is not in the list.
  int8_t GetInstance(const DeviceKey& device) const;
  // The n-th (from 0) record with that product code: true; else false and
  // the null device.
  bool FindNthProduct(DeviceKey* out, uint16_t product_code, int32_t n) const;

  // The bus configuration code: how many engines and fuel tanks the boat has
  // (0 one engine and one tank, 1 one and two, 2 two and one, 3 two and two,
  // 4 three and one, 5 three and three, 6 none: the value of a new list).
  uint32_t ConfigurationCode() const { return configuration_code_; }
  void SetConfigurationCode(uint32_t code) { configuration_code_ = code; }
  // Engines and tanks of the configuration code; 0 for any other code.
  int32_t GetEngineCount() const;
  int32_t GetTankCount() const;
  // How many records have that product code.
  int32_t CountProduct(uint16_t product_code) const;

 private:
  bool Has(int32_t index) const { return index >= 0 && index < count_; }
  bool Grow(int32_t capacity);

  uint32_t configuration_code_ = 6;
  uint8_t loaded_ = 0;
  RefPtr<DeviceRecord> records_;
  int32_t count_ = 0;
  int32_t capacity_ = 0;
};
