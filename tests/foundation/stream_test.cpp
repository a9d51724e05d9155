/*
 * Checks the binary format of stored settings and how streams behave at the end of their data.
 * Tests write into a SettingsStream, take its bytes with Written, and compare them with a fixed
 * layout or load them into a StoredRecord and read them back in the same order, since the format
 * carries no field tags. FixedStream shows the base class with a buffer that cannot grow. A value
 * read that does not fit leaves target and position alone, and later reads may still succeed; a
 * failed write blocks further writes until a new buffer is set.
 */
#include "foundation/stream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "foundation/byte_buffer.h"
#include "foundation/settings_stream.h"
#include "foundation/stream_records.h"
#include "foundation/stream_value_groups.h"
#include "foundation/string.h"
#include "text_helpers.h"

namespace {

// Copies only the bytes written so far; the allocated Size is usually larger.
std::vector<uint8_t> Written(const SettingsStream& stream) {
  return std::vector<uint8_t>(stream.Bytes(), stream.Bytes() + stream.ByteCount());
}

// A record as stored, ready to be read back.
struct StoredRecord {
  // Callers pass temporary vectors, so the tests rely on the stream holding its own copy of the
  // bytes after this call.
  explicit StoredRecord(const std::vector<uint8_t>& bytes) { stream.SetContents(bytes.data(), int32_t(bytes.size())); }
  SettingsStream stream;
};

// A stream over a fixed outside buffer that never grows.
class FixedStream : public Stream {
 public:
  // Returning false tells the stream that no more bytes are coming; the counter lets a test see
  // how often it asked.
  bool Underflow() override { ++underflows; return false; }
  // Returning false makes a write that does not fit fail instead of growing the buffer.
  bool Overflow() override { return false; }
  int underflows = 0;
};

TEST(StreamTest, ValuesAreStoredLittleEndian) {
  SettingsStream stream;
  stream.WriteU8(0xAB).WriteI8(-2).WriteBool(true).WriteBool(false).WriteU16(0x1234).WriteI16(-2);
  // A long double takes 8 bytes, stored as a double, whatever its size in memory.
  stream.WriteU32(0x89ABCDEF).WriteI32(-3).WriteF32(1.0f).WriteF64(-2.0).WriteLongDouble(0.5L);
  // Only the low 16 bits are kept, so 0x12345678 is stored as 78 56.
  WriteEnum16(stream, 0x12345678);
  const std::vector<uint8_t> expected = {
      0xAB, 0xFE, 0x01, 0x00, 0x34, 0x12, 0xFE, 0xFF, 0xEF, 0xCD, 0xAB, 0x89, 0xFD, 0xFF, 0xFF, 0xFF,
      0x00, 0x00, 0x80, 0x3F,                          // 1.0f
      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0,  // -2.0
      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xE0, 0x3F,  // 0.5
      0x78, 0x56,
  };
  EXPECT_EQ(Written(stream), expected);
}

TEST(StreamTest, ValuesReadBackAsWritten) {
  SettingsStream out;
  out.WriteU8(200).WriteI8(-100).WriteBool(true).WriteU16(65535).WriteI16(-32768);
  out.WriteU32(4000000000u).WriteI32(INT32_MIN).WriteF32(3.25f).WriteF64(-1e300);
  StoredRecord record(Written(out));
  uint8_t u8 = 0;
  int8_t i8 = 0;
  bool flag = false;
  uint16_t u16 = 0;
  int16_t i16 = 0;
  uint32_t u32 = 0;
  int32_t i32 = 0;
  float f32 = 0;
  double f64 = 0;
  // The reads have to repeat the order and widths of the writes above; the record holds nothing
  // that could reveal a mismatch.
  record.stream.ReadU8(u8).ReadI8(i8).ReadBool(flag).ReadU16(u16).ReadI16(i16).ReadU32(u32).ReadI32(i32).ReadF32(
      f32).ReadF64(f64);
  EXPECT_FALSE(record.stream.Failed());
  EXPECT_EQ(u8, 200);
  EXPECT_EQ(i8, -100);
  EXPECT_TRUE(flag);
  EXPECT_EQ(u16, 65535);
  EXPECT_EQ(i16, -32768);
  EXPECT_EQ(u32, 4000000000u);
  EXPECT_EQ(i32, INT32_MIN);
  EXPECT_EQ(f32, 3.25f);
  EXPECT_EQ(f64, -1e300);
}

TEST(StreamTest, BooleansAndSixteenBitEnumerations) {
  // One byte for the flag, then two 16-bit values, -2 and 2, which leaves nothing for the later
  // reads.
  StoredRecord record({7, 0xFE, 0xFF, 0x02, 0x00});
  bool flag = false;
  int32_t wide = 99;
  enum class Mode : int32_t { kA = 2 } mode = Mode::kA;
  record.stream.ReadBool(flag);
  ReadEnum16(record.stream, wide);
  ReadEnum16(record.stream, mode);
  EXPECT_TRUE(flag) << "any byte but 0";
  EXPECT_EQ(wide, -2) << "sign-extended";
  EXPECT_EQ(mode, Mode::kA);
  int32_t untouched = 12345678;
  bool kept = true;
  ReadEnum16(record.stream, untouched);
  record.stream.ReadBool(kept);
  EXPECT_EQ(untouched, 12345678) << "a read past the end keeps the value";
  EXPECT_TRUE(kept);
  EXPECT_TRUE(record.stream.Failed());
}

TEST(StreamTest, ReadPastTheEndFailsWithoutMovingThePosition) {
  StoredRecord record({0x11, 0x22});
  uint32_t value = 0xDEADBEEF;
  record.stream.ReadU32(value);
  EXPECT_EQ(value, 0xDEADBEEF);
  EXPECT_TRUE(record.stream.Failed());
  uint8_t first = 0;
  // The failure flag does not block reading: four bytes were not available, but one is.
  record.stream.ReadU8(first);
  EXPECT_EQ(first, 0x11) << "the position did not move on failure";
}

TEST(StreamTest, ReadBytesStopsWhereTheStreamEnds) {
  uint8_t source[] = {1, 2, 3};
  FixedStream stream;
  stream.SetBuffer(source, 3);
  uint8_t target[5] = {9, 9, 9, 9, 9};
  // Unlike a single value, a block read is not all or nothing: the three bytes present are copied,
  // the position moves past them and the rest of the target is untouched.
  stream.ReadBytes(target, 5);
  EXPECT_EQ(std::vector<uint8_t>(target, target + 5), (std::vector<uint8_t>{1, 2, 3, 9, 9}));
  EXPECT_EQ(stream.underflows, 1);
  EXPECT_EQ(stream.ReadPosition(), 3);
}

TEST(StreamTest, FixedBufferRefusesAWriteThatDoesNotFitAndStaysFailed) {
  uint8_t buffer[4] = {};
  FixedStream stream;
  stream.SetBuffer(buffer, 4);
  stream.WriteU16(0x0201);
  // Two bytes are free and four are needed, so none are stored. The single byte after it would fit
  // but is refused because the stream has already failed.
  stream.WriteU32(0x07060504);
  stream.WriteU8(0x03);
  EXPECT_TRUE(stream.WriteFailed());
  EXPECT_EQ(stream.WritePosition(), 2) << "writes after the failure are ignored, even ones that fit";
  EXPECT_EQ(std::vector<uint8_t>(buffer, buffer + 4), (std::vector<uint8_t>{1, 2, 0, 0}));
  // SetBuffer clears the failure, even when given the same memory again.
  stream.SetBuffer(buffer, 4);
  EXPECT_FALSE(stream.WriteFailed()) << "a new buffer starts afresh";
}

TEST(StreamTest, ReplaceBufferKeepsPositionsOnceTheStreamHasASize) {
  uint8_t first[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  uint8_t second[8] = {10, 20, 30, 40, 50, 60, 70, 80};
  FixedStream stream;
  // The stream has no size yet at this point; the second replacement is the one that must keep the
  // positions.
  stream.ReplaceBuffer(first, 8);
  uint16_t value = 0;
  stream.ReadU16(value);
  stream.WriteU8(0);
  stream.ReplaceBuffer(second, 8);
  // Read and write positions are independent: two bytes were read and one written. The next read
  // therefore takes index 2 of the new buffer, which is 30.
  EXPECT_EQ(stream.ReadPosition(), 2);
  EXPECT_EQ(stream.WritePosition(), 1);
  uint8_t next = 0;
  stream.ReadU8(next);
  EXPECT_EQ(next, 30);
}

TEST(SettingsStreamTest, GrowsFrom256To4096AndThenFails) {
  SettingsStream stream;
  EXPECT_EQ(stream.Size(), 0);
  // No memory is held until the first write, so Data may be null on a fresh stream.
  EXPECT_EQ(stream.Data(), nullptr);
  stream.WriteU8(1);
  EXPECT_EQ(stream.Size(), 256);
  for (int i = 1; i < 256; ++i) stream.WriteU8(static_cast<uint8_t>(i));
  EXPECT_EQ(stream.Size(), 256);
  // This is byte 257, the first that does not fit in 256, and it takes the block straight to 4096.
  stream.WriteU8(0xEE);
  EXPECT_EQ(stream.Size(), 4096);
  std::vector<uint8_t> bytes = Written(stream);
  ASSERT_EQ(bytes.size(), 257u);
  // Byte 0 holds 1 and byte i holds i, so a lost or shifted byte would show in the new block.
  for (int i = 1; i < 256; ++i) ASSERT_EQ(bytes[i], i) << "the first 256 bytes came along";
  while (stream.WritePosition() < 4094) stream.WriteU8(0x55);
  // Fills bytes 4094 and 4095 exactly. The low byte goes first, so the last byte is 0x12, which
  // the final check uses to show that refused writes changed nothing.
  stream.WriteU16(0x1234);
  EXPECT_FALSE(stream.WriteFailed()) << "exactly 4096 bytes fit";
  stream.WriteU8(0);
  EXPECT_TRUE(stream.WriteFailed());
  EXPECT_EQ(stream.ByteCount(), 4096);
  EXPECT_EQ(stream.Size(), 4096);
  stream.WriteU8(0);
  EXPECT_EQ(stream.ByteCount(), 4096) << "no mixture of old and new bytes";
  EXPECT_EQ(stream.Bytes()[4095], 0x12);
}

TEST(SettingsStreamTest, AMultiByteWriteAcrossTheFirstBoundaryGrowsOnce) {
  SettingsStream stream;
  for (int i = 0; i < 254; ++i) stream.WriteU8(0);
  // Two bytes are free for an eight-byte value. The stream grows before storing it, giving 254 + 8
  // = 262 bytes.
  stream.WriteF64(1.5);
  EXPECT_FALSE(stream.WriteFailed());
  EXPECT_EQ(stream.Size(), 4096);
  EXPECT_EQ(stream.ByteCount(), 262);
}

TEST(SettingsStreamTest, ResizeShortensInPlaceAndGrowsIntoANewBlock) {
  SettingsStream stream;
  stream.SetContents(reinterpret_cast<const uint8_t*>("abcdef"), 6);
  const uint8_t* before = stream.Data();
  // Shortening keeps the same block, so pointers from Data remain usable; growing has to carry
  // over the three bytes still in use.
  stream.Resize(3);
  EXPECT_EQ(stream.Size(), 3);
  EXPECT_EQ(stream.Data(), before);
  stream.Resize(10);
  EXPECT_EQ(stream.Size(), 10);
  EXPECT_EQ(std::memcmp(stream.Data(), "abc", 3), 0);
}

TEST(StringStreamTest, StringsRoundTripInMarkupForm) {
  SettingsStream out;
  out << String("Temp |1|\xD2\xE5\xEC\xEF") << String() << String("x");
  std::vector<uint8_t> bytes = Written(out);
  // The 32-bit prefix counts markup bytes, not characters: eight up to and including the page
  // switch |1|, plus four Cyrillic letters, makes 12.
  const std::vector<uint8_t> head = {12, 0, 0, 0, 'T', 'e', 'm', 'p', ' ', '|', '1', '|'};
  EXPECT_TRUE(std::equal(head.begin(), head.end(), bytes.begin()));
  StoredRecord record(bytes);
  String a("old"), b("old"), c("old");
  record.stream >> a >> b >> c;
  EXPECT_EQ(Markup(a), "Temp |1|\xD2\xE5\xEC\xEF");
  EXPECT_TRUE(b.IsEmpty());
  EXPECT_EQ(c, "x");
  String untouched("kept");
  // When not even the count can be read, the target keeps its old text; a count of 0, by contrast,
  // empties it.
  record.stream >> untouched;
  EXPECT_EQ(untouched, "kept") << "nothing left to read";
}

TEST(StringStreamTest, CountsOutsideOneTo1024GiveAnEmptyString) {
  for (uint32_t count : {0u, 1025u, 2000u, 0xFFFFFFFFu}) {
    std::vector<uint8_t> bytes = {uint8_t(count), uint8_t(count >> 8), uint8_t(count >> 16), uint8_t(count >> 24),
                                  'a', 'b'};
    StoredRecord record(bytes);
    String text("old");
    record.stream >> text;
    EXPECT_TRUE(text.IsEmpty()) << count;
    // After a rejected count the position stays just behind the prefix, so the bytes of the text
    // are not skipped and would be read as the next value.
    EXPECT_EQ(record.stream.ReadPosition(), 4) << "nothing more is read";
  }
  // The count 10 is within range but only two bytes follow, so the text is kept as far as it goes.
  StoredRecord short_record({10, 0, 0, 0, 'h', 'i'});
  String text;
  short_record.stream >> text;
  EXPECT_EQ(text, "hi") << "the missing bytes are zeros, dropped at the end";
}

TEST(StringStreamTest, LongTextsAreCutTo1024Bytes) {
  String text;
  text.InsertRepeated(1500, Latin('q'), 0);
  SettingsStream out;
  out << text;
  // The writer's limit equals the largest count the reader accepts; a longer text would otherwise
  // come back empty.
  EXPECT_EQ(out.ByteCount(), 4 + 1024);
  StoredRecord record(Written(out));
  String back;
  record.stream >> back;
  EXPECT_EQ(back.Length(), 1024);
}

TEST(ByteBufferTest, RoundTripAndEquality) {
  const uint8_t bytes[] = {5, 6, 7};
  ByteBuffer buffer(bytes, 3);
  SettingsStream out;
  WriteByteBuffer(out, buffer);
  EXPECT_EQ(Written(out), (std::vector<uint8_t>{3, 0, 0, 0, 5, 6, 7}));
  StoredRecord record(Written(out));
  ByteBuffer back;
  ReadByteBuffer(record.stream, back);
  EXPECT_TRUE(back == buffer);
  EXPECT_FALSE(back != buffer);
  // Equality compares contents, so the buffer read back is equal although it has a block of its
  // own.
  EXPECT_NE(back.bytes.get(), buffer.bytes.get());
  const uint8_t other[] = {5, 6, 8};
  EXPECT_TRUE(ByteBuffer(other, 3) != buffer);
  // The two bytes 5, 6 match the start of the buffer, so the lengths must be compared as well.
  EXPECT_TRUE(ByteBuffer(other, 2) != buffer);
  EXPECT_TRUE(ByteBuffer() == ByteBuffer());
}

TEST(ByteBufferTest, AHostileLengthIsCutToTheBytesThatRemain) {
  // The prefix claims 4294967280 bytes and two follow. The length is cut to 2, and the stream is
  // marked as failed so that a caller can tell the data is incomplete.
  StoredRecord record({0xF0, 0xFF, 0xFF, 0xFF, 0xAA, 0xBB});
  ByteBuffer buffer;
  ReadByteBuffer(record.stream, buffer);
  EXPECT_EQ(buffer.length, 2u);
  EXPECT_EQ(std::vector<uint8_t>(buffer.bytes.get(), buffer.bytes.get() + buffer.length),
            (std::vector<uint8_t>{0xAA, 0xBB}));
  EXPECT_TRUE(record.stream.Failed()) << "the record was shorter than it claimed";
}

TEST(NestedSettingsStreamTest, ReadsItsBytesAndClearsItsFailure) {
  StoredRecord outer({3, 0, 'a', 'b', 'c', 9});
  SettingsStream nested;
  uint8_t dummy = 0;
  // Puts the nested stream into the failed state first, so the later check proves that loading
  // clears it.
  nested.ReadU8(dummy);
  ASSERT_TRUE(nested.Failed());
  outer.stream >> nested;
  EXPECT_FALSE(nested.Failed());
  EXPECT_EQ(Written(nested), (std::vector<uint8_t>{'a', 'b', 'c'}));
  uint8_t first = 0;
  nested.ReadU8(first);
  EXPECT_EQ(first, 'a');
  uint8_t after = 0;
  // The nested read consumes exactly its 16-bit count and three bytes, leaving the outer stream at
  // the value that follows.
  outer.stream.ReadU8(after);
  EXPECT_EQ(after, 9);
}

TEST(NestedSettingsStreamTest, HostileAndEmptyCounts) {
  // The count is 32767 with two bytes present, so the nested stream gets those two and the outer
  // stream is marked as failed.
  StoredRecord hostile({0xFF, 0x7F, 'x', 'y'});
  SettingsStream nested;
  hostile.stream >> nested;
  EXPECT_EQ(Written(nested), (std::vector<uint8_t>{'x', 'y'}));
  EXPECT_TRUE(hostile.stream.Failed());

  // The count 0xFFFE is taken as negative, -2, and empties the nested stream, dropping the x and y
  // it held from before.
  StoredRecord empty({0xFE, 0xFF, 'x'});
  empty.stream >> nested;
  EXPECT_EQ(nested.Size(), 0);
  EXPECT_EQ(nested.ByteCount(), 0);
  EXPECT_EQ(nested.Data(), nullptr);
}

TEST(StreamRecordsTest, SonarLayoutSettingsStoreTheirFieldsOutOfOrder) {
  SonarLayoutSettings settings{true, false, true, false, 0x01020304};
  SettingsStream out;
  out << settings;
  // The stored order is a, b, e, c, d, so the 32-bit field sits between the flags. Writer and
  // reader have to keep this order for existing records to stay readable.
  EXPECT_EQ(Written(out), (std::vector<uint8_t>{1, 0, 4, 3, 2, 1, 1, 0}));
  StoredRecord record(Written(out));
  SonarLayoutSettings back;
  record.stream >> back;
  EXPECT_TRUE(back.a);
  EXPECT_FALSE(back.b);
  EXPECT_TRUE(back.c);
  EXPECT_FALSE(back.d);
  EXPECT_EQ(back.e, 0x01020304u);
}

TEST(StreamRecordsTest, U32ListAndValueGroups) {
  U32List list;
  list.count = 2;
  list.values = MakeRefArray<uint32_t>(2);
  list.values[0] = 7;
  list.values[1] = 0x10000;
  SettingsStream out;
  out << list;
  WriteU16Pair(out, 480, 272);
  WriteU16Triple(out, 1, 2, 3);
  const uint16_t quad[4] = {4, 5, 6, 7};
  WriteU16Quad(out, quad);
  WriteU32Pair(out, 8, 9);
  WriteF32Pair(out, 0.5f, -1.0f);
  out << uint16_t{0xBEEF};
  std::vector<uint8_t> bytes = Written(out);
  // The list takes 10 bytes, a 16-bit count and two 32-bit values. The pair follows without
  // padding: 480 is E0 01 and 272 is 10 01.
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 14),
            (std::vector<uint8_t>{2, 0, 7, 0, 0, 0, 0, 0, 1, 0, 0xE0, 1, 0x10, 1}));

