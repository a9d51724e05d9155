/*
 * Runs one node by hand and leaves the network layer empty after each test. The constructor
 * initialises the layer and opens the node, Step moves frames and protocol, and Tick moves the
 * timers. What the node sends is read from the peer, and what it receives comes out through Drain.
 */
#include "n2k_bus_fixture.h"

#include <gtest/gtest.h>

#include "platform/can_driver.h"

namespace {

// The layer's state is global and outlives a test: each test leaves it closed
// and empty, so that the next one starts afresh and no unfinished transfer
// writes its status word into a stack that is gone.
class ResetLayerAfterEachTest : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override { N2kNetworkReset(); }
};

// Registered during static initialisation, before any test runs. GoogleTest takes ownership of the
// listener.
const bool kResetRegistered = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new ResetLayerAfterEachTest);
  return true;
}();

}  // namespace

namespace n2k_test {

// Unique number 0 | 2000 << 21, then 0xC178CD09.
const uint8_t kUnitName[8] = {0x00, 0x00, 0x00, 0xFA, 0x09, 0xCD, 0x78, 0xC1};

std::vector<uint8_t> Bytes(const CanFrame& frame) { return std::vector<uint8_t>(frame.data, frame.data + frame.length); }

std::vector<uint8_t> Pattern(size_t count, uint8_t start, uint8_t step) {
  std::vector<uint8_t> bytes(count);
  for (size_t i = 0; i < count; ++i) bytes[i] = static_cast<uint8_t>(start + i * step);
  return bytes;
}

N2kBus::N2kBus(const uint8_t* name, uint8_t address) {
  N2kNetworkInit();
  // Starts at a value other than 0, so that the check below proves N2kOpen wrote the handle.
  uint8_t handle = 0xAA;
  EXPECT_EQ(N2kOpen(1, address, name, &handle), 0);
  EXPECT_EQ(handle, 0);
}

void N2kBus::Step(int count) {
  for (int i = 0; i < count; ++i) {
    CanReceivePoll();
    N2kProtocolStep(0);
  }
}

void N2kBus::Tick(int count) {
  for (int i = 0; i < count; ++i) N2kTimerStep();
}

void N2kBus::ClaimAddress() {
  for (int i = 0; i < 100 && N2kOwnAddress(0) < 0; ++i) {
    Step();
    Tick();
  }
  Step();
  // A failed ASSERT leaves only this function; the calling test goes on.
  ASSERT_GE(N2kOwnAddress(0), 0);
  Sent();
}

void N2kBus::SendFastPacket(uint8_t priority, uint32_t pgn, uint8_t source, const std::vector<uint8_t>& payload,
                            uint8_t sequence) {
  uint32_t id = CanId(priority, pgn, source);
  size_t at = 0;
  // Frame 0 is sent even for an empty payload. It carries 6 bytes and later frames 7, so 20 bytes
  // take three frames. The counter has five bits, which limits the payload to 6 + 31 * 7 = 223
  // bytes.
  for (uint8_t frame = 0; frame == 0 || at < payload.size(); ++frame) {
    std::vector<uint8_t> bytes(8, 0xFF);
    bytes[0] = static_cast<uint8_t>(sequence << 5 | frame);
    size_t first = frame == 0 ? 2 : 1;
    if (frame == 0) bytes[1] = static_cast<uint8_t>(payload.size());
    for (size_t i = first; i < 8 && at < payload.size(); ++i) bytes[i] = payload[at++];
    Send(id, bytes);
  }
}

std::vector<Received> N2kBus::Drain() {
  std::vector<Received> out;
  N2kMessage* m = nullptr;
  while (N2kNextReceived(0, &m) == 0) {
    out.push_back({m->priority, m->pgn, m->address, m->kind, std::vector<uint8_t>(m->data, m->data + m->length)});
    N2kReleaseMessage(0, &m);
  }
  return out;
}

}  // namespace n2k_test
