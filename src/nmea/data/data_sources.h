#pragma once
// One source list: the devices of one kind of data source (the NMEA 2000
// bus, the unit's own water and temperature inputs), each a `DeviceRecord`
// with the values it reported. The bus list belongs to the device manager;
// the decoder and the device manager fill it and the pages read it.
//
// A device is found by its key through the last-found cache, then the
// address map (the record index of each bus address, 8 groups of 32), and
// only then by a scan for its device id, since a lookup is made for every
// received value.
//
// Guarded by the EventGenerator mutex; the caller holds it. Members that take
// a record index do nothing, or give the stated default, when the index is
// not below the count; members that take a key do nothing, or give the
// stated default, when FindDevice does not find the device.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "foundation/string.h"
#include "nmea/data_source_key.h"
#include "nmea/data_value.h"
#include "nmea/growable_array.h"
#include "nmea/n2k/device_record.h"

// The owner of a list hears from it what its expiry and removals did to a
// device (the device manager, for the bus list).
class SourceListListener {
 public:
  // The device fell silent and is marked Pinging: it should be polled.
  virtual void OnDeviceSilent(const DeviceKey& key) = 0;
  // The device left the list (the list has been saved already).
  virtual void OnDeviceRemoved(const DeviceKey& key) = 0;

 protected:
  ~SourceListListener() = default;
};

class DataSources {
 public:
  DataSources() = default;
  // Copies records, address map, cache, configuration code and loaded flag;
  // the listener stays the list's own.
  DataSources(const DataSources& other);
  DataSources& operator=(const DataSources& other);

  // The owner that hears of silent and removed devices (null: nobody). A
  // list with a listener is the bus list: a removal saves it.
  void SetListener(SourceListListener* listener) { listener_ = listener; }

  int32_t Count() const { return count_; }
  int32_t Capacity() const { return capacity_; }

  // Set once the list has been loaded or filled; lookups in a list that is
  // not loaded find nothing (FindDevice gives kNotLoaded).
  uint8_t Loaded() const { return loaded_; }
  void SetLoaded(uint8_t loaded) { loaded_ = loaded; }

  // The bus configuration code: how many engines and fuel tanks the boat has
  // (0 one engine and one tank, 1 one and two, 2 two and one, 3 two and two,
  // 4 three and one, 5 three and three, 6 none: the value of a new list).
  uint32_t ConfigurationCode() const { return configuration_code_; }
  void SetConfigurationCode(uint32_t code) { configuration_code_ = code; }

  // ---- lookup ----
  enum FindCode : int32_t { kFoundByAddress = 0, kFoundByScan = 1, kNotLoaded = 3, kNotFound = 4 };
  // The record of the key; *index is 255 unless found. kFoundByAddress: the
  // cache answered, or the address map, and then the record takes the key's
  // address; kFoundByScan: the device id alone matched a record, which keeps
  // its address; kNotLoaded: the null device or a list not loaded;
  // kNotFound.
  int32_t FindDevice(const DeviceKey& key, int32_t* index);
  // FindDevice's code alone.
  int32_t FindResult(const DeviceKey& key);
  // The record index of exactly that key (device id and address) by a plain
  // scan, -1 when none; finds in a list that is not loaded too.
  int32_t IndexOf(const DeviceKey& device) const;
  // How many records have that product code.
  int32_t CountProduct(uint16_t product_code) const;
  // The n-th (from 0) record with that product code: true; else false and
  // the null device.
  bool FindNthProduct(DeviceKey* out, uint16_t product_code, int32_t n) const;
  // A record with that product code and instance is in the list.
  bool HasProductInstance(uint16_t product_code, uint8_t instance) const;
  DeviceKey GetKeyAt(int32_t index) const;  // the null device

