// The node: its NAME, the service that hands messages on, and the answers to
// ISO requests, seen as frames on the virtual bus.

#include "nmea/n2k/n2k_node.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "n2k_bus_fixture.h"
#include "nmea/n2k/n2k_network.h"
#include "platform/can_driver.h"
#include "platform/can_test_peer.h"

namespace {

using n2k_test::Bytes;
using n2k_test::CanId;

constexpr uint8_t kPeer = 0x31;

struct Delivered {
  uint32_t pgn;
  uint8_t source;
  // The node's own address as passed at delivery; 255 while the claim is still pending.
  uint8_t own;
  std::vector<uint8_t> data;
};
// A global, because the service takes a plain function that cannot carry a test's own state. The
// NodeBus constructor clears it for the next test.
std::vector<Delivered> g_delivered;

void Capture(uint32_t pgn, uint8_t source, uint8_t own, uint16_t length, const uint8_t* data) {
  g_delivered.push_back({pgn, source, own, std::vector<uint8_t>(data, data + length)});
}

class NodeBus {
 public:
  explicit NodeBus(uint64_t unique = 0, const char* model = "SF520") {
    g_delivered.clear();
    EXPECT_EQ(StartN2kNode(unique, model), 0);
  }

  // One round moves frames from the driver into the queue, handles them, then advances the network
  // timer. Queue empty is the normal result, as the service works until nothing is left.
  void Service(int count = 1) {
    for (int i = 0; i < count; ++i) {
      CanReceivePoll();
      EXPECT_EQ(N2kService(&Capture), N2kErrQueueEmpty);
      N2kTimerStep();
    }
  }
  // The own address stays negative until the claim is through. The captured frames are then thrown
  // away, so that a test sees just the answers it provoked.
  void Claim() {
    for (int i = 0; i < 200 && N2kOwnAddress(0) < 0; ++i) Service();
    ASSERT_EQ(N2kOwnAddress(0), 5);
    peer.TakeCaptured();
  }
  // The payloads of the fast packets the unit sent, in order.
  std::vector<std::pair<uint32_t, std::vector<uint8_t>>> FastPackets() {
    // Joins frames by their order alone and takes every captured frame for part of a fast packet.
    // It therefore suits answers sent one after another, not interleaved packets or single frames.
    std::vector<std::pair<uint32_t, std::vector<uint8_t>>> packets;
    size_t total = 0;
    for (const CanFrame& f : peer.TakeCaptured()) {
      if ((f.data[0] & 0x1F) == 0) {
        packets.push_back({f.identifier, {}});
        total = f.data[1];
        packets.back().second.assign(f.data + 2, f.data + 8);
      } else if (!packets.empty()) {
        packets.back().second.insert(packets.back().second.end(), f.data + 1, f.data + 8);
      }
      // Cuts the fill of the last frame: a list of 22 bytes arrives as 6 + 7 + 7 + 7 = 27 and is
      // shortened to 22.
      if (!packets.empty() && packets.back().second.size() > total) packets.back().second.resize(total);
    }
    return packets;
  }

