// The CAN driver on the virtual bus: start sequence, misuse codes, the
// receive ring, hostile frames and the acceptance filter.

#include "platform/can_driver.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "kernel/clock.h"
#include "kernel/tick_thread.h"
#include "platform/can_backend_choice.h"
#include "platform/can_hardware_ops.h"
#include "platform/can_test_peer.h"

namespace {

// Read as a J1939 identifier this is priority 6, PGN 0xEE00, destination 0xFF (everyone) and
// source address 0x05.
constexpr uint32_t kAddressClaimId = 0x18EEFF05;

// The start sequence the NMEA 2000 layer runs; returns the handle.
// The driver is the program's one: the channel an earlier test left open is
// closed first, and the shared virtual bus is the device.
uint8_t StartBus(uint8_t mode = kCanModeExtended) {
  // The result is ignored because there may be no open channel to close.
  CanClose(0);
  CanChooseBackend("virtual", "");
  CanInit();
  // The handle starts at a value the driver does not give out, so a CanOpen that returned 0
  // without storing a handle would show up in the caller.
  uint8_t handle = 0xAA;
  EXPECT_EQ(CanOpen(1, mode, &handle), 0);
  EXPECT_EQ(CanSetOutputControl(handle, kCanOutputNormal), 0);
  // A standard channel refuses the extended filter kinds with -1, so these calls are left out for
  // it. Mask 0 compares no bits and lets every extended identifier in.
  if (mode == kCanModeExtended) {
    EXPECT_EQ(CanSetAcceptance(handle, 0, kCanAcceptExtendedMask), 0);
    EXPECT_EQ(CanSetAcceptance(handle, 0, kCanAcceptExtendedCode), 0);
  }
  // This step puts the channel on the bus. Frames sent earlier are not received, and reads and
  // writes before it are refused.
  EXPECT_EQ(CanSetBusParams(handle, kCanBitRate250k, 0, 0, 0, 0, 0), 0);
  return handle;
}

// The length keeps the number of bytes given while the copy stops at the eight that the frame can
// hold: twelve bytes give length 12 with the first eight stored.
CanFrame ExtendedFrame(uint32_t id, std::vector<uint8_t> bytes) {
  CanFrame frame;
  frame.flags = kCanFlagExtended;
  frame.identifier = id;
  frame.length = static_cast<uint8_t>(bytes.size());
  for (size_t i = 0; i < bytes.size() && i < 8; ++i) frame.data[i] = bytes[i];
  return frame;
}

// Any non-zero code ends the loop, so a refused read gives an empty vector just as an empty ring
// does. Tests that need to tell them apart call CanRead themselves.
std::vector<CanFrame> ReadAll(uint8_t handle) {
  std::vector<CanFrame> frames;
  CanFrame frame;
  while (CanRead(handle, &frame) == 0) frames.push_back(frame);
  return frames;
}

TEST(CanDriver, StartSequenceGivesHandleZeroAndAFrameComesBackWhole) {
  CanTestPeer peer;
  uint8_t handle = StartBus();
  EXPECT_EQ(handle, 0);

  peer.SendExtended(0x09F80102, {0x11, 0x22, 0x33, 0x44, 0x55});
  // Sending only puts the frame on the virtual bus. It takes a poll to move it into the ring,
  // where CanRead finds it.
  CanReceivePoll();
  CanFrame got;
  ASSERT_EQ(CanRead(handle, &got), 0);
  EXPECT_EQ(got.identifier, 0x09F80102u);
  EXPECT_EQ(got.length, 5);
  EXPECT_EQ(std::vector<uint8_t>(got.data, got.data + 5), (std::vector<uint8_t>{0x11, 0x22, 0x33, 0x44, 0x55}));
  // A frame read from the driver has its flags cleared, although the frame was extended on the
  // bus.
  EXPECT_EQ(got.flags, 0);
  EXPECT_EQ(CanRead(handle, &got), kCanErrRingEmpty);
}

TEST(CanDriver, WrittenFrameReachesThePeerButNeverComesBackToTheUnit) {
  CanTestPeer peer;
  uint8_t handle = StartBus();
  CanFrame claim = ExtendedFrame(kAddressClaimId, {0, 0, 0xE0, 0xFF, 0x09, 0xCD, 0x78, 0xC1});
  ASSERT_EQ(CanWrite(handle, &claim), 0);

  std::vector<CanFrame> seen = peer.TakeCaptured();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].identifier, kAddressClaimId);
  EXPECT_EQ(seen[0].flags, kCanFlagExtended);
  EXPECT_EQ(seen[0].length, 8);
  EXPECT_EQ(seen[0].data[7], 0xC1);

  // Without this poll an echo of the unit's own frame would stay unseen on the bus and the empty
  // ring would prove nothing.
  CanReceivePoll();
  CanFrame got;
  EXPECT_EQ(CanRead(handle, &got), kCanErrRingEmpty);
}