  // ---- records ----
  // Appends a copy of the record stamped as heard now (the array grows by
  // half) and raises event 2; the address map is not touched. A record for
  // which no storage can be had is dropped.
  void AddDevice(const DeviceRecord& record);
  // Removes record `index`: its address slot is freed, the cache reset, the
  // later records move down (the address map is not renumbered: FindDevice
  // re-checks every entry), an emptied list is cleared; a list with a
  // listener is saved (settings item 107) and the listener told; event 2.
  void RemoveAt(int32_t index);
  void RemoveDevice(const DeviceKey& key);
  // Empties the list (records, address map, cache); the loaded flag and the
  // configuration code stay.
  void Clear();
  // Room for `capacity` records; never shrinks.
  void Reserve(int32_t capacity);
  // A copy of the record; a default record when out of range or not found.
  DeviceRecord GetRecordAt(int32_t index) const;
  DeviceRecord GetDeviceRecord(const DeviceKey& key);
  // Copies what product information gives into the record of the
  // record's key: the software version (only `with_software_version`), the
  // model version, product code, configuration state, own-product flag and
  // sub-type, and the name unless the user named the device.
  void UpdateDeviceInfo(const DeviceRecord& record, uint8_t with_software_version);
  // Enters record `index` under the key's address when it has the key's
  // device id, else every record with that device id; nothing for address
  // 255. A group grows to slot x 1.5 + 2 entries when needed.
  void UpdateAddressMap(const DeviceKey& key, int32_t index);

  // ---- by key ----
  uint16_t GetProductCode(const DeviceKey& key);  // 0
  void SetProductCode(const DeviceKey& key, uint16_t product_code);
  int8_t GetInstance(const DeviceKey& key);  // -1
  void SetInstance(const DeviceKey& key, uint8_t instance);
  int8_t GetDeviceSubtype(const DeviceKey& key);  // -1
  int32_t GetDeviceStatus(const DeviceKey& key);  // 7
  // Sets the status; status 2 (Configuring), whether the device is found or
  // not, also asks GroupManager to open the Device Status popup {1, 44} for
  // the device (its key with data id 79).
  void SetDeviceStatus(const DeviceKey& key, int32_t status);
  int32_t GetConfigState(const DeviceKey& key);  // 7
  void SetConfigState(const DeviceKey& key, int32_t state);
  uint8_t IsOwnProduct(const DeviceKey& key);  // 0
  // The user named the device: product information keeps its name.
  void SetUserNamed(const DeviceKey& key, uint8_t user_named);
  void SetDeviceName(const DeviceKey& key, const String& name);
  // Last seen = now.
  void Touch(const DeviceKey& key);
  int32_t GetValueCount(const DeviceKey& key);  // 0
  // The device's location (Location); FindDevice's code when not found.
  int32_t GetLocation(const DeviceKey& key);
  bool IsPerEngineDevice(const DeviceKey& key);  // false
  bool IsFuelTankDevice(const DeviceKey& key);   // false
  // The name shown for the device ("Unknown Device" when not found). Unless
  // `plain`, a device the user did not name and whose product the device
  // pages configure is told apart from its likes: a fluid-level sender by
  // its fluid, and, when the boat has more than one of its kind, by its side
  // (engines and tanks), its instance, or " (Unconfigured)".
  String GetSourceName(const DeviceKey& key, uint8_t plain);

  // ---- by record index ----
  int32_t GetStatusAt(int32_t index) const;  // 7
  void SetStatusAt(int32_t index, int32_t status);
  int32_t GetConfigStateAt(int32_t index) const;  // 7
  void SetConfigStateAt(int32_t index, int32_t state);
  uint16_t GetProductCodeAt(int32_t index) const;  // 0
  void SetProductCodeAt(int32_t index, uint16_t product_code);
  uint8_t GetInstanceAt(int32_t index) const;  // 255
  void SetInstanceAt(int32_t index, uint8_t instance);
  uint8_t GetSubtypeAt(int32_t index) const;  // 255
  void SetSubtypeAt(int32_t index, uint8_t subtype);
  uint8_t IsOwnProductAt(int32_t index) const;   // 0
  int32_t GetValueCountAt(int32_t index) const;  // 0
  // InstanceToLocation of the record's instance with its own engine or tank
  // count; kNoLocation out of range.
  int32_t GetLocationAt(int32_t index) const;
  // A fuel-flow sensor or engine interface of the maker's own, or its
  // fluid-level sender measuring oil (fluid type 4 of its first value).
  bool IsPerEngineAt(int32_t index) const;
  // The own fluid-level sender measuring fuel (fluid type 0).
  bool IsFuelTankAt(int32_t index) const;
  String GetSourceNameAt(int32_t index, uint8_t plain) const;
  void TouchAt(int32_t index);
  void ClearValuesAt(int32_t index);