  // As a member it is built before the constructor body starts the node, so it is there to capture
  // the first claim.
  CanTestPeer peer;
};

// Builds a fixed text field padded with zeros; the text may have at most 32 bytes.
std::vector<uint8_t> Text32(const std::string& text) {
  std::vector<uint8_t> field(32, 0);
  std::memcpy(field.data(), text.data(), text.size());
  return field;
}

TEST(N2kNode, NameOfIdentityZeroIsTheFirstClaim) {
  uint8_t name[8];
  N2kBuildName(0, name);
  EXPECT_EQ(std::vector<uint8_t>(name, name + 8), (std::vector<uint8_t>{0x00, 0x00, 0x00, 0xFA, 0x09, 0xCD, 0x78, 0xC1}));
  // An identity of all ones fills 21 bits and stops at 0x1F in byte 2. The manufacturer code
  // starts right above, so a wider identity would spill into it.
  N2kBuildName(0xFFFFFFFFFFFFFFFF, name);
  EXPECT_EQ(std::vector<uint8_t>(name, name + 8), (std::vector<uint8_t>{0xFF, 0xFF, 0x1F, 0xFA, 0x09, 0xCD, 0x78, 0xC1}));

  NodeBus bus;
  bus.Service(3);
  std::vector<CanFrame> frames = bus.peer.TakeCaptured();
  ASSERT_EQ(frames.size(), 1u);
  // 0x18EEFF05 is priority 6, the address claim 0xEE00 sent to all (0xFF), from address 5.
  EXPECT_EQ(frames[0].identifier, 0x18EEFF05u);
  EXPECT_EQ(Bytes(frames[0]), (std::vector<uint8_t>{0x00, 0x00, 0x00, 0xFA, 0x09, 0xCD, 0x78, 0xC1}));
  // The same numbers are in the NAME: byte 5 is 0xCD = 205, and byte 6 is 0x78, whose upper seven
  // bits give 60.
  EXPECT_EQ(N2kDeviceFunction(), 205);
  EXPECT_EQ(N2kDeviceClass(), 60);
}

TEST(N2kNode, ProductInformationForOwnRequestCutsTheModelIdTo31) {
  NodeBus bus(1234567890123ULL, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd");
  bus.Claim();
  // The request for 130817 goes to all and is answered with 126996. The 40-character model is cut
  // to 31, which leaves a zero at the end of its 32-byte field; the whole answer has 4 + 4 x 32 =
  // 132 bytes.
  bus.peer.SendExtended(CanId(6, 59904 | 255, kPeer), {0x01, 0xFF, 0x01});  // 130817
  bus.Service(3);
  auto packets = bus.FastPackets();
  ASSERT_EQ(packets.size(), 1u);
  EXPECT_EQ(packets[0].first, CanId(6, 126996, 5));
  std::vector<uint8_t> expected = {0xB0, 0x04, 0xD0, 0x07};
  for (const std::string& text : {std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ01234"), std::string("1.6.0"),
                                  std::string("1.0.0"), std::string("1234567890123")}) {
    std::vector<uint8_t> field = Text32(text);
    expected.insert(expected.end(), field.begin(), field.end());
  }
  EXPECT_EQ(packets[0].second, expected);
  EXPECT_TRUE(g_delivered.empty());
}

TEST(N2kNode, PgnListsGoToTheRequesterOrToAll) {
  NodeBus bus;
  bus.Claim();
  // The first byte tells the transmit list (0) from the receive list (1). PGNs of three bytes
  // follow, low byte first: 0x14, 0xF0, 0x01 is 0x1F014 = 126996.
  const std::vector<uint8_t> transmit = {0, 0x00, 0xE8, 0x00, 0x00, 0xEA, 0x00, 0x00, 0xEB, 0x00, 0x00, 0xEC, 0x00,
                                         0x00, 0xEE, 0x00, 0x00, 0xEE, 0x01, 0x14, 0xF0, 0x01};
  const std::vector<uint8_t> receive = {1, 0x00, 0xE8, 0x00, 0x00, 0xEA, 0x00, 0x00, 0xEB, 0x00,
                                        0x00, 0xEC, 0x00, 0x00, 0xEE, 0x00};
  bus.peer.SendExtended(CanId(6, 59904 | 5, kPeer), {0x00, 0xEE, 0x01});
  bus.Service(4);
  auto packets = bus.FastPackets();
  ASSERT_EQ(packets.size(), 2u);
  EXPECT_EQ(packets[0].first, CanId(6, 126464 | kPeer, 5));
  EXPECT_EQ(packets[0].second, transmit);
  EXPECT_EQ(packets[1].first, CanId(6, 126464 | kPeer, 5));
  EXPECT_EQ(packets[1].second, receive);

  bus.peer.SendExtended(CanId(6, 59904 | 255, kPeer), {0x00, 0xEE, 0x01});
  bus.Service(4);
  packets = bus.FastPackets();
  ASSERT_EQ(packets.size(), 2u);
  EXPECT_EQ(packets[0].first, CanId(6, 126464 | 255, 5));
  EXPECT_EQ(packets[1].first, CanId(6, 126464 | 255, 5));
  EXPECT_EQ(packets[1].second, receive);
}

// The bytes 0x13, 0xF5, 0x01 ask for 128275. A request to all gets no refusal, as otherwise every
// node lacking the PGN would answer. A direct one gets an acknowledgement frame sent to all, with
// control byte 1 for refusal and the PGN repeated in its last three bytes.
TEST(N2kNode, UnsupportedPgnIsRefusedOnlyWhenAskedDirectly) {
  NodeBus bus;
  bus.Claim();
  bus.peer.SendExtended(CanId(6, 59904 | 255, kPeer), {0x13, 0xF5, 0x01});
  bus.Service(2);
  EXPECT_TRUE(bus.peer.TakeCaptured().empty());
  bus.peer.SendExtended(CanId(6, 59904 | 5, kPeer), {0x13, 0xF5, 0x01});
  bus.Service(2);
  std::vector<CanFrame> frames = bus.peer.TakeCaptured();
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].identifier, 0x18E8FF05u);
  EXPECT_EQ(Bytes(frames[0]), (std::vector<uint8_t>{0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x13, 0xF5, 0x01}));
}

