// A source list's records and values by record index and by key.

#include "nmea/data/data_sources.h"

#include "kernel/clock.h"
#include "nmea/data/device_data_event.h"

// Assignment reads capacity_ through Grow, so the members must hold their initial values before
// this body runs.
DataSources::DataSources(const DataSources& other) { *this = other; }

// Gives this list its own record array instead of sharing the other's, so adding a record or
// setting a status in one does not show in the other.
DataSources& DataSources::operator=(const DataSources& other) {
  if (this == &other) return *this;
  Clear();
  configuration_code_ = other.configuration_code_;
  loaded_ = other.loaded_;
  // When the heap cannot supply the array, the copy stops here: the configuration code and loaded
  // flag are taken over, but no records.
  if (!Grow(other.count_)) return *this;
  for (int group = 0; group < 8; ++group) address_map_[group] = other.address_map_[group];
  for (int32_t i = 0; i < other.count_; ++i) records_[i] = other.records_[i];
  count_ = other.count_;
  // Records keep their positions in the copy, so the cached index still points to the same device.
  cached_index_ = other.cached_index_;
  cached_device_id_ = other.cached_device_id_;
  cached_address_ = other.cached_address_;
  return *this;
}

// Ensures room for `capacity` records and never shrinks. The old array is replaced only after the
// live records are copied, so a failed allocation leaves the list as it was.
bool DataSources::Grow(int32_t capacity) {
  if (capacity <= capacity_) return true;
  RefPtr<DeviceRecord> larger = MakeRefArray<DeviceRecord>(static_cast<uint32_t>(capacity));
  if (!larger) return false;
  for (int32_t i = 0; i < count_; ++i) larger[i] = records_[i];
  records_ = larger;
  capacity_ = capacity;
  return true;
}

// A failure is not reported; AddDevice tries to grow again when it needs the room.
void DataSources::Reserve(int32_t capacity) { Grow(capacity); }

// Turns FindDevice's result code into a record index, or -1 for a miss. The by-key methods build
// on it: some test for >= 0, others pass the result to an index method that checks it with Has.
// FindDevice is not const, so by-key readers are not const either.
int32_t DataSources::Found(const DeviceKey& key) {
  int32_t index = 255;
  const int32_t code = FindDevice(key, &index);
  return code == kFoundByAddress || code == kFoundByScan ? index : -1;
}

// Appends without looking for the same key, so the caller must know the device is new. When the
// list cannot grow, the record is dropped and no event is raised.
void DataSources::AddDevice(const DeviceRecord& record) {
  // Growing from empty gives capacities 1, 2, 4, 7.
  if (count_ == capacity_ && !Grow(count_ + count_ / 2 + 1)) return;
  records_[count_] = record;
  // Replaces whatever time the caller's record carried.
  records_[count_].last_seen_ms = SystemClock().NowMs();
  ++count_;
  // Raised after count_ includes the record, so a reader reacting to the event finds it.
  RaiseDeviceDataChanged();
}

void DataSources::RemoveDevice(const DeviceKey& key) { RemoveAt(Found(key)); }

DeviceRecord DataSources::GetRecordAt(int32_t index) const { return Has(index) ? records_[index] : DeviceRecord(); }

DeviceRecord DataSources::GetDeviceRecord(const DeviceKey& key) { return GetRecordAt(Found(key)); }

DeviceKey DataSources::GetKeyAt(int32_t index) const { return Has(index) ? records_[index].key : kNullDevice; }

// Compares whole keys in a plain scan and bypasses FindDevice, which lets it work on a const list.
// The first match wins.
int32_t DataSources::IndexOf(const DeviceKey& device) const {
  for (int32_t i = 0; i < count_; ++i) {
    if (records_[i].key == device) return i;
  }
  return -1;
}

int32_t DataSources::CountProduct(uint16_t product_code) const {
  int32_t count = 0;
  for (int32_t i = 0; i < count_; ++i) count += records_[i].product_code == product_code ? 1 : 0;
  return count;
}