TEST(CanDriver, WriteFailureIsPassedUpAndTheNextWriteGoesOut) {
  CanTestPeer peer;
  uint8_t handle = StartBus();
  peer.FailWrites(1, kCanErrTransmit);
  CanFrame frame = ExtendedFrame(0x18EAFF05, {0x00, 0xEE, 0x00});
  EXPECT_EQ(CanWrite(handle, &frame), kCanErrTransmit);
  // A failed frame is not kept for a later try. If it were, the next successful write would leave
  // two frames with the peer instead of one.
  EXPECT_TRUE(peer.TakeCaptured().empty());
  EXPECT_EQ(CanWrite(handle, &frame), 0);
  EXPECT_EQ(peer.TakeCaptured().size(), 1u);
}

// A write of length 0 returns success but puts nothing on the bus. Reception differs: the Length0
// case below shows an empty frame being delivered.
TEST(CanDriver, EmptyFrameIsAcceptedButNotSent) {
  CanTestPeer peer;
  uint8_t handle = StartBus();
  CanFrame empty = ExtendedFrame(0x18EAFF05, {});
  EXPECT_EQ(CanWrite(handle, &empty), 0);
  EXPECT_TRUE(peer.TakeCaptured().empty());
}

// One poll takes all 300 frames off the bus while the ring has room for 255. Identifiers 0x100000
// to 0x1000FE survive, and the newest 45 are dropped instead of overwriting frames that wait for
// the reader.
TEST(CanDriver, FullRingKeepsTheOldestFramesAndDropsNewOnes) {
  CanTestPeer peer;
  uint8_t handle = StartBus();
  for (uint32_t i = 0; i < 300; ++i) peer.SendExtended(0x100000 + i, {static_cast<uint8_t>(i)});
  CanReceivePoll();

  std::vector<CanFrame> first = ReadAll(handle);
  ASSERT_EQ(first.size(), 255u);
  for (uint32_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i].identifier, 0x100000 + i);

  // The 45 frames that found the ring full were taken off the bus and lost.
  CanReceivePoll();
  EXPECT_TRUE(ReadAll(handle).empty());

  // The indices have wrapped past the end of the ring; order still holds.
  for (uint32_t i = 0; i < 10; ++i) peer.SendExtended(0x200000 + i, {static_cast<uint8_t>(i)});
  CanReceivePoll();
  std::vector<CanFrame> later = ReadAll(handle);
  ASSERT_EQ(later.size(), 10u);
  for (uint32_t i = 0; i < later.size(); ++i) EXPECT_EQ(later[i].identifier, 0x200000 + i);
}

TEST(CanDriver, TickPollsTheBusEveryTenMilliseconds) {
  // The manual clock goes in before the tick driver starts, so its ticks are counted from 1000.
  ManualClock clock(1000);
  SetSystemClock(&clock);
  CanTestPeer peer;
  uint8_t handle = StartBus();
  TickDriver tick;
  tick.Start();
  peer.SendExtended(0x09F80102, {7});
  CanFrame got;
  // At 1005 no tick is due, so the frame is still on the bus and the ring is empty. The tick at
  // 1010 does the poll; the test itself never calls CanReceivePoll.
  clock.Advance(5);
  tick.RunDueTicks();
  EXPECT_EQ(CanRead(handle, &got), kCanErrRingEmpty);
  clock.Advance(5);
  tick.RunDueTicks();
  ASSERT_EQ(CanRead(handle, &got), 0);
  EXPECT_EQ(got.data[0], 7);
  // The clock is a local object, so the system must stop pointing at it before the test returns.
  SetSystemClock(nullptr);
}

