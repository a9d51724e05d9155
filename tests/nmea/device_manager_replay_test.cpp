// The device manager on a recorded boat (tools/n2k_loggen/boat_scenario.txt):
// four devices claim at 2 s and answer with their product information at
// 8 s; the engine sends from 2 s but claims only at 6 s. The unit's traffic
// is recorded as the program's Record= setting does, and the trace ring
// names every device.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/debug_trace.h"
#include "nmea/n2k_device_replay_fixture.h"
#include "platform/can_candump_log.h"
#include "services/event_generator.h"

namespace {

struct BoatDevice {
  uint8_t address;
  const char* id;
  const char* model;
};

// The ids are hexadecimal text because they are compared with trace lines, not with numeric keys.
constexpr BoatDevice kBoat[] = {
    {0x23, "10E1A2B3", "Depth Transducer 200"},    {0x24, "10E1A2B4", "Paddlewheel Log"},
    {0x25, "1120C0DE", "Water Temperature Probe"}, {0x26, "1203E801", "Engine Bridge 2"},
    {0x27, "E8205150", "GNSS Antenna 12"},
};
constexpr uint8_t kEngine = 0x26;

std::vector<std::string> TraceLines() {
  std::vector<std::string> lines;
  for (int i = 0; i < DebugTrace::kLines; ++i) lines.emplace_back(DebugTrace::Line(i));
  return lines;
}

// Matches whole lines, so a device name with anything before or after it does not count.
bool Has(const std::vector<std::string>& lines, const std::string& text) {
  for (const std::string& line : lines) {
    if (line == text) return true;
  }
  return false;
}

std::vector<CanFrame> Recorded(const std::string& path) {
  std::vector<CanFrame> frames;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    CandumpRecord record;
    // Lines that do not parse are skipped, and a file that cannot be opened yields no frames.
    if (ParseCandumpLine(line, record) == CandumpParse::Ok) frames.push_back(record.frame);
  }
  return frames;
}

// Destination 0x23 and source 5 give 0x18EA2305.
uint32_t IsoRequestId(uint8_t destination, uint8_t source) { return 0x18EA0000u | destination << 8 | source; }
// The low byte comes first: 14 F0 01 is 0x1F014, or 126996.
uint32_t Requested(const CanFrame& frame) { return frame.data[0] | frame.data[1] << 8 | frame.data[2] << 16; }

class DeviceManagerReplay : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clearing the trace and removing the old record first ties what the tests read to this
    // replay.
    DebugTrace::Clear();
    std::remove(record_.c_str());
    n2k_test::DeviceReplay replay(BOAT_LOG, record_);
    ASSERT_TRUE(replay.Ready());
    own_ = static_cast<uint8_t>(replay.ClaimedAddress());
    replay.Run(&n2k_test::ForwardToDeviceManager, true, 2000);
    frames_ = Recorded(record_);
  }

  std::string record_ = ::testing::TempDir() + "boat_unit.log";
  uint8_t own_ = 255;
  std::vector<CanFrame> frames_;
};

TEST_F(DeviceManagerReplay, TheTraceNamesEveryDevice) {
  // A device leaves two lines: one for joining, with its id, and one that adds the model.
  const std::vector<std::string> lines = TraceLines();
  for (const BoatDevice& device : kBoat) {
    const std::string address = std::to_string(device.address);
    EXPECT_TRUE(Has(lines, "N2K device " + address + " joined: id " + device.id)) << address;
    EXPECT_TRUE(Has(lines, "N2K device " + address + " id " + device.id + ": " + device.model)) << address;
  }
  MutexGuard guard(EventGenerator::Instance().TheMutex());
  EXPECT_EQ(EventGenerator::Instance().Devices().BusList().Count(), 5);
}

// Polls go to each claimed device until its product information is in; the
// engine, heard before its claim, is asked for its claim once.
TEST_F(DeviceManagerReplay, PollsStopOnceADeviceHasAnswered) {
  // The request identifiers below are built from own_, so a different address would make the
  // searches miss.
  ASSERT_EQ(own_, 5);
  for (const BoatDevice& device : kBoat) {
    size_t polls = 0;
    bool answered = false;
    for (const CanFrame& frame : frames_) {
      // The record holds the devices' frames as well as the unit's, so file order shows whether a
      // poll came after the answer. For address 0x23 the answer's identifier is 0x19F01423.
      if (frame.identifier == (0x19F01400u | device.address)) answered = true;
      if (frame.identifier == IsoRequestId(device.address, own_) && Requested(frame) == 126996) {
        EXPECT_FALSE(answered) << "a poll of " << int(device.address) << " after its answer";
        ++polls;
      }
    }
    EXPECT_TRUE(answered);
    EXPECT_GE(polls, 1u) << int(device.address);
  }
  size_t claims_asked = 0;
  bool claimed = false;
  bool asked_all = false;
  for (const CanFrame& frame : frames_) {
    if (frame.identifier == 0x18EEFF00u + kEngine) claimed = true;
    // The request to everyone is tracked apart from the one addressed to the engine, so it does
    // not add to the count of one expected below.
    if (frame.identifier == IsoRequestId(255, own_) && Requested(frame) == 60928) asked_all = true;
    if (frame.identifier == IsoRequestId(kEngine, own_) && Requested(frame) == 60928) {
      // File order matters here too: a request addressed to the engine must precede its claim,
      // identifier 0x18EEFF26.
      EXPECT_FALSE(claimed);
      ++claims_asked;
    }
  }
  EXPECT_TRUE(asked_all) << "the start-up request for claims";
  EXPECT_EQ(claims_asked, 1u);
}

}  // namespace
