// The SocketCAN backend against a virtual CAN interface of the kernel. Most
// machines that build this have no CAN sockets; the test then skips.

#include "platform/can_socketcan.h"

#include <gtest/gtest.h>

#include "platform/can_driver.h"

namespace {

constexpr const char* kInterface = "vcan0";

TEST(SocketCan, FramesCrossBetweenTwoSocketsAndOwnFramesStayAway) {
  if (!SocketCanBackend::KernelHasCanSockets()) GTEST_SKIP() << "this kernel has no CAN sockets";
  SocketCanBackend unit(kInterface);
  SocketCanBackend peer(kInterface);
  if (unit.Open() != 0 || peer.Open() != 0) GTEST_SKIP() << kInterface << " is not set up";
  unit.Start();
  peer.Start();

  CanFrame sent;
  sent.flags = kCanFlagExtended;
  sent.identifier = 0x18EEFF05;
  sent.length = 3;
  sent.data[0] = 1;
  sent.data[1] = 2;
  sent.data[2] = 3;
  ASSERT_EQ(unit.Send(sent), 0);

  CanFrame got;
  bool arrived = false;
  // The frame may not be there on the first try, so Receive is polled; the bound turns a lost
  // frame into a failure instead of an endless loop.
  for (int tries = 0; tries < 100000 && !arrived; ++tries) arrived = peer.Receive(got);
  ASSERT_TRUE(arrived);
  EXPECT_EQ(got.flags, kCanFlagExtended);
  EXPECT_EQ(got.identifier, 0x18EEFF05u);
  EXPECT_EQ(got.length, 3);
  EXPECT_EQ(got.data[2], 3);
  // Checked only after the peer has the frame, so an empty result here means the sender does not
  // hear itself, not that it looked too early.
  EXPECT_FALSE(unit.Receive(got));
}

TEST(SocketCan, MissingInterfaceRefusesTheOpen) {
  SocketCanBackend backend("nosuchcan9");
  EXPECT_EQ(backend.Open(), kCanErrNoDevice);
  // Linux interface names hold at most 15 characters and this one has 30; it must give the same
  // code as an absent interface.
  SocketCanBackend too_long("an-interface-name-far-too-long");
  EXPECT_EQ(too_long.Open(), kCanErrNoDevice);
}

}  // namespace
