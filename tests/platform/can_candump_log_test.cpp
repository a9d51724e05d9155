// The candump log format: parsing, writing, and the recorder and replayer
// backends behind the CAN driver.

#include "platform/can_candump_log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "kernel/clock.h"
#include "platform/can_driver.h"
#include "platform/can_log_recorder.h"
#include "platform/can_log_replayer.h"
#include "platform/can_test_peer.h"

namespace {

// The members after result have defaults so that a refused line needs only its name, text and
// reason. They are compared only for Ok rows. The length is the one the record must report and may
// be larger than data: the twelve-byte row expects length 12 but lists the eight bytes to compare.
struct ParseCase {
  const char* name;
  const char* line;
  CandumpParse result;
  uint64_t time_us = 0;
  uint8_t flags = 0;
  uint32_t identifier = 0;
  uint8_t length = 0;
  std::vector<uint8_t> data = {};
};

// Tests are listed by the case's name, not by a dump of its bytes.
void PrintTo(const ParseCase& c, std::ostream* out) { *out << c.name; }

class CandumpLineParse : public ::testing::TestWithParam<ParseCase> {};

// The result is asserted first, and a refused line ends the test there, so nothing is expected of
// the record after a failed parse. The interface is compared with a fixed name, so each Ok row
// must use can0. The byte loop runs over the listed bytes, not over the length: the error frame
// row has length 8 but checks no data.
TEST_P(CandumpLineParse, GivesFieldsOrAReason) {
  const ParseCase& c = GetParam();
  CandumpRecord record;
  ASSERT_EQ(ParseCandumpLine(c.line, record), c.result);
  if (c.result != CandumpParse::Ok) return;
  EXPECT_EQ(record.time_us, c.time_us);
  EXPECT_EQ(record.interface, "can0");
  EXPECT_EQ(record.frame.flags, c.flags);
  EXPECT_EQ(record.frame.identifier, c.identifier);
  EXPECT_EQ(record.frame.length, c.length);
  for (size_t i = 0; i < c.data.size(); ++i) EXPECT_EQ(record.frame.data[i], c.data[i]) << "byte " << i;
}

constexpr uint8_t kExt = kCanFlagExtended;

// Time is seconds times 1,000,000 plus the six-digit fraction, so (0000000001.000002) gives
// 1000002. Eight hex digits make an extended identifier and three a standard one; seven are
// refused. In 20000080 the bit 0x20000000 marks an error frame and is taken off, leaving 0x80.
// 98EEFF05 has a bit set above the 29 allowed, and 800 is one more than the 11-bit limit 7FF.
// Blank and comment lines give Empty, which keeps them apart from damaged ones.
INSTANTIATE_TEST_SUITE_P(
    Lines, CandumpLineParse,
    ::testing::Values(
        ParseCase{"Extended", "(1436509052.249713) can0 18EEFF05#0000E0FF09CD78C1\n", CandumpParse::Ok,
                  1436509052249713, kExt, 0x18EEFF05, 8, {0x00, 0x00, 0xE0, 0xFF, 0x09, 0xCD, 0x78, 0xC1}},
        ParseCase{"LowerCaseHex", "(0000000001.000002) can0 09f80102#a1b2", CandumpParse::Ok, 1000002, kExt,
                  0x09F80102, 2, {0xA1, 0xB2}},
        ParseCase{"DotsBetweenBytes", "(0000000001.000000) can0 09F80102#01.02.03", CandumpParse::Ok, 1000000, kExt,
                  0x09F80102, 3, {1, 2, 3}},
        ParseCase{"NoData", "(0000000001.000000) can0 09F80102#", CandumpParse::Ok, 1000000, kExt, 0x09F80102, 0, {}},
        ParseCase{"Standard", "(0000000001.000000) can0 123#DEAD", CandumpParse::Ok, 1000000, kCanFlagStandard, 0x123,
                  2, {0xDE, 0xAD}},
        ParseCase{"Remote", "(0000000001.000000) can0 18EEFF05#R", CandumpParse::Ok, 1000000,
                  kExt | kCanFlagRemote, 0x18EEFF05, 0, {}},
        ParseCase{"RemoteWithLength", "(0000000001.000000) can0 18EEFF05#R8", CandumpParse::Ok, 1000000,
                  kExt | kCanFlagRemote, 0x18EEFF05, 8, {}},
        ParseCase{"ErrorFrame", "(0000000001.000000) can0 20000080#0000000000000000", CandumpParse::Ok, 1000000,
                  kExt | kCanFlagError, 0x80, 8, {}},
        ParseCase{"TwelveBytesKeepsLength", "(0000000001.000000) can0 09F80102#0102030405060708090A0B0C",
                  CandumpParse::Ok, 1000000, kExt, 0x09F80102, 12, {1, 2, 3, 4, 5, 6, 7, 8}},
        ParseCase{"Blank", "   \n", CandumpParse::Empty},
        ParseCase{"Comment", "# recorded on the test bench", CandumpParse::Empty},
        ParseCase{"NoParenthesis", "1436509052.249713 can0 18EEFF05#00", CandumpParse::BadTime},
        ParseCase{"ShortMicros", "(1436509052.2497) can0 18EEFF05#00", CandumpParse::BadTime},
        ParseCase{"NoInterface", "(1436509052.249713)", CandumpParse::BadInterface},
        ParseCase{"NoHash", "(1436509052.249713) can0 18EEFF05", CandumpParse::BadIdentifier},
        ParseCase{"SevenDigitId", "(1436509052.249713) can0 8EEFF05#00", CandumpParse::BadIdentifier},
        ParseCase{"IdAboveTwentyNineBits", "(1436509052.249713) can0 98EEFF05#00", CandumpParse::BadIdentifier},
        ParseCase{"StandardIdTooLarge", "(1436509052.249713) can0 800#00", CandumpParse::BadIdentifier},
        ParseCase{"OddHexDigits", "(1436509052.249713) can0 18EEFF05#001", CandumpParse::BadData},
        ParseCase{"NotHex", "(1436509052.249713) can0 18EEFF05#0G", CandumpParse::BadData},
        ParseCase{"MoreThan64Bytes",
                  "(1436509052.249713) can0 18EEFF05#"
                  "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                  "00000000000000000000000000000000000000000000000000000000000000",
                  CandumpParse::BadData},
        ParseCase{"FdFrame", "(1436509052.249713) can0 18EEFF05##10011", CandumpParse::FdFrame}),
    [](const auto& info) { return std::string(info.param.name); });

// The widths are fixed: ten digits of seconds, six of microseconds, and eight or three upper-case
// hex digits of identifier. Time 5 therefore becomes 0000000000.000005 and standard identifier
// 0x7F becomes 07F.
TEST(CandumpLine, WritesTheFormatOfTheLinuxTools) {
  CanFrame claim;
  claim.flags = kCanFlagExtended;
  claim.identifier = 0x18EEFF05;
  claim.length = 8;
  const uint8_t name[8] = {0x00, 0x00, 0xE0, 0xFF, 0x09, 0xCD, 0x78, 0xC1};
  std::copy(name, name + 8, claim.data);
  EXPECT_EQ(FormatCandumpLine(1436509052249713, "can0", claim),
            "(1436509052.249713) can0 18EEFF05#0000E0FF09CD78C1\n");

  CanFrame standard;
  standard.flags = kCanFlagStandard;
  standard.identifier = 0x7F;
  standard.length = 1;
  standard.data[0] = 0xAB;
  EXPECT_EQ(FormatCandumpLine(5, "vcan0", standard), "(0000000000.000005) vcan0 07F#AB\n");

  // The copy still has length 8 and its data bytes, yet the line ends in a bare R. A remote
  // frame's length is not written, so it cannot be got back from the line.
  CanFrame remote = claim;
  remote.flags |= kCanFlagRemote;
  EXPECT_EQ(FormatCandumpLine(0, "can0", remote), "(0000000000.000000) can0 18EEFF05#R\n");

  // The error flag travels inside the identifier field: 0x80 is written as 0x20000000 + 0x80, the
  // form the parser splits again.
  CanFrame error = claim;
  error.flags |= kCanFlagError;
  error.identifier = 0x80;
  error.length = 0;
  EXPECT_EQ(FormatCandumpLine(0, "can0", error), "(0000000000.000000) can0 20000080#\n");
}

// Identifiers run from 0x1FFFFFFF, the highest 29-bit value, down to 0x1FFFFFF7. The bytes start
// at 0xF0 and go up by 3, so the sixth is 0xFF and the seventh wraps to 0x02, which covers both
// high digits and a leading zero.
TEST(CandumpLine, WrittenLinesParseBackToTheSameFrame) {
  for (uint8_t length = 0; length <= 8; ++length) {
    CanFrame frame;
    frame.flags = kCanFlagExtended;
    frame.identifier = 0x1FFFFFFF - length;
    frame.length = length;
    for (uint8_t i = 0; i < length; ++i) frame.data[i] = static_cast<uint8_t>(0xF0 + i * 3);
    CandumpRecord back;
    ASSERT_EQ(ParseCandumpLine(FormatCandumpLine(123456789, "can0", frame), back), CandumpParse::Ok);
    EXPECT_EQ(back.time_us, 123456789u);
    EXPECT_EQ(back.frame.identifier, frame.identifier);
    ASSERT_EQ(back.frame.length, length);
    EXPECT_TRUE(std::equal(frame.data, frame.data + length, back.frame.data));
  }
}

// TempDir() ends in a path separator, so the name can be appended directly.
std::string TempPath(const char* name) { return ::testing::TempDir() + name; }

// An existing file is replaced. The stream closes when the function returns, so the whole text is
// in the file before a replayer opens it.
void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path);
  out << text;
}

