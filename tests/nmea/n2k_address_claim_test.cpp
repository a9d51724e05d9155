// The address claim on the virtual bus: the claim delay, contention by NAME,
// moving on, cannot-claim from 254, requests for the claim, Commanded Address
// and the group-function request on the NAME fields.

#include "nmea/n2k/n2k_address_claim.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "n2k_bus_fixture.h"
#include "nmea/n2k/n2k_network.h"

namespace {

using n2k_test::Bytes;
using n2k_test::CanId;
using n2k_test::kUnitName;
using n2k_test::N2kBus;
using n2k_test::Received;

constexpr uint8_t kPeer = 0x42;
// Priority 6 in the top bits, PGN 60928 (0xEE00) sent to 255, source 5: 6 << 26 | 0xEEFF << 8 |
// 0x05.
constexpr uint32_t kClaimFrom5 = 0x18EEFF05;

std::vector<uint8_t> UnitName() { return std::vector<uint8_t>(kUnitName, kUnitName + 8); }

// The NAME is least significant byte first, so a change in byte 7 weighs most and one in byte 0
// least. The sum wraps at 256; byte 3 is 0xFA, so a delta of -1 gives 0xF9 and a numerically lower
// NAME.
std::vector<uint8_t> NameWithByte(int index, int delta) {
  std::vector<uint8_t> name = UnitName();
  name[index] = static_cast<uint8_t>(name[index] + delta);
  return name;
}

// The claim frames among the unit's frames, by source address.
std::vector<uint8_t> ClaimSources(const std::vector<CanFrame>& frames) {
  std::vector<uint8_t> sources;
  for (const CanFrame& f : frames) {
    // The mask drops the priority and the source but keeps the destination, so only claims sent to
    // 255 match. For 0x18EEFF05 it leaves 0xEEFF00, and the cast keeps the low byte, source 5.
    if ((f.identifier & 0x1FFFF00) == (60928 | 255) << 8) sources.push_back(static_cast<uint8_t>(f.identifier));
  }
  return sources;
}

// Steps (and ticks) until the unit sends a claim; its source, or -1.
int NextClaim(N2kBus& bus, int limit = 60) {
  // Looks for a claim before letting time pass, so no tick has run since the claim when this
  // returns and a hold time can be counted from there. Sent() empties the capture, so other frames
  // seen on the way are lost to the caller.
  for (int i = 0; i < limit; ++i) {
    bus.Step();
    std::vector<uint8_t> sources = ClaimSources(bus.Sent());
    if (!sources.empty()) return sources.front();
    bus.Tick();
  }
  return -1;
}

TEST(N2kAddressClaim, FirstClaimIsTheNameFromAddress5AndHoldsAfter260Ms) {
  N2kBus bus;
  // The unique number of this NAME is 0, and its claim goes out on the third step without a single
  // tick.
  bus.Step(2);
  EXPECT_TRUE(bus.Sent().empty());
  bus.Step();
  std::vector<CanFrame> frames = bus.Sent();
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].identifier, kClaimFrom5);
  EXPECT_EQ(Bytes(frames[0]), UnitName());

  // The address counts as held only after the 26th tick of 10 ms; after 25 it must still read as
  // pending.
  bus.Tick(25);
  bus.Step();
  EXPECT_EQ(N2kOwnAddress(0), kN2kAddressPending);
  bus.Tick(1);
  bus.Step();
  EXPECT_EQ(N2kOwnAddress(0), 5);
  EXPECT_TRUE(bus.Sent().empty());
}

TEST(N2kAddressClaim, ClaimWaitsTheRandomDelayDrawnFromTheName) {
  // Unique number 0x12345: the first delay drawn is 8 ticks.
  const uint8_t name[8] = {0x45, 0x23, 0xC1, 0xE8, 0x09, 0xCD, 0x78, 0xC1};
  N2kBus bus(name);
  // The steps before the first tick bring the node to its wait, so the ticks that follow all count
  // towards the delay: seven leave it silent, the eighth lets the claim out.
  bus.Step(3);
  bus.Tick(7);
  bus.Step(3);
  EXPECT_TRUE(bus.Sent().empty());
  bus.Tick(1);
  bus.Step(2);
  EXPECT_EQ(ClaimSources(bus.Sent()), std::vector<uint8_t>{5});
}

