// The ISO transport protocol on the virtual bus, frame by frame: broadcast
// and connection mode both ways, holds, repeats, time-outs and aborts.

#include "nmea/n2k/n2k_transport.h"

#include <gtest/gtest.h>

#include <vector>

#include "n2k_bus_fixture.h"
#include "nmea/n2k/n2k_network.h"
#include "platform/can_driver.h"

namespace {

using n2k_test::Bytes;
using n2k_test::CanId;
using n2k_test::N2kBus;
using n2k_test::Pattern;
using n2k_test::Received;

constexpr uint8_t kPeer = 0x30;
constexpr uint32_t kPgnProductInfo = 126996;  // 0x01F014
// 60416 is 0xEC00 and 60160 is 0xEB00; their low byte is free for the destination, hence the OR.
// With priority 6 and source 5 this one comes to 0x18EC3005.
constexpr uint32_t kTpCmToPeer = CanId(6, 60416 | kPeer, 5);
constexpr uint32_t kTpDtToPeer = CanId(6, 60160 | kPeer, 5);
constexpr uint32_t kTpCmToAll = CanId(6, 60416 | 255, 5);
constexpr uint32_t kTpDtToAll = CanId(6, 60160 | 255, 5);
// The peer sends at priority 7 while the unit sends its own at 6, so the two directions differ in
// more than the addresses.
constexpr uint32_t kPeerTpCmToUs = CanId(7, 60416 | 5, kPeer);
constexpr uint32_t kPeerTpDtToUs = CanId(7, 60160 | 5, kPeer);
constexpr uint32_t kPeerTpCmToAll = CanId(7, 60416 | 255, kPeer);
constexpr uint32_t kPeerTpDtToAll = CanId(7, 60160 | 255, kPeer);

// The record comes from the transport pool and belongs to the caller until N2kSendTransport
// accepts it. A payload must not exceed the 500 bytes a record holds, as the copy does not check.
N2kMessage* TransportMessage(uint32_t pgn, const std::vector<uint8_t>& payload) {
  N2kMessage* m = nullptr;
  EXPECT_EQ(N2kAllocMessage(0, kN2kIsoTransport, &m), 0);
  m->priority = 6;
  m->pgn = pgn;
  m->length = static_cast<uint16_t>(payload.size());
  std::copy(payload.begin(), payload.end(), m->data);
  return m;
}

// Sequence numbers start at 1, so packet n begins at byte (n - 1) * 7. For 15 bytes, packet 3
// holds byte 14 alone and the remaining six places keep the 0xFF fill.
std::vector<uint8_t> Packet(uint8_t sequence, const std::vector<uint8_t>& payload) {
  std::vector<uint8_t> frame(8, 0xFF);
  frame[0] = sequence;
  for (size_t i = 0; i < 7 && (sequence - 1) * 7 + i < payload.size(); ++i) frame[1 + i] = payload[(sequence - 1) * 7 + i];
  return frame;
}

// The wire form of an RTS/BAM/EOM-style control frame for 126996.
std::vector<uint8_t> Control(uint8_t control, uint16_t size, uint8_t packets) {
  return {control, static_cast<uint8_t>(size), static_cast<uint8_t>(size >> 8), packets, 0xFF, 0x14, 0xF0, 0x01};
}

// Clears the other side to send count packets starting with number next; a count of 0 asks it to
// hold. The last three bytes are PGN 126996, low byte first, so this helper fits transfers of that
// PGN only.
std::vector<uint8_t> Cts(uint8_t count, uint8_t next) { return {17, count, next, 0xFF, 0xFF, 0x14, 0xF0, 0x01}; }

void ExpectFrame(const CanFrame& frame, uint32_t id, const std::vector<uint8_t>& bytes) {
  EXPECT_EQ(frame.identifier, id);
  EXPECT_EQ(Bytes(frame), bytes);
}

TEST(N2kTransportSend, BroadcastOf500BytesAnnouncesThenSendsEvery60Ms) {
  N2kBus bus;
  bus.ClaimAddress();
  std::vector<uint8_t> payload = Pattern(500, 4, 7);
  N2kMessage* m = TransportMessage(kPgnProductInfo, payload);
  int16_t status = 1;
  ASSERT_EQ(N2kSendTransport(0, &m, 255, &status), 0);
  // An accepted message passes to the transport, which clears the caller's pointer. The status
  // variable must outlive the transfer, because later steps write the result to it.
  EXPECT_EQ(m, nullptr);
  EXPECT_EQ(status, N2kTransferPending);

  bus.Step();
  std::vector<CanFrame> frames = bus.Sent();
  ASSERT_EQ(frames.size(), 1u);
  // 500 bytes at seven per packet need 72 packets, as 71 would carry only 497.
  ExpectFrame(frames[0], kTpCmToAll, Control(32, 500, 72));
  for (uint8_t sequence = 1; sequence <= 72; ++sequence) {
    // A step with no time passed must send nothing. A tick is 10 ms, so the six ticks below make
    // the 60 ms gap, and it applies before the first packet as well.
    bus.Step();
    ASSERT_TRUE(bus.Sent().empty()) << "gap before packet " << int(sequence);
    bus.Tick(6);
    bus.Step();
    frames = bus.Sent();
    ASSERT_EQ(frames.size(), 1u);
    ExpectFrame(frames[0], kTpDtToAll, Packet(sequence, payload));
  }
  EXPECT_EQ(frames[0].data[4], 0xFF);  // packet 72 holds bytes 497..499, then fill
  // A broadcast has no acknowledgement, so the transfer counts as done when its last packet is
  // out.
  EXPECT_EQ(status, 0);
}

TEST(N2kTransportSend, RefusesMoreThan500BytesAndReservedDestinations) {
  N2kBus bus;
  bus.ClaimAddress();
  N2kMessage* m = TransportMessage(kPgnProductInfo, Pattern(10));
  // Only the length field is raised; the payload is still ten bytes. The call has to refuse on the
  // length, for a broadcast and for a single peer alike.
  m->length = 501;
  EXPECT_EQ(N2kSendTransport(0, &m, 255, nullptr), N2kErrBadArgument);
  EXPECT_EQ(N2kSendTransport(0, &m, kPeer, nullptr), N2kErrBadArgument);
  // With a valid length again, the destination is the only reason left for the refusals that
  // follow.
  m->length = 10;
  EXPECT_EQ(N2kSendTransport(0, &m, 252, nullptr), N2kErrBadArgument);
  EXPECT_EQ(N2kSendTransport(0, &m, 254, nullptr), N2kErrBadArgument);
  ASSERT_NE(m, nullptr);  // refused messages stay with the caller
  EXPECT_EQ(N2kReleaseMessage(0, &m), 0);
}

TEST(N2kTransportSend, WhileTheClaimIsPendingTheMessageStaysWithTheCaller) {
  N2kBus bus;
  N2kMessage* m = TransportMessage(kPgnProductInfo, Pattern(10));
  int16_t status = 1;
  EXPECT_EQ(N2kSendTransport(0, &m, 255, &status), N2kErrClaimPending);
  ASSERT_NE(m, nullptr);
  // The refused call leaves the status variable as it was, so a caller must look at the return
  // value and not wait for the status to change.
  EXPECT_EQ(status, 1);
  EXPECT_EQ(N2kReleaseMessage(0, &m), 0);
}

TEST(N2kTransportSend, FifteenBytesByRtsCtsFrameByFrame) {
  N2kBus bus;
  bus.ClaimAddress();
  std::vector<uint8_t> payload = Pattern(15);
  N2kMessage* m = TransportMessage(kPgnProductInfo, payload);
  int16_t status = 0;
  ASSERT_EQ(N2kSendTransport(0, &m, kPeer, &status), 0);
  bus.Step();
  std::vector<CanFrame> frames = bus.Sent();
  ASSERT_EQ(frames.size(), 1u);
  ExpectFrame(frames[0], kTpCmToPeer, Control(16, 15, 3));

  bus.Send(kPeerTpCmToUs, Cts(2, 1));
  // Two packets may leave, however many steps are run; the third needs another CTS.
  bus.Step(3);
  frames = bus.Sent();
  ASSERT_EQ(frames.size(), 2u);
  ExpectFrame(frames[0], kTpDtToPeer, Packet(1, payload));
  ExpectFrame(frames[1], kTpDtToPeer, Packet(2, payload));

  // The CTS allows 2 from 3; only packet 3 exists.
  bus.Send(kPeerTpCmToUs, Cts(2, 3));
  bus.Step(3);
  frames = bus.Sent();
  ASSERT_EQ(frames.size(), 1u);
  // Byte 14 is the only one left. The frame is written out instead of built with Packet, so it
  // also checks the fill independently of that helper.
  ExpectFrame(frames[0], kTpDtToPeer, {3, 43, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
  EXPECT_EQ(status, N2kTransferPending);

  // Having sent every packet is not enough: the status stays pending until the peer's
  // end-of-message frame, control byte 19, arrives.
  bus.Send(kPeerTpCmToUs, Control(19, 15, 3));
  bus.Step();
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(bus.Sent().empty());
}

TEST(N2kTransportSend, ASecondTransferToTheSamePeerWaitsForTheFirstToClose) {
  N2kBus bus;
  bus.ClaimAddress();
  std::vector<uint8_t> first_payload = Pattern(15);
  std::vector<uint8_t> second_payload = Pattern(8, 100);
  N2kMessage* m = TransportMessage(kPgnProductInfo, first_payload);
  int16_t first = 1;
  ASSERT_EQ(N2kSendTransport(0, &m, kPeer, &first), 0);
  m = TransportMessage(kPgnProductInfo, second_payload);
  int16_t second = 1;
  ASSERT_EQ(N2kSendTransport(0, &m, kPeer, &second), 0);
  m = TransportMessage(kPgnProductInfo, Pattern(15));
  int16_t other = 1;
  ASSERT_EQ(N2kSendTransport(0, &m, kPeer + 1, &other), 0);

  // One connection per peer: the second RTS to the peer is held back, a
  // transfer to another peer is not.
  bus.Step();
  std::vector<CanFrame> frames = bus.Sent();
  ASSERT_EQ(frames.size(), 2u);
  ExpectFrame(frames[0], kTpCmToPeer, Control(16, 15, 3));
  ExpectFrame(frames[1], CanId(6, 60416 | (kPeer + 1), 5), Control(16, 15, 3));

  // The waiting transfer does not time out while the first one runs.
  bus.Tick(120);
  // The 120 ticks stay below the 126 after which the open connection itself would fail, so this
  // CTS still finds it waiting.
  bus.Send(kPeerTpCmToUs, Cts(3, 1));
  bus.Step(4);
  EXPECT_EQ(bus.Sent().size(), 3u);
  EXPECT_EQ(second, N2kTransferPending);

  // Once the first closes, the second opens its own connection.
  bus.Send(kPeerTpCmToUs, Control(19, 15, 3));
  // A single step both closes the first transfer and announces the one queued behind it.
  bus.Step();
  EXPECT_EQ(first, 0);
  frames = bus.Sent();
  ASSERT_EQ(frames.size(), 1u);
  ExpectFrame(frames[0], kTpCmToPeer, Control(16, 8, 2));
  bus.Send(kPeerTpCmToUs, Cts(2, 1));
  bus.Step(3);
  frames = bus.Sent();
  ASSERT_EQ(frames.size(), 2u);
  ExpectFrame(frames[0], kTpDtToPeer, Packet(1, second_payload));
  ExpectFrame(frames[1], kTpDtToPeer, Packet(2, second_payload));
  bus.Send(kPeerTpCmToUs, Control(19, 8, 2));
  bus.Step();
  EXPECT_EQ(second, 0);

  // The third transfer never got a CTS, but only 120 ticks have passed, so its failure comes from
  // this abort and not from the time-out.
  bus.Send(CanId(7, 60416 | 5, kPeer + 1), {255, 0xFF, 0xFF, 0xFF, 0xFF, 0x14, 0xF0, 0x01});
  bus.Step();
  EXPECT_EQ(other, N2kTransferFailed);
}

TEST(N2kTransportSend, AnAbortEndsOnlyTheOpenConnectionNotTheOneQueuedBehindIt) {
  constexpr uint32_t kPgnList = 126464;  // 0x01EE00
  N2kBus bus;
  bus.ClaimAddress();
  N2kMessage* m = TransportMessage(kPgnList, Pattern(15));
  int16_t first = 1;
  ASSERT_EQ(N2kSendTransport(0, &m, kPeer, &first), 0);
  m = TransportMessage(kPgnProductInfo, Pattern(8, 100));
  int16_t second = 1;
  ASSERT_EQ(N2kSendTransport(0, &m, kPeer, &second), 0);
  bus.Step();
  ASSERT_EQ(bus.Sent().size(), 1u);

  // An abort naming the queued transfer's PGN concerns nothing announced.
  bus.Send(kPeerTpCmToUs, {255, 0xFF, 0xFF, 0xFF, 0xFF, 0x14, 0xF0, 0x01});
  // Bytes 5 to 7 name 126996, while the open connection carries 126464. An abort is matched by PGN
  // as well as by peer, and a queued transfer has no connection to abort.
  bus.Step();
  EXPECT_EQ(first, N2kTransferPending);
  EXPECT_EQ(second, N2kTransferPending);
  EXPECT_TRUE(bus.Sent().empty());

  // The peer aborts the open one; the queued one then announces itself.
  bus.Send(kPeerTpCmToUs, {255, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0xEE, 0x01});
  bus.Step();
  EXPECT_EQ(first, N2kTransferFailed);
  EXPECT_EQ(second, N2kTransferPending);
  std::vector<CanFrame> frames = bus.Sent();
  ASSERT_EQ(frames.size(), 1u);
  ExpectFrame(frames[0], kTpCmToPeer, Control(16, 8, 2));
}

TEST(N2kTransportSend, CtsOfZeroHoldsFor560MsThenTheTransferFails) {
  N2kBus bus;
  bus.ClaimAddress();
  N2kMessage* m = TransportMessage(kPgnProductInfo, Pattern(15));
  int16_t status = 0;
  ASSERT_EQ(N2kSendTransport(0, &m, kPeer, &status), 0);
  bus.Step();
  // Reading the sent frames also clears them, so the checks below see only what follows the RTS.
  bus.Sent();
  bus.Send(kPeerTpCmToUs, Cts(0, 1));
  bus.Step();
  // The hold allows 56 ticks, far fewer than the 126 allowed for a first CTS: pending after 55,
  // failed one tick later.
  bus.Tick(55);
  bus.Step();
  EXPECT_TRUE(bus.Sent().empty());
  EXPECT_EQ(status, N2kTransferPending);
  bus.Tick(1);
  bus.Step();
  EXPECT_EQ(status, N2kTransferFailed);
}

TEST(N2kTransportSend, CtsAfterAHoldAndOneNamingAnEarlierPacketRepeatFromThere) {
  N2kBus bus;
  bus.ClaimAddress();
  std::vector<uint8_t> payload = Pattern(30);
  N2kMessage* m = TransportMessage(kPgnProductInfo, payload);
  int16_t status = 0;
  ASSERT_EQ(N2kSendTransport(0, &m, kPeer, &status), 0);
  bus.Step();
  bus.Sent();
  bus.Send(kPeerTpCmToUs, Cts(0, 1));
  bus.Step();
  // Still inside the 56 ticks of the hold, so the next CTS resumes the transfer from packet 1.
  bus.Tick(50);
  bus.Send(kPeerTpCmToUs, Cts(3, 1));
  bus.Step(4);
  EXPECT_EQ(bus.Sent().size(), 3u);
  // Packets 1 to 3 are out, and this CTS goes back to packet 2. Repeats are read from the record,
  // which therefore has to be kept until the transfer closes.
  bus.Send(kPeerTpCmToUs, Cts(2, 2));
  bus.Step(3);
  std::vector<CanFrame> frames = bus.Sent();
  ASSERT_EQ(frames.size(), 2u);
  ExpectFrame(frames[0], kTpDtToPeer, Packet(2, payload));
  ExpectFrame(frames[1], kTpDtToPeer, Packet(3, payload));
  bus.Send(kPeerTpCmToUs, Cts(2, 9));  // beyond the next packet: ignored
  bus.Step(2);
  EXPECT_TRUE(bus.Sent().empty());
}

TEST(N2kTransportSend, NoCtsWithin126TicksOrAnAbortFailsTheTransfer) {
  N2kBus bus;
  bus.ClaimAddress();
  N2kMessage* m = TransportMessage(kPgnProductInfo, Pattern(15));
  int16_t silent = 0;
  ASSERT_EQ(N2kSendTransport(0, &m, kPeer, &silent), 0);
  m = TransportMessage(kPgnProductInfo, Pattern(15));
  int16_t aborted = 0;
  ASSERT_EQ(N2kSendTransport(0, &m, kPeer + 1, &aborted), 0);
  bus.Step();
  EXPECT_EQ(bus.Sent().size(), 2u);

  bus.Send(CanId(7, 60416 | 5, kPeer + 1), {255, 0xFF, 0xFF, 0xFF, 0xFF, 0x14, 0xF0, 0x01});
  bus.Step();
  EXPECT_EQ(aborted, N2kTransferFailed);
  EXPECT_EQ(silent, N2kTransferPending);
  // No time has passed since the RTS went out, so all 126 ticks are counted from here: 125 leave
  // the transfer pending and one more fails it.
  bus.Tick(125);
  bus.Step();
  EXPECT_EQ(silent, N2kTransferPending);
  bus.Tick(1);
  bus.Step();
  EXPECT_EQ(silent, N2kTransferFailed);
}

TEST(N2kTransportSend, FailedWritesAreSentAgainOnTheNextStep) {
  N2kBus bus;
  bus.ClaimAddress();
  N2kMessage* m = TransportMessage(kPgnProductInfo, Pattern(15));
  int16_t status = 0;
  ASSERT_EQ(N2kSendTransport(0, &m, kPeer, &status), 0);
  // Makes one write fail. The RTS must not count as sent then, and the retry comes on the next
  // step without any tick in between.
  bus.peer.FailWrites(1, kCanErrTransmit);
  bus.Step();
  EXPECT_TRUE(bus.Sent().empty());
  bus.Step();
  std::vector<CanFrame> frames = bus.Sent();
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].data[0], 16);
}

// Reception.
TEST(N2kTransportReceive, BroadcastOf500BytesIsJoinedAndALostPacketDropsIt) {
  N2kBus bus;
  bus.ClaimAddress();
  std::vector<uint8_t> payload = Pattern(500, 2, 5);
  bus.Send(kPeerTpCmToAll, Control(32, 500, 72));
  for (uint8_t s = 1; s <= 72; ++s) {
    bus.Send(kPeerTpDtToAll, Packet(s, payload));
    bus.Step();
    // The 72 packets take 360 ticks in all, far beyond the 26 after which a broadcast expires, so
    // the limit must run anew from each packet.
    bus.Tick(5);
  }
  std::vector<Received> got = bus.Drain();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].pgn, kPgnProductInfo);
  EXPECT_EQ(got[0].source, kPeer);
  // This is the priority of the peer's transport frames, since the control frame has no field for
  // the priority of the message it carries.
  EXPECT_EQ(got[0].priority, 7);
  EXPECT_EQ(got[0].kind, kN2kIsoTransport);
  EXPECT_EQ(got[0].data, payload);

  payload = Pattern(30);
  bus.Send(kPeerTpCmToAll, Control(32, 30, 5));
  bus.Send(kPeerTpDtToAll, Packet(1, payload));
  bus.Send(kPeerTpDtToAll, Packet(2, payload));
  bus.Send(kPeerTpDtToAll, Packet(4, payload));  // packet 3 lost
  bus.Send(kPeerTpDtToAll, Packet(5, payload));
  bus.Step();
  EXPECT_TRUE(bus.Drain().empty());
  EXPECT_TRUE(bus.Sent().empty());  // a broadcast is never answered
}

