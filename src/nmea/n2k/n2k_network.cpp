/*
 * Holds the state of the one handle and the entry points that work on it under the kernel lock.
 * N2kNetworkInit must come first, because the other calls refuse to work until the mark is set,
 * and N2kOpen then opens the CAN channel and starts the address claim. Senders take over the
 * caller's message record, and received ones are popped from the handle's queue. Time passes in
 * N2kTimerStep, which only counts down, while N2kProtocolStep runs the routines that act on the
 * timers.
 */
#include "nmea/n2k/n2k_network.h"

#include <cstring>

#include "kernel/kernel_lock.h"
#include "nmea/n2k/n2k_network_state.h"
#include "platform/can_driver.h"

namespace {

constexpr uint8_t kInitialisedMark = 255;

N2kHandleState g_handle;
uint8_t g_initialised = 0;
uint32_t g_timer_countdown = 1;

bool ValidHandle(uint8_t handle) { return handle == 0; }

// The checks every handle operation starts with: 0, -64 or -68.
int16_t CheckHandle(uint8_t handle) {
  if (!n2k_internal::Initialised()) return N2kErrNotInitialised;
  if (!ValidHandle(handle)) return N2kErrBadHandle;
  return kN2kOk;
}

int16_t OpenCan(uint8_t channel, uint8_t& can_handle) {
  int16_t result = CanOpen(channel, kCanModeExtended, &can_handle);
  if (result != 0) return result;
  result = CanSetOutputControl(can_handle, kCanOutputNormal);
  // Extended mask and code 0: every frame passes.
  if (result == 0) result = CanSetAcceptance(can_handle, 0, kCanAcceptExtendedMask);
  if (result == 0) result = CanSetAcceptance(can_handle, 0, kCanAcceptExtendedCode);
  if (result == 0) result = CanSetBusParams(can_handle, kCanBitRate250k, 0, 0, 0, 0, 0);
  // A channel that opened but could not be set up is closed again. The close result is ignored, so
  // the caller gets the set-up step's error.
  if (result != 0) CanClose(can_handle);
  return result;
}

void ReleaseAndClear(N2kMessage** inout) {
  n2k_internal::Release(*inout);
  *inout = nullptr;
}

}  // namespace

namespace n2k_internal {

N2kHandleState& Handle() { return g_handle; }
bool Initialised() { return g_initialised == kInitialisedMark; }

// The low byte of a PDU1 PGN is a destination, so it is cleared: 0xEEFF becomes 0xEE00. For other
// PGNs that byte is part of the number and stays.
uint32_t BarePgn(uint32_t pgn) { return N2kIsPdu1(pgn) ? pgn & ~0xFFu : pgn; }

uint32_t ReadPgn3(const uint8_t* bytes) {
  return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
         static_cast<uint32_t>(bytes[2]) << 16;
}

void PutPgn3(uint32_t pgn, uint8_t* bytes) {
  bytes[0] = static_cast<uint8_t>(pgn);
  bytes[1] = static_cast<uint8_t>(pgn >> 8);
  bytes[2] = static_cast<uint8_t>(pgn >> 16);
}

int16_t WriteFrame(uint8_t priority, uint32_t raw_pgn, const uint8_t data[8]) {
  CanFrame frame;
  frame.flags = kCanFlagExtended;
  // Priority goes in bits 26 to 28, the 17-bit PGN in bits 8 to 24 and the own address in the low
  // byte. Priority 6, PGN 0xEEFF and address 0x23 give 0x18EEFF23.
  frame.identifier = static_cast<uint32_t>(priority & 7) << 26 | (raw_pgn & 0x1FFFF) << 8 | g_handle.own_address;
  frame.length = 8;
  std::memcpy(frame.data, data, 8);
  return static_cast<int16_t>(CanWrite(g_handle.can_handle, &frame));
}

}  // namespace n2k_internal

uint32_t N2kFrame::RawPgn() const { return N2kIsPdu1(pgn) ? (pgn & ~0xFFu) | destination : pgn; }

