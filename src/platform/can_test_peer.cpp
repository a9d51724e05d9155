/*
 * Stays on the bus for exactly the object's lifetime. It sends through `Deliver` rather than
 * `Transmit`, so failures armed with `FailWrites` hit the other stations' sends and are not used
 * up by the peer's own.
 */
#include "platform/can_test_peer.h"

#include <algorithm>
#include <cstring>

CanTestPeer::CanTestPeer(VirtualCanBus& bus) : bus_(bus) { bus_.Attach(station_); }

CanTestPeer::~CanTestPeer() { bus_.Detach(station_); }

void CanTestPeer::Send(const CanFrame& frame) { bus_.Deliver(station_, frame); }

void CanTestPeer::SendExtended(uint32_t identifier, std::initializer_list<uint8_t> data) {
  SendExtended(identifier, data.begin(), static_cast<uint8_t>(data.size()));
}

void CanTestPeer::SendExtended(uint32_t identifier, const uint8_t* data, uint8_t length) {
  CanFrame frame;
  frame.flags = kCanFlagExtended;
  frame.identifier = identifier;
  frame.length = std::min<uint8_t>(length, kCanMaxDataLength);
  // An empty list may come with a null pointer, which memcpy must not be given even for zero
  // bytes.
  if (frame.length > 0) std::memcpy(frame.data, data, frame.length);
  Send(frame);
}

std::vector<CanFrame> CanTestPeer::TakeCaptured() {
  std::vector<CanFrame> frames;
  CanFrame frame;
  while (station_.Take(frame)) frames.push_back(frame);
  return frames;
}

void CanTestPeer::FailWrites(uint32_t count, int16_t status) { bus_.FailNextTransmits(count, status); }
