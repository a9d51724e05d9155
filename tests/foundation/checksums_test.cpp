/*
 * Checks the CRC and sum functions against known values, slow reference versions and edge-case
 * lengths. The two serial helpers compute each CRC one bit at a time from a zero start, and the
 * table test compares them with the real functions over many short inputs. The remaining tests fix
 * the result for lengths below one, byte signedness, word order and truncation to 16 bits.
 */
#include "foundation/checksums.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

const uint8_t* Bytes(const char* text) { return reinterpret_cast<const uint8_t*>(text); }

// Bit-serial forms of the two CRCs, to check every table entry.
uint8_t SerialCrc8(const std::vector<uint8_t>& bytes) {
  uint8_t crc = 0;
  for (uint8_t byte : bytes) {
    crc ^= byte;
    // The low bit leaves first and decides whether the constant is mixed in: a CRC of 1 becomes
    // 0x8C, a CRC of 2 becomes 1.
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? (crc >> 1) ^ 0x8C : crc >> 1;
  }
  return crc;
}

uint16_t SerialCrc16(const std::vector<uint8_t>& bytes) {
  uint16_t crc = 0;
  for (uint8_t byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? (crc >> 1) ^ 0xA001 : crc >> 1;
  }
  return crc;
}

TEST(ChecksumsTest, CheckValuesOfTheNineDigits) {
  EXPECT_EQ(Crc8(Bytes("123456789"), 9), 0xA1);
  EXPECT_EQ(Crc16(Bytes("123456789"), 9), 0xBB3D);
}

TEST(ChecksumsTest, EveryTableEntryAgreesWithTheBitSerialCrc) {
  // Two bytes per case so that the previous CRC feeds into the table index.
  for (int first = 0; first < 256; ++first) {
    for (int second : {0x00, 0x5A, 0xFF}) {
      std::vector<uint8_t> bytes = {static_cast<uint8_t>(first), static_cast<uint8_t>(second)};
      ASSERT_EQ(Crc8(bytes.data(), 2), SerialCrc8(bytes)) << first << " " << second;
      ASSERT_EQ(Crc16(bytes.data(), 2), SerialCrc16(bytes)) << first << " " << second;
    }
  }
}

TEST(ChecksumsTest, LengthsBelowOneGiveZero) {
  for (int32_t length : {0, -1, -100}) {
    EXPECT_EQ(Crc8(Bytes("abc"), length), 0);
    EXPECT_EQ(Crc16(Bytes("abc"), length), 0);
    EXPECT_EQ(ByteSum32(Bytes("abc"), length), 0u);
    EXPECT_EQ(ByteSum16(Bytes("abc"), length), 0);
    EXPECT_EQ(WordSum32(Bytes("abc"), length), 0u);
  }
  EXPECT_EQ(WordSum32(Bytes("a"), 1), 0u) << "one byte is no word";
}

TEST(ChecksumsTest, SumsCountBytesUnsignedAndWordsLittleEndian) {
  std::vector<uint8_t> high(300, 0xFF);
  EXPECT_EQ(ByteSum32(high.data(), 300), 76500u);
  // 300 times 255 is 76500, which wraps to 10964 in 16 bits; signed bytes would have summed to
  // -300.
  EXPECT_EQ(ByteSum16(high.data(), 300), 76500 % 65536);

  const uint8_t words[] = {0x01, 0x02, 0x03, 0x04, 0x05};
  EXPECT_EQ(WordSum32(words, 5), 0x0201u + 0x0403u) << "the odd last byte is left out";
  std::vector<uint8_t> ones(8, 0xFF);
  EXPECT_EQ(WordSum32(ones.data(), 8), 4u * 0xFFFF);
  // Four words of 0xFFFF add up to 262140, whose low 16 bits are 0xFFFC.
  EXPECT_EQ(WordSum16(ones.data(), 8), static_cast<uint16_t>(4u * 0xFFFF));
}

}  // namespace