  StoredRecord record(bytes);
  U32List back;
  uint16_t w = 0, h = 0, t1 = 0, t2 = 0, t3 = 0, q[4] = {}, single = 0;
  uint32_t p1 = 0, p2 = 0;
  float f1 = 0, f2 = 0;
  record.stream >> back;
  ReadU16Pair(record.stream, w, h);
  ReadU16Triple(record.stream, t1, t2, t3);
  ReadU16Quad(record.stream, q);
  ReadU32Pair(record.stream, p1, p2);
  ReadF32Pair(record.stream, f1, f2);
  record.stream >> single;
  EXPECT_FALSE(record.stream.Failed());
  ASSERT_EQ(back.count, 2);
  EXPECT_EQ(back.values[1], 0x10000u);
  EXPECT_EQ(w, 480);
  EXPECT_EQ(h, 272);
  EXPECT_EQ(t3, 3);
  EXPECT_EQ(q[3], 7);
  EXPECT_EQ(p2, 9u);
  EXPECT_EQ(f2, -1.0f);
  EXPECT_EQ(single, 0xBEEF);

  StoredRecord quads({1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0});
  uint32_t words[4] = {};
  ReadU32Quad(quads.stream, words);
  EXPECT_EQ(words[3], 4u);

  // This count is read as unsigned, 65535, so it is cut to the one value present instead of being
  // treated as negative and empty.
  StoredRecord hostile({0xFF, 0xFF, 1, 0, 0, 0});
  hostile.stream >> back;
  EXPECT_EQ(back.count, 1) << "cut to the values present";
  EXPECT_TRUE(hostile.stream.Failed());
}

