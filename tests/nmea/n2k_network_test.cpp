// The NMEA 2000 network layer on the virtual bus: single frames and fast
// packets both ways, the dispatch filter, pools, results and the timer step.

#include "nmea/n2k/n2k_network.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "n2k_bus_fixture.h"
#include "platform/can_driver.h"

namespace {

using n2k_test::Bytes;
using n2k_test::CanId;
using n2k_test::N2kBus;
using n2k_test::Pattern;
using n2k_test::Received;

// The PDU format, bits 8 to 15, decides the addressing: 129029 is 0x1F805 with format 0xF8,
// global; 126464 is 0x1EE00 with format 0xEE, below 0xF0, so its low byte carries a destination.
constexpr uint32_t kPgnGnssPosition = 129029;  // fast packet, global
constexpr uint32_t kPgnPgnList = 126464;       // fast packet, addressed
constexpr uint32_t kPgnWaterDepth = 128267;    // single frame, global
constexpr uint8_t kPeer = 0x23;

// Uses EXPECT because the ASSERT macros return without a value and do not compile in a function
// that returns a pointer.
N2kMessage* Alloc(uint8_t kind) {
  N2kMessage* m = nullptr;
  EXPECT_EQ(N2kAllocMessage(0, kind, &m), 0);
  return m;
}

// Fills a pool record ready to send. The send call then takes the record over and sets the
// caller's pointer to null, on refusal too, so a test allocates again for the next message.
N2kMessage* FastPacket(uint32_t pgn, const std::vector<uint8_t>& payload, uint8_t priority = 6) {
  N2kMessage* m = Alloc(kN2kFastPacket);
  m->priority = priority;
  m->pgn = pgn;
  m->length = static_cast<uint16_t>(payload.size());
  std::copy(payload.begin(), payload.end(), m->data);
  return m;
}

TEST(N2kFastPacketSend, A223ByteMessageGoesOutAs32FramesNumberedAndFilled) {
  N2kBus bus;
  bus.ClaimAddress();
  std::vector<uint8_t> payload = Pattern(223);
  N2kMessage* m = FastPacket(kPgnGnssPosition, payload, 3);
  uint8_t counter = 5;
  // The message goes out with the counter's present value, 5, and the counter is then moved on for
  // the next one.
  ASSERT_EQ(N2kSendFastPacket(0, &m, &counter), 0);
  EXPECT_EQ(m, nullptr);
  EXPECT_EQ(counter, 6);
  bus.Step();

  std::vector<CanFrame> frames = bus.Sent();
  ASSERT_EQ(frames.size(), 32u);
  std::vector<uint8_t> joined;
  for (size_t i = 0; i < frames.size(); ++i) {
    EXPECT_EQ(frames[i].identifier, CanId(3, kPgnGnssPosition, 5));
    ASSERT_EQ(frames[i].length, 8);
    // The first byte holds the sequence number in its upper three bits and the frame number in the
    // lower five: frame 31 of sequence 5 is 160 + 31 = 191.
    EXPECT_EQ(frames[i].data[0], 5 << 5 | i) << "frame " << i;
    // Frame 0 spends a second byte on the total length, so it carries 6 payload bytes where later
    // frames carry 7.
    size_t first = i == 0 ? 2 : 1;
    joined.insert(joined.end(), frames[i].data + first, frames[i].data + 8);
  }
  EXPECT_EQ(frames[0].data[1], 223);
  // 6 + 31 x 7 = 223: the last frame is full.
  EXPECT_EQ(std::vector<uint8_t>(joined.begin(), joined.begin() + 223), payload);

  // 10 bytes: 6 in the first frame, 4 and three bytes of 0xFF fill after.
  m = FastPacket(kPgnGnssPosition, Pattern(10));
  ASSERT_EQ(N2kSendFastPacket(0, &m, &counter), 0);
  bus.Step();
  frames = bus.Sent();
  ASSERT_EQ(frames.size(), 2u);
  // Sequence 6 gives the header 6 x 32 = 192, then the length 10 and the first six bytes of the
  // pattern, which starts at 1 and climbs by 3.
  EXPECT_EQ(Bytes(frames[0]), (std::vector<uint8_t>{6 << 5, 10, 1, 4, 7, 10, 13, 16}));
  EXPECT_EQ(Bytes(frames[1]), (std::vector<uint8_t>{6 << 5 | 1, 19, 22, 25, 28, 0xFF, 0xFF, 0xFF}));
}

TEST(N2kFastPacketSend, RefusesMoreThan223BytesAndTheSequenceCounterWraps) {
  N2kBus bus;
  bus.ClaimAddress();
  uint8_t counter = 7;
  N2kMessage* m = FastPacket(kPgnGnssPosition, Pattern(10));
  // Five bits of frame number allow 32 frames, hence 6 + 31 x 7 = 223 bytes at most; 224 is the
  // first length that cannot be sent.
  m->length = 224;
  EXPECT_EQ(N2kSendFastPacket(0, &m, &counter), N2kErrBadArgument);
  EXPECT_EQ(m, nullptr);
  // A refused message uses up no sequence number, so receivers see no gap.
  EXPECT_EQ(counter, 7);

  m = FastPacket(kPgnGnssPosition, Pattern(3));
  ASSERT_EQ(N2kSendFastPacket(0, &m, &counter), 0);
  m = FastPacket(kPgnGnssPosition, Pattern(3));
  ASSERT_EQ(N2kSendFastPacket(0, &m, &counter), 0);
  bus.Step(2);
  std::vector<CanFrame> frames = bus.Sent();
  ASSERT_EQ(frames.size(), 2u);
  // Three bits hold 0 to 7: the first message goes out as 7, header 224, the second wraps to 0,
  // and the counter is left at 1.
  EXPECT_EQ(frames[0].data[0], 7 << 5);
  EXPECT_EQ(frames[1].data[0], 0);
  EXPECT_EQ(counter, 1);
}

TEST(N2kFastPacketSend, AFailedWriteResumesAtThatFrameOnTheNextStep) {
  N2kBus bus;
  bus.ClaimAddress();
  uint8_t counter = 0;
  N2kMessage* m = FastPacket(kPgnGnssPosition, Pattern(20));
  ASSERT_EQ(N2kSendFastPacket(0, &m, &counter), 0);
  // 20 bytes split into 6 + 7 + 7, which makes three frames.
  bus.Step();  // frames 0..2 go out
  std::vector<CanFrame> frames = bus.Sent();
  ASSERT_EQ(frames.size(), 3u);

  m = FastPacket(kPgnGnssPosition, Pattern(20, 100));
  ASSERT_EQ(N2kSendFastPacket(0, &m, &counter), 0);
  bus.peer.FailWrites(1, kCanErrTransmit);
  bus.Step();
  bus.peer.FailWrites(0, 0);
  // Frame 0 failed, and the step did not go on to frame 1. Sending later frames past a lost one
  // would make receivers drop the whole transfer.
  EXPECT_TRUE(bus.Sent().empty());
  bus.Step();
  frames = bus.Sent();
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(frames[0].data[0], 1 << 5);
  // Byte 2 is the first payload byte. The value 100 tells this message from the first one, whose
  // pattern starts at 1, and shows the transfer resumed at its first frame.
  EXPECT_EQ(frames[0].data[2], 100);
}

TEST(N2kFastPacketSend, WaitsWhileTheClaimIsPendingAndRefusesNewSends) {
  N2kBus bus;
  uint8_t counter = 0;
  N2kMessage* m = FastPacket(kPgnGnssPosition, Pattern(3));
  // No ClaimAddress call came before, so the node has no address to put into the identifier and
  // both kinds of send are refused.
  EXPECT_EQ(N2kSendFastPacket(0, &m, &counter), N2kErrClaimPending);
  EXPECT_EQ(m, nullptr);
  N2kMessage* single = Alloc(kN2kSingleFrame);
  single->pgn = kPgnWaterDepth;
  single->length = 8;
  EXPECT_EQ(N2kSendSingleFrame(0, &single), N2kErrClaimPending);
  EXPECT_EQ(single, nullptr);
  // Nothing leaked: all 16 single-frame records can be taken.
  N2kMessage* held[16];
  // Had the refused single frame cleared the pointer without returning its record, 15 records
  // would be left and the last allocation would fail.
  for (N2kMessage*& h : held) ASSERT_EQ(N2kAllocMessage(0, kN2kSingleFrame, &h), 0);
  for (N2kMessage*& h : held) N2kReleaseMessage(0, &h);
}

// Fast-packet reception, as frame scripts from the peer.
TEST(N2kFastPacketReceive, SixBytesCompleteWithTheFirstFrameAnd223With32Frames) {
  N2kBus bus;
  bus.ClaimAddress();
  // 0x40 is sequence 2, frame 0. The announced 6 bytes all fit into this frame, so the message
  // must complete without waiting for another.
  bus.Send(CanId(2, kPgnGnssPosition, kPeer), {0x40, 6, 1, 2, 3, 4, 5, 6});
  bus.SendFastPacket(3, kPgnGnssPosition, kPeer + 1, Pattern(223, 9));
  bus.Step();
  std::vector<Received> got = bus.Drain();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].pgn, kPgnGnssPosition);
  EXPECT_EQ(got[0].source, kPeer);
  EXPECT_EQ(got[0].priority, 2);
  EXPECT_EQ(got[0].kind, kN2kFastPacket);
  EXPECT_EQ(got[0].data, (std::vector<uint8_t>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(got[1].data, Pattern(223, 9));
}

// Transfers are kept apart by source address. Each message has 13 bytes, 6 + 7 in two frames. The
// one from 0x11 starts second but ends first, and messages are queued in the order they complete.
TEST(N2kFastPacketReceive, TwoSourcesInterleavedJoinSideBySide) {
  N2kBus bus;
  bus.ClaimAddress();
  uint32_t a = CanId(6, kPgnGnssPosition, 0x10);
  uint32_t b = CanId(6, kPgnGnssPosition, 0x11);
  bus.Send(a, {0x20, 13, 1, 2, 3, 4, 5, 6});
  bus.Send(b, {0x60, 13, 11, 12, 13, 14, 15, 16});
  bus.Send(b, {0x61, 17, 18, 19, 20, 21, 22, 23});
  bus.Send(a, {0x21, 7, 8, 9, 10, 11, 12, 13});
  bus.Step();
  std::vector<Received> got = bus.Drain();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].source, 0x11);
  EXPECT_EQ(got[0].data, Pattern(13, 11, 1));
  EXPECT_EQ(got[1].source, 0x10);
  EXPECT_EQ(got[1].data, Pattern(13, 1, 1));
}

