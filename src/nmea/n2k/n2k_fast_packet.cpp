// NMEA 2000 fast packets: up to 223 bytes in up to 32 frames. Frame byte 0
// holds the sequence id (bits 5..7) and the frame counter (bits 0..4); the
// first frame carries the total length in byte 1 and 6 payload bytes, the
// others 7.

#include <algorithm>
#include <cstring>

#include "nmea/n2k/n2k_network.h"
#include "nmea/n2k/n2k_network_state.h"

namespace n2k_internal {
namespace {

// Reloaded by each accepted frame, so it limits the gap between frames, not the whole transfer.
constexpr uint16_t kReceiveTimeoutTicks = 76;  // 760 ms
constexpr uint8_t kFirstFramePayload = 6;
constexpr uint8_t kFramePayload = 7;

// PGN 0x1FF15 from source 0x23 gives 0x1FF1523. One transfer can run per key.
uint32_t TransferKey(const N2kMessage* m) { return m->pgn << 8 | m->address; }

N2kMessage* FindTransfer(uint32_t key) {
  for (N2kMessage* m = Handle().fast_receive.head; m; m = m->next) {
    if (TransferKey(m) == key) return m;
  }
  return nullptr;
}

// Unlinked before the release, so the list never holds a released message.
void DropTransfer(N2kMessage* m) {
  Handle().fast_receive.Remove(m);
  Release(m);
}

// Copies payload bytes while fewer than the total have arrived.
void TakeBytes(N2kMessage* m, const uint8_t* bytes, uint8_t count) {
  // Leaves out the padding of the last frame: with a total of 10, the first frame gives 6 bytes
  // and the second only 4 of its 7.
  uint16_t take = std::min<uint16_t>(count, static_cast<uint16_t>(m->expected_length - m->length));
  std::memcpy(m->data + m->length, bytes, take);
  m->length = static_cast<uint16_t>(m->length + take);
}

N2kMessage* StartTransfer(const N2kFrame& frame, N2kMessage* existing) {
  uint8_t total = frame.data[1];
  if (total > kN2kFastPacketBytes) {
    if (existing) DropTransfer(existing);
    return nullptr;
  }
  // A new first frame restarts a running transfer in the same block. Its key is unchanged, so its
  // place in the ordered list still holds.
  N2kMessage* m = existing;
  if (!m) {
    m = Alloc(kN2kFastPacket);
    if (!m) return nullptr;
    m->address = frame.source;
    m->pgn = frame.RawPgn();
    // Address and PGN must be set before this call, as the list is ordered by the key made from
    // them.
    Handle().fast_receive.InsertOrdered(m, &TransferKey);
  }
  m->priority = frame.priority;
  m->length = 0;
  m->sequence = frame.data[0] >> 5;
  m->expected_length = total;
  m->timer = kReceiveTimeoutTicks;
  TakeBytes(m, frame.data + 2, kFirstFramePayload);
  return m;
}

N2kMessage* ContinueTransfer(const N2kFrame& frame, N2kMessage* m) {
  // A frame of another sequence is ignored and the running transfer stays.
  if (!m || m->sequence != frame.data[0] >> 5) return nullptr;
  uint8_t counter = frame.data[0] & 0x1F;
  // 20 bytes are 6 + 7 + 7, so the next counter is (20 - 6) / 7 + 1 = 3. A lost or repeated frame
  // fails the test and drops the transfer.
  int expected = (m->length - kFirstFramePayload) / kFramePayload + 1;
  if (counter != expected) {
    DropTransfer(m);
    return nullptr;
  }
  TakeBytes(m, frame.data + 1, kFramePayload);
  m->timer = kReceiveTimeoutTicks;
  return m;
}

}  // namespace

void OnFastPacketFrame(const N2kFrame& frame) {
  N2kMessage* existing = FindTransfer(frame.RawPgn() << 8 | frame.source);
  bool first = (frame.data[0] & 0x1F) == 0;
  N2kMessage* m = first ? StartTransfer(frame, existing) : ContinueTransfer(frame, existing);
  // A total of 6 or less is complete with the first frame.
  if (!m || m->length < m->expected_length) return;
  Handle().fast_receive.Remove(m);
  HandleGroupFunction(*m);
  Handle().received.Append(m);
}

void DropExpiredFastPackets() {
  N2kMessage* m = Handle().fast_receive.head;
  while (m) {
    // Read first, because DropTransfer releases the message.
    N2kMessage* next = m->next;
    if (m->timer == 0) DropTransfer(m);
    m = next;
  }
}

// On success the queue owns the message, and SendFastPacketFrames releases it. On an error nothing
// is queued and the sequence counter stays as it was.
int16_t QueueFastPacket(N2kMessage* message, uint8_t* sequence_counter) {
  N2kHandleState& h = Handle();
  if (message->kind != kN2kFastPacket || message->length > kN2kFastPacketBytes || !sequence_counter)
    return N2kErrBadArgument;
  if (h.ClaimPending()) return N2kErrClaimPending;
  if (h.own_address == kN2kNullAddress) return N2kErrNoAddress;
  // Kept already shifted to bits 5..7, ready to be combined with the frame counter; received
  // messages hold it as 0..7.
  message->sequence = static_cast<uint8_t>((*sequence_counter & 7) << 5);
  *sequence_counter = static_cast<uint8_t>((*sequence_counter + 1) & 7);
  message->bytes_sent = 0;
  message->packets_done = 0;
  h.fast_send.Append(message);
  return kN2kOk;
}

// Sends the head message only, one per call.
int16_t SendFastPacketFrames() {
  N2kHandleState& h = Handle();
  N2kMessage* m = h.fast_send.head;
  if (!m) return kN2kOk;
  if (!h.HoldsAddress()) return N2kErrNotReady;
  // `packets_done` counts the frames out; frame 0 always goes, also for an
  // empty payload.
  while (m->packets_done == 0 || m->bytes_sent < m->length) {
    uint8_t frame[8];
    // Bytes past the payload stay 0xFF as padding.
    std::memset(frame, 0xFF, sizeof(frame));
    bool first = m->packets_done == 0;
    frame[0] = static_cast<uint8_t>(m->sequence | m->packets_done);
    uint8_t room = first ? kFirstFramePayload : kFramePayload;
    uint8_t* payload = first ? frame + 2 : frame + 1;
    if (first) frame[1] = static_cast<uint8_t>(m->length);
    uint16_t count = std::min<uint16_t>(room, static_cast<uint16_t>(m->length - m->bytes_sent));
    std::memcpy(payload, m->data + m->bytes_sent, count);
    int16_t result = WriteFrame(m->priority, m->pgn, frame);
    // The counts below advance only after a successful write, so the next call resumes with this
    // same frame.
    if (result != 0) return result;
    m->bytes_sent = static_cast<uint16_t>(m->bytes_sent + count);
    ++m->packets_done;
  }
  h.fast_send.PopHead();
  Release(m);
  return kN2kOk;
}

}  // namespace n2k_internal