// Lines come back without their newline. A file that cannot be opened gives an empty vector, which
// the callers' size checks then catch.
std::vector<std::string> FileLines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// "(" ten digits "." six digits ") ", as candump -L writes it.
bool HasToolsTimeField(const std::string& line) {
  // The length test must come first because it covers the fixed indices after it: 1 + 10 + 1 + 6 +
  // 1 + 1 = 20 characters, the last being the space at index 19.
  if (line.size() < 20 || line[0] != '(' || line[11] != '.' || line[18] != ')' || line[19] != ' ') return false;
  for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17})
    if (line[i] < '0' || line[i] > '9') return false;
  return true;
}

// The channel an earlier test left open is closed first.
uint8_t StartBus() {
  // The result is ignored because there may be no open channel to close.
  CanClose(0);
  CanInit();
  uint8_t handle = 0;
  EXPECT_EQ(CanOpen(1, kCanModeExtended, &handle), 0);
  EXPECT_EQ(CanSetOutputControl(handle, kCanOutputNormal), 0);
  // A mask of 0 compares no identifier bits, so every extended identifier passes. Bus parameters
  // come last because the channel carries no traffic until they are set.
  EXPECT_EQ(CanSetAcceptance(handle, 0, kCanAcceptExtendedMask), 0);
  EXPECT_EQ(CanSetAcceptance(handle, 0, kCanAcceptExtendedCode), 0);
  EXPECT_EQ(CanSetBusParams(handle, kCanBitRate250k, 0, 0, 0, 0, 0), 0);
  return handle;
}

