#pragma once
// The unit's NMEA 2000 node on the virtual CAN bus with a test peer, stepped
// by hand: `Step` is one protocol step (after the CAN poll), `Tick` one 10 ms
// timer step. Layer state is global; it is reset after every test of the
// program, whatever fixture the test used.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "nmea/n2k/n2k_network.h"
#include "platform/can_frame.h"
#include "platform/can_test_peer.h"

namespace n2k_test {

// The unit's NAME as the node builds it for identity 0 (manufacturer code
// 2000): least significant byte first.
extern const uint8_t kUnitName[8];

// A received message copied out of the layer.
struct Received {
  uint8_t priority = 0;
  uint32_t pgn = 0;
  uint8_t source = 0;
  uint8_t kind = 0;
  std::vector<uint8_t> data;
};

// CAN identifier of a frame: priority, PGN (destination in the low byte for
// PDU1), source.
constexpr uint32_t CanId(uint8_t priority, uint32_t pgn, uint8_t source) {
  return static_cast<uint32_t>(priority) << 26 | pgn << 8 | source;
}

std::vector<uint8_t> Bytes(const CanFrame& frame);
std::vector<uint8_t> Pattern(size_t count, uint8_t start = 1, uint8_t step = 3);

class N2kBus {
 public:
  // Initialises the layer and opens the node at address 5 (not yet claimed).
  explicit N2kBus(const uint8_t* name = kUnitName, uint8_t address = 5);

  void Step(int count = 1);
  void Tick(int count = 1);
  // Steps and ticks until the claim of the preferred address is done; the
  // claim frames are taken off the peer.
  void ClaimAddress();

  // Frames the unit sent since the last call.
  std::vector<CanFrame> Sent() { return peer.TakeCaptured(); }
  void Send(uint32_t id, std::initializer_list<uint8_t> data) { peer.SendExtended(id, data); }
  void Send(uint32_t id, const std::vector<uint8_t>& data) {
    peer.SendExtended(id, data.data(), static_cast<uint8_t>(data.size()));
  }
  // The frames of a fast packet with sequence id `sequence`.
  void SendFastPacket(uint8_t priority, uint32_t pgn, uint8_t source, const std::vector<uint8_t>& payload,
                      uint8_t sequence = 0);

  // Drains the receive queue, releasing every message.
  std::vector<Received> Drain();

  CanTestPeer peer;
};

}  // namespace n2k_test
