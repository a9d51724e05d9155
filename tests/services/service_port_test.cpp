// The service port's sentences, rate change and loopback frame, as a
// service computer meets them (the fixture's scripted line on port 1).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "build_settings.h"
#include "service_frames.h"
#include "service_port_fixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using namespace service_port_test;

// HexBytes puts spaces between bytes, so Zeros(2) is "write 00 00", one log entry for one write of
// two bytes.
std::string Zeros(size_t count) { return "write " + HexBytes(Bytes(count, 0)); }

using ServicePortTest = ServicePortFixture;

TEST_F(ServicePortTest, AFreshUnitAnswersZeroAndASetNumberIsKeptAndEchoed) {
  // The checksum is the XOR of the characters between $ and *, in hex: PQZTSNUM and the comma give
  // 26, and the digit 0, which is 30, turns that into 16.
  EXPECT_EQ(Answer("$PQZTSNUM,12\r"), "$PQZTSNUM,0*16\r\n");
  EXPECT_FALSE(Generator().SerialNumberSet());

  EXPECT_EQ(Answer("$PQZTSNUM,13,123456789\r"), "$PQZTSNUM,123456789*17\r\n");
  EXPECT_EQ(Generator().SerialNumber(), 123456789u);
  EXPECT_TRUE(Generator().SerialNumberSet());
  EXPECT_EQ(Answer("$PQZTSNUM,12\r"), "$PQZTSNUM,123456789*17\r\n");

  // The largest 64-bit value, 2^64 - 1, must be kept without loss.
  EXPECT_EQ(Answer("$PQZTSNUM,13,18446744073709551615\r"), "$PQZTSNUM,18446744073709551615*27\r\n");
  EXPECT_EQ(Generator().SerialNumber(), 18446744073709551615u);
}

TEST_F(ServicePortTest, ASetRequestWithoutAFittingNumberSetsNothingAndSendsNothing) {
  // 77 is stored first, so a refused request can be told from one that resets the number to 0.
  ASSERT_EQ(Answer("$PQZTSNUM,13,77\r"), "$PQZTSNUM,77*26\r\n");
  for (const char* request : {"$PQZTSNUM,13,1234567890123456789012345\r",  // 25 digits
                              "$PQZTSNUM,13,18446744073709551616\r",       // one past 64 bits
                              "$PQZTSNUM,13,\r", "$PQZTSNUM,13,x5\r", "$PQZTSNUM,13\r"}) {
    EXPECT_EQ(Answer(request), "") << request;
    EXPECT_EQ(Generator().SerialNumber(), 77u) << request;
  }
  // The digits up to the first non-digit count.
  EXPECT_EQ(Answer("$PQZTSNUM,13,42x9\r"), "$PQZTSNUM,42*20\r\n");
}

TEST_F(ServicePortTest, ALineWithoutCrEndsAtItsThirtyNinthByteAndTheBytesAfterItReachTheWindow) {
  // ",12", 36 more bytes (the line's 39 bytes end there), then "$PQZ", which
  // starts the next sentence name in the window.
  std::string first = "$PQZTSNUM,12" + std::string(36, 'x') + "$PQZ";
  EXPECT_EQ(Answer(first), "$PQZTSNUM,0*16\r\n");
  // These bytes lack the start of the name, so a reply comes only if $PQZ stayed in the window
  // from the send before.
  EXPECT_EQ(Answer("TSNUM,12\r"), "$PQZTSNUM,0*16\r\n");
}

TEST_F(ServicePortTest, OnlyTheFirstThreeCharactersOfTheSentenceNameAreCompared) {
  // The filler keeps the name at nine characters like $PQZTSNUM; the second name differs in its
  // third character, R for Q.
  EXPECT_EQ(Answer("$PQxxxxxx,12\r"), "$PQZTSNUM,0*16\r\n");
  EXPECT_EQ(Answer("$PRZTSNUM,12\r"), "");
}

TEST_F(ServicePortTest, ABaudPacketMovesThePortInStepWithItsWrites) {
  // A packet is the rate in three bytes, high byte first, and a CRC-16: 00 25 80 is 0x2580, or
  // 9600. Seventeen zero bytes leave before the rate changes and two single ones after it.
  EXPECT_THAT(LogAfterTicks(Join({service_frames::BaudChangeFrame(), {0x00, 0x25, 0x80, 0x30, 0x1B}})),
              ElementsAre(Zeros(17), "rate 9600", "write 00", "write 00"));
  // A rate the host has that the block transfers' table lacks.
  EXPECT_THAT(LogAfterTicks(Join({service_frames::BaudChangeFrame(), {0x07, 0x08, 0x00, 0x01, 0xB6}})),
              ElementsAre(Zeros(17), "rate 460800", "write 00", "write 00"));
}

