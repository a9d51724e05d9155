// The ISO 11783-3 transport protocol inside the network layer: broadcast
// (BAM) and connection mode (RTS/CTS) transfers of up to 500 bytes, both
// ways. TP.CM frames carry the PGN in bytes 5..7 (PDU1 with the low byte 0);
// TP.DT frames carry the packet number and 7 payload bytes.

#include "nmea/n2k/n2k_transport.h"

#include <algorithm>
#include <cstring>

#include "kernel/kernel_lock.h"
#include "nmea/n2k/n2k_network.h"
#include "nmea/n2k/n2k_network_state.h"

namespace n2k_internal {
namespace {

constexpr uint8_t kTransportPriority = 6;
constexpr uint8_t kPacketPayload = 7;

// Timers in 10 ms ticks.
constexpr uint16_t kBroadcastReceiveTicks = 26;
constexpr uint16_t kBroadcastGapTicks = 6;
constexpr uint16_t kSendTicks = 126;
constexpr uint16_t kSendHoldTicks = 56;
constexpr uint16_t kReceiveTicks = 126;
constexpr uint16_t kReceiveGapTicks = 26;

// Transfer states.
enum : uint8_t {
  kSendRts = 0,         // send: RTS to go out
  kSendData = 1,        // send: packets allowed by a CTS go out
  kReceiveCts = 2,      // receive: a CTS to go out
  kReceiveData = 3,     // receive: waiting for packets
  kSendWaitCts = 4,     // send: waiting for a CTS
  kSendWaitAck = 5,     // send: all packets out, waiting for EndOfMsgACK
  kBroadcastData = 1,   // broadcast send: BAM out, packets follow
};

uint8_t PacketCount(uint16_t size) { return static_cast<uint8_t>((size + kPacketPayload - 1) / kPacketPayload); }
bool AllPacketsDone(const N2kMessage* t) { return t->packets_done * kPacketPayload >= t->length; }
uint8_t PeerOf(const N2kMessage* t) { return t->address; }

void SetStatus(N2kMessage* t, int16_t value) {
  if (t->status) *t->status = value;
}

int16_t SendControl(uint8_t priority, uint8_t destination, const uint8_t bytes[5], uint32_t pgn) {
  uint8_t frame[8];
  std::memcpy(frame, bytes, 5);
  PutPgn3(BarePgn(pgn), frame + 5);
  return WriteFrame(priority, kPgnTransportControl | destination, frame);
}

int16_t SendSizedControl(uint8_t control, uint8_t destination, const N2kMessage* t) {
  const uint8_t bytes[5] = {control, static_cast<uint8_t>(t->length), static_cast<uint8_t>(t->length >> 8),
                            PacketCount(t->length), 0xFF};
  return SendControl(kTransportPriority, destination, bytes, t->pgn);
}

int16_t SendAbort(uint8_t priority, uint8_t destination, uint32_t pgn) {
  const uint8_t bytes[5] = {kAbort, 0xFF, 0xFF, 0xFF, 0xFF};
  return SendControl(priority, destination, bytes, pgn);
}

// The CTS of a receive transfer: 2 packets from the next one (1 once the
// packets received cover more than the size); the allowance counts once it
// went out.
int16_t SendClearToSend(N2kMessage* t) {
  uint8_t allowed = t->packets_done * kPacketPayload > t->length ? 1 : 2;
  const uint8_t bytes[5] = {kClearToSend, allowed, static_cast<uint8_t>(t->packets_done + 1), 0xFF, 0xFF};
  int16_t result = SendControl(kTransportPriority, PeerOf(t), bytes, t->pgn);
  if (result == 0) {
    t->packets_allowed = allowed;
    t->timer = kReceiveTicks;
    t->state = kReceiveData;
  }
  return result;
}

int16_t SendDataPacket(const N2kMessage* t, uint8_t destination, uint8_t sequence) {
  uint8_t frame[8];
  std::memset(frame, 0xFF, sizeof(frame));
  frame[0] = sequence;
  size_t offset = static_cast<size_t>(sequence - 1) * kPacketPayload;
  if (offset < t->length) std::memcpy(frame + 1, t->data + offset, std::min<size_t>(kPacketPayload, t->length - offset));
  return WriteFrame(kTransportPriority, kPgnTransportData | destination, frame);
}

// Copies one received packet, at most what remains of the announced size.
void TakePacket(N2kMessage* t, const N2kFrame& frame) {
  size_t offset = static_cast<size_t>(t->packets_done) * kPacketPayload;
  if (offset < t->length) std::memcpy(t->data + offset, frame.data + 1, std::min<size_t>(kPacketPayload, t->length - offset));
  ++t->packets_done;
}

N2kMessage* FindByPeer(N2kMessageList& list, uint8_t peer) {
  for (N2kMessage* t = list.head; t; t = t->next) {
    if (PeerOf(t) == peer) return t;
  }
  return nullptr;
}

// Only one connection per peer may be open at a time: a transfer waits with
// its RTS until those queued before it for the same peer are done.
bool FirstForPeer(N2kMessageList& list, const N2kMessage* t) { return FindByPeer(list, PeerOf(t)) == t; }

N2kMessage* FindByPeerAndPgn(N2kMessageList& list, uint8_t peer, uint32_t bare_pgn) {
  for (N2kMessage* t = list.head; t; t = t->next) {
    if (PeerOf(t) == peer && BarePgn(t->pgn) == bare_pgn) return t;
  }
  return nullptr;
}

void Drop(N2kMessageList& list, N2kMessage* t) {
  list.Remove(t);
  Release(t);
}

void DropFrom(N2kMessageList& list, uint8_t peer) {
  if (N2kMessage* t = FindByPeer(list, peer)) Drop(list, t);
}

void Finish(N2kMessageList& list, N2kMessage* t, int16_t status) {
  SetStatus(t, status);
  Drop(list, t);
}

// A received transfer's announced size and PGN may be taken.
bool Acceptable(uint16_t size, uint32_t bare_pgn) {
  return size <= kN2kTransportBytes && LookUpReceivePgn(bare_pgn) != FrameType::None;
}

// A receive transfer from `source`: the one running (restarted) or a new
// record in source order; null when the pool is empty.
N2kMessage* ReceiveTransfer(N2kMessageList& list, uint8_t source) {
  if (N2kMessage* t = FindByPeer(list, source)) return t;
  N2kMessage* t = Alloc(kN2kIsoTransport);
  if (!t) return nullptr;
  t->address = source;
  list.InsertOrdered(t, &PeerOf);
  return t;
}

void Complete(N2kMessageList& list, N2kMessage* t) {
  list.Remove(t);
  Handle().received.Append(t);
}

uint16_t SizeOf(const N2kFrame& frame) { return static_cast<uint16_t>(frame.data[1] | frame.data[2] << 8); }

}  // namespace

void OnBroadcastAnnounce(const N2kFrame& frame) {
  N2kMessageList& list = Handle().broadcast_receive;
  uint32_t pgn = ReadPgn3(frame.data + 5);
  uint32_t bare = BarePgn(pgn);
  uint16_t size = SizeOf(frame);
  if (!Acceptable(size, bare)) {
    DropFrom(list, frame.source);
    return;
  }
  N2kMessage* t = ReceiveTransfer(list, frame.source);
  if (!t) return;
  t->priority = frame.priority;
  t->pgn = N2kIsPdu1(bare) ? bare | kN2kGlobalAddress : bare;
  t->length = size;
  t->packets_done = 0;
  t->timer = kBroadcastReceiveTicks;
}

void OnBroadcastData(const N2kFrame& frame) {
  N2kMessageList& list = Handle().broadcast_receive;
  N2kMessage* t = FindByPeer(list, frame.source);
  if (!t) return;
  if (frame.data[0] != t->packets_done + 1) {
    Drop(list, t);
    return;
  }
  TakePacket(t, frame);
  if (!AllPacketsDone(t)) {
    t->timer = kBroadcastReceiveTicks;
    return;
  }
  if (!IsCommandedAddress(*t)) HandleGroupFunction(*t);
  Complete(list, t);
}

void OnRequestToSend(const N2kFrame& frame) {
  N2kMessageList& list = Handle().connection_receive;
  uint32_t bare = BarePgn(ReadPgn3(frame.data + 5));
  uint16_t size = SizeOf(frame);
  if (!Acceptable(size, bare)) {
    SendAbort(frame.priority, frame.source, bare);
    DropFrom(list, frame.source);
    return;
  }
  N2kMessage* t = ReceiveTransfer(list, frame.source);
  if (!t) {
    SendAbort(frame.priority, frame.source, bare);
    return;
  }
  t->priority = frame.priority;
  t->pgn = N2kIsPdu1(bare) ? bare | Handle().own_address : bare;
  t->length = size;
  t->packets_done = 0;
  t->state = kReceiveCts;
  SendClearToSend(t);
}

void OnConnectionData(const N2kFrame& frame) {
  N2kMessageList& list = Handle().connection_receive;
  N2kMessage* t = FindByPeer(list, frame.source);
  if (!t) return;
  if (frame.data[0] != t->packets_done + 1) {
    SendAbort(kTransportPriority, frame.source, t->pgn);
    Drop(list, t);
    return;
  }
  TakePacket(t, frame);
  if (AllPacketsDone(t)) {
    SendSizedControl(kEndOfMessageAck, frame.source, t);
    HandleGroupFunction(*t);
    Complete(list, t);
    return;
  }
  if (t->packets_allowed > 0) --t->packets_allowed;
  if (t->packets_allowed > 0) {
    t->timer = kReceiveGapTicks;
    return;
  }
  t->state = kReceiveCts;
  SendClearToSend(t);
}

void OnClearToSend(const N2kFrame& frame) {
  N2kMessage* t = FindByPeer(Handle().connection_send, frame.source);
  if (!t || t->state == kSendRts || BarePgn(t->pgn) != BarePgn(ReadPgn3(frame.data + 5))) return;
  uint8_t count = frame.data[1];
  uint8_t next = frame.data[2];
  if (count == 0) {
    t->packets_allowed = 0;
    t->state = kSendWaitCts;
    t->timer = kSendHoldTicks;
    return;
  }
  // A CTS may ask for packets again from an earlier one.
  if (next < 1 || next > t->packets_done + 1) return;
  t->packets_done = static_cast<uint8_t>(next - 1);
  t->packets_allowed = count;
  t->state = kSendData;
}

void OnEndOfMessageAck(const N2kFrame& frame) {
  N2kMessageList& list = Handle().connection_send;
  N2kMessage* t = FindByPeer(list, frame.source);
  if (!t || t->state != kSendWaitAck || BarePgn(t->pgn) != BarePgn(ReadPgn3(frame.data + 5)) ||
      t->length != SizeOf(frame))
    return;
  Finish(list, t, 0);
}

void OnAbort(const N2kFrame& frame) {
  uint32_t bare = BarePgn(ReadPgn3(frame.data + 5));
  // Only the open connection to that peer can be aborted: transfers queued
  // behind it have not been announced yet.
  N2kMessage* open = FindByPeer(Handle().connection_send, frame.source);
  if (open && open->state != kSendRts && BarePgn(open->pgn) == bare)
    Finish(Handle().connection_send, open, N2kTransferFailed);
  if (N2kMessage* t = FindByPeerAndPgn(Handle().connection_receive, frame.source, bare))
    Drop(Handle().connection_receive, t);
}

void ConnectionSendStep() {
  N2kMessageList& list = Handle().connection_send;
  for (N2kMessage* t = list.head; t; t = t->next) {
    if (t->state == kSendRts) {
      if (!FirstForPeer(list, t)) continue;
      if (SendSizedControl(kRequestToSend, PeerOf(t), t) == 0) {
        t->state = kSendWaitCts;
        t->timer = kSendTicks;
      }
    } else if (t->state == kSendData) {
      if (SendDataPacket(t, PeerOf(t), static_cast<uint8_t>(t->packets_done + 1)) != 0) continue;
      ++t->packets_done;
      if (t->packets_allowed > 0) --t->packets_allowed;
      // The transfer is out once its packets cover the size, whatever the
      // CTS allowed.
      if (AllPacketsDone(t)) {
        t->state = kSendWaitAck;
        t->timer = kSendTicks;
      } else if (t->packets_allowed == 0) {
        t->state = kSendWaitCts;
        t->timer = kSendTicks;
      }
    }
  }
  for (N2kMessage* t = Handle().connection_receive.head; t; t = t->next) {
    if (t->state == kReceiveCts) SendClearToSend(t);
  }
}

void FailExpiredSends() {
  N2kMessageList& list = Handle().connection_send;
  for (N2kMessage* t = list.head; t;) {
    N2kMessage* next = t->next;
    if (t->state != kSendRts && t->state != kSendData && t->timer == 0) Finish(list, t, N2kTransferFailed);
    t = next;
  }
}

void AbortExpiredReceives() {
  N2kMessageList& list = Handle().connection_receive;
  for (N2kMessage* t = list.head; t;) {
    N2kMessage* next = t->next;
    if (t->state == kReceiveData && t->timer == 0) {
      SendAbort(kTransportPriority, PeerOf(t), t->pgn);
      Drop(list, t);
    }
    t = next;
  }
}

void DropExpiredBroadcasts() {
  N2kMessageList& list = Handle().broadcast_receive;
  for (N2kMessage* t = list.head; t;) {
    N2kMessage* next = t->next;
    if (t->timer == 0) Drop(list, t);
    t = next;
  }
}

void BroadcastSendStep() {
  N2kMessageList& list = Handle().broadcast_send;
  N2kMessage* t = list.head;
  if (!t || t->timer != 0) return;
  if (!Handle().HoldsAddress()) {
    if (t->state == kBroadcastData) Finish(list, t, N2kTransferFailed);
    return;
  }
  if (t->state == kSendRts) {
    if (SendSizedControl(kBroadcastAnnounce, kN2kGlobalAddress, t) == 0) {
      t->state = kBroadcastData;
      t->packets_done = 0;
      t->timer = kBroadcastGapTicks;
    }
    return;
  }
  if (SendDataPacket(t, kN2kGlobalAddress, static_cast<uint8_t>(t->packets_done + 1)) != 0) {
    Finish(list, t, N2kTransferFailed);
    return;
  }
  ++t->packets_done;
  if (AllPacketsDone(t)) Finish(list, t, 0);
  else t->timer = kBroadcastGapTicks;
}

int16_t QueueTransport(N2kMessage* t, uint8_t destination, int16_t* status) {
  N2kHandleState& h = Handle();
  if (t->kind != kN2kIsoTransport || t->length > kN2kTransportBytes) return N2kErrBadArgument;
  if (destination > kN2kMaxAddress && destination != kN2kGlobalAddress) return N2kErrBadArgument;
  if (h.ClaimPending()) return N2kErrClaimPending;
  if (h.own_address == kN2kNullAddress) return N2kErrNoAddress;
  t->timer = 0;
  t->state = 0;
  t->packets_done = 0;
  t->packets_allowed = 0;
  t->status = status;
  SetStatus(t, N2kTransferPending);
  if (destination == kN2kGlobalAddress) {
    h.broadcast_send.Append(t);
  } else {
    t->address = destination;
    h.connection_send.InsertOrdered(t, &PeerOf);
  }
  return kN2kOk;
}

}  // namespace n2k_internal

int16_t N2kSendTransport(uint8_t handle, N2kMessage** inout, uint8_t destination, int16_t* status) {
  KernelLockGuard lock;
  if (!n2k_internal::Initialised()) return N2kErrNotInitialised;
  if (handle != 0) return N2kErrBadHandle;
  if (!inout || !*inout || !n2k_internal::IsPoolRecord(*inout)) return N2kErrBadArgument;
  int16_t result = n2k_internal::QueueTransport(*inout, destination, status);
  if (result == kN2kOk) *inout = nullptr;
  return result;
}