// Takes frames out of the driver until a read returns a non-zero code, so a second call gives only
// what later polls brought in.
std::vector<uint32_t> ReadIds(uint8_t handle) {
  std::vector<uint32_t> ids;
  CanFrame frame;
  while (CanRead(handle, &frame) == 0) ids.push_back(frame.identifier);
  return ids;
}

TEST(CanLogReplayer, DeliversTheLogsDataFramesInOrderAtTheirTimes) {
  std::string path = TempPath("replay.log");
  WriteFile(path,
            "# a short capture\n"
            "(1700000000.000000) can0 09F80102#0102030405060708\n"
            "(1700000000.004000) can0 123#0102\n"                // 11-bit: dropped
            "(1700000000.009999) can0 09F80103#01\n"
            "garbage that is no log line\n"
            "(1700000000.010000) can0 18EEFF05#R\n"              // remote: dropped
            "(1700000000.015000) can0 20000080#0000000000000000\n"  // error frame: dropped
            "(1700000000.025000) can0 09F80104#0102030405060708090A0B0C\n"
            "(1700000000.025000) can0 09F80105#0203\n");
  // The clock and the backend are put in place before StartBus opens the channel, so that the
  // replay runs on manual time from its start.
  ManualClock clock(5000);
  SetSystemClock(&clock);
  auto replayer = std::make_shared<CanLogReplayer>(path);
  CanUseBackend(replayer);
  uint8_t handle = StartBus();

  CanReceivePoll();
  EXPECT_EQ(ReadIds(handle), std::vector<uint32_t>{0x09F80102});
  // The next line in the log is the 11-bit frame at 4 ms. It counts here although the driver will
  // drop it.
  EXPECT_EQ(replayer->MsUntilNextFrame(), 4u);
  clock.Advance(10);  // the 11-bit frame (4 ms) is dropped, 9.999 ms counts as 9 ms, the remote frame is dropped
  CanReceivePoll();
  EXPECT_EQ(ReadIds(handle), std::vector<uint32_t>{0x09F80103});
  // Ten milliseconds in, the next line is the error frame at 15 ms, hence 5. The extended frames
  // at 25 ms come later.
  EXPECT_EQ(replayer->MsUntilNextFrame(), 5u);
  // This reaches 25 ms, so one poll drops the error frame and delivers both frames that share the
  // last time stamp, in file order.
  clock.Advance(15);
  CanReceivePoll();
  CanFrame last;
  ASSERT_EQ(CanRead(handle, &last), 0);
  EXPECT_EQ(last.identifier, 0x09F80104u);
  // The log line carries twelve bytes; the reader gets the length cut to 8.
  EXPECT_EQ(last.length, 8);
  ASSERT_EQ(CanRead(handle, &last), 0);
  EXPECT_EQ(last.identifier, 0x09F80105u);
  EXPECT_TRUE(replayer->AtEnd());
  // Seven counts every frame line in the log, including the 11-bit, remote and error frames that
  // no read returned. Only the garbage line counts as skipped; the leading comment does not.
  EXPECT_EQ(replayer->FramesDelivered(), 7u);
  EXPECT_EQ(replayer->LinesSkipped(), 1u);
  // The clock is a local object, so the system must stop pointing at it before it goes out of
  // scope.
  SetSystemClock(nullptr);
}

