// The address claim (ISO 11783-5): claim the preferred address after a
// random delay, defend it by NAME (the lower NAME wins; equal NAMEs lose),
// move on to the next address when beaten, and announce "cannot claim" from
// 254 when every address is taken.

#include "nmea/n2k/n2k_address_claim.h"

#include <cstring>

#include "kernel/kernel_lock.h"
#include "nmea/n2k/n2k_network.h"
#include "nmea/n2k/n2k_network_state.h"

namespace n2k_internal {
namespace {

constexpr uint8_t kClaimPriority = 6;
// ISO 11783-5 asks for 250 ms without a contest; the extra tick covers a first tick that is cut
// short.
constexpr uint8_t kClaimTimeoutTicks = 26;  // 260 ms

enum ClaimState : uint8_t {
  kStart = 0,
  kWaiting = 1,
  kClaim = 2,
  kClaimSent = 3,
  kNextAddress = 4,
  kClaimed = 5,
  kCannotClaimWaiting = 6,
  kCannotClaim = 7,
  kCannotClaimSent = 8,
  kReclaim = 9,
};

// Byte 0 is the least significant, so byte 7 weighs most when two NAMEs are compared.
uint64_t NameValue(const uint8_t name[8]) {
  uint64_t value = 0;
  for (int i = 7; i >= 0; --i) value = value << 8 | name[i];
  return value;
}

// Ours wins only when it is lower; equal NAMEs lose.
bool NameIsLower(const N2kFrame& claim) { return NameValue(Handle().name) < NameValue(claim.data); }

// Scales a random byte to 0..14 ticks: 128 gives 128 * 15 >> 8 = 7, and 255 gives 14.
uint8_t RandomDelay() {
  N2kHandleState& h = Handle();
  h.seed = h.seed * 1103515245u + 12345u;
  return static_cast<uint8_t>(((h.seed >> 16) & 0xFF) * 15 >> 8);
}

// `state` must be one that waits for claim_timer to reach 0.
void WaitRandomDelay(uint8_t state) {
  Handle().claim_timer = RandomDelay();
  Handle().claim_state = state;
}

// The claim goes out from the address held, also 254, also while the claim
// is pending: it is the one frame the node sends then.
int16_t SendAddressClaim() { return WriteFrame(kClaimPriority, kPgnAddressClaim | kN2kGlobalAddress, Handle().name); }

void SetPending(bool pending) {
  N2kHandleState& h = Handle();
  if (pending) h.flags |= kN2kClaimPendingFlag;
  else h.flags &= static_cast<uint8_t>(~kN2kClaimPendingFlag);
}

// Tries each address once, wrapping to 0 after the highest. From a preferred 35 it goes 36 up to
// the maximum, then 0 to 34; reaching 35 again ends the round.
void MoveToNextAddress() {
  N2kHandleState& h = Handle();
  h.own_address = h.own_address >= kN2kMaxAddress ? 0 : static_cast<uint8_t>(h.own_address + 1);
  if (h.own_address != h.preferred_address) {
    h.claim_state = kClaim;
    return;
  }
  h.own_address = kN2kNullAddress;
  // No claim is pending any more; from here the null address is what makes QueueFastPacket refuse.
  SetPending(false);
  WaitRandomDelay(kCannotClaimWaiting);
}

}  // namespace

void StartClaim(uint8_t preferred_address, const uint8_t name[8]) {
  N2kHandleState& h = Handle();
  h.own_address = preferred_address;
  h.preferred_address = preferred_address;
  std::memcpy(h.name, name, 8);
  // Seeding from the low 21 bits of the NAME, its identity number, lets nodes started together
  // draw different delays.
  h.seed = static_cast<uint32_t>(NameValue(name)) & 0x1FFFFF;
  h.claim_state = kStart;
  h.claim_timer = 0;
  SetPending(true);
}

// Makes one transition per call, so it has to be called repeatedly. The global address as
// `new_address` means no change; any other restarts the claim there from whatever state.
void AddressClaimStep(uint8_t new_address, bool request, const N2kFrame* claim) {
  N2kHandleState& h = Handle();
  if (new_address != kN2kGlobalAddress) {
    h.own_address = new_address;
    h.preferred_address = new_address;
    SetPending(true);
    h.claim_state = kClaim;
  }
  switch (h.claim_state) {
    case kStart:
      WaitRandomDelay(kWaiting);
      break;
    case kWaiting:
      if (h.claim_timer == 0) h.claim_state = kClaim;
      break;
    case kClaim:
      if (SendAddressClaim() == 0) {
        h.claim_timer = kClaimTimeoutTicks;
        h.claim_state = kClaimSent;
      } else {
        // A frame that could not be written is tried again after a new random delay.
        WaitRandomDelay(kWaiting);
      }
      break;
    case kClaimSent:
      if (claim) {
        // Winning sends our claim again and restarts the wait; losing gives up the address.
        h.claim_state = NameIsLower(*claim) ? kClaim : kNextAddress;
      } else if (h.claim_timer == 0) {
        SetPending(false);
        // The address won becomes the start, and so also the end, of any later search round.
        h.preferred_address = h.own_address;
        h.claim_state = kClaimed;
      }
      break;
    case kNextAddress:
      MoveToNextAddress();
      break;
    case kClaimed:
      if (claim && !NameIsLower(*claim)) {
        // Set before moving on, so that ordinary sending stops while the node has no address of
        // its own.
        SetPending(true);
        h.claim_state = kNextAddress;
      } else if (claim || request) {
        // A weaker rival and a request get the same answer, our claim sent again, and the address
        // stays in use meanwhile.
        h.claim_state = kReclaim;
      }
      break;
    case kCannotClaimWaiting:
      if (h.claim_timer == 0) h.claim_state = kCannotClaim;
      break;
    case kCannotClaim:
      if (SendAddressClaim() == 0) h.claim_state = kCannotClaimSent;
      else WaitRandomDelay(kCannotClaimWaiting);
      break;
    case kCannotClaimSent:
      if (request) h.claim_state = kCannotClaimWaiting;
      break;
    case kReclaim:
      if (SendAddressClaim() == 0) {
        h.claim_state = kClaimed;
      } else {
        SetPending(true);
        WaitRandomDelay(kWaiting);
      }
      break;
    default:
      h.claim_state = kStart;
      break;
  }
}

}  // namespace n2k_internal

int16_t N2kSetName(uint8_t handle, const uint8_t name[8]) {
  KernelLockGuard lock;
  if (!n2k_internal::Initialised()) return N2kErrNotInitialised;
  if (handle != 0) return N2kErrBadHandle;
  if (!name) return N2kErrBadArgument;
  N2kHandleState& h = n2k_internal::Handle();
  std::memcpy(h.name, name, 8);
  // The address is kept; the request makes a node that has claimed send the new NAME. In the
  // middle of a claim, the next claim frame carries it, as SendAddressClaim reads the NAME from
  // the handle.
  if (h.IsOpen()) n2k_internal::AddressClaimStep(kN2kGlobalAddress, true, nullptr);
  return kN2kOk;
}
