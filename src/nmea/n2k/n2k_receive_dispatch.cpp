// The first part of the protocol step: frames from the CAN ring, filtered by
// the receive PGN table and the destination, handed to fast-packet
// reassembly, the transport protocol, the claim machine or the receive
// queue.

#include <cstring>

#include "nmea/n2k/n2k_network.h"
#include "nmea/n2k/n2k_network_state.h"
#include "platform/can_driver.h"

namespace n2k_internal {
namespace {

// Splits the 29-bit identifier: priority in bits 26 to 28, PGN in bits 8 to 24, source in bits 0
// to 7. For example 0x18EA05FE is priority 6, source 254 and raw PGN 0xEA05, which is PDU1 and so
// becomes PGN 59904 for destination 5.
N2kFrame TakeApart(const CanFrame& can) {
  N2kFrame frame;
  frame.priority = static_cast<uint8_t>((can.identifier >> 26) & 7);
  frame.pgn = (can.identifier >> 8) & 0x1FFFF;
  frame.source = static_cast<uint8_t>(can.identifier);
  if (N2kIsPdu1(frame.pgn)) {
    frame.destination = static_cast<uint8_t>(frame.pgn);
    frame.pgn &= ~0xFFu;
  } else {
    frame.destination = kN2kGlobalAddress;
  }
  // The cap keeps the copy below within the 8 data bytes, whatever length the driver reports.
  frame.length = can.length > 8 ? 8 : can.length;
  // Bytes past a short frame's length read as "not available", never as
  // what an earlier frame left in the ring record.
  std::memset(frame.data, 0xFF, sizeof(frame.data));
  std::memcpy(frame.data, can.data, frame.length);
  return frame;
}

bool IsForUs(const N2kFrame& frame) {
  const N2kHandleState& h = Handle();
  // While the claim is pending the own address is not yet ours, so only global frames are
  // accepted.
  return frame.destination == kN2kGlobalAddress || (!h.ClaimPending() && frame.destination == h.own_address);
}

void DispatchTransportControl(const N2kFrame& frame) {
  uint8_t control = frame.data[0];
  // Connection controls make sense only between two nodes and the broadcast announcement only to
  // all, so the destination decides which control bytes count. An unknown control sent to us is
  // dropped, while an unknown global one is queued as an ordinary message.
  if (frame.destination != kN2kGlobalAddress) {
    switch (control) {
      case kRequestToSend:
        OnRequestToSend(frame);
        break;
      case kClearToSend:
        OnClearToSend(frame);
        break;
      case kEndOfMessageAck:
        OnEndOfMessageAck(frame);
        break;
      case kAbort:
        OnAbort(frame);
        break;
      default:
        break;
    }
    return;
  }
  if (control == kBroadcastAnnounce) {
    OnBroadcastAnnounce(frame);
    return;
  }
  QueueSingleFrame(frame);
}

void DispatchProtocolFrame(const N2kFrame& frame) {
  switch (frame.pgn) {
    case kPgnTransportData:
      if (frame.destination == kN2kGlobalAddress) OnBroadcastData(frame);
      else OnConnectionData(frame);
      return;
    case kPgnTransportControl:
      DispatchTransportControl(frame);
      return;
    case kPgnIsoAcknowledgement:
      return;
    case kPgnIsoRequest:
      // The claim is answered here at once. The request is still queued afterwards, and
      // AnswerRequest passes over it.
      if (frame.length >= 3 && ReadPgn3(frame.data) == kPgnAddressClaim) AddressClaimStep(kN2kGlobalAddress, true, nullptr);
      break;
    case kPgnAddressClaim:
      // A claim from our own address means another node wants it, so the claim machine gets the
      // frame to compare. Claims are queued as well, whoever sent them.
      if (frame.source == Handle().own_address) AddressClaimStep(kN2kGlobalAddress, false, &frame);
      break;
    default:
      break;
  }
  QueueSingleFrame(frame);
}

void DispatchFrame(const CanFrame& can) {
  N2kFrame frame = TakeApart(can);
  // The lookup uses the PGN with the destination already removed, as the table lists bare PGNs.
  FrameType type = LookUpReceivePgn(frame.pgn);
  if (type == FrameType::None || !IsForUs(frame)) return;
  if (type == FrameType::Fast) OnFastPacketFrame(frame);
  else DispatchProtocolFrame(frame);
}

}  // namespace

void ReceiveDispatch() {
  CanFrame can;
  while (CanRead(Handle().can_handle, &can) == 0) DispatchFrame(can);
}

void QueueSingleFrame(const N2kFrame& frame) {
  N2kMessage* message = Alloc(kN2kSingleFrame);
  // Without a free message the frame is lost, and the loop goes on with the next one.
  if (!message) return;
  message->priority = frame.priority;
  // The raw PGN is stored because N2kService and AnswerRequest expect the destination in its low
  // byte.
  message->pgn = frame.RawPgn();
  message->address = frame.source;
  message->length = frame.length;
  // All 8 bytes are copied even for a shorter frame, so the 0xFF filling goes along.
  std::memcpy(message->data, frame.data, 8);
  Handle().received.Append(message);
}

}  // namespace n2k_internal