TEST(N2kTransportReceive, BroadcastExpiresAfter26TicksAndOver500BytesIsIgnored) {
  N2kBus bus;
  bus.ClaimAddress();
  std::vector<uint8_t> payload = Pattern(14);
  bus.Send(kPeerTpCmToAll, Control(32, 14, 2));
  bus.Send(kPeerTpDtToAll, Packet(1, payload));
  bus.Step();
  bus.Tick(26);
  bus.Step();
  // This packet would have completed the 14 bytes; after the expiry it belongs to no reception and
  // is dropped.
  bus.Send(kPeerTpDtToAll, Packet(2, payload));
  bus.Step();
  EXPECT_TRUE(bus.Drain().empty());

  // 72 packets could carry 504 bytes, so it is the size of 501 that rules this broadcast out and
  // not the packet count.
  bus.Send(kPeerTpCmToAll, Control(32, 501, 72));
  bus.Send(kPeerTpDtToAll, Packet(1, payload));
  bus.Step();
  EXPECT_TRUE(bus.Drain().empty());
}

TEST(N2kTransportReceive, RtsOf500BytesIsTakenInWindowsOfTwoIntoTheLastRecord) {
  N2kBus bus;
  bus.ClaimAddress();
  // Hold three records so that the transfer lands in the pool's last one,
  // where writing past 500 bytes would leave the pool.
  N2kMessage* held[3];
  for (N2kMessage*& h : held) ASSERT_EQ(N2kAllocMessage(0, kN2kIsoTransport, &h), 0);

  std::vector<uint8_t> payload = Pattern(500, 0, 11);
  bus.Send(kPeerTpCmToUs, Control(16, 500, 72));
  bus.Step();
  uint8_t next = 1;
  // Each pass expects one CTS for two packets, sends them and lets one step take both. After 36
  // windows the end-of-message frame comes in place of a further CTS.
  while (next <= 72) {
    std::vector<CanFrame> frames = bus.Sent();
    ASSERT_EQ(frames.size(), 1u) << "before packet " << int(next);
    ExpectFrame(frames[0], CanId(6, 60416 | kPeer, 5), Cts(2, next));
    for (int i = 0; i < 2 && next <= 72; ++i, ++next) bus.Send(kPeerTpDtToUs, Packet(next, payload));
    bus.Step();
  }
  std::vector<CanFrame> frames = bus.Sent();
  ASSERT_EQ(frames.size(), 1u);
  ExpectFrame(frames[0], CanId(6, 60416 | kPeer, 5), Control(19, 500, 72));
  std::vector<Received> got = bus.Drain();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].data, payload);
  for (N2kMessage*& h : held) N2kReleaseMessage(0, &h);
}