TEST(N2kFastPacketReceive, ANewFirstFrameRestartsTheTransfer) {
  N2kBus bus;
  bus.ClaimAddress();
  uint32_t id = CanId(6, kPgnGnssPosition, kPeer);
  bus.Send(id, {0x20, 13, 1, 2, 3, 4, 5, 6});
  // Sequence 2 from the same source replaces the unfinished sequence 1. The stray 0x21 after it
  // must neither add its bytes nor end the new transfer, which 0x41 then completes as 51 to 63.
  bus.Send(id, {0x40, 13, 51, 52, 53, 54, 55, 56});
  bus.Send(id, {0x21, 7, 8, 9, 10, 11, 12, 13});  // sequence 1: not the running transfer
  bus.Send(id, {0x41, 57, 58, 59, 60, 61, 62, 63});
  bus.Step();
  std::vector<Received> got = bus.Drain();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].data, Pattern(13, 51, 1));
}

// Frames must arrive in order. 20 bytes need frames 0, 1 and 2; after frame 0 the receiver expects
// 1, so frame 2 ends the transfer and nothing is put together later from frames out of order.
TEST(N2kFastPacketReceive, AMissingFrameDropsTheTransfer) {
  N2kBus bus;
  bus.ClaimAddress();
  uint32_t id = CanId(6, kPgnGnssPosition, kPeer);
  bus.Send(id, {0x20, 20, 1, 2, 3, 4, 5, 6});
  bus.Send(id, {0x22, 14, 15, 16, 17, 18, 19, 20});  // frame 1 lost
  bus.Send(id, {0x21, 7, 8, 9, 10, 11, 12, 13});     // too late: the transfer is gone
  bus.Step();
  EXPECT_TRUE(bus.Drain().empty());
}