  // ---- values ----
  // The key's value; a not-valid value of the key's data id and instance
  // when the device or the value is not in the list.
  void GetSourceValue(DataValue& out, const DataSourceKey& key);
  // Entry `value_index` of record `index`, a default value when either index
  // is out of range.
  DataValue GetValueAt(int32_t index, int32_t value_index) const;
  // Stores value, valid flag and instance into the device's entry of the
  // value's data id and instance: FindDevice's code 3 or 4 when the device
  // is not found, else DeviceValueList::Store's result (0 when the device
  // has no such entry, else the millisecond stamp).
  uint32_t StoreDeviceValue(const DeviceKey& device, const DataValue& value);
  // Appends an entry to the device's values (see DeviceValueList::Add).
  void AddDeviceValue(const DeviceKey& device, const DataValue& value);
  // Labels the key's value (data id and instance).
  void SetValueLabel(const DataSourceKey& key, const String& label);
  // The value index of that data id and instance in record `index`, in
  // *value_index (-1 when false).
  bool FindValueAt(int32_t index, uint32_t data_id, uint8_t instance, int32_t* value_index);
  // Overwrites entry `value_index` (see DeviceValueList::StoreAt).
  void StoreValueAt(int32_t index, int32_t value_index, const DataValue& value);
  void AddValueAt(int32_t index, const DataValue& value);

  // ---- configuration ----
  // Engines and tanks of the configuration code; 0 for any other code.
  int32_t GetEngineCount() const;
  int32_t GetTankCount() const;
  // Locations of engines and tanks.
  enum Location : int32_t { kPort = 0, kCentre = 1, kStarboard = 2, kNoLocation = 4 };
  // Between an instance and a location on a boat with `count` engines or
  // tanks (GetEngineCount or GetTankCount; 0 for a device of neither): 255
  // and kNoLocation when the other has none.
  static uint8_t LocationToInstance(int32_t count, int32_t location);
  static int32_t InstanceToLocation(int32_t count, uint8_t instance);

  // ---- service ----
  // Once per device-manager expiry period, for each record in order: its
  // values expire; then a device (not the all-zeros key) last seen 4001 ms
  // ago or earlier goes from 3 Not Responding out of the list, from 4
  // Pinging to 3, and from any other status to 4 (seen again now, its
  // address on the owner's poll list). While DeviceBusyFlag is set the last
  // of these only touches the device.
  void ExpireStep();

 private:
  bool Has(int32_t index) const { return index >= 0 && index < count_; }
  bool Grow(int32_t capacity);
  // The record index of the key, -1 when FindDevice does not find it.
  int32_t Found(const DeviceKey& key);
  void ResetCache();
  // The engine count for a per-engine record, the tank count for a tank, 0
  // otherwise.
  int32_t LocationCountAt(int32_t index) const;

  uint32_t configuration_code_ = 6;
  uint8_t loaded_ = 0;
  RefPtr<DeviceRecord> records_;
  uint32_t cached_index_ = 255;
  uint32_t cached_device_id_ = 0xFFFFFFFF;
  uint8_t cached_address_ = 255;
  // Record index of each bus address: group address >> 5, slot address & 31;
  // 255 is free.
  GrowableArray<uint8_t> address_map_[8] = {
      GrowableArray<uint8_t>(255), GrowableArray<uint8_t>(255), GrowableArray<uint8_t>(255),
      GrowableArray<uint8_t>(255), GrowableArray<uint8_t>(255), GrowableArray<uint8_t>(255),
      GrowableArray<uint8_t>(255), GrowableArray<uint8_t>(255)};
  int32_t count_ = 0;
  int32_t capacity_ = 0;
  SourceListListener* listener_ = nullptr;
};

// Set while a calibration or a transfer to bus devices waits for a device:
// the bus list's expiry step then only touches a silent device instead of
// marking it Pinging and polling it. 0 at start.
uint8_t DeviceBusyFlag();
void SetDeviceBusyFlag(uint8_t busy);
