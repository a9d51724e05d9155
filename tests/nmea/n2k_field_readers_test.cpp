/*
 * Checks the readers for little-endian NMEA 2000 fields of 8 to 64 bits, where the three highest
 * codes of a type are reserved and read as not available. Most tests hand a reader and a table of
 * payloads to one helper, which reads at offset 1 and compares the value and the flag. The last
 * test calls readers directly with offsets that do not fit the payload.
 */
#include "nmea/n2k/n2k_field_readers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The byte 0xEE at offset 0 is a decoy: a reader that ignored its offset would pick it up and miss
// the expected value.
struct Row {
  const char* what;
  std::vector<uint8_t> payload;  // the field sits at offset 1
  int64_t value;
  bool available;
};

// Reads each row's field at offset 1 with `read` and checks value and flag.
template <class Reader>
void CheckRows(Reader read, const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    ByteBuffer payload(row.payload.data(), static_cast<uint32_t>(row.payload.size()));
    auto field = read(payload, 1);
    // Widening to 64 bits lets one row type serve signed and unsigned readers: 0xFFFFFFFC from U32
    // stays 4294967292 instead of turning into -4.
    EXPECT_EQ(static_cast<int64_t>(field.value), row.value) << row.what;
    EXPECT_EQ(field.available, row.available) << row.what;
  }
}

// Reserved codes sit at the positive end, so 0x80 is a plain -128. A missing field returns the
// first reserved code, 125, with the flag off.
TEST(N2kFieldReaders, I8) {
  CheckRows(N2kReadI8, {{"largest", {0xEE, 0x7C}, 124, true},
                        {"negative", {0xEE, 0x80}, -128, true},
                        {"first not available", {0xEE, 0x7D}, 125, false},
                        {"one byte past the end", {0xEE}, 125, false}});
}

TEST(N2kFieldReaders, U8) {
  CheckRows(N2kReadU8, {{"largest", {0xEE, 0xFC}, 252, true},
                        {"first not available", {0xEE, 0xFD}, 253, false},
                        {"one byte past the end", {0xEE}, 253, false}});
}

TEST(N2kFieldReaders, I16) {
  CheckRows(N2kReadI16, {{"largest", {0xEE, 0xFC, 0x7F}, 32764, true},
                         {"negative", {0xEE, 0x00, 0x80}, -32768, true},
                         {"first not available", {0xEE, 0xFD, 0x7F}, 32765, false},
                         {"one byte past the end", {0xEE, 0x01}, 32765, false}});
}

TEST(N2kFieldReaders, U16) {
  CheckRows(N2kReadU16, {{"largest", {0xEE, 0xFC, 0xFF}, 65532, true},
                         {"first not available", {0xEE, 0xFD, 0xFF}, 65533, false},
                         {"one byte past the end", {0xEE, 0x01}, 65533, false}});
}

// The bytes of -2 are 0xFFFFFFFE, a reserved code if compared unsigned, so the limit must be
// checked on the signed value.
TEST(N2kFieldReaders, I32) {
  CheckRows(N2kReadI32, {{"largest", {0xEE, 0xFC, 0xFF, 0xFF, 0x7F}, 0x7FFFFFFC, true},
                         {"negative", {0xEE, 0xFE, 0xFF, 0xFF, 0xFF}, -2, true},
                         {"first not available", {0xEE, 0xFD, 0xFF, 0xFF, 0x7F}, 0x7FFFFFFD, false},
                         {"one byte past the end", {0xEE, 0x01, 0x02, 0x03}, 0x7FFFFFFD, false}});
}

TEST(N2kFieldReaders, U32) {
  CheckRows(N2kReadU32, {{"largest", {0xEE, 0xFC, 0xFF, 0xFF, 0xFF}, 0xFFFFFFFC, true},
                         {"first not available", {0xEE, 0xFD, 0xFF, 0xFF, 0xFF}, 0xFFFFFFFD, false},
                         {"one byte past the end", {0xEE, 0x01, 0x02, 0x03}, 0xFFFFFFFD, false}});
}

TEST(N2kFieldReaders, I64) {
  CheckRows(N2kReadI64,
            {{"largest", {0xEE, 0xFC, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, 0x7FFFFFFFFFFFFFFC, true},
             {"low word reserved, high word not", {0xEE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0x7F},
              0x7FFFFFFEFFFFFFFF, true},
             {"negative", {0xEE, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80}, INT64_MIN, true},
             {"first not available", {0xEE, 0xFD, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, 0x7FFFFFFFFFFFFFFD, false},
             {"one byte past the end", {0xEE, 1, 2, 3, 4, 5, 6, 7}, 0x7FFFFFFFFFFFFFFD, false}});
}

TEST(N2kFieldReaders, AnOffsetPastTheEndOrAnEmptyPayloadReadsNotAvailable) {
  const uint8_t bytes[] = {1, 2, 3};
  ByteBuffer payload(bytes, 3);
  EXPECT_FALSE(N2kReadU8(payload, 3).available);
  // In 32 bits 0xFFFFFFFF + 1 is 0 and 0xFFFFFFFE + 4 is 2, and both would pass a check against
  // the length 3.
  EXPECT_FALSE(N2kReadU8(payload, 0xFFFFFFFF).available) << "no wrap of offset + size";
  EXPECT_FALSE(N2kReadU32(payload, 0xFFFFFFFE).available);
  EXPECT_FALSE(N2kReadU8(ByteBuffer(), 0).available);
}

}  // namespace