bool N2kIsPdu1(uint32_t pgn) {
  // Both ranges end at PDU format 0xEF, which is 239. So 126208 (0x1ED00) is addressed, while
  // 65240 (0xFED8) is not.
  bool data_page_0_or_1 = pgn < 0xF000 || (pgn >= 0x10000 && pgn <= 0x1EFFF);
  return data_page_0_or_1 && ((pgn >> 8) & 0xFF) < 240;
}

void N2kNetworkInit() {
  KernelLockGuard lock;
  // Returning before the resets keeps an open handle and its messages intact on a repeated call.
  if (n2k_internal::Initialised()) return;
  g_handle = N2kHandleState{};
  // The free lists live inside g_handle, so the pools are threaded only after it has been reset;
  // the other order would leave them empty.
  n2k_internal::ResetPools();
  CanInit();
  g_initialised = kInitialisedMark;
}

void N2kNetworkReset() {
  KernelLockGuard lock;
  if (n2k_internal::Initialised() && g_handle.IsOpen()) {
    // Frames left in the driver's ring would reach the next opening.
    CanFrame frame;
    while (CanRead(g_handle.can_handle, &frame) == 0) {
    }
    CanClose(g_handle.can_handle);
  }
  g_handle = N2kHandleState{};
  n2k_internal::ResetPools();
  g_timer_countdown = 1;
  g_initialised = 0;
}

int16_t N2kOpen(uint8_t channel, uint8_t preferred_address, const uint8_t name[8], uint8_t* handle_out) {
  KernelLockGuard lock;
  if (!n2k_internal::Initialised()) return N2kErrNotInitialised;
  if (g_handle.IsOpen()) return N2kErrNoHandle;
  if (preferred_address > kN2kMaxAddress || !name || !handle_out) return N2kErrBadArgument;
  uint8_t can_handle = 0;
  int16_t result = OpenCan(channel, can_handle);
  if (result != 0) return result;
  // The handle is filled in only once the CAN channel is ready, so a failed open leaves it closed
  // and N2kOpen can be tried again.
  g_handle.can_channel = channel;
  g_handle.can_handle = can_handle;
  // This assignment overwrites all flags, including the claim-pending bit, so it has to stay ahead
  // of StartClaim.
  g_handle.flags = kN2kHandleOpen;
  n2k_internal::StartClaim(preferred_address, name);
  *handle_out = 0;
  return kN2kOk;
}

int16_t N2kAllocMessage(uint8_t handle, uint8_t kind, N2kMessage** out) {
  KernelLockGuard lock;
  if (int16_t check = CheckHandle(handle)) return check;
  if (!out || kind < kN2kSingleFrame || kind > kN2kIsoTransport) return N2kErrBadArgument;
  *out = n2k_internal::Alloc(kind);
  return *out ? kN2kOk : N2kErrNoMessage;
}

int16_t N2kReleaseMessage(uint8_t handle, N2kMessage** inout) {
  KernelLockGuard lock;
  if (int16_t check = CheckHandle(handle)) return check;
  // Only pool records may go on: Release would otherwise thread a foreign record into a free list,
  // and Alloc would later hand it out.
  if (!inout || !*inout || !n2k_internal::IsPoolRecord(*inout)) return N2kErrBadArgument;
  ReleaseAndClear(inout);
  return kN2kOk;
}

int16_t N2kOwnAddress(uint8_t handle) {
  KernelLockGuard lock;
  if (CheckHandle(handle) != 0 || !g_handle.IsOpen()) return kN2kAddressNotOpen;
  // Pending is tested before own_address is returned, so callers never take an address still being
  // claimed for a settled one.
  if (g_handle.ClaimPending()) return kN2kAddressPending;
  return g_handle.own_address;
}