// 0x12345 & 0xFFFF = 0x2345. The stamp starts again from 0 every 65,536 ms, so differences between
// stamps have to be taken in 16 bits.
TEST(CanDriver, TimeStampIsTheLowSixteenBitsOfTheClock) {
  ManualClock clock(0x12345);
  SetSystemClock(&clock);
  CanTestPeer peer;
  uint8_t handle = StartBus();
  peer.SendExtended(0x1, {1});
  CanReceivePoll();
  CanFrame got;
  ASSERT_EQ(CanRead(handle, &got), 0);
  EXPECT_EQ(got.time_stamp, 0x2345);
  SetSystemClock(nullptr);
}

// The frame goes onto the bus exactly as given. When delivered is false the expected length is not
// looked at.
struct HostileCase {
  const char* name;
  CanFrame frame;
  bool delivered;
  uint8_t length;  // as delivered
};

// Tests are listed by the case's name, not by a dump of its bytes.
void PrintTo(const HostileCase& c, std::ostream* out) { *out << c.name; }

class CanHostileFrames : public ::testing::TestWithParam<HostileCase> {};

// A dropped frame must leave the ring empty. A delivered one keeps its identifier, limited to 29
// bits, and has a length of at most 8 whatever the sender claimed.
TEST_P(CanHostileFrames, AreClampedOrDropped) {
  const HostileCase& c = GetParam();
  CanTestPeer peer;
  uint8_t handle = StartBus();
  peer.Send(c.frame);
  CanReceivePoll();
  CanFrame got;
  if (!c.delivered) {
    EXPECT_EQ(CanRead(handle, &got), kCanErrRingEmpty);
    return;
  }
  ASSERT_EQ(CanRead(handle, &got), 0);
  EXPECT_EQ(got.length, c.length);
  EXPECT_EQ(got.identifier, c.frame.identifier & 0x1FFFFFFF);
}

// The flags and length are overwritten after the frame is built, so they can contradict the eight
// data bytes it really holds, such as a claimed length of 255.
CanFrame WithFlags(uint8_t flags, uint32_t id, uint8_t length) {
  CanFrame frame = ExtendedFrame(id, {1, 2, 3, 4, 5, 6, 7, 8});
  frame.flags = flags;
  frame.length = length;
  return frame;
}

// Lengths above 8 are cut to 8 and the frame is kept. Frames that are remote, error, 11-bit or
// without an identifier kind are dropped on an extended channel.
INSTANTIATE_TEST_SUITE_P(
    Cases, CanHostileFrames,
    ::testing::Values(HostileCase{"Length12", WithFlags(kCanFlagExtended, 0x0DF50B23, 12), true, 8},
                      HostileCase{"Length255", WithFlags(kCanFlagExtended, 0x0DF50B23, 255), true, 8},
                      HostileCase{"Remote", WithFlags(kCanFlagExtended | kCanFlagRemote, 0x0DF50B23, 8), false, 0},
                      HostileCase{"Error", WithFlags(kCanFlagExtended | kCanFlagError, 0x0DF50B23, 8), false, 0},
                      HostileCase{"Standard11Bit", WithFlags(kCanFlagStandard, 0x123, 8), false, 0},
                      HostileCase{"NoIdentifierKind", WithFlags(0, 0x0DF50B23, 8), false, 0},
                      HostileCase{"Length0", WithFlags(kCanFlagExtended, 0x0DF50B23, 0), true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The steps are written out because StartBus would open the filter to everything. With mask
// 0x00FF0000, both 0x18EEFF05 and 0x0CEE1234 reduce to 0x00EE0000, which equals the code, so they
// pass. 0x18EAFF05 reduces to 0x00EA0000 and is dropped. Bits outside the mask, such as the
// different top bytes, play no part.
TEST(CanDriver, AcceptanceFilterPassesOnlyIdentifiersMatchingTheMaskedCode) {
  CanTestPeer peer;
  CanInit();
  uint8_t handle = 0;
  ASSERT_EQ(CanOpen(1, kCanModeExtended, &handle), 0);
  ASSERT_EQ(CanSetOutputControl(handle, kCanOutputNormal), 0);
  ASSERT_EQ(CanSetAcceptance(handle, 0x00FF0000, kCanAcceptExtendedMask), 0);
  ASSERT_EQ(CanSetAcceptance(handle, 0x00EE0000, kCanAcceptExtendedCode), 0);
  ASSERT_EQ(CanSetBusParams(handle, kCanBitRate250k, 0, 0, 0, 0, 0), 0);

  peer.SendExtended(0x18EEFF05, {1});
  peer.SendExtended(0x18EAFF05, {2});
  peer.SendExtended(0x0CEE1234, {3});
  CanReceivePoll();
  std::vector<CanFrame> got = ReadAll(handle);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].identifier, 0x18EEFF05u);
  EXPECT_EQ(got[1].identifier, 0x0CEE1234u);
}

// Opening the channel is not enough to receive: the first frame is sent between CanOpen and
// CanSetBusParams and is not held back for later. StartBus cannot be used, as it leaves no gap
// between the two.
TEST(CanDriver, FramesSentBeforeBusOnAreNotReceived) {
  CanTestPeer peer;
  CanInit();
  uint8_t handle = 0;
  ASSERT_EQ(CanOpen(1, kCanModeExtended, &handle), 0);
  ASSERT_EQ(CanSetOutputControl(handle, kCanOutputNormal), 0);
  peer.SendExtended(0x1, {1});
  ASSERT_EQ(CanSetBusParams(handle, kCanBitRate250k, 0, 0, 0, 0, 0), 0);
  peer.SendExtended(0x2, {2});
  CanReceivePoll();
  std::vector<CanFrame> got = ReadAll(handle);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].identifier, 0x2u);
}