// Settings records come from a file: any bytes at all must read safely.
TEST(StreamTest, ArbitraryRecordBytesReadSafely) {
  // The fixed seed makes every run use the same 2000 records, so a failure can be repeated.
  std::mt19937 generator(20240611);
  for (int round = 0; round < 2000; ++round) {
    std::vector<uint8_t> bytes(generator() % 64);
    for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(generator());
    // Small lengths are likelier to lie inside the record.
    if (bytes.size() > 4 && round % 2) bytes[1] = bytes[2] = bytes[3] = 0;
    StoredRecord record(bytes);
    String text;
    ByteBuffer buffer;
    SettingsStream nested;
    U32List list;
    uint32_t word = 0;
    // All parts are read from one stream in turn, so each reader starts wherever the one before it
    // stopped, even after a failure.
    record.stream >> text;
    ReadByteBuffer(record.stream, buffer);
    record.stream >> nested >> list;
    record.stream.ReadU32(word);
    ASSERT_LE(record.stream.ReadPosition(), static_cast<int32_t>(bytes.size()));
    ASSERT_LE(buffer.length, bytes.size());
    ASSERT_LE(nested.ByteCount(), static_cast<int32_t>(bytes.size()));
    // The count is multiplied by the four bytes of each value, so a list can never claim more data
    // than the record held.
    ASSERT_LE(list.count * 4, static_cast<int>(bytes.size()));
  }
}

}  // namespace
