/*
 * Writes a data source key to a stream and reads it back, with the same fields in the same order
 * both ways.
 */
#include "nmea/data_source_key.h"

#include "foundation/stream.h"

namespace {
constexpr int32_t kStoredSize = 11;
}  // namespace

Stream& WriteDataSourceKey(Stream& stream, const DataSourceKey& key) {
  return stream.WriteU32(key.device.device_id)
      .WriteU32(key.device.address)
      .WriteU16(static_cast<uint16_t>(key.data_id))
      .WriteU8(key.instance);
}

Stream& ReadDataSourceKey(Stream& stream, DataSourceKey& key) {
  uint32_t device_id = 0, address = 0;
  uint16_t data_id = 0;
  uint8_t instance = 0;
  int32_t before = stream.ReadPosition();
  stream.ReadU32(device_id).ReadU32(address).ReadU16(data_id).ReadU8(instance);
  // The one-byte address takes four bytes in the stream, hence 4 + 4 + 2 + 1 = 11.
  if (stream.ReadPosition() - before == kStoredSize) {
    key = DataSourceKey{{device_id, static_cast<uint8_t>(address)}, data_id, instance};
  }
  return stream;
}