// Counts matches from 0 in record order. With product codes 5, 9, 5 and n = 1, the first 5 lowers
// n to 0 and the third record is returned. Too large or negative an n gives false and kNullDevice.
bool DataSources::FindNthProduct(DeviceKey* out, uint16_t product_code, int32_t n) const {
  for (int32_t i = 0; i < count_; ++i) {
    if (records_[i].product_code != product_code) continue;
    if (n-- == 0) {
      *out = records_[i].key;
      return true;
    }
  }
  *out = kNullDevice;
  return false;
}

// Compares instances as unsigned bytes, so asking for 255 matches a record that stores -1.
bool DataSources::HasProductInstance(uint16_t product_code, uint8_t instance) const {
  for (int32_t i = 0; i < count_; ++i) {
    if (records_[i].product_code == product_code && GetInstanceAt(i) == instance) return true;
  }
  return false;
}

// ---- by record index ----

int32_t DataSources::GetStatusAt(int32_t index) const {
  // A bad index reads as a default and, in the setters, changes nothing, so callers can pass a
  // failed lookup straight in.
  return Has(index) ? records_[index].status : kDeviceStatusUnknown;
}

void DataSources::SetStatusAt(int32_t index, int32_t status) {
  if (Has(index)) records_[index].status = status;
}

int32_t DataSources::GetConfigStateAt(int32_t index) const {
  return Has(index) ? records_[index].config_state : kConfigStateNone;
}

void DataSources::SetConfigStateAt(int32_t index, int32_t state) {
  if (Has(index)) records_[index].config_state = state;
}

uint16_t DataSources::GetProductCodeAt(int32_t index) const { return Has(index) ? records_[index].product_code : 0; }

void DataSources::SetProductCodeAt(int32_t index, uint16_t product_code) {
  if (Has(index)) records_[index].product_code = product_code;
}

// The signed field is read back as a byte: a stored -1 gives 255, the same answer as a bad index.
uint8_t DataSources::GetInstanceAt(int32_t index) const {
  return Has(index) ? static_cast<uint8_t>(records_[index].instance) : 255;
}

// Instance 200 is stored as -56; GetInstanceAt returns 200 again, while GetInstance returns -56.
void DataSources::SetInstanceAt(int32_t index, uint8_t instance) {
  if (Has(index)) records_[index].instance = static_cast<int8_t>(instance);
}

uint8_t DataSources::GetSubtypeAt(int32_t index) const { return Has(index) ? records_[index].subtype : 255; }

void DataSources::SetSubtypeAt(int32_t index, uint8_t subtype) {
  if (Has(index)) records_[index].subtype = subtype;
}

uint8_t DataSources::IsOwnProductAt(int32_t index) const { return Has(index) ? records_[index].own_product : 0; }

int32_t DataSources::GetValueCountAt(int32_t index) const { return Has(index) ? records_[index].values.Count() : 0; }

void DataSources::TouchAt(int32_t index) {
  if (Has(index)) records_[index].last_seen_ms = SystemClock().NowMs();
}

void DataSources::ClearValuesAt(int32_t index) {
  if (Has(index)) records_[index].values.Clear();
}

// ---- by key ----

uint16_t DataSources::GetProductCode(const DeviceKey& key) { return GetProductCodeAt(Found(key)); }

void DataSources::SetProductCode(const DeviceKey& key, uint16_t product_code) {
  SetProductCodeAt(Found(key), product_code);
}

int8_t DataSources::GetInstance(const DeviceKey& key) {
  const int32_t index = Found(key);
  return index >= 0 ? records_[index].instance : static_cast<int8_t>(-1);
}

void DataSources::SetInstance(const DeviceKey& key, uint8_t instance) { SetInstanceAt(Found(key), instance); }

// A stored subtype of 255 comes back as -1, just like an unknown device.
int8_t DataSources::GetDeviceSubtype(const DeviceKey& key) {
  const int32_t index = Found(key);
  return index >= 0 ? static_cast<int8_t>(records_[index].subtype) : static_cast<int8_t>(-1);
}

int32_t DataSources::GetDeviceStatus(const DeviceKey& key) { return GetStatusAt(Found(key)); }