int16_t N2kSendSingleFrame(uint8_t handle, N2kMessage** inout) {
  KernelLockGuard lock;
  if (int16_t check = CheckHandle(handle)) return check;
  // The returns up to here leave the message with the caller. From here on each outcome, refusals
  // included, ends in the release below.
  if (!inout || !*inout || !n2k_internal::IsPoolRecord(*inout)) return N2kErrBadArgument;
  N2kMessage* message = *inout;
  int16_t result;
  if (message->kind != kN2kSingleFrame || message->length > kN2kSingleFrameBytes) {
    result = N2kErrBadArgument;
  } else if (g_handle.ClaimPending()) {
    result = N2kErrClaimPending;
  } else if (g_handle.own_address == kN2kNullAddress) {
    result = N2kErrNoAddress;
  } else {
    CanFrame frame;
    frame.flags = kCanFlagExtended;
    frame.identifier =
        static_cast<uint32_t>(message->priority & 7) << 26 | (message->pgn & 0x1FFFF) << 8 | g_handle.own_address;
    frame.length = static_cast<uint8_t>(message->length);
    // All 8 bytes are copied whatever the length, which fits because a single-frame buffer is
    // exactly that size. The frame's length field tells how many count.
    std::memcpy(frame.data, message->data, 8);
    result = static_cast<int16_t>(CanWrite(g_handle.can_handle, &frame));
  }
  ReleaseAndClear(inout);
  return result;
}

int16_t N2kSendFastPacket(uint8_t handle, N2kMessage** inout, uint8_t* sequence_counter) {
  KernelLockGuard lock;
  if (int16_t check = CheckHandle(handle)) return check;
  if (!inout || !*inout || !n2k_internal::IsPoolRecord(*inout)) return N2kErrBadArgument;
  int16_t result = n2k_internal::QueueFastPacket(*inout, sequence_counter);
  // A queued message now belongs to the send queue, so it is released only on refusal. Releasing
  // it after success would put one record on two lists.
  if (result != kN2kOk) n2k_internal::Release(*inout);
  *inout = nullptr;
  return result;
}

int16_t N2kNextReceived(uint8_t handle, N2kMessage** out) {
  KernelLockGuard lock;
  if (int16_t check = CheckHandle(handle)) return check;
  if (!out) return N2kErrBadArgument;
  *out = g_handle.received.PopHead();
  return *out ? kN2kOk : N2kErrQueueEmpty;
}

uint8_t N2kGetMessageKind(const N2kMessage* message) { return message ? message->kind : 0; }

void N2kProtocolStep(uint8_t handle) {
  using namespace n2k_internal;
  KernelLockGuard lock;
  if (CheckHandle(handle) != 0 || !g_handle.IsOpen()) return;
  // Receiving comes first, so frames already waiting are handled before the time-out routines of
  // the same pass run.
  ReceiveDispatch();
  // The regular pass carries no new address, no request and no claim frame. A commanded address or
  // a matching group function request calls the same step with its own arguments.
  AddressClaimStep(kN2kGlobalAddress, false, nullptr);
  DropExpiredFastPackets();
  SendFastPacketFrames();
  BroadcastSendStep();
  DropExpiredBroadcasts();
  ConnectionSendStep();
  FailExpiredSends();
  AbortExpiredReceives();
}

void N2kTimerStep() {
  KernelLockGuard lock;
  if (!n2k_internal::Initialised() || !g_handle.IsOpen()) return;
  auto count_down = [](N2kMessageList& list) {
    for (N2kMessage* m = list.head; m; m = m->next) {
      // Timers stop at 0 instead of wrapping to 65535, so an expired one stays expired until the
      // protocol step sees it.
      if (m->timer > 0) --m->timer;
    }
  };
  count_down(g_handle.fast_receive);
  if (g_handle.claim_timer > 0) --g_handle.claim_timer;
  // Only the head broadcast is counted; those queued behind it keep their full time until they
  // move up.
  if (N2kMessage* head = g_handle.broadcast_send.head; head && head->timer > 0) --head->timer;
  count_down(g_handle.broadcast_receive);
  count_down(g_handle.connection_receive);
  count_down(g_handle.connection_send);
}

void RunN2kTimer() {
  if (!IsCanEnabled()) return;
  KernelLockGuard lock;
  // The countdown alternates between 1 and 0: the first call lowers it and returns, the second
  // finds 0, reloads it and runs the step. Calls every 5 ms thus give 10 ms ticks.
  if (g_timer_countdown > 0) {
    --g_timer_countdown;
    return;
  }
  g_timer_countdown = 1;
  // N2kTimerStep takes the kernel lock again while this function still holds it, so the guard has
  // to allow nesting.
  N2kTimerStep();
}