TEST(CanDriver, CloseThenReopenWorksAndClosedChannelRefusesTraffic) {
  CanTestPeer peer;
  uint8_t handle = StartBus();
  ASSERT_EQ(CanClose(handle), 0);
  CanFrame frame = ExtendedFrame(0x1, {1});
  EXPECT_EQ(CanWrite(handle, &frame), kCanErrChannel);
  EXPECT_EQ(CanRead(handle, &frame), kCanErrChannel);
  // Polling must also be harmless with the channel closed, since the tick can go on calling it.
  peer.SendExtended(0x5, {5});
  CanReceivePoll();

  // Writes stay blocked after a reopen until output control says normal.
  ASSERT_EQ(CanOpen(1, kCanModeExtended, &handle), 0);
  // The bus parameters are set before the output control here, the reverse of StartBus, so that
  // the refused write can only be due to the output control.
  ASSERT_EQ(CanSetBusParams(handle, kCanBitRate250k, 0, 0, 0, 0, 0), 0);
  EXPECT_EQ(CanWrite(handle, &frame), kCanErrChannel);
  ASSERT_EQ(CanSetOutputControl(handle, kCanOutputNormal), 0);
  EXPECT_EQ(CanWrite(handle, &frame), 0);
  // Only the last write reached the peer; the two refused ones were not queued.
  EXPECT_EQ(peer.TakeCaptured().size(), 1u);
}

// The ring between a producer that polls and a reader on another thread: no
// frame is torn and the order holds, whatever the timing.
std::atomic<uint32_t> g_next_id{0};
constexpr uint32_t kStreamFrames = 200000;

// Takes the place of the hardware read and makes up a stream of numbered frames. A plain load and
// store is enough for the counter because only the polling thread advances it. Each byte repeats
// part of the identifier, low byte first and twice over: 0x00012345 gives 45 23 01 00 45 23 01 00.
// A frame mixed from two others would break that pattern.
bool StreamRead(CanFrame& frame) {
  uint32_t id = g_next_id.load(std::memory_order_relaxed);
  if (id >= kStreamFrames) return false;
  g_next_id.store(id + 1, std::memory_order_relaxed);
  frame.flags = kCanFlagExtended;
  frame.identifier = id;
  frame.length = 8;
  for (int i = 0; i < 8; ++i) frame.data[i] = static_cast<uint8_t>(id >> (i % 4 * 8));
  // The counter has already moved on when this returns false, so identifiers 36, 73 and so on
  // never reach the reader.
  return (id % 37) != 36;  // pause now and then so the poll ends and starts again
}