// Building a replayer on an unreadable path raises no error. The failure comes out of CanOpen as a
// device that is not there.
TEST(CanLogReplayer, MissingLogRefusesTheOpen) {
  CanUseBackend(std::make_shared<CanLogReplayer>(TempPath("no-such-dir/none.log")));
  CanClose(0);
  CanInit();
  uint8_t handle = 0;
  EXPECT_EQ(CanOpen(1, kCanModeExtended, &handle), kCanErrNoDevice);
}

TEST(CanLogRecorder, WritesWhatTheUnitSentAndReceivedInTheToolsFormat) {
  std::string path = TempPath("record.log");
  CanTestPeer peer;
  // The recorder wraps a backend on the shared virtual bus, so the peer's frames reach the unit
  // and pass through the recorder on the way.
  auto bus = std::make_shared<VirtualCanBackend>(VirtualCanBus::Shared());
  CanUseBackend(std::make_shared<CanLogRecorder>(bus, path, "can0"));
  uint8_t handle = StartBus();

  CanFrame claim;
  claim.flags = kCanFlagExtended;
  claim.identifier = 0x18EEFF05;
  claim.length = 8;
  const uint8_t name[8] = {0x00, 0x00, 0xE0, 0xFF, 0x09, 0xCD, 0x78, 0xC1};
  std::copy(name, name + 8, claim.data);
  ASSERT_EQ(CanWrite(handle, &claim), 0);
  peer.FailWrites(1, kCanErrTransmit);
  ASSERT_EQ(CanWrite(handle, &claim), kCanErrTransmit);  // never on the bus, so not in the log
  peer.SendExtended(0x09F80102, {0xAA, 0xBB});
  CanReceivePoll();
  ASSERT_EQ(CanClose(handle), 0);

  std::vector<std::string> lines = FileLines(path);
  ASSERT_EQ(lines.size(), 2u);
  for (const std::string& line : lines) EXPECT_TRUE(HasToolsTimeField(line)) << line;
  // Everything up to the first space is the time, which varies from run to run, so only the rest
  // is compared.
  EXPECT_EQ(lines[0].substr(lines[0].find(' ') + 1), "can0 18EEFF05#0000E0FF09CD78C1");
  EXPECT_EQ(lines[1].substr(lines[1].find(' ') + 1), "can0 09F80102#AABB");

  CandumpRecord back;
  ASSERT_EQ(ParseCandumpLine(lines[0], back), CandumpParse::Ok);
  EXPECT_EQ(back.frame.identifier, 0x18EEFF05u);

  // The channel opened again (the network layer restarts after an error)
  // goes on with the same log.
  handle = StartBus();
  // A new identifier marks the line written after the reopen. Three lines with the first unchanged
  // show that the log is added to, not started over.
  claim.identifier = 0x18EEFF06;
  ASSERT_EQ(CanWrite(handle, &claim), 0);
  ASSERT_EQ(CanClose(handle), 0);
  lines = FileLines(path);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].substr(lines[0].find(' ') + 1), "can0 18EEFF05#0000E0FF09CD78C1");
  EXPECT_EQ(lines[2].substr(lines[2].find(' ') + 1), "can0 18EEFF06#0000E0FF09CD78C1");
}

}  // namespace

