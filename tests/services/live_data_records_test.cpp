/*
 * Pins down the stored byte forms of two small settings records and the byte helpers that go with
 * them. Each record goes through a SettingsStream and is compared with a literal byte list, and
 * the same list is then streamed back into a record prepared by the caller. Writing and reading
 * are thus checked separately, so an error mirrored in both can't cancel out. The last test drives
 * the integer helpers on a plain buffer and on a stream.
 */
#include "services/live_data_records.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/settings_stream.h"

namespace {

using Bytes = std::vector<uint8_t>;

template <class Record>
Bytes Written(const Record& record) {
  SettingsStream stream;
  stream << record;
  return Bytes(stream.Bytes(), stream.Bytes() + stream.ByteCount());
}

// The record comes in by value with whatever the caller put in it, so a field the stream can't
// fill shows up unchanged in the result.
template <class Record>
Record ReadBack(const Bytes& bytes, Record record, bool* failed) {
  SettingsStream stream;
  stream.SetContents(bytes.data(), static_cast<int32_t>(bytes.size()));
  stream >> record;
  *failed = stream.Failed();
  return record;
}

TEST(LiveDataRecords, SmallRecordsHaveTheirStoredFormsAndKeepWhatAShortOneLacks) {
  const SwitchedValuesRecord values{true, 0x0102, 0x03040506, 0xFFFE};
  // One byte for the switch, then little-endian fields with no padding: 0x0102 gives 02 01.
  const Bytes values_bytes{0x01, 0x02, 0x01, 0x06, 0x05, 0x04, 0x03, 0xFE, 0xFF};
  EXPECT_EQ(Written(values), values_bytes);
  bool failed = true;
  EXPECT_EQ(ReadBack(values_bytes, SwitchedValuesRecord{}, &failed), values);
  EXPECT_FALSE(failed);

  const SwitchPairRecord pair{false, true, 0xA0B0C0D0};
  const Bytes pair_bytes{0x00, 0x01, 0xD0, 0xC0, 0xB0, 0xA0};
  EXPECT_EQ(Written(pair), pair_bytes);
  EXPECT_EQ(ReadBack(pair_bytes, SwitchPairRecord{}, &failed), pair);
  SwitchPairRecord kept{true, false, 77};
  // Both switches are read, but one byte is too few for the 32-bit field, so 77 stays and the
  // stream fails.
  EXPECT_EQ(ReadBack(Bytes{0x00, 0x01, 0x01}, kept, &failed), (SwitchPairRecord{false, true, 77}));
  EXPECT_TRUE(failed);
}

TEST(LiveDataRecords, ByteHelpersAreLittleEndianAndNeedNoAlignment) {
  // Writing from offset 1 makes the addresses uneven; bytes 0, 7 and 8 must stay zero.
  uint8_t buffer[9] = {};
  WriteU32Bytes(buffer + 1, 0x11223344);
  WriteU16Bytes(buffer + 5, 0xA1B2);
  EXPECT_EQ(Bytes(buffer, buffer + 9), (Bytes{0, 0x44, 0x33, 0x22, 0x11, 0xB2, 0xA1, 0, 0}));
  EXPECT_EQ(ReadU32Bytes(buffer + 1), 0x11223344u);
  EXPECT_EQ(ReadU16Bytes(buffer + 5), 0xA1B2);
  EXPECT_EQ(SwapBytes16(0xA1B2), 0xB2A1);
  const uint8_t bytes[8] = {0, 1, 0x7F, 0x80, 0xFF, 0xFE, 3, 4};
  int8_t signed_bytes[8];
  ReadSignedBytes(bytes, signed_bytes);
  EXPECT_EQ(std::vector<int8_t>(signed_bytes, signed_bytes + 8), (std::vector<int8_t>{0, 1, 127, -128, -1, -2, 3, 4}));
  SettingsStream stream;
  WriteU32Value(stream, 0xCAFEF00D);
  uint32_t value = 0;
  ReadU32Value(stream, value);
  EXPECT_EQ(value, 0xCAFEF00Du);
}

}  // namespace