TEST(CanDriver, RingStaysWholeBetweenPollThreadAndReader) {
  // Only the read entry is replaced; the rest of the table stays as the host provides it.
  static const CanHardwareOps ops = [] {
    CanHardwareOps table = CanHostHardwareOps();
    table.read = &StreamRead;
    return table;
  }();
  uint8_t handle = StartBus();
  // Swapped in after StartBus, so the start sequence runs on the host's own table. The filter left
  // open by StartBus lets in the identifiers, which count up from 0.
  CanSetHardwareOps(&ops);

  std::atomic<bool> done{false};
  std::thread producer([&] {
    while (g_next_id.load(std::memory_order_relaxed) < kStreamFrames) CanReceivePoll();
    done.store(true);
  });
  uint32_t received = 0;
  // Signed and starting at -1, so that the first identifier, 0, already counts as an increase.
  int64_t last = -1;
  CanFrame frame;
  for (;;) {
    // The flag is read before the ring. In the other order the producer could add its last frames
    // and finish between an empty read and the check, and the loop would leave them unread. Once
    // the flag is set, an empty ring is final.
    bool finished = done.load();
    if (CanRead(handle, &frame) != 0) {
      if (finished) break;
      continue;
    }
    ++received;
    // Identifiers must rise but may skip: StreamRead withholds some, and a full ring drops others
    // when the reader falls behind. For the same reason the total is only required to be above
    // zero.
    ASSERT_GT(static_cast<int64_t>(frame.identifier), last);
    last = frame.identifier;
    for (int i = 0; i < 8; ++i) ASSERT_EQ(frame.data[i], static_cast<uint8_t>(frame.identifier >> (i % 4 * 8)));
  }
  // The producer must have ended before the table is put back, as its polls read through it.
  producer.join();
  CanSetHardwareOps(nullptr);
  EXPECT_GT(received, 0u);
}

// Misuse: every call refuses with its code and changes nothing.
enum class Stage { Uninitialised, Initialised, OpenExtended, OpenStandard, ReadyExtended, ReadyStandard, Silent, Closed };

// The call is stored as a function so that it runs only after Reach has brought the driver to the
// stage, not while the table is built.
struct MisuseCase {
  const char* name;
  Stage stage;
  std::function<int32_t()> call;
  int32_t expected;
};

// Brings the driver to the state in which a misuse call is made. It returns void because the
// ASSERT macros need that; a failed one leaves this function only, and the test goes on.
void Reach(Stage stage) {
  if (stage == Stage::Uninitialised) return;
  CanInit();
  uint8_t handle = 0;
  switch (stage) {
    // Both open stages stop before the bus parameters. Writes and reads are therefore still
    // refused, while the calls that set parameters and filters can be tried.
    case Stage::OpenExtended:
    case Stage::OpenStandard:
      ASSERT_EQ(CanOpen(1, stage == Stage::OpenExtended ? kCanModeExtended : kCanModeStandard, &handle), 0);
      ASSERT_EQ(CanSetOutputControl(handle, kCanOutputNormal), 0);
      break;
    case Stage::ReadyExtended:
      StartBus(kCanModeExtended);
      break;
    case Stage::ReadyStandard:
      StartBus(kCanModeStandard);
      break;
    // The channel is fully started and then silenced, so the output mode is the only thing that
    // can refuse a write.
    case Stage::Silent:
      StartBus();
      ASSERT_EQ(CanSetOutputControl(0, kCanOutputSilent), 0);
      break;
    case Stage::Closed:
      StartBus();
      ASSERT_EQ(CanClose(0), 0);
      break;
    // Initialised needs nothing beyond the CanInit above.
    default:
      break;
  }
}

// The defaults make a frame that a ready extended channel accepts, so each row changes just the
// one thing it wants refused.
int32_t WriteFrame(uint8_t flags, uint8_t length = 8, uint8_t channel = 0) {
  CanFrame frame = WithFlags(flags, 0x18EEFF05, length);
  return CanWrite(channel, &frame);
}

int32_t ReadFrame(uint8_t channel = 0) {
  CanFrame frame;
  return CanRead(channel, &frame);
}

// Global so that the table's lambdas can pass its address without a capture. Its value is not
// checked.
uint8_t g_handle_out;

void PrintTo(const MisuseCase& c, std::ostream* out) { *out << c.name; }