struct ContentionCase {
  const char* name;
  int byte;   // of the rival NAME that differs from ours
  int delta;  // how it differs
  int next_claim_from;
};

// Tests are listed by the case's name, not by a dump of its bytes.
void PrintTo(const ContentionCase& c, std::ostream* out) { *out << c.name; }

class N2kClaimContention : public ::testing::TestWithParam<ContentionCase> {};

// The rival claims address 5 while the unit's own claim from it is still pending. NextClaim then
// shows the outcome: 5 again when the unit defends the address, 6 when it gives way.
TEST_P(N2kClaimContention, LowerNameKeepsTheAddress) {
  const ContentionCase& c = GetParam();
  N2kBus bus;
  ASSERT_EQ(NextClaim(bus), 5);
  bus.Send(CanId(6, 60928 | 255, 5), NameWithByte(c.byte, c.delta));
  EXPECT_EQ(NextClaim(bus), c.next_claim_from);
  // The rival's claim reaches the application too.
  std::vector<Received> got = bus.Drain();
  // One message only: the unit's own claims do not come back through its receive queue.
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].source, 5);
}

// Our byte 3 is 0xFA and byte 7 is 0xC1, so 0xF9 or 0xC0 there makes the rival lower and the unit
// moves to 6. Byte 0 at 0x01 against our 0x00 makes it higher and the unit claims 5 again. An
// equal NAME also makes the unit move: it keeps the address only if its own NAME is strictly
// lower.
INSTANTIATE_TEST_SUITE_P(WhileClaiming, N2kClaimContention,
                         ::testing::Values(ContentionCase{"RivalLowerInByte3", 3, -1, 6},
                                           ContentionCase{"RivalHigherInByte0", 0, +1, 5},
                                           ContentionCase{"RivalLowerInByte7", 7, -1, 6},
                                           ContentionCase{"RivalEqual", 0, 0, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(N2kAddressClaim, AfterTheClaimAHigherRivalIsAnsweredAndALowerOneTakesTheAddress) {
  N2kBus bus;
  bus.ClaimAddress();
  bus.Send(CanId(6, 60928 | 255, 5), NameWithByte(0, +1));
  bus.Step();
  EXPECT_EQ(ClaimSources(bus.Sent()), std::vector<uint8_t>{5});
  EXPECT_EQ(N2kOwnAddress(0), 5);

  // Losing a held address takes effect in the same step: the address reads as pending at once, and
  // the new one goes through the full 26 ticks before it counts as held.
  bus.Send(CanId(6, 60928 | 255, 5), NameWithByte(3, -1));
  bus.Step();
  EXPECT_EQ(N2kOwnAddress(0), kN2kAddressPending);
  EXPECT_EQ(NextClaim(bus), 6);
  bus.Tick(26);
  bus.Step();
  EXPECT_EQ(N2kOwnAddress(0), 6);
}

TEST(N2kAddressClaim, RequestForTheClaimIsAnsweredWithTheClaim) {
  N2kBus bus;
  bus.ClaimAddress();
  // The payload is the requested PGN, low byte first: 00 EE 00 is 0x00EE00, or 60928. The request
  // goes to all here and to address 5 below, and both get the same broadcast claim.
  bus.Send(CanId(6, 59904 | 255, kPeer), {0x00, 0xEE, 0x00});
  bus.Step();
  EXPECT_EQ(ClaimSources(bus.Sent()), std::vector<uint8_t>{5});
  bus.Send(CanId(6, 59904 | 5, kPeer), {0x00, 0xEE, 0x00});
  bus.Step();
  EXPECT_EQ(ClaimSources(bus.Sent()), std::vector<uint8_t>{5});
  bus.Send(CanId(6, 59904 | 5, kPeer), {0x00, 0xEE});  // too short to name a PGN
  bus.Step();
  EXPECT_TRUE(bus.Sent().empty());
}

TEST(N2kAddressClaim, WhenEveryAddressIsTakenTheNodeCannotClaimFrom254) {
  N2kBus bus;
  std::vector<uint8_t> lower = NameWithByte(3, -1);
  std::vector<int> tried;
  // Each round answers the claim with a lower NAME from the same address, which forces the unit on
  // to the next one. The search runs from 5 up to 251, wraps to 0 and ends at 4: 247 + 5 = 252
  // addresses, and the 253rd claim comes from 254.
  for (int round = 0; round < 253; ++round) {
    int from = NextClaim(bus);
    ASSERT_GE(from, 0);
    tried.push_back(from);
    if (from == 254) break;
    bus.Send(CanId(6, 60928 | 255, static_cast<uint8_t>(from)), lower);
  }
  ASSERT_EQ(tried.size(), 253u);
  EXPECT_EQ(tried[0], 5);
  EXPECT_EQ(tried[246], 251);
  EXPECT_EQ(tried[247], 0);
  EXPECT_EQ(tried[251], 4);
  EXPECT_EQ(tried[252], 254);
  // Takes the rivals' claims off the receive queue and releases them before a message is allocated
  // below.
  bus.Drain();
  EXPECT_EQ(N2kOwnAddress(0), 254);

  N2kMessage* m = nullptr;
  ASSERT_EQ(N2kAllocMessage(0, kN2kSingleFrame, &m), 0);
  m->pgn = 128267;
  // 254 can be the source of a cannot-claim message but not of data, so an ordinary send is
  // refused although N2kOwnAddress returns a non-negative number.
  EXPECT_EQ(N2kSendSingleFrame(0, &m), N2kErrNoAddress);

  bus.Send(CanId(6, 59904 | 255, kPeer), {0x00, 0xEE, 0x00});
  EXPECT_EQ(NextClaim(bus), 254);
}

// Commanded Address arrives as a broadcast transfer of 9 bytes.
void SendCommandedAddress(N2kBus& bus, const std::vector<uint8_t>& name, uint8_t address) {
  std::vector<uint8_t> payload = name;
  payload.push_back(address);
  // The announcement: control byte 32 for a broadcast, 9 bytes in 2 packets, then PGN 0xFED8
  // (65240) low byte first. The data packets start with their number and carry seven bytes each,
  // so the second holds the last NAME byte, the address and padding.
  bus.Send(CanId(7, 60416 | 255, kPeer), {32, 9, 0, 2, 0xFF, 0xD8, 0xFE, 0x00});
  bus.Send(CanId(7, 60160 | 255, kPeer), {1, payload[0], payload[1], payload[2], payload[3], payload[4], payload[5],
                                         payload[6]});
  bus.Send(CanId(7, 60160 | 255, kPeer), {2, payload[7], payload[8], 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
}

struct CommandCase {
  const char* name;
  int byte;  // of the NAME that differs, -1 for none
  uint8_t address;
  int claim_from;  // -1: ignored
};

void PrintTo(const CommandCase& c, std::ostream* out) { *out << c.name; }

class N2kCommandedAddress : public ::testing::TestWithParam<CommandCase> {};

TEST_P(N2kCommandedAddress, MovesOnlyForOurExactNameAndAUsableAddress) {
  const CommandCase& c = GetParam();
  N2kBus bus;
  bus.ClaimAddress();
  // All three frames are queued before the single step below, which has to take in the whole
  // transfer and act on it.
  SendCommandedAddress(bus, c.byte < 0 ? UnitName() : NameWithByte(c.byte, 1), c.address);
  bus.Step();
  std::vector<uint8_t> sources = ClaimSources(bus.Sent());
  if (c.claim_from < 0) {
    EXPECT_TRUE(sources.empty());
    EXPECT_EQ(N2kOwnAddress(0), 5);
    return;
  }
  // The claim from the commanded address leaves in that same step, with no tick in between, but
  // the address is still pending until the hold time is over.
  EXPECT_EQ(sources, std::vector<uint8_t>{static_cast<uint8_t>(c.claim_from)});
  EXPECT_EQ(N2kOwnAddress(0), kN2kAddressPending);
  bus.Tick(26);
  bus.Step();
  EXPECT_EQ(N2kOwnAddress(0), c.claim_from);
}

// 251 is the highest address accepted and 252 is ignored. A NAME that is off by one in its lowest
// or its highest byte is ignored too, and the unit stays at 5.
INSTANTIATE_TEST_SUITE_P(Cases, N2kCommandedAddress,
                         ::testing::Values(CommandCase{"OurName", -1, 20, 20}, CommandCase{"Address251", -1, 251, 251},
                                           CommandCase{"Address252", -1, 252, -1},
                                           CommandCase{"NameByte0Differs", 0, 20, -1},
                                           CommandCase{"NameByte7Differs", 7, 20, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Group Function request for 60928 with NAME field pairs.
std::vector<uint8_t> GroupRequest(std::vector<uint8_t> pairs, uint8_t count,
                                  std::vector<uint8_t> interval = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}) {
  // Function code 0 is a request, followed by PGN 60928 low byte first. The interval argument is
  // four bytes of interval and two of offset. The count is written as given and not taken from the
  // pairs, so that a test can announce more pairs than it sends.
  std::vector<uint8_t> m = {0x00, 0x00, 0xEE, 0x00};
  m.insert(m.end(), interval.begin(), interval.end());
  m.push_back(count);
  m.insert(m.end(), pairs.begin(), pairs.end());
  return m;
}

// Manufacturer 2000 (0x07D0), function 205, class 60, industry 4.
const std::vector<uint8_t> kMatchingPairs = {2, 0xD0, 0x07, 5, 205, 7, 60, 9, 4};

// The payload of the fast packet the unit sent, joined from its frames.
std::vector<uint8_t> JoinFastPacket(const std::vector<CanFrame>& frames, uint32_t id) {
  std::vector<uint8_t> payload;
  size_t total = 0;
  for (const CanFrame& f : frames) {
    if (f.identifier != id) continue;
    // The low five bits count the frames. Frame 0 has the total length in byte 1, so its data
    // starts at byte 2 and later frames' at byte 1; the total keeps the padding out. An 8-byte
    // payload is 6 bytes from frame 0 and 2 from frame 1. Frames are joined in the order given.
    bool first = (f.data[0] & 0x1F) == 0;
    if (first) total = f.data[1];
    for (int i = first ? 2 : 1; i < 8 && payload.size() < total; ++i) payload.push_back(f.data[i]);
  }
  return payload;
}

TEST(N2kGroupFunction, AMatchingRequestToAllIsAnsweredWithTheClaim) {
  N2kBus bus;
  bus.ClaimAddress();
  bus.SendFastPacket(3, 126208 | 255, kPeer, GroupRequest(kMatchingPairs, 4));
  bus.Step();
  std::vector<CanFrame> frames = bus.Sent();
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].identifier, kClaimFrom5);
  EXPECT_EQ(bus.Drain().size(), 1u);  // the request still reaches the application
}

TEST(N2kGroupFunction, OneDifferingFieldSilencesAGlobalRequest) {
  N2kBus bus;
  bus.ClaimAddress();
  std::vector<uint8_t> pairs = kMatchingPairs;
  // Index 4 is the value of field 5, the function: 206 against our 205. A request to all that does
  // not match gets neither a claim nor an acknowledge.
  pairs[4] = 206;
  bus.SendFastPacket(3, 126208 | 255, kPeer, GroupRequest(pairs, 4));
  bus.Step(2);
  EXPECT_TRUE(bus.Sent().empty());
}

// The acknowledge of a request announcing `count` pairs of which only the
// first two are there, both matching.
std::vector<uint8_t> AckOfTwoMatchesAndMissing(uint8_t count) {
  // After the PGN come a byte of error codes for the request as a whole, the pair count, and one
  // 4-bit code per pair, the first pair in the low half. The 0x00 holds the two matches. Each
  // missing pair gets code 1, and an odd count fills the last high half with 0xF: a count of 3
  // ends in 0xF1.
  std::vector<uint8_t> ack = {2, 0x00, 0xEE, 0x00, 0x00, count, 0x00};
  for (int pair = 2; pair < count; pair += 2) ack.push_back(pair + 1 < count ? 0x11 : 0xF1);
  return ack;
}

struct AckCase {
  const char* name;
  std::vector<uint8_t> request;
  std::vector<uint8_t> acknowledge;
};

void PrintTo(const AckCase& c, std::ostream* out) { *out << c.name; }

class N2kGroupFunctionAck : public ::testing::TestWithParam<AckCase> {};

TEST_P(N2kGroupFunctionAck, AddressedRequestGetsTheCodesPerField) {
  N2kBus bus;
  bus.ClaimAddress();
  bus.SendFastPacket(3, 126208 | 5, kPeer, GetParam().request);
  bus.Step(2);
  std::vector<CanFrame> frames = bus.Sent();
  EXPECT_TRUE(ClaimSources(frames).empty());
  // The acknowledge goes to the requester alone and with the priority of the request, so its
  // identifier has the peer's address in the low byte of the PGN.
  EXPECT_EQ(JoinFastPacket(frames, CanId(3, 126208 | kPeer, 5)), GetParam().acknowledge);
}

// With function 206, field 2 matches (0) and field 5 differs (3), which packs to 0x30.
// Manufacturer 0xFFD0 cut to 11 bits is 0x7D0, still a match. A given interval or offset puts 3 in
// the high half of the request's own code byte, while the fields are still compared.
INSTANTIATE_TEST_SUITE_P(
    Cases, N2kGroupFunctionAck,
    ::testing::Values(
        AckCase{"FunctionDiffers", GroupRequest({2, 0xD0, 0x07, 5, 206, 7, 60, 9, 4}, 4),
                {2, 0x00, 0xEE, 0x00, 0x00, 4, 0x30, 0x00}},
        AckCase{"ManufacturerBitsAbove11IgnoredInstanceDiffers", GroupRequest({2, 0xD0, 0xFF, 3, 0xFA}, 2),
                {2, 0x00, 0xEE, 0x00, 0x00, 2, 0x30}},
        AckCase{"UniqueNumberAndUnknownFieldNeverCompare", GroupRequest({1, 0, 0, 0, 6, 0, 4, 0x21}, 3),
                {2, 0x00, 0xEE, 0x00, 0x00, 3, 0x11, 0xF0}},
        AckCase{"IntervalGiven", GroupRequest(kMatchingPairs, 4, {0x10, 0x27, 0, 0, 0xFF, 0xFF}),
                {2, 0x00, 0xEE, 0x00, 0x30, 4, 0x00, 0x00}},
        AckCase{"OffsetNotAllOnesOrZeros", GroupRequest(kMatchingPairs, 4, {0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00}),
                {2, 0x00, 0xEE, 0x00, 0x30, 4, 0x00, 0x00}},
        // The request announces 200 pairs and holds two: reading stops there,
        // and the acknowledge still counts 200 with the invalid-field code for
        // each missing pair.
        AckCase{"PairCountPastTheEnd", GroupRequest({5, 205, 8, 1}, 200), AckOfTwoMatchesAndMissing(200)},
        AckCase{"MissingPairsOnly", GroupRequest({}, 3), {2, 0x00, 0xEE, 0x00, 0x00, 3, 0x11, 0xF1}},
        AckCase{"LastPairCutShort", GroupRequest({5, 205, 2, 0x46}, 2), {2, 0x00, 0xEE, 0x00, 0x00, 2, 0x10}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(N2kGroupFunction, AMatchingRequestToUsIsAnsweredWithTheClaimNotAnAcknowledge) {
  N2kBus bus;
  bus.ClaimAddress();
  bus.SendFastPacket(3, 126208 | 5, kPeer, GroupRequest(kMatchingPairs, 4));
  bus.Step(2);
  std::vector<CanFrame> frames = bus.Sent();
  // A single frame shows that the claim replaces the acknowledge and is not sent in addition to
  // it.
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].identifier, kClaimFrom5);
}

TEST(N2kAddressClaim, NewNameIsClaimedAgain) {
  N2kBus bus;
  bus.ClaimAddress();
  std::vector<uint8_t> name = NameWithByte(0, 9);
  ASSERT_EQ(N2kSetName(0, name.data()), 0);
  // Changing the NAME of a node that holds its address brings a claim with the new NAME on the
  // next step, without any tick.
  bus.Step();
  std::vector<CanFrame> frames = bus.Sent();
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(Bytes(frames[0]), name);
}

}  // namespace
