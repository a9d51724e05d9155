#include "nmea/data/data_sources.h"

#include "kernel/clock.h"
#include "nmea/data/device_data_event.h"

DataSources::DataSources(const DataSources& other) { *this = other; }

DataSources& DataSources::operator=(const DataSources& other) {
  if (this == &other) return *this;
  configuration_code_ = other.configuration_code_;
  loaded_ = other.loaded_;
  for (int group = 0; group < 8; ++group) address_map_[group] = other.address_map_[group];
  for (int32_t i = 0; i < count_; ++i) records_[i] = DeviceRecord();
  count_ = 0;
  if (!Grow(other.count_)) return *this;
  for (int32_t i = 0; i < other.count_; ++i) records_[i] = other.records_[i];
  count_ = other.count_;
  return *this;
}

bool DataSources::Grow(int32_t capacity) {
  if (capacity <= capacity_) return true;
  RefPtr<DeviceRecord> larger = MakeRefArray<DeviceRecord>(static_cast<uint32_t>(capacity));
  if (!larger) return false;
  for (int32_t i = 0; i < count_; ++i) larger[i] = records_[i];
  records_ = larger;
  capacity_ = capacity;
  return true;
}

void DataSources::AddDevice(const DeviceRecord& record) {
  if (count_ == capacity_ && !Grow(count_ + count_ / 2 + 1)) return;
  records_[count_] = record;
  records_[count_].last_seen_ms = SystemClock().NowMs();
  ++count_;
  RaiseDeviceDataChanged();
}

DeviceKey DataSources::GetKeyAt(int32_t index) const { return Has(index) ? records_[index].key : kNullDevice; }

uint16_t DataSources::GetProductCodeAt(int32_t index) const { return Has(index) ? records_[index].product_code : 0; }

void DataSources::SetProductCodeAt(int32_t index, uint16_t product_code) {
  if (Has(index)) records_[index].product_code = product_code;
}

uint8_t DataSources::IsOwnProductAt(int32_t index) const { return Has(index) ? records_[index].own_product : 0; }

int32_t DataSources::GetStatusAt(int32_t index) const {
  return Has(index) ? records_[index].status : kDeviceStatusUnknown;
}

void DataSources::SetStatusAt(int32_t index, int32_t status) {
  if (Has(index)) records_[index].status = status;
}

uint8_t DataSources::GetInstanceAt(int32_t index) const {
  return Has(index) ? static_cast<uint8_t>(records_[index].instance) : 255;
}

void DataSources::SetInstanceAt(int32_t index, uint8_t instance) {
  if (Has(index)) records_[index].instance = static_cast<int8_t>(instance);
}

bool DataSources::FindValueAt(int32_t index, uint32_t data_id, uint8_t instance, int32_t* value_index) {
  *value_index = Has(index) ? records_[index].values.Find(data_id, instance) : -1;
  return *value_index >= 0;
}

DataValue DataSources::GetValueAt(int32_t index, int32_t value_index) const {
  return Has(index) ? records_[index].values.GetAt(value_index) : DataValue();
}

void DataSources::StoreValueAt(int32_t index, int32_t value_index, const DataValue& value) {
  if (Has(index)) records_[index].values.StoreAt(value_index, value);
}

void DataSources::AddValueAt(int32_t index, const DataValue& value) {
  if (Has(index)) records_[index].values.Add(value);
}

int32_t DataSources::IndexOf(const DeviceKey& device) const {
  for (int32_t i = 0; i < count_; ++i) {
    if (records_[i].key == device) return i;
  }
  return -1;
}

void DataSources::AddDeviceValue(const DeviceKey& device, const DataValue& value) {
  AddValueAt(IndexOf(device), value);
}

uint32_t DataSources::StoreDeviceValue(const DeviceKey& device, const DataValue& value) {
  int32_t index = IndexOf(device);
  if (index < 0) return 1;
  int32_t value_index = -1;
  if (!FindValueAt(index, value.data_id, value.instance, &value_index)) return 2;
  StoreValueAt(index, value_index, value);
  return 0;
}

void DataSources::GetSourceValue(DataValue& out, const DataSourceKey& key) {
  int32_t index = IndexOf(key.device);
  int32_t value_index = -1;
  if (FindValueAt(index, key.data_id, key.instance, &value_index)) {
    out = GetValueAt(index, value_index);
  } else {
    out = DataValue(key.data_id, key.instance, 0, 0.0);
  }
}

int8_t DataSources::GetInstance(const DeviceKey& device) const {
  int32_t index = IndexOf(device);
  return index >= 0 ? records_[index].instance : static_cast<int8_t>(-1);
}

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