TEST(N2kTransportReceive, RtsOf501BytesOrAnUnknownPgnIsAborted) {
  N2kBus bus;
  bus.ClaimAddress();
  bus.Send(kPeerTpCmToUs, Control(16, 501, 72));
  // Twenty bytes in three packets is a valid announcement, so the PGN alone is the reason for the
  // abort.
  bus.Send(kPeerTpCmToUs, {16, 20, 0, 3, 0xFF, 0x13, 0xF5, 0x01});  // 128275 is not received
  bus.Step();
  std::vector<CanFrame> frames = bus.Sent();
  ASSERT_EQ(frames.size(), 2u);
  // The answer to a refused RTS goes out at priority 7, whereas the abort after a time-out, tested
  // further down, uses 6.
  ExpectFrame(frames[0], CanId(7, 60416 | kPeer, 5), {255, 0xFF, 0xFF, 0xFF, 0xFF, 0x14, 0xF0, 0x01});
  ExpectFrame(frames[1], CanId(7, 60416 | kPeer, 5), {255, 0xFF, 0xFF, 0xFF, 0xFF, 0x13, 0xF5, 0x01});
}

TEST(N2kTransportReceive, AWrongPacketAbortsAndSilenceAbortsAfter126Ticks) {
  N2kBus bus;
  bus.ClaimAddress();
  std::vector<uint8_t> payload = Pattern(30);
  bus.Send(kPeerTpCmToUs, Control(16, 30, 5));
  bus.Step();
  bus.Sent();
  // Packet 1 is due, so packet 2 breaks the order. In connection mode the sender is told with an
  // abort, unlike a broadcast, which is dropped silently.
  bus.Send(kPeerTpDtToUs, Packet(2, payload));
  bus.Step();
  std::vector<CanFrame> frames = bus.Sent();
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].data[0], 255);

  // The same peer can open a new connection for the same PGN right after the abort, so the failed
  // reception must have been given up completely.
  bus.Send(kPeerTpCmToUs, Control(16, 30, 5));
  bus.Step();
  bus.Sent();
  bus.Tick(125);
  bus.Step();
  EXPECT_TRUE(bus.Sent().empty());
  bus.Tick(1);
  bus.Step();
  frames = bus.Sent();
  ASSERT_EQ(frames.size(), 1u);
  ExpectFrame(frames[0], CanId(6, 60416 | kPeer, 5), {255, 0xFF, 0xFF, 0xFF, 0xFF, 0x14, 0xF0, 0x01});
  bus.Send(kPeerTpDtToUs, Packet(1, payload));
  bus.Step();
  EXPECT_TRUE(bus.Drain().empty());
}

TEST(N2kTransportReceive, AnAbortFromTheSenderDropsTheReception) {
  N2kBus bus;
  bus.ClaimAddress();
  std::vector<uint8_t> payload = Pattern(14);
  bus.Send(kPeerTpCmToUs, Control(16, 14, 2));
  bus.Step();
  bus.Sent();
  bus.Send(kPeerTpCmToUs, {255, 0xFF, 0xFF, 0xFF, 0xFF, 0x14, 0xF0, 0x01});
  // Both packets of the 14-byte message still arrive, in order and complete, yet they must neither
  // deliver a message nor draw any answer, because the abort has already closed the connection.
  bus.Send(kPeerTpDtToUs, Packet(1, payload));
  bus.Send(kPeerTpDtToUs, Packet(2, payload));
  bus.Step();
  EXPECT_TRUE(bus.Drain().empty());
  EXPECT_TRUE(bus.Sent().empty());
}

}  // namespace
