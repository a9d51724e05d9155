/*
 * Saves a source list to a byte stream and restores it. A record holds the device key, the data
 * id, instance and optional label of each value, and the name if the user gave one; measured
 * values and product information are not stored. The stream has no field tags, so each reader must
 * take the fields in exactly the order its writer puts them. A short or damaged read returns false
 * up to ReadDataSources, which stops there and keeps the devices already added.
 */
#include "nmea/data/data_sources_stream.h"

#include "foundation/string.h"

namespace {

// The longest text a stored `String` holds.
constexpr uint32_t kMaxTextBytes = 1024;

// Each reader notes whether the stream gave it every byte it asked for.
template <class T>
bool ReadWhole(Stream& stream, Stream& (Stream::*read)(T&), T& value) {
  // The stream's position is the only sign of a short read used here, so it is taken before the
  // call and compared with the size of the type.
  const int32_t before = stream.ReadPosition();
  (stream.*read)(value);
  return stream.ReadPosition() - before == static_cast<int32_t>(sizeof(T));
}

bool ReadBool(Stream& stream, bool& value) {
  uint8_t byte = 0;
  if (!ReadWhole(stream, &Stream::ReadU8, byte)) return false;
  value = byte != 0;
  return true;
}

// A stored text: u32 byte count and the markup bytes. A count no writer
// gives (above 1024) is damage, as is a text cut short.
bool ReadText(Stream& stream, String& text) {
  uint32_t count = 0;
  // The limit also protects the fixed buffer below: 1024 bytes just fit, 1025 are refused before
  // anything is copied.
  if (!ReadWhole(stream, &Stream::ReadU32, count) || count > kMaxTextBytes) return false;
  char bytes[kMaxTextBytes] = {};
  const int32_t before = stream.ReadPosition();
  stream.ReadBytes(bytes, static_cast<int32_t>(count));
  if (stream.ReadPosition() - before != static_cast<int32_t>(count)) return false;
  text = String(bytes, static_cast<int32_t>(count));
  return true;
}

// Applied on writing and on reading, so placeholder keys in an older stream do not enter the list
// either.
bool Storable(const DeviceKey& key) { return !(key == kNullDevice) && !(key == DeviceKey{0, 0}); }

}  // namespace

Stream& WriteDeviceValueList(Stream& stream, const DeviceValueList& values) {
  stream.WriteU16(static_cast<uint16_t>(values.Count()));
  for (int32_t i = 0; i < values.Count(); ++i) {
    const DataValue value = values.GetAt(i);
    // An entry without a label takes 4 bytes (2 + 1 + 1). A label of 4 markup bytes adds its u32
    // count and text, 12 in all.
    stream.WriteU16(static_cast<uint16_t>(value.data_id)).WriteU8(value.instance).WriteBool(value.text_set != 0);
    if (value.text_set) stream << value.text;
  }
  return stream;
}

bool ReadDeviceValueList(Stream& stream, DeviceValueList& values) {
  uint16_t count = 0;
  if (!ReadWhole(stream, &Stream::ReadU16, count)) return false;
  for (uint32_t i = 0; i < count; ++i) {
    uint16_t data_id = 0;
    uint8_t instance = 0;
    bool labelled = false;
    DataValue value;
    if (!ReadWhole(stream, &Stream::ReadU16, data_id) || !ReadWhole(stream, &Stream::ReadU8, instance) ||
        !ReadBool(stream, labelled) || (labelled && !ReadText(stream, value.text))) {
      return false;
    }
    value.data_id = data_id;
    value.instance = instance;
    value.text_set = labelled ? 1 : 0;
    // Entries read before a failure stay in `values`; ReadDeviceRecord therefore reads into a
    // record of its own.
    values.Add(value);
  }
  return true;
}

Stream& WriteDeviceRecord(Stream& stream, const DeviceRecord& record) {
  stream.WriteU32(record.key.device_id).WriteU32(record.key.address);
  WriteDeviceValueList(stream, record.values);
  stream.WriteBool(record.user_named != 0);
  if (record.user_named) stream << record.name;
  return stream;
}

bool ReadDeviceRecord(Stream& stream, DeviceRecord& record) {
  DeviceRecord read;
  bool user_named = false;
  if (!ReadDeviceKey(stream, read.key) || !ReadDeviceValueList(stream, read.values) || !ReadBool(stream, user_named) ||
      (user_named && !ReadText(stream, read.name))) {
    return false;
  }
  read.user_named = user_named ? 1 : 0;
  // The caller's record changes only once every field has been read.
  record = read;
  return true;
}

Stream& WriteDataSources(Stream& stream, DataSources& list) {
  uint32_t count = 0;
  // The count goes first in the stream, so it must use the same test as the loop below. Five
  // records, one with the all-zeros key, give a count of 4.
  for (int32_t i = 0; i < list.Count(); ++i) count += Storable(list.GetKeyAt(i)) ? 1 : 0;
  stream.WriteU32(count);
  for (int32_t i = 0; i < list.Count(); ++i) {
    if (Storable(list.GetKeyAt(i))) WriteDeviceRecord(stream, list.GetRecordAt(i));
  }
  return stream;
}

void ReadDataSources(Stream& stream, DataSources& list) {
  uint32_t count = 0;
  if (!ReadWhole(stream, &Stream::ReadU32, count)) return;
  // The cap bounds the loop when the count is damaged.
  for (uint32_t i = 0; i < count && i < kMaxStoredRecords; ++i) {
    DeviceRecord record;
    if (!ReadDeviceRecord(stream, record)) return;
    // Records are appended to what the list holds, without address map entries, so the first
    // lookup of each goes by scan unless UpdateAddressMap ran before.
    if (Storable(record.key)) list.AddDevice(record);
  }
}

bool ReadDeviceKey(Stream& stream, DeviceKey& key) {
  uint32_t device_id = 0, address = 0;
  if (!ReadWhole(stream, &Stream::ReadU32, device_id) || !ReadWhole(stream, &Stream::ReadU32, address)) return false;
  // The address is stored as 32 bits, but only its low 8 are kept.
  key = DeviceKey{device_id, static_cast<uint8_t>(address)};
  return true;
}