class CanMisuse : public ::testing::TestWithParam<MisuseCase> {};

// The peer listens from before the stage is reached, so the last check also shows that no refused
// write got onto the bus.
TEST_P(CanMisuse, RefusesWithItsCode) {
  CanTestPeer peer;
  Reach(GetParam().stage);
  EXPECT_EQ(GetParam().call(), GetParam().expected);
  EXPECT_TRUE(peer.TakeCaptured().empty());
}

const int32_t kBusParams250k = 0;

// CanOpen counts channels from 1 but hands out handle 0, so 0 is refused when opening and 1 in the
// calls after it. The codes are written as numbers, which pins the values callers see: -8 before
// CanInit, -10 for a channel that is wrong or not ready, -1 for a bad argument, -2 for an empty
// ring, -3 for a second open. Two rows expect 0 and mark the valid side of a limit; for example,
// rate 250000 is accepted with full timing and sync mode 1 but refused with mode 2.
INSTANTIATE_TEST_SUITE_P(
    Table, CanMisuse,
    ::testing::Values(
        MisuseCase{"OpenBeforeInit", Stage::Uninitialised, [] { return int32_t{CanOpen(1, 16, &g_handle_out)}; }, -8},
        MisuseCase{"CloseBeforeInit", Stage::Uninitialised, [] { return int32_t{CanClose(0)}; }, -8},
        MisuseCase{"OutputBeforeInit", Stage::Uninitialised, [] { return int32_t{CanSetOutputControl(0, 4)}; }, -8},
        MisuseCase{"AcceptBeforeInit", Stage::Uninitialised, [] { return int32_t{CanSetAcceptance(0, 0, 6)}; }, -8},
        MisuseCase{"ParamsBeforeInit", Stage::Uninitialised,
                   [] { return int32_t{CanSetBusParams(0, -3, 0, 0, 0, 0, 0)}; }, -8},
        MisuseCase{"WriteBeforeInit", Stage::Uninitialised, [] { return WriteFrame(kCanFlagExtended); }, -8},
        MisuseCase{"ReadBeforeInit", Stage::Uninitialised, [] { return ReadFrame(); }, -8},
        MisuseCase{"OpenBadMode", Stage::Initialised, [] { return int32_t{CanOpen(1, 5, &g_handle_out)}; }, -1},
        MisuseCase{"OpenNullHandle", Stage::Initialised, [] { return int32_t{CanOpen(1, 16, nullptr)}; }, -1},
        MisuseCase{"OpenChannelZero", Stage::Initialised, [] { return int32_t{CanOpen(0, 16, &g_handle_out)}; }, -10},
        MisuseCase{"OpenChannelTwo", Stage::Initialised, [] { return int32_t{CanOpen(2, 16, &g_handle_out)}; }, -10},
        MisuseCase{"CloseNotOpen", Stage::Initialised, [] { return int32_t{CanClose(0)}; }, -10},
        MisuseCase{"OutputNotOpen", Stage::Initialised, [] { return int32_t{CanSetOutputControl(0, 4)}; }, -10},
        MisuseCase{"ParamsNotOpen", Stage::Initialised, [] { return int32_t{CanSetBusParams(0, -3, 0, 0, 0, 0, 0)}; },
                   -10},
        MisuseCase{"WriteNotOpen", Stage::Initialised, [] { return WriteFrame(kCanFlagExtended); }, -10},
        MisuseCase{"ReadNotOpen", Stage::Initialised, [] { return ReadFrame(); }, -10},
        MisuseCase{"OpenTwice", Stage::OpenExtended, [] { return int32_t{CanOpen(1, 16, &g_handle_out)}; }, -3},
        MisuseCase{"OutputBadMode", Stage::OpenExtended, [] { return int32_t{CanSetOutputControl(0, 2)}; }, -1},
        MisuseCase{"OutputChannelOne", Stage::OpenExtended, [] { return int32_t{CanSetOutputControl(1, 4)}; }, -10},
        MisuseCase{"AcceptStandardKindOnExtended", Stage::OpenExtended,
                   [] { return int32_t{CanSetAcceptance(0, 0, 3)}; }, -1},
        MisuseCase{"AcceptUnknownKind", Stage::OpenExtended, [] { return int32_t{CanSetAcceptance(0, 0, 7)}; }, -1},
        MisuseCase{"AcceptChannelOne", Stage::OpenExtended, [] { return int32_t{CanSetAcceptance(1, 0, 6)}; }, -10},
        MisuseCase{"AcceptExtendedKindOnStandard", Stage::OpenStandard,
                   [] { return int32_t{CanSetAcceptance(0, 0, 5)}; }, -1},
        MisuseCase{"AcceptStandardKindOnStandard", Stage::OpenStandard,
                   [] { return int32_t{CanSetAcceptance(0, 0x7FF, 4)}; }, 0},
        MisuseCase{"ParamsOtherRateCode", Stage::OpenExtended,
                   [] { return int32_t{CanSetBusParams(0, -1, 0, 0, 0, 0, 0)}; }, -1},
        MisuseCase{"ParamsCodeBelowRange", Stage::OpenExtended,
                   [] { return int32_t{CanSetBusParams(0, -8, 0, 0, 0, 0, 0)}; }, -1},
        MisuseCase{"ParamsRateZero", Stage::OpenExtended,
                   [] { return int32_t{CanSetBusParams(0, 0, 4, 3, 1, 1, 1)}; }, -1},
        MisuseCase{"ParamsRateBadTiming", Stage::OpenExtended,
                   [] { return int32_t{CanSetBusParams(0, 250000, 0, 0, 0, 0, 0)}; }, -1},
        MisuseCase{"ParamsRateBadSyncMode", Stage::OpenExtended,
                   [] { return int32_t{CanSetBusParams(0, 250000, 4, 3, 1, 1, 2)}; }, -1},
        MisuseCase{"ParamsRateGoodTiming", Stage::OpenExtended,
                   [] { return int32_t{CanSetBusParams(0, 250000, 4, 3, 1, 1, 1)}; }, kBusParams250k},
        MisuseCase{"WriteBeforeBusParams", Stage::OpenExtended, [] { return WriteFrame(kCanFlagExtended); }, -10},
        MisuseCase{"ReadBeforeBusParams", Stage::OpenExtended, [] { return ReadFrame(); }, -10},
        MisuseCase{"WriteNullFrame", Stage::ReadyExtended, [] { return int32_t{CanWrite(0, nullptr)}; }, -1},
        MisuseCase{"WriteRemote", Stage::ReadyExtended, [] { return WriteFrame(kCanFlagExtended | kCanFlagRemote); },
                   -1},
        MisuseCase{"WriteErrorFrame", Stage::ReadyExtended,
                   [] { return WriteFrame(kCanFlagExtended | kCanFlagError); }, -1},
        MisuseCase{"WriteStandardOnExtended", Stage::ReadyExtended, [] { return WriteFrame(kCanFlagStandard); }, -1},
        MisuseCase{"WriteNineBytes", Stage::ReadyExtended, [] { return WriteFrame(kCanFlagExtended, 9); }, -1},
        MisuseCase{"WriteChannelOne", Stage::ReadyExtended, [] { return WriteFrame(kCanFlagExtended, 8, 1); }, -10},
        MisuseCase{"ReadNullOut", Stage::ReadyExtended, [] { return int32_t{CanRead(0, nullptr)}; }, -1},
        MisuseCase{"ReadEmptyRing", Stage::ReadyExtended, [] { return ReadFrame(); }, -2},
        MisuseCase{"ReadChannelOne", Stage::ReadyExtended, [] { return ReadFrame(1); }, -10},
        MisuseCase{"WriteExtendedOnStandard", Stage::ReadyStandard, [] { return WriteFrame(kCanFlagExtended); }, -1},
        MisuseCase{"WriteWhileSilent", Stage::Silent, [] { return WriteFrame(kCanFlagExtended); }, -10},
        MisuseCase{"CloseTwice", Stage::Closed, [] { return int32_t{CanClose(0)}; }, -10}),
    [](const auto& info) { return std::string(info.param.name); });

// The first check sees the starting value, so it needs a process in which nothing has called the
// setter yet.
TEST(CanDriver, EnabledFlagStartsOnAndFollowsTheSetter) {
  EXPECT_EQ(IsCanEnabled(), 1);
  SetCanEnabled(0);
  EXPECT_EQ(IsCanEnabled(), 0);
}

}  // namespace
