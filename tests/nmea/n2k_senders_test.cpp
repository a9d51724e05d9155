// The send builders: CAN identifier and payload of each for one set of
// arguments, written from the wire layouts; -8 while the claim is pending.

#include "nmea/n2k/n2k_senders.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "build_settings.h"
#include "n2k_bus_fixture.h"

namespace {

using n2k_test::Bytes;
using n2k_test::N2kBus;

// The payload the unit sent: one frame's bytes, or a fast packet joined.
std::vector<uint8_t> SentPayload(const std::vector<CanFrame>& frames, bool fast) {
  // Anything but exactly one frame gives an empty payload. No case in the table expects one, so a
  // builder that sends too many frames fails the comparison instead of passing on its first frame.
  if (!fast) return frames.size() == 1 ? Bytes(frames[0]) : std::vector<uint8_t>{};
  std::vector<uint8_t> payload;
  size_t total = 0;
  for (size_t i = 0; i < frames.size(); ++i) {
    // The low five bits of byte 0 count the frames from 0 and the top three hold the sequence
    // number. A lost or reordered frame gives an empty result, so the bytes are never joined
    // across a gap.
    if ((frames[i].data[0] & 0x1F) != i % 32) return {};
    if (i == 0) total = frames[0].data[1];
    // Frame 0 carries six payload bytes after the counter and the length, later frames seven after
    // the counter. A length of 14 is thus read as 6 + 7 + 1 from three frames, and stopping at the
    // total leaves out the fill of the last one.
    for (int b = i == 0 ? 2 : 1; b < 8 && payload.size() < total; ++b) payload.push_back(frames[i].data[b]);
  }
  return payload;
}

std::vector<uint8_t> Image(size_t size) {
  std::vector<uint8_t> image(size);
  // The i / 256 term keeps the pattern from repeating every 256 bytes. Byte 128 is 128 and byte
  // 896 is 131; without the term both would be 128, and a block taken from the wrong offset could
  // go unnoticed.
  for (size_t i = 0; i < size; ++i) image[i] = static_cast<uint8_t>(i * 7 + i / 256);
  return image;
}

std::vector<uint8_t> Concat(std::vector<uint8_t> head, const uint8_t* tail, size_t count) {
  head.insert(head.end(), tail, tail + count);
  return head;
}

std::vector<uint8_t> SerialPayload() {
  // The guards come from the build settings, so the expected bytes follow a change of either
  // constant. The payload is 19 bytes: two manufacturer bytes, 0x15, the two plain words, then the
  // same words XORed with their guards, each word low byte first.
  uint32_t low = 0x11223344 ^ build_settings::kSerialNumberGuardA;
  uint32_t high = 0x55667788 ^ build_settings::kSerialNumberGuardB;
  std::vector<uint8_t> p = {0xD0, 0x87, 0x15, 0x44, 0x33, 0x22, 0x11, 0x88, 0x77, 0x66, 0x55};
  for (int i = 0; i < 4; ++i) p.push_back(static_cast<uint8_t>(low >> (8 * i)));
  for (int i = 0; i < 4; ++i) p.push_back(static_cast<uint8_t>(high >> (8 * i)));
  return p;
}

// Has to stand before the case table, whose expected payloads are copied out of it while the cases
// are built. Its 1000 bytes make seven full blocks of 128 and a last one of 104.
const std::vector<uint8_t> kImage = Image(1000);

// The call is stored rather than its result because the test makes it twice, before and after the
// claim. The last byte of id is the source address, 5 in every case, so the identifiers hold only
// if the bus fixture claims that address.
struct BuilderCase {
  const char* name;
  std::function<int16_t()> send;
  bool fast;
  uint32_t id;
  std::vector<uint8_t> payload;
};

// Tests are listed by the case's name, not by a dump of its bytes.
void PrintTo(const BuilderCase& c, std::ostream* out) { *out << c.name; }

class N2kBuilders : public ::testing::TestWithParam<BuilderCase> {};

TEST_P(N2kBuilders, SendExactIdentifierAndPayloadOnceTheAddressIsHeld) {
  const BuilderCase& c = GetParam();
  N2kBus bus;
  // The same arguments are refused here and accepted below, so the refusal can only come from the
  // missing address.
  EXPECT_EQ(c.send(), N2kErrNotReady);
  bus.Step(2);
  bus.ClaimAddress();
  EXPECT_EQ(c.send(), 0);
  bus.Step();
  std::vector<CanFrame> frames = bus.Sent();
  // Without this check the identifier loop would pass on an empty list.
  ASSERT_FALSE(frames.empty());
  for (const CanFrame& f : frames) EXPECT_EQ(f.identifier, c.id);
  EXPECT_EQ(SentPayload(frames, c.fast), c.payload);
}

// Manufacturer code 2000 with industry group 4: 0x87D0.
INSTANTIATE_TEST_SUITE_P(
    Table, N2kBuilders,
    ::testing::Values(
        BuilderCase{"IsoRequest", [] { return N2kSendIsoRequest(126996, 0x23, 3); }, false, 0x0CEA2305,
                    {0x14, 0xF0, 0x01}},
        BuilderCase{"WaterDepth", [] { return N2kSendWaterDepth(1234, -250); }, false, 0x0DF50B05,
                    {0xFF, 0xD2, 0x04, 0x00, 0x00, 0x06, 0xFF, 0xFF}},
        BuilderCase{"Speed", [] { return N2kSendSpeed(512, 0xFFFF); }, false, 0x09F50305,
                    {0xFF, 0x00, 0x02, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        BuilderCase{"Environment", [] { return N2kSendEnvironment(2, 0x7530, 1013); }, false, 0x09FD0705,
                    {0xFF, 0xC2, 0x30, 0x75, 0xFF, 0xFF, 0xF5, 0x03}},
        BuilderCase{"TemperatureSensorNibbleKeptInItsHalf",
                    [] { return N2kSendTemperatureSensorCommand(0x11, 0, 3, 0x2, 0x1F); }, false, 0x18FF0705,
                    {0xD0, 0x87, 0x00, 0x11, 0x03, 0xF2, 0xFF, 0xFF}},
        BuilderCase{"TrimTab", [] { return N2kSendTrimTabCommand(0x12, 1, 0, 2); }, false, 0x18FF0905,
                    {0xD0, 0x87, 0x01, 0x12, 0x00, 0xF2, 0xFF, 0xFF}},
        BuilderCase{"Config65290", [] { return N2kSendConfigCommand65290(0x13, 0, 4, -2, 1); }, false, 0x18FF0A05,
                    {0xD0, 0x87, 0x00, 0x13, 0x04, 0xFE, 0xFF, 0xF1}},
        BuilderCase{"FluidAlarmsAcknowledged", [] { return N2kSendProprietary65292(0x1234, 3, 3, 3, 3); }, false,
                    0x18FF0C05, {0xD0, 0x87, 0x34, 0x12, 0x33, 0x33, 0xFF, 0xFF}},
        BuilderCase{"GpsModeSwitch", [] { return N2kSendGpsConfigCommand(0x14, 0xFF, 0xF, 1); }, false, 0x18FF0D05,
                    {0xD0, 0x87, 0x14, 0xFF, 0xDF, 0xFF, 0xFF, 0xFF}},
        BuilderCase{"GpsInstanceChange", [] { return N2kSendGpsConfigCommand(0x14, 2, 0xF, 127); }, false,
                    0x18FF0D05, {0xD0, 0x87, 0x14, 0x02, 0xFF, 0xFF, 0xFF, 0xFF}},
        BuilderCase{"ReprogramReply", [] { return N2kSendReprogramReply(5, 0xDEADBEEF); }, false, 0x19FF0405,
                    {0xD0, 0x87, 0x01, 0xEF, 0xBE, 0xAD, 0xDE}},
        BuilderCase{"ReprogramCommand", [] { return N2kSendReprogramCommand(9211, 1, 2, 3, 0xBEEF, 1000, 1); }, true,
                    0x1DFF0305, {0xD0, 0x87, 0xFB, 0x23, 0x01, 0x02, 0x03, 0xEF, 0xBE, 0xE8, 0x03, 0x00, 0x00, 0x01}},
        BuilderCase{"SetSerialNumber", [] { return N2kSendSetSerialNumber(0x15, 0x11223344, 0x55667788); }, true,
                    0x1DFF0C05, SerialPayload()},
        BuilderCase{"FuelDevice",
                    [] { return N2kSendFuelDeviceCommand(0x16, 6, 2, -3, 250, 0xFFFF, 1, 0x12, 0x05, 2, 0x13, 7, 8); },
                    true, 0x19FF0F05,
                    {0xD0, 0x87, 0x06, 0x16, 0x02, 0xFD, 0xFF, 0xFA, 0x00, 0xFF, 0xFF, 0xC9, 0xF5, 0x32, 0x07, 0x08}},
        BuilderCase{"BusConfiguration", [] { return N2kSendBusConfiguration(255, 1000, 0xFFFF, 0xFFFF, 3); }, true,
                    0x19FF1305, {0xD0, 0x87, 0xFF, 0xE8, 0x03, 0xFF, 0xFF, 0xFF, 0xFF, 0x03}},
        BuilderCase{"FluidSender",
                    [] { return N2kSendFluidSenderCommand(0x17, 1, 0, 1, 2, 0x01020304, 3, 4, 5, 6, 7, 8); }, true,
                    0x19FF1405, {0xD0, 0x87, 0x01, 0x17, 0x00, 0x21, 0x04, 0x03, 0x02, 0x01, 0x43, 0x65, 0x07, 0x08}},
        BuilderCase{"FuelFlow", [] { return N2kSendFuelFlowCommand(0x18, 8, 1, 1200, 0xFFFF, 55, 2, 1, 0xF, 9, 10); },
                    true, 0x19FF1505,
                    {0xD0, 0x87, 0x08, 0x18, 0x01, 0xB0, 0x04, 0xFF, 0xFF, 0x37, 0x00, 0xF2, 0xF1, 0x09, 0x0A}},
        BuilderCase{"ReprogramDataFirstBlock", [] { return Output_ReprogramData(9211, 0, kImage.data(), 1000); },
                    true, 0x11FF0205, Concat({0xD0, 0x87, 0xFB, 0x23, 0x00, 0x00}, kImage.data(), 128)},
        BuilderCase{"ReprogramDataLastBlockFilled",
                    [] { return Output_ReprogramData(9211, 7, kImage.data(), 1000); }, true, 0x11FF0205,
                    [] {
                      // Block 7 starts at 7 * 128 = 896 and has 104 bytes left. Header and data
                      // make 110 bytes, and 24 bytes of 0xFF bring the message to the 134 of a
                      // full block.
                      std::vector<uint8_t> p = Concat({0xD0, 0x87, 0xFB, 0x23, 0x07, 0x00}, kImage.data() + 896, 104);
                      p.resize(134, 0xFF);
                      return p;
                    }()},
        BuilderCase{"ReprogramDataBlockPastTheEnd",
                    [] { return Output_ReprogramData(9211, 8, kImage.data(), 1000); }, true, 0x11FF0205,
                    [] {
                      // Block 8 would start at 1024, past the 1000 bytes of the image. The send
                      // still succeeds, with the six header bytes and 128 bytes of fill, and must
                      // not read from the image.
                      std::vector<uint8_t> p = {0xD0, 0x87, 0xFB, 0x23, 0x08, 0x00};
                      p.resize(134, 0xFF);
                      return p;
                    }()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(N2kBuilders, EachFastPacketPgnCountsItsOwnSequence) {
  N2kBus bus;
  bus.ClaimAddress();
  // The counters run on from earlier sends of the program: compare each
  // message with the one before of the same PGN.
  ASSERT_EQ(N2kSendFuelFlowCommand(1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1), 0);
  // Two sends of this PGN stand between the two fuel flow sends, so a counter shared by both PGNs
  // would move the second fuel flow message on by three instead of one.
  ASSERT_EQ(N2kSendBusConfiguration(255, 1, 2, 3, 0), 0);
  ASSERT_EQ(N2kSendBusConfiguration(255, 1, 2, 3, 0), 0);
  ASSERT_EQ(N2kSendFuelFlowCommand(1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1), 0);
  bus.Step(4);
  std::vector<uint32_t> ids;
  std::vector<int> sequences;
  for (const CanFrame& f : bus.Sent()) {
    // Only frames with counter 0 open a message. The 15-byte fuel flow command takes three frames
    // and the 10-byte bus configuration two, so ten frames are reduced to four entries in the
    // order of the calls.
    if ((f.data[0] & 0x1F) != 0) continue;
    ids.push_back(f.identifier);
    sequences.push_back(f.data[0] >> 5);
  }
  ASSERT_EQ(ids.size(), 4u);
  EXPECT_EQ(ids[0], ids[3]);
  EXPECT_EQ(ids[1], ids[2]);
  EXPECT_NE(ids[0], ids[1]);
  // The sequence has three bits, so 0 follows 7; the modulo keeps the check right wherever the
  // counter stood at the start.
  EXPECT_EQ(sequences[2], (sequences[1] + 1) % 8);
  EXPECT_EQ(sequences[3], (sequences[0] + 1) % 8);  // not moved on by the other PGN
}

TEST(N2kBuilders, ReprogramReplyReportsARecordShortage) {
  N2kBus bus;
  bus.ClaimAddress();
  // Sixteen single-frame records are the whole supply: every allocation here must succeed, and the
  // next builder call must find none left.
  N2kMessage* held[16];
  for (N2kMessage*& m : held) ASSERT_EQ(N2kAllocMessage(0, kN2kSingleFrame, &m), 0);
  // The address is held by now, so this code also stands for a lack of records; a caller cannot
  // tell that from a pending claim by the code alone.
  EXPECT_EQ(N2kSendReprogramReply(1, 2), N2kErrNotReady);
  EXPECT_EQ(N2kSendWaterDepth(1, 2), N2kErrNotReady);
  // Once the records are back the same call succeeds, which shows that the shortage alone caused
  // the refusal and that it leaves no lasting state behind.
  for (N2kMessage*& m : held) N2kReleaseMessage(0, &m);
  EXPECT_EQ(N2kSendReprogramReply(1, 2), 0);
}

}  // namespace