TEST_F(ServicePortTest, BadPacketsAndBadFramesLeaveTheRate) {
  const Bytes change = service_frames::BaudChangeFrame();
  Bytes bad_crc8 = change;
  // Byte 8 is the last of the frame's nine, its CRC-8; the good packet behind it must then be
  // ignored.
  bad_crc8[8] ^= 0x01;
  struct Case {
    const char* name;
    Bytes bytes;
  } cases[] = {
      {"wrong CRC-16", Join({change, {0x00, 0x25, 0x80, 0x30, 0x1C}})},
      {"rate 0", Join({change, {0x00, 0x00, 0x00, 0x00, 0x00}})},
      {"12345 baud", Join({change, {0x00, 0x30, 0x39, 0x12, 0xD4}})},
      {"frame with a bad CRC-8", Join({bad_crc8, {0x00, 0x25, 0x80, 0x30, 0x1B}})},
      {"parameter 2", Join({service_frames::CommandFrame(5, 2, 0), {0x00, 0x25, 0x80, 0x30, 0x1B}})},
  };
  // An empty log means that not even the zero bytes went out. The 12345 packet has a correct
  // CRC-16, so it is the rate itself that is refused.
  for (const Case& c : cases) EXPECT_THAT(LogAfterTicks(c.bytes), IsEmpty()) << c.name;
  // The port still listens at its rate.
  EXPECT_EQ(Answer("$PQZTSNUM,12\r"), "$PQZTSNUM,0*16\r\n");
}

TEST_F(ServicePortTest, TheLoopbackFrameSetsTheFlagAndReopeningClearsIt) {
  const Bytes frame = service_frames::LoopbackFrame(build_settings::kSerialLoopbackPattern);
  EXPECT_EQ(Answer(frame), "");
  EXPECT_TRUE(Generator().LoopbackFlag());
  Reopen(115200);
  EXPECT_FALSE(Generator().LoopbackFlag());

  // One bit is flipped in each byte in turn, so no byte of the frame may go unchecked.
  for (size_t at = 0; at < frame.size(); ++at) {
    Bytes changed = frame;
    changed[at] ^= 0x10;
    Answer(changed);
    EXPECT_FALSE(Generator().LoopbackFlag()) << "byte " << at << " changed";
  }
}

TEST_F(ServicePortTest, TheSerialPortTestsSequenceOnALineThatLoopsBackFindsTheFlagSet) {
  // Sets the flag first, so that the clearing below has something to clear.
  Answer(service_frames::LoopbackFrame(build_settings::kSerialLoopbackPattern));
  Generator().ClearLoopbackFlag();
  EXPECT_FALSE(Generator().LoopbackFlag());

  Generator().OpenServicePort(250000, kPort);
  const Bytes frame = service_frames::LoopbackFrame(build_settings::kSerialLoopbackPattern);
  // Ports().Send transmits as the unit, whereas the fixture's Send plays the computer.
  ASSERT_TRUE(Ports().Send(kPort, frame.data(), static_cast<uint32_t>(frame.size())));
  ASSERT_TRUE(line_.WaitUntilIdle());
  EXPECT_THAT(line_.Log(), ElementsAre("close", "open fake", "rate 250000", "write 00", "write " + HexBytes(frame)));
  // The line hands back all it was sent, the zero byte after the rate too.
  Answer(line_.Written());
  EXPECT_TRUE(Generator().LoopbackFlag());
}

TEST_F(ServicePortTest, ReopeningAnOpenPortTakesTheNewRateAndAnswersAtOnce) {
  // Called directly because Reopen would clear the log that is checked next.
  Generator().OpenServicePort(9600, kPort);
  ASSERT_TRUE(line_.WaitUntilIdle());
  EXPECT_THAT(line_.Log(), ElementsAre("close", "open fake", "rate 9600", "write 00"));
  // Without this the 00 written on opening would stand in front of the reply.
  line_.ClearWritten();
  line_.ClearLog();
  EXPECT_EQ(Answer("$PQZTSNUM,12\r"), "$PQZTSNUM,0*16\r\n");
}

// The frame builder that service_client sends with, against the bytes the
// unit is known to take.
TEST(ServiceFrames, BuildTheFramesAndPacketsByteForByte) {
  EXPECT_EQ(HexBytes(service_frames::BaudChangeFrame()), "aa 55 05 00 00 03 00 00 6c");
  EXPECT_EQ(HexBytes(service_frames::BaudPacket(9600)), "00 25 80 30 1b");
  EXPECT_EQ(HexBytes(service_frames::BaudPacket(460800)), "07 08 00 01 b6");
  EXPECT_EQ(HexBytes(service_frames::BaudPacket(12345)), "00 30 39 12 d4");
  EXPECT_EQ(service_frames::SerialNumberRequest(), "$PQZTSNUM,12\r");
  EXPECT_EQ(service_frames::SerialNumberSetRequest(123456789), "$PQZTSNUM,13,123456789\r");
}

TEST(ServiceFrames, TheReplyScannerSkipsWhatIsNoReplyAndChecksTheChecksum) {
  // The length 7 is needed because the text starts with zero bytes, where a plain C string would
  // end.
  std::string stream = std::string("\0\0key\r\n", 7) + "$PQZTSNUM,5*16\r\n" + "trace line\r\n" +
                       "$PQZTSNUM,123456789*17\r\n" + "$PQZTSNUM,18446744073709551616*24\r\n";
  service_frames::ReplyScanner scanner;
  std::vector<uint64_t> found;
  for (char c : stream) {
    if (auto number = scanner.Take(static_cast<uint8_t>(c))) found.push_back(*number);
  }
  // The last reply has the right checksum, 24, but its number is one past 64 bits, so it is
  // neither returned nor counted as bad.
  EXPECT_THAT(found, ElementsAre(123456789u));
  EXPECT_EQ(scanner.BadChecksums(), 1);  // the "5" reply carries the checksum of "0"
}

}  // namespace
