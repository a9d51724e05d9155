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
#include "nmea/growable_array.h"
#include "nmea/data_source_key.h"
#include "nmea/data_value.h"
#include "nmea/n2k/device_record.h"

// Told by the bus list's expiry step of what it did to a device.
class SourceListListener {
 public:
  // The device fell silent and is marked Pinging: it should be polled.
  virtual void OnDeviceSilent(const DeviceKey& key) = 0;
  // The device left the list.
  virtual void OnDeviceRemoved(const DeviceKey& key) = 0;

 protected:
  ~SourceListListener() = default;
};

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

  // ---- devices by key and the address map (data_sources_devices.cpp) ----
  // Results of FindDevice.
  enum FindResult : int32_t { kFoundByAddress = 0, kFoundByScan = 1, kNotLoaded = 3, kNotFound = 4 };
  // The record of the key: through the address map (the record then takes
  // the key's address), else by a scan for the device id alone (the record
  // keeps its address). *index is 255 unless found. The null device or a
  // list not loaded gives kNotLoaded.
  int32_t FindDevice(const DeviceKey& key, int32_t* index);
  // Enters record `index` under the key's address when it has the key's
  // device id, else every record with that device id; nothing for address
  // 255.
  void UpdateAddressMap(const DeviceKey& key, int32_t index);
  // Copies what product information gives into the record of the
  // record's key: the software version (only `with_software_version`), the
  // model version, product code, configuration state, own-product flag and
  // sub-type, and the name unless the user named the device.
  void UpdateDeviceInfo(const DeviceRecord& record, uint8_t with_software_version);
  // A copy of record `index`; a default record out of range.
  DeviceRecord GetRecordAt(int32_t index) const;
  // Last seen = now.
  void TouchAt(int32_t index);
  uint8_t GetSubtypeAt(int32_t index) const;  // 255
  void SetSubtypeAt(int32_t index, uint8_t subtype);
  int32_t GetConfigStateAt(int32_t index) const;  // 7
  void SetConfigStateAt(int32_t index, int32_t state);
  // Removes record `index`: its address slot is freed, later records move
  // down, an emptied list is cleared, event 2 is raised and the listener
  // (may be null) is told.
  void RemoveAt(int32_t index, SourceListListener* listener = nullptr);
  // Empties the list (records and address map); the loaded flag stays.
  void Clear();
  // Once per device-manager expiry period: each record's values expire; a
  // device last seen 4001 ms ago or earlier goes from any status to 4
  // Pinging (seen again now, the listener told to poll it), from 4 to 3 Not
  // Responding, and from 3 out of the list.
  void ExpireStep(SourceListListener* listener);

  // Locations of engines and tanks.
  enum Location : int32_t { kPort = 0, kCentre = 1, kStarboard = 2, kNoLocation = 4 };
  // Between an instance and a location on a boat with `count` engines or
  // tanks (GetEngineCount or GetTankCount): 255 and kNoLocation when the
  // other has none.
  static uint8_t LocationToInstance(int32_t count, int32_t location);
  static int32_t InstanceToLocation(int32_t count, uint8_t instance);

 private:
  bool Has(int32_t index) const { return index >= 0 && index < count_; }
  bool Grow(int32_t capacity);

  uint32_t configuration_code_ = 6;
  uint8_t loaded_ = 0;
  // Record index of each bus address: group address >> 5, slot address & 31.
  GrowableArray<uint8_t> address_map_[8] = {
      GrowableArray<uint8_t>(255), GrowableArray<uint8_t>(255), GrowableArray<uint8_t>(255),
      GrowableArray<uint8_t>(255), GrowableArray<uint8_t>(255), GrowableArray<uint8_t>(255),
      GrowableArray<uint8_t>(255), GrowableArray<uint8_t>(255)};
  RefPtr<DeviceRecord> records_;
  int32_t count_ = 0;
  int32_t capacity_ = 0;
};
