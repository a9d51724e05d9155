// The fixed pools of message records and buffers, and the list helpers.

#include <iterator>

#include "nmea/n2k/n2k_network_state.h"

namespace {

constexpr int kSingleRecords = 16;
constexpr int kFastRecords = 64;
constexpr int kTransportRecords = 4;

N2kMessage g_single[kSingleRecords];
N2kMessage g_fast[kFastRecords];
N2kMessage g_transport[kTransportRecords];
uint8_t g_single_bytes[kSingleRecords][kN2kSingleFrameBytes];
uint8_t g_fast_bytes[kFastRecords][kN2kFastPacketBytes];
uint8_t g_transport_bytes[kTransportRecords][kN2kTransportBytes];

// Rebuilds one free list from scratch, pairing record i with buffer i for good. Pointers to
// records handed out earlier must not be used afterwards, since every record is free again.
template <size_t N, size_t Bytes>
void Thread(N2kMessageList& list, N2kMessage (&records)[N], uint8_t (&buffers)[N][Bytes], uint8_t kind) {
  list.Clear();
  for (size_t i = 0; i < N; ++i) {
    records[i] = N2kMessage{};
    records[i].kind = kind;
    records[i].data = buffers[i];
    list.Append(&records[i]);
  }
}

template <size_t N>
bool InPool(const N2kMessage* message, const N2kMessage (&records)[N]) {
  return message >= std::begin(records) && message < std::end(records);
}

}  // namespace

uint16_t N2kCapacity(uint8_t kind) {
  switch (kind) {
    case kN2kSingleFrame:
      return kN2kSingleFrameBytes;
    case kN2kFastPacket:
      return kN2kFastPacketBytes;
    case kN2kIsoTransport:
      return kN2kTransportBytes;
    default:
      return 0;
  }
}

void N2kMessageList::Append(N2kMessage* message) {
  // The record must already be off its old list: clearing next here would cut off whatever
  // followed it there.
  message->next = nullptr;
  if (tail) tail->next = message;
  else head = message;
  tail = message;
}

N2kMessage* N2kMessageList::PopHead() {
  N2kMessage* message = head;
  if (!message) return nullptr;
  head = message->next;
  // With a stale tail, the next Append would link behind the popped record and leave head null, so
  // the list would look empty.
  if (!head) tail = nullptr;
  message->next = nullptr;
  return message;
}

void N2kMessageList::Remove(N2kMessage* message) {
  N2kMessage* before = nullptr;
  for (N2kMessage* at = head; at; before = at, at = at->next) {
    if (at != message) continue;
    if (before) before->next = at->next;
    else head = at->next;
    // Removing the last record moves tail back to its predecessor, or to null if it was the only
    // one. A record that is not found leaves the list unchanged.
    if (tail == at) tail = before;
    at->next = nullptr;
    return;
  }
}

namespace n2k_internal {

void ResetPools() {
  N2kHandleState& h = Handle();
  Thread(h.free_lists[0], g_single, g_single_bytes, kN2kSingleFrame);
  Thread(h.free_lists[1], g_fast, g_fast_bytes, kN2kFastPacket);
  Thread(h.free_lists[2], g_transport, g_transport_bytes, kN2kIsoTransport);
}

bool IsPoolRecord(const N2kMessage* message) {
  return InPool(message, g_single) || InPool(message, g_fast) || InPool(message, g_transport);
}

N2kMessage* Alloc(uint8_t kind) {
  // The kind must be 1 to 3, as it indexes the three free lists unchecked; N2kAllocMessage tests
  // it before calling.
  N2kMessage* message = Handle().free_lists[kind - 1].PopHead();
  if (!message) return nullptr;
  // The reset below nulls data, so the buffer pointer is saved and put back. The buffer's bytes
  // are not cleared and still hold the previous payload.
  uint8_t* data = message->data;
  *message = N2kMessage{};
  message->kind = kind;
  message->data = data;
  return message;
}

// The kind picks the list, so it must not change between Alloc and Release.
void Release(N2kMessage* message) { Handle().free_lists[message->kind - 1].Append(message); }

}  // namespace n2k_internal