int32_t DataSources::GetConfigState(const DeviceKey& key) { return GetConfigStateAt(Found(key)); }

void DataSources::SetConfigState(const DeviceKey& key, int32_t state) { SetConfigStateAt(Found(key), state); }

uint8_t DataSources::IsOwnProduct(const DeviceKey& key) { return IsOwnProductAt(Found(key)); }

void DataSources::SetUserNamed(const DeviceKey& key, uint8_t user_named) {
  const int32_t index = Found(key);
  if (index >= 0) records_[index].user_named = user_named;
}

void DataSources::SetDeviceName(const DeviceKey& key, const String& name) {
  const int32_t index = Found(key);
  if (index >= 0) records_[index].name = name;
}

void DataSources::Touch(const DeviceKey& key) { TouchAt(Found(key)); }

int32_t DataSources::GetValueCount(const DeviceKey& key) { return GetValueCountAt(Found(key)); }

// On a miss this returns FindDevice's code in place of a location, so callers must tell the two
// apart.
int32_t DataSources::GetLocation(const DeviceKey& key) {
  int32_t index = 255;
  const int32_t code = FindDevice(key, &index);
  return code == kFoundByAddress || code == kFoundByScan ? GetLocationAt(index) : code;
}

bool DataSources::IsPerEngineDevice(const DeviceKey& key) { return IsPerEngineAt(Found(key)); }

bool DataSources::IsFuelTankDevice(const DeviceKey& key) { return IsFuelTankAt(Found(key)); }

String DataSources::GetSourceName(const DeviceKey& key, uint8_t plain) {
  const int32_t index = Found(key);
  // An unknown device gets the name of a default record.
  return index >= 0 ? GetSourceNameAt(index, plain) : DeviceRecord().name;
}

// ---- values ----

void DataSources::GetSourceValue(DataValue& out, const DataSourceKey& key) {
  const int32_t index = Found(key.device);
  if (index >= 0) {
    out = records_[index].values.GetValue(key.data_id, key.instance);
  } else {
    // A miss still overwrites `out`, with the requested id and instance and a zero value, so no
    // earlier reading stays in it.
    out = DataValue(key.data_id, key.instance, 0, 0.0);
  }
}

DataValue DataSources::GetValueAt(int32_t index, int32_t value_index) const {
  return Has(index) ? records_[index].values.GetAt(value_index) : DataValue();
}

// The result is either FindDevice's code for an unknown device or what Store returns. No record is
// created for an unknown device here; AddDevice has to come first.
uint32_t DataSources::StoreDeviceValue(const DeviceKey& device, const DataValue& value) {
  int32_t index = 255;
  const int32_t code = FindDevice(device, &index);
  if (code != kFoundByAddress && code != kFoundByScan) return static_cast<uint32_t>(code);
  return records_[index].values.Store(value);
}

// Unlike StoreDeviceValue, gives the caller no sign that the device was unknown.
void DataSources::AddDeviceValue(const DeviceKey& device, const DataValue& value) {
  AddValueAt(Found(device), value);
}

void DataSources::SetValueLabel(const DataSourceKey& key, const String& label) {
  const int32_t index = Found(key.device);
  if (index >= 0) records_[index].values.SetLabel(key.data_id, key.instance, label);
}

// Finds a value's position once, so that a caller can go on with StoreValueAt on a hit or
// AddValueAt on a miss without another search. A bad record index counts as a miss and sets -1.
bool DataSources::FindValueAt(int32_t index, uint32_t data_id, uint8_t instance, int32_t* value_index) {
  *value_index = Has(index) ? records_[index].values.Find(data_id, instance) : -1;
  return *value_index >= 0;
}

// Only the record index is checked here; value_index is passed on as given and should come from
// FindValueAt on the same record.
void DataSources::StoreValueAt(int32_t index, int32_t value_index, const DataValue& value) {
  if (Has(index)) records_[index].values.StoreAt(value_index, value);
}

void DataSources::AddValueAt(int32_t index, const DataValue& value) {
  if (Has(index)) records_[index].values.Add(value);
}