TEST(N2kFastPacketReceive, Announcing224BytesIsDroppedWithTheRunningTransfer) {
  N2kBus bus;
  bus.ClaimAddress();
  uint32_t id = CanId(6, kPgnGnssPosition, kPeer);
  bus.Send(id, {0x20, 13, 1, 2, 3, 4, 5, 6});
  // 224 exceeds the 223 bytes a fast packet can hold. This first frame starts nothing and also
  // ends sequence 1, so the 0x21 that would have completed its 13 bytes finds no transfer.
  bus.Send(id, {0x40, 224, 1, 2, 3, 4, 5, 6});
  bus.Send(id, {0x21, 7, 8, 9, 10, 11, 12, 13});
  bus.Step();
  EXPECT_TRUE(bus.Drain().empty());
}

// The limit applies to the gap between two frames, not to the whole transfer: an accepted frame
// starts the count anew. A gap of 76 ticks loses the message, one of 75 does not.
TEST(N2kFastPacketReceive, ExpiresAfter76TicksWithoutAFrame) {
  N2kBus bus;
  bus.ClaimAddress();
  uint32_t id = CanId(6, kPgnGnssPosition, kPeer);
  bus.Send(id, {0x20, 20, 1, 2, 3, 4, 5, 6});
  bus.Step();
  bus.Tick(75);
  bus.Step();
  bus.Send(id, {0x21, 7, 8, 9, 10, 11, 12, 13});
  bus.Step();
  bus.Tick(76);
  bus.Step();
  bus.Send(id, {0x22, 14, 15, 16, 17, 18, 19, 20});
  bus.Step();
  EXPECT_TRUE(bus.Drain().empty());

  // The same script with the gap one tick shorter completes.
  bus.Send(id, {0x40, 20, 1, 2, 3, 4, 5, 6});
  bus.Step();
  bus.Send(id, {0x41, 7, 8, 9, 10, 11, 12, 13});
  bus.Step();
  bus.Tick(75);
  bus.Step();
  bus.Send(id, {0x42, 14, 15, 16, 17, 18, 19, 20});
  bus.Step();
  EXPECT_EQ(bus.Drain().size(), 1u);
}

