#pragma once
// One NMEA 2000 message from the layer's fixed pools, used for sending and
// receiving. A record belongs to exactly one list at a time (free list, a
// queue or a transfer list).

#include <cstdint>

enum N2kMessageKind : uint8_t {
  kN2kSingleFrame = 1,
  kN2kFastPacket = 2,
  kN2kIsoTransport = 3,
};

// Buffer bytes of each kind.
constexpr uint16_t kN2kSingleFrameBytes = 8;
constexpr uint16_t kN2kFastPacketBytes = 223;
constexpr uint16_t kN2kTransportBytes = 500;

struct N2kMessage {
  uint8_t priority = 0;  // 0..7
  uint32_t pgn = 0;      // for a PDU1 PGN the low byte holds the destination (255 = global)
  uint8_t address = 0;   // source of a received message; peer of a transport transfer
  uint16_t length = 0;   // payload bytes (bytes received so far while a fast packet is joined)
  uint8_t* data = nullptr;
  uint8_t kind = 0;
  N2kMessage* next = nullptr;

  // Fast packets.
  uint8_t sequence = 0;         // receive: 3-bit sequence id; send: the first byte of the next frame
  uint8_t expected_length = 0;  // receive: the announced total
  uint16_t timer = 0;           // 10 ms ticks (fast-packet receive and transport transfers)
  uint16_t bytes_sent = 0;

  // Transport transfers.
  int16_t* status = nullptr;    // the caller's status word, may be absent
  uint8_t state = 0;
  uint8_t packets_done = 0;
  uint8_t packets_allowed = 0;  // by the last CTS
};

// The buffer size of a kind (0 for none).
uint16_t N2kCapacity(uint8_t kind);
