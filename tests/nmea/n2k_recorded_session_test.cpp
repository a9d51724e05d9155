// The node on the virtual bus with the CAN traffic recorded: the claim of
// address 5 and the answer to a peer's request for product information are
// in the candump log, as the Linux CAN tools would read them.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "nmea/n2k/n2k_network.h"
#include "nmea/n2k/n2k_node.h"
#include "platform/can_backend_choice.h"
#include "platform/can_candump_log.h"
#include "platform/can_driver.h"
#include "platform/can_test_peer.h"

namespace {

std::vector<CandumpRecord> ReadLog(const std::string& path, std::vector<std::string>& lines) {
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::vector<CandumpRecord> records;
  for (const std::string& line : lines) {
    CandumpRecord record;
    EXPECT_EQ(ParseCandumpLine(line, record), CandumpParse::Ok) << line;
    records.push_back(record);
  }
  return records;
}

TEST(N2kRecordedSession, ClaimAndProductInformationAnswerAreInTheLog) {
  std::string path = ::testing::TempDir() + "n2k-session.log";
  ASSERT_TRUE(CanChooseBackend("virtual", path));
  // Later tests of the program talk over the plain virtual bus again.
  struct PlainBusAfterwards {
    ~PlainBusAfterwards() { CanChooseBackend("virtual", ""); }
  } plain_bus_afterwards;
  CanTestPeer peer;
  ASSERT_EQ(StartN2kNode(0, "SF520"), 0);
  auto service = [] {
    CanReceivePoll();
    N2kService(nullptr);
    N2kTimerStep();
  };
  for (int i = 0; i < 60 && N2kOwnAddress(0) != 5; ++i) service();
  ASSERT_EQ(N2kOwnAddress(0), 5);
  peer.SendExtended(0x18EAFF31, {0x14, 0xF0, 0x01});
  for (int i = 0; i < 3; ++i) service();
  CanClose(0);

  std::vector<std::string> lines;
  std::vector<CandumpRecord> records = ReadLog(path, lines);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_NE(lines[0].find(" can0 18EEFF05#000000FA09CD78C1"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find(" can0 18EAFF31#14F001"), std::string::npos) << lines[1];
  // Product information: 132 bytes in 19 frames from address 5.
  size_t answer_frames = 0;
  for (const CandumpRecord& r : records) answer_frames += r.frame.identifier == 0x19F01405;
  EXPECT_EQ(answer_frames, 19u);
  EXPECT_NE(lines[2].find(" can0 19F01405#0084B004D007"), std::string::npos) << lines[2];
}

}  // namespace
