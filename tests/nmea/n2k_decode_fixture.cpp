/*
 * Decodes single payloads for one device in the global bus list and reads back the stored values.
 * Each new bench replaces that list, so an earlier bench loses its device.
 */
#include "nmea/n2k_decode_fixture.h"

#include "build_settings.h"
#include "foundation/byte_buffer.h"
#include "nmea/n2k/n2k_pgn_decoder.h"
#include "services/event_generator.h"

namespace n2k_test {

uint16_t OwnProprietaryWord() { return build_settings::kN2kManufacturerCode | 4u << 13; }

namespace {
DataSources& BusList() { return EventGenerator::Instance().Devices().BusList(); }
}  // namespace

DecodeBench::DecodeBench(DeviceKey key) {
  BusList() = DataSources();
  BusList().AddDevice(DeviceRecord(key));
  // Discards events from the setup, so the first Decode counts only its own.
  events.TakeDataChanged();
}

int DecodeBench::Decode(uint32_t pgn, const std::vector<uint8_t>& payload) {
  return DecodeWithIndex(N2kPgnDecoderIndex(pgn), payload);
}

int DecodeBench::DecodeWithIndex(int32_t decoder_index, const std::vector<uint8_t>& payload) {
  DecodeN2kPgn(decoder_index, ByteBuffer(payload.data(), static_cast<uint32_t>(payload.size())), 0);
  return events.TakeDataChanged();
}

std::vector<DataValue> DecodeBench::Values() {
  std::vector<DataValue> values;
  // The list has no count to ask for; kNoDataItem marks its end.
  for (int32_t i = 0;; ++i) {
    DataValue value = BusList().GetValueAt(0, i);
    if (value.data_id == kNoDataItem) break;
    values.push_back(value);
  }
  return values;
}

}  // namespace n2k_test