#include "platform/can_backend_choice.h"

namespace {

TEST(CanBackendChoice, ReplayWithRecordingFeedsTheLogAndWritesWhatTheUnitSent) {
  std::string in = TempPath("choice-in.log");
  std::string out = TempPath("choice-out.log");
  WriteFile(in, "(1700000000.000000) can0 09F80102#0102030405060708\n");
  ASSERT_TRUE(CanChooseBackend("replay:" + in, out));
  uint8_t handle = StartBus();
  CanReceivePoll();
  EXPECT_EQ(ReadIds(handle), std::vector<uint32_t>{0x09F80102});
  CanFrame claim;
  claim.flags = kCanFlagExtended;
  claim.identifier = 0x18EEFF05;
  claim.length = 1;
  ASSERT_EQ(CanWrite(handle, &claim), 0);
  // The channel is still open here, so both lines must reach the file without waiting for a close.
  std::vector<std::string> lines = FileLines(out);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("can0 09F80102#0102030405060708"), std::string::npos);
  EXPECT_NE(lines[1].find("can0 18EEFF05#00"), std::string::npos);
}

// A known prefix with nothing after it is refused in the same way as an unknown prefix.
TEST(CanBackendChoice, UnknownDevicesAreRefused) {
  EXPECT_FALSE(CanChooseBackend("serial:/dev/ttyS0", ""));
  EXPECT_FALSE(CanChooseBackend("socketcan:", ""));
  EXPECT_FALSE(CanChooseBackend("replay:", ""));
  EXPECT_TRUE(CanChooseBackend("virtual", ""));
  EXPECT_TRUE(CanChooseBackend("", ""));
}

// Choosing the backend checks only the form of the name. Whether the interface exists comes out at
// CanOpen.
TEST(CanBackendChoice, SocketCanWithoutTheInterfaceRefusesTheOpen) {
  ASSERT_TRUE(CanChooseBackend("socketcan:nosuchcan7", ""));
  CanInit();
  uint8_t handle = 0;
  EXPECT_EQ(CanOpen(1, kCanModeExtended, &handle), kCanErrNoDevice);
}

}  // namespace