TEST(N2kFastPacketReceive, AddressedToUsIsKeptWithItsDestinationAndToOthersIsDropped) {
  N2kBus bus;
  bus.ClaimAddress();
  // The PGN's low byte is the destination, and 5 is the address the bus claimed. Byte 1 announces
  // 4 bytes, so the two trailing 0xFF are fill and must not show up in the received data.
  bus.Send(CanId(6, kPgnPgnList | 5, kPeer), {0x00, 4, 0, 1, 2, 3, 0xFF, 0xFF});
  bus.Send(CanId(6, kPgnPgnList | 9, kPeer), {0x00, 4, 0, 1, 2, 3, 0xFF, 0xFF});
  bus.Step();
  std::vector<Received> got = bus.Drain();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].pgn, kPgnPgnList | 5);
  EXPECT_EQ(got[0].data, (std::vector<uint8_t>{0, 1, 2, 3}));
}

// Single frames and the dispatch filter.
struct FilterCase {
  const char* name;
  uint32_t id;
  std::vector<uint8_t> data;
  // When this is false the test ends once the queue is found empty, so the row's pgn is not
  // compared and is given as 0.
  bool queued;
  uint32_t pgn;  // as queued
};

// Tests are listed by the case's name, not by a dump of its bytes.
void PrintTo(const FilterCase& c, std::ostream* out) { *out << c.name; }

class N2kReceiveFilter : public ::testing::TestWithParam<FilterCase> {};

// Sends one frame per case to a node that holds address 5 and looks at what was queued. A queued
// PGN keeps its destination byte, so a request to the node reads as 59904 | 5.
TEST_P(N2kReceiveFilter, KeepsTableFramesForUsOrAll) {
  const FilterCase& c = GetParam();
  N2kBus bus;
  bus.ClaimAddress();
  bus.Send(c.id, c.data);
  bus.Step();
  std::vector<Received> got = bus.Drain();
  if (!c.queued) {
    EXPECT_TRUE(got.empty());
    return;
  }
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].pgn, c.pgn);
  EXPECT_EQ(got[0].source, c.id & 0xFF);
  // The priority occupies bits 26 to 28 of the 29-bit identifier, and the source address is its
  // lowest byte.
  EXPECT_EQ(got[0].priority, (c.id >> 26) & 7);
  EXPECT_EQ(got[0].kind, kN2kSingleFrame);
}

