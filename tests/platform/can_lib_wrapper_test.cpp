// The CAN driver reached through the wrapper that keeps the channel handle,
// on the virtual bus.

#include "platform/can_lib_wrapper.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/can_driver.h"
#include "platform/can_test_peer.h"

namespace {

// 0x18EEFF05 does not fit an 11-bit identifier (at most 0x7FF), so the extended flag has to go
// with it.
CanFrame AddressClaim() {
  CanFrame frame;
  frame.flags = kCanFlagExtended;
  frame.identifier = 0x18EEFF05;
  frame.length = 8;
  const uint8_t name[8] = {0, 0, 0xE0, 0xFF, 0x09, 0xCD, 0x78, 0xC1};
  for (int i = 0; i < 8; ++i) frame.data[i] = name[i];
  return frame;
}

TEST(CanLibWrapper, TheBusStartSequenceSucceedsAndFramesTravelBothWays) {
  CanTestPeer peer;
  CanLibWrapper can;
  // Init must come before Open: the next test shows Open answering kCanErrNotInitialised without
  // it.
  can.Init();
  EXPECT_EQ(can.Open(1, kCanModeExtended), 0);
  // 0 is both the success code and a real handle here, so a handle of 0 cannot be read as "no
  // channel".
  EXPECT_EQ(can.Handle(), 0);
  EXPECT_EQ(can.SetOutputControl(kCanOutputNormal), 0);
  EXPECT_EQ(can.SetAcceptance(0, kCanAcceptExtendedMask), 0);
  EXPECT_EQ(can.SetAcceptance(0, kCanAcceptExtendedCode), 0);
  EXPECT_EQ(can.SetBusParams(kCanBitRate250k, 0, 0, 0, 0, 0), 0);

  ASSERT_EQ(can.Write(AddressClaim()), 0);
  std::vector<CanFrame> seen = peer.TakeCaptured();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].identifier, 0x18EEFF05u);
  EXPECT_EQ(seen[0].data[7], 0xC1);

  peer.SendExtended(0x09F80102, {0x11, 0x22});
  CanReceivePoll();
  CanFrame got;
  ASSERT_EQ(can.Read(&got), 0);
  EXPECT_EQ(got.identifier, 0x09F80102u);
  EXPECT_EQ(got.length, 2);
  // One frame was sent, so a second read must find the ring empty instead of giving the same frame
  // again.
  EXPECT_EQ(can.Read(&got), kCanErrRingEmpty);
}

TEST(CanLibWrapper, CallsWithoutAnOpenChannelGiveTheDriversCodes) {
  CanTestPeer peer;
  CanLibWrapper can;
  EXPECT_EQ(can.Open(1, kCanModeExtended), kCanErrNotInitialised);
  can.Init();
  // After Init only the channel is lacking, so the code changes from kCanErrNotInitialised to
  // kCanErrChannel.
  EXPECT_EQ(can.SetOutputControl(kCanOutputNormal), kCanErrChannel) << "never opened";

  ASSERT_EQ(can.Open(1, kCanModeExtended), 0);
  ASSERT_EQ(can.SetOutputControl(kCanOutputNormal), 0);
  ASSERT_EQ(can.SetBusParams(kCanBitRate250k, 0, 0, 0, 0, 0), 0);
  ASSERT_EQ(can.Close(), 0);
  // Once closed, the channel refuses write, read and a second close with the same code.
  EXPECT_EQ(can.Write(AddressClaim()), kCanErrChannel);
  CanFrame got;
  EXPECT_EQ(can.Read(&got), kCanErrChannel);
  EXPECT_EQ(can.Close(), kCanErrChannel);
  // The refused write must also have put nothing on the bus.
  EXPECT_TRUE(peer.TakeCaptured().empty());
}

}  // namespace
