#pragma once
// Inside the network layer: the handle's state and the helpers that the
// layer's files share. Everything here runs with the `KernelLock` held.

#include <cstdint>

#include "nmea/n2k/n2k_message.h"

// An intrusive singly linked list of message records.
struct N2kMessageList {
  N2kMessage* head = nullptr;
  N2kMessage* tail = nullptr;

  bool Empty() const { return head == nullptr; }
  void Append(N2kMessage* message);
  N2kMessage* PopHead();
  // Unlinks a record that is in the list.
  void Remove(N2kMessage* message);
  // Inserts before the first record whose key is above the new one's.
  template <typename Key>
  void InsertOrdered(N2kMessage* message, Key key);
  void Clear() { head = tail = nullptr; }
};

template <typename Key>
void N2kMessageList::InsertOrdered(N2kMessage* message, Key key) {
  N2kMessage* before = nullptr;
  N2kMessage* at = head;
  while (at && key(at) <= key(message)) {
    before = at;
    at = at->next;
  }
  message->next = at;
  if (before) before->next = message;
  else head = message;
  if (!at) tail = message;
}

// A received frame taken apart.
struct N2kFrame {
  uint8_t priority = 0;
  uint32_t pgn = 0;          // PDU1: destination byte cleared
  uint8_t destination = 0;   // 255 for PDU2
  uint8_t source = 0;
  uint8_t length = 0;
  uint8_t data[8] = {};      // 0xFF past the length
  uint32_t RawPgn() const;   // the PGN with the destination in the low byte for PDU1
};

// Handle flags.
constexpr uint8_t kN2kHandleOpen = 0x01;
constexpr uint8_t kN2kClaimPendingFlag = 0x10;

struct N2kHandleState {
  uint8_t own_address = 0;
  uint8_t can_handle = 0;
  uint8_t can_channel = 0;
  uint8_t flags = 0;
  N2kMessageList free_lists[3];  // by kind - 1
  N2kMessageList fast_send;
  uint8_t group_function_sequence = 0;
  N2kMessageList fast_receive;       // ascending PGN << 8 | source
  N2kMessageList broadcast_send;     // in call order
  N2kMessageList broadcast_receive;  // ascending source
  N2kMessageList connection_send;    // ascending destination
  N2kMessageList connection_receive; // ascending source
  N2kMessageList received;
  uint8_t claim_timer = 0;
  uint8_t claim_state = 0;
  uint8_t name[8] = {};
  uint32_t seed = 0;
  uint8_t preferred_address = 0;

  bool IsOpen() const { return flags & kN2kHandleOpen; }
  bool ClaimPending() const { return flags & kN2kClaimPendingFlag; }
  // May the node send now (address claimed and not 254)?
  bool HoldsAddress() const { return !ClaimPending() && own_address != 254; }
};

namespace n2k_internal {

// Control bytes of the transport protocol's connection management (TP.CM).
constexpr uint8_t kRequestToSend = 16;
constexpr uint8_t kClearToSend = 17;
constexpr uint8_t kEndOfMessageAck = 19;
constexpr uint8_t kBroadcastAnnounce = 32;
constexpr uint8_t kAbort = 255;

N2kHandleState& Handle();
bool Initialised();

N2kMessage* Alloc(uint8_t kind);
void Release(N2kMessage* message);
// True for a record of the layer's pools.
bool IsPoolRecord(const N2kMessage* message);
void ResetPools();

// Writes one 8-byte frame from the own address.
int16_t WriteFrame(uint8_t priority, uint32_t raw_pgn, const uint8_t data[8]);

// The PGN as it travels in transport frames: PDU1 with the low byte 0.
uint32_t BarePgn(uint32_t pgn);
uint32_t ReadPgn3(const uint8_t* bytes);
void PutPgn3(uint32_t pgn, uint8_t* bytes);

// Receive PGN table lookups.
enum class FrameType : uint8_t { None, Single, Fast };
FrameType LookUpReceivePgn(uint32_t bare_pgn);

// Fast packets.
void OnFastPacketFrame(const N2kFrame& frame);
void DropExpiredFastPackets();
int16_t SendFastPacketFrames();
int16_t QueueFastPacket(N2kMessage* message, uint8_t* sequence_counter);

// Transport protocol.
void OnBroadcastAnnounce(const N2kFrame& frame);
void OnBroadcastData(const N2kFrame& frame);
void OnRequestToSend(const N2kFrame& frame);
void OnConnectionData(const N2kFrame& frame);
void OnClearToSend(const N2kFrame& frame);
void OnEndOfMessageAck(const N2kFrame& frame);
void OnAbort(const N2kFrame& frame);
void BroadcastSendStep();
void ConnectionSendStep();
void DropExpiredBroadcasts();
void FailExpiredSends();
void AbortExpiredReceives();
int16_t QueueTransport(N2kMessage* message, uint8_t destination, int16_t* status);

// Address claim and NAME commands.
void AddressClaimStep(uint8_t new_address, bool request, const N2kFrame* claim);
bool HandleGroupFunction(N2kMessage& message);
bool IsCommandedAddress(const N2kMessage& message);
void StartClaim(uint8_t preferred_address, const uint8_t name[8]);

// Receive dispatch.
void ReceiveDispatch();
void QueueSingleFrame(const N2kFrame& frame);

}  // namespace n2k_internal