// The cases cover the filter's decisions: whether the PGN is in the table, whether the destination
// is 5, 255 or another node, and what happens to protocol frames. An acknowledgement is dropped
// even when sent to this node. A transport control frame to all with control byte 17 is queued
// like an ordinary frame, while one to this node with the unknown control byte 99 is dropped.
INSTANTIATE_TEST_SUITE_P(
    Frames, N2kReceiveFilter,
    ::testing::Values(
        FilterCase{"GlobalInTable", CanId(3, kPgnWaterDepth, kPeer), {0xFF, 1, 2, 3, 4, 5, 6, 0xFF}, true,
                   kPgnWaterDepth},
        FilterCase{"NotInTable", CanId(3, 128275, kPeer), {1, 2, 3, 4, 5, 6, 7, 8}, false, 0},
        FilterCase{"RequestToUs", CanId(6, 59904 | 5, kPeer), {0x14, 0xF0, 0x01}, true, 59904 | 5},
        FilterCase{"RequestToAll", CanId(6, 59904 | 255, kPeer), {0x14, 0xF0, 0x01}, true, 59904 | 255},
        FilterCase{"RequestToAnother", CanId(6, 59904 | 7, kPeer), {0x14, 0xF0, 0x01}, false, 0},
        FilterCase{"AcknowledgementDropped", CanId(6, 59392 | 5, kPeer), {1, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0},
                   false, 0},
        FilterCase{"OtherNodesClaim", CanId(6, 60928 | 255, kPeer), {1, 2, 3, 4, 5, 6, 7, 8}, true, 60928 | 255},
        FilterCase{"TransportControlToAllNotBam", CanId(7, 60416 | 255, kPeer), {17, 1, 1, 0xFF, 0xFF, 0, 0, 0},
                   true, 60416 | 255},
        FilterCase{"TransportControlToUsUnknownControl", CanId(7, 60416 | 5, kPeer),
                   {99, 1, 1, 0xFF, 0xFF, 0, 0, 0}, false, 0},
        FilterCase{"ProprietaryDataPageOne", CanId(6, 130820, kPeer), {1, 2, 3, 4, 5, 6, 7}, true, 130820}),
    [](const auto& info) { return std::string(info.param.name); });