TEST(N2kNode, ShortRequestsAndRequestsToOthersAreNotAnswered) {
  NodeBus bus;
  bus.Claim();
  // A request needs three bytes for its PGN, so two bytes or none cannot be answered.
  bus.peer.SendExtended(CanId(6, 59904 | 5, kPeer), {0x13, 0xF5});
  bus.peer.SendExtended(CanId(6, 59904 | 5, kPeer), {});
  bus.peer.SendExtended(CanId(6, 59904 | 9, kPeer), {0x13, 0xF5, 0x01});
  bus.Service(2);
  EXPECT_TRUE(bus.peer.TakeCaptured().empty());
  EXPECT_TRUE(g_delivered.empty());
}

TEST(N2kNode, NothingIsAnsweredWhileTheClaimIsPendingButMessagesArrive) {
  NodeBus bus;
  bus.peer.SendExtended(CanId(6, 59904 | 255, kPeer), {0x14, 0xF0, 0x01});
  bus.peer.SendExtended(CanId(3, 128267, kPeer), {0xFF, 0xD2, 0x04, 0, 0, 0, 0, 0xFF});
  bus.Service();
  EXPECT_TRUE(bus.peer.TakeCaptured().empty());  // not even the claim yet
  // Just the water depth is handed on. The request is used up by the node even though it cannot
  // answer yet.
  ASSERT_EQ(g_delivered.size(), 1u);
  EXPECT_EQ(g_delivered[0].pgn, 128267u);
  EXPECT_EQ(g_delivered[0].source, kPeer);
  EXPECT_EQ(g_delivered[0].own, 255);
  EXPECT_EQ(g_delivered[0].data[1], 0xD2);
}

// The low byte of an addressed PGN is cleared before delivery, so the callback can compare plain
// PGNs: 0x1EE00 | 5 arrives as 126464.
TEST(N2kNode, AddressedMessagesReachTheCallbackWithoutTheirDestination) {
  NodeBus bus;
  bus.Claim();
  bus.peer.SendExtended(CanId(6, 60928 | 255, kPeer), {1, 2, 3, 4, 5, 6, 7, 8});
  bus.peer.SendExtended(CanId(6, 0x1EE00 | 5, kPeer), {0x40, 4, 1, 0, 0xE8, 0, 0xFF, 0xFF});
  bus.Service();
  ASSERT_EQ(g_delivered.size(), 2u);
  EXPECT_EQ(g_delivered[0].pgn, 60928u);
  EXPECT_EQ(g_delivered[0].own, 5);
  EXPECT_EQ(g_delivered[1].pgn, 126464u);
  EXPECT_EQ(g_delivered[1].data, (std::vector<uint8_t>{1, 0, 0xE8, 0}));
}

TEST(N2kNode, LittleEndianWriterWritesOnlyTheCountAsked) {
  uint8_t buffer[5] = {9, 9, 9, 9, 9};
  N2kPutLittleEndian(0x01F014, buffer, 3);
  EXPECT_EQ(std::vector<uint8_t>(buffer, buffer + 5), (std::vector<uint8_t>{0x14, 0xF0, 0x01, 9, 9}));
}

}  // namespace