// Sends a full frame ahead of the two-byte one, so that bytes left over from longer frames would
// show. The first half checks that the length stays 2, the second that the record behind it is
// filled with 0xFF, which field readers take as not available.
TEST(N2kReceive, AShortFrameReadsAsNotAvailablePastItsLength) {
  N2kBus bus;
  bus.ClaimAddress();
  bus.Send(CanId(3, kPgnWaterDepth, kPeer), {1, 2, 3, 4, 5, 6, 7, 8});
  bus.Send(CanId(3, kPgnWaterDepth, kPeer), {9, 8});
  bus.Step();
  std::vector<Received> got = bus.Drain();
  ASSERT_EQ(got.size(), 2u);
  ASSERT_EQ(got[1].data.size(), 2u);
  N2kMessage* m = nullptr;
  bus.Send(CanId(3, kPgnWaterDepth, kPeer), {1, 2, 3, 4, 5, 6, 7, 8});
  bus.Send(CanId(3, kPgnWaterDepth, kPeer), {9, 8});
  bus.Step();
  // Takes the records straight from the queue, because Drain returns just the bytes within the
  // message's length and would hide the fill.
  ASSERT_EQ(N2kNextReceived(0, &m), 0);
  N2kReleaseMessage(0, &m);
  ASSERT_EQ(N2kNextReceived(0, &m), 0);
  EXPECT_EQ(std::vector<uint8_t>(m->data, m->data + 8), (std::vector<uint8_t>{9, 8, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
  N2kReleaseMessage(0, &m);
}

// Before the claim succeeds, address 5 may belong to another node, so a request to 5 is dropped
// while the same request to 255 is kept.
TEST(N2kReceive, FramesToOurAddressWaitForTheClaim) {
  N2kBus bus;
  bus.Send(CanId(6, 59904 | 5, kPeer), {0x14, 0xF0, 0x01});
  bus.Send(CanId(6, 59904 | 255, kPeer), {0x14, 0xF0, 0x01});
  bus.Step();
  std::vector<Received> got = bus.Drain();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].pgn, 59904u | 255);
}

TEST(N2kReceive, PoolExhaustionLosesFramesButNotTheLayer) {
  N2kBus bus;
  bus.ClaimAddress();
  // The pool has 16 single-frame records. Sources 0 to 15 take them and the last four frames are
  // lost, so the newest frames go, not the oldest.
  for (int i = 0; i < 20; ++i) bus.Send(CanId(3, kPgnWaterDepth, static_cast<uint8_t>(i)), {1, 2, 3, 4, 5, 6, 7, 8});
  bus.Step();
  std::vector<Received> got = bus.Drain();
  ASSERT_EQ(got.size(), 16u);
  EXPECT_EQ(got[15].source, 15);
  // Draining returned the records to the pool, so reception works again without a restart.
  bus.Send(CanId(3, kPgnWaterDepth, 40), {1});
  bus.Step();
  EXPECT_EQ(bus.Drain().size(), 1u);
}

TEST(N2kSingleFrameSend, PutsPriorityPgnAndAddressIntoTheIdentifier) {
  N2kBus bus;
  bus.ClaimAddress();
  N2kMessage* m = Alloc(kN2kSingleFrame);
  m->priority = 3;
  m->pgn = 59904 | 0x23;
  m->length = 3;
  m->data[0] = 0x14;
  m->data[1] = 0xF0;
  m->data[2] = 0x01;
  ASSERT_EQ(N2kSendSingleFrame(0, &m), 0);
  EXPECT_EQ(m, nullptr);
  // No Step comes before this: a single frame is written to the bus by the send call itself,
  // unlike a fast packet.
  std::vector<CanFrame> frames = bus.Sent();
  ASSERT_EQ(frames.size(), 1u);
  // Priority 3 shifted by 26 is 0x0C000000, the PGN with its destination 0xEA23 shifted by 8 is
  // 0x00EA2300, and the source 5 fills the low byte.
  EXPECT_EQ(frames[0].identifier, 0x0CEA2305u);
  EXPECT_EQ(Bytes(frames[0]), (std::vector<uint8_t>{0x14, 0xF0, 0x01}));

  // The record's kind must match the send function. A mismatch is refused, and the record is taken
  // from the caller all the same.
  m = Alloc(kN2kFastPacket);
  EXPECT_EQ(N2kSendSingleFrame(0, &m), N2kErrBadArgument);
  EXPECT_EQ(m, nullptr);
}

TEST(N2kResults, EveryRefusalHasItsCode) {
  N2kMessage* m = nullptr;
  uint8_t name[8] = {};
  uint8_t handle = 0;
  // These calls must stay ahead of N2kNetworkInit, since they check what an uninitialised layer
  // answers.
  EXPECT_EQ(N2kAllocMessage(0, kN2kSingleFrame, &m), N2kErrNotInitialised);
  EXPECT_EQ(N2kOpen(1, 5, name, &handle), N2kErrNotInitialised);
  EXPECT_EQ(N2kOwnAddress(0), kN2kAddressNotOpen);
  N2kNetworkInit();
  EXPECT_EQ(N2kOwnAddress(0), kN2kAddressNotOpen);
  // Address 252 is refused and 251 is accepted further down, which fixes the upper limit for a
  // node's address.
  EXPECT_EQ(N2kOpen(1, 252, name, &handle), N2kErrBadArgument);
  EXPECT_EQ(N2kOpen(1, 5, nullptr, &handle), N2kErrBadArgument);
  EXPECT_EQ(N2kOpen(1, 5, name, nullptr), N2kErrBadArgument);
  EXPECT_EQ(N2kOpen(2, 5, name, &handle), kCanErrChannel);  // the CAN result, passed up
  ASSERT_EQ(N2kOpen(1, 251, name, &handle), 0);
  // The layer has a single handle, so a second open fails although its arguments are good.
  EXPECT_EQ(N2kOpen(1, 5, name, &handle), N2kErrNoHandle);
  EXPECT_EQ(N2kOwnAddress(0), kN2kAddressPending);
  EXPECT_EQ(N2kOwnAddress(1), kN2kAddressNotOpen);

  EXPECT_EQ(N2kAllocMessage(1, kN2kSingleFrame, &m), N2kErrBadHandle);
  EXPECT_EQ(N2kAllocMessage(0, 0, &m), N2kErrBadArgument);
  EXPECT_EQ(N2kAllocMessage(0, 4, &m), N2kErrBadArgument);
  EXPECT_EQ(N2kAllocMessage(0, kN2kSingleFrame, nullptr), N2kErrBadArgument);
  N2kMessage* transport[4];
  // The transport pool holds four records; with all of them taken, the next request reports that
  // there is no message.
  for (N2kMessage*& t : transport) ASSERT_EQ(N2kAllocMessage(0, kN2kIsoTransport, &t), 0);
  EXPECT_EQ(N2kAllocMessage(0, kN2kIsoTransport, &m), N2kErrNoMessage);
  EXPECT_EQ(N2kReleaseMessage(0, &transport[0]), 0);
  EXPECT_EQ(transport[0], nullptr);
  // The first release set the pointer to null, so releasing through it again is refused and cannot
  // return the same record twice.
  EXPECT_EQ(N2kReleaseMessage(0, &transport[0]), N2kErrBadArgument);
  // A record that did not come from the pool must be refused, or the free list would take in
  // memory it does not own.
  N2kMessage outside;
  N2kMessage* stranger = &outside;
  EXPECT_EQ(N2kReleaseMessage(0, &stranger), N2kErrBadArgument);
  EXPECT_EQ(N2kNextReceived(0, &m), N2kErrQueueEmpty);
  EXPECT_EQ(N2kNextReceived(0, nullptr), N2kErrBadArgument);
  EXPECT_EQ(N2kGetMessageKind(transport[1]), kN2kIsoTransport);
  EXPECT_EQ(N2kGetMessageKind(nullptr), 0);
}

TEST(N2kTimer, RunsTheTimerStepOnEverySecondCallWhileCanIsEnabled) {
  N2kBus bus;
  bus.ClaimAddress();
  uint32_t id = CanId(6, kPgnGnssPosition, kPeer);
  bus.Send(id, {0x20, 20, 1, 2, 3, 4, 5, 6});
  bus.Step();
  SetCanEnabled(0);
  // If these calls counted, 400 of them would make 200 timer steps, far beyond the 76 that end a
  // transfer.
  for (int i = 0; i < 400; ++i) RunN2kTimer();
  SetCanEnabled(1);
  // 151 calls are 75 pairs and one call over. With the 152 calls further down the total is 303, or
  // 151 steps, which leaves 151 - 75 = 76 for the second gap.
  for (int i = 0; i < 151; ++i) RunN2kTimer();  // 75 timer steps
  bus.Step();
  bus.Send(id, {0x21, 7, 8, 9, 10, 11, 12, 13});
  bus.Step();
  for (int i = 0; i < 152; ++i) RunN2kTimer();  // 76 timer steps
  bus.Step();
  bus.Send(id, {0x22, 14, 15, 16, 17, 18, 19, 20});
  bus.Step();
  EXPECT_TRUE(bus.Drain().empty());
}

// The values lie on both sides of the limit: 0x1EFFF has format 0xEF, the highest addressed one,
// and 0xF000 has format 0xF0, the lowest global one. The data page bit above the format does not
// change the answer.
TEST(N2kPdu, FormatBelow240InDataPagesZeroAndOneIsAddressed) {
  EXPECT_TRUE(N2kIsPdu1(59904));
  EXPECT_TRUE(N2kIsPdu1(126208));
  EXPECT_TRUE(N2kIsPdu1(0x1EFFF));
  EXPECT_FALSE(N2kIsPdu1(0xF000));
  EXPECT_FALSE(N2kIsPdu1(65240));
  EXPECT_FALSE(N2kIsPdu1(129029));
  EXPECT_FALSE(N2kIsPdu1(130820));
}

}  // namespace
