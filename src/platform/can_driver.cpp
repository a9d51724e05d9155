/*
 * Drives one CAN channel through a replaceable operations table, with a ring between the tick
 * thread and the reading task. CanInit, CanOpen and CanSetBusParams must succeed in that order
 * before frames can be read; CanWrite also needs normal output control, because writes start
 * blocked. Received frames pass from the read slot through KeepReceivedFrame into the ring, and
 * CanRead takes them out; sent frames bypass the ring and go straight to the write slot. The
 * channel's shared flag bits decide which calls are accepted, and CanClose clears them so that the
 * sequence from CanOpen on must be repeated.
 */
#include "platform/can_driver.h"

#include <atomic>
#include <cstring>

#include "kernel/tick_jobs.h"
#include "platform/can_hardware_ops.h"

namespace {

// Channel flags.
constexpr uint8_t kOpen = 0x01;
constexpr uint8_t kClosing = 0x02;
constexpr uint8_t kReady = 0x08;
constexpr uint8_t kExtendedIds = 0x10;
constexpr uint8_t kHasDriverHandle = 0x20;  // the handle is closed with the interface's close call
constexpr uint8_t kWritesBlocked = 0x40;    // silent or closed
constexpr uint8_t kKeptOnClose = 0xE4;      // clears open, closing, ready and extended

// The one channel. The ring has one producer (the tick thread's poll) and
// one consumer (`CanRead` in a task); the indices are published with
// release/acquire so that a frame is whole before the other side sees it.
struct CanChannel {
  std::atomic<uint8_t> flags{0};
  // Both indices are bytes, so they wrap from 255 to 0 by themselves, which fits a ring of 256
  // records. Changing kCanRingSize alone would break that. Equal indices mean an empty ring.
  std::atomic<uint8_t> head{0};  // last record filled
  std::atomic<uint8_t> tail{0};  // last record taken
  CanFrame ring[kCanRingSize];
};

CanChannel g_channel;
std::atomic<uint8_t> g_initialised{0};
std::atomic<uint8_t> g_enabled{1};
const CanHardwareOps* g_ops = nullptr;

const CanHardwareOps& Ops() { return g_ops ? *g_ops : CanHostHardwareOps(); }

bool HasFlag(uint8_t flag) { return (g_channel.flags.load(std::memory_order_relaxed) & flag) != 0; }
// An atomic read-modify-write, so that a change to one bit cannot lose a change another thread
// makes to a different bit of the same byte.
void SetFlags(uint8_t bits) { g_channel.flags.fetch_or(bits, std::memory_order_relaxed); }
void ClearFlags(uint8_t bits) { g_channel.flags.fetch_and(static_cast<uint8_t>(~bits), std::memory_order_relaxed); }
bool Initialised() { return g_initialised.load(std::memory_order_relaxed) == 0xFF; }

// A channel number that later calls may use: 0, and open.
bool IsOpenChannel(uint8_t channel) { return channel == 0 && HasFlag(kOpen); }

// Thin entry points: each slot with the default that an empty slot gives.
int16_t OpsWrite(const CanFrame& frame) { return Ops().write ? Ops().write(frame) : -1; }
bool OpsRead(CanFrame& frame) { return Ops().read ? Ops().read(frame) : false; }
void OpsSetAcceptanceMask(uint8_t kind, uint32_t value) {
  if (Ops().set_acceptance_mask) Ops().set_acceptance_mask(kind, value);
}
void OpsSetAcceptanceCode(uint8_t kind, uint32_t value) {
  if (Ops().set_acceptance_code) Ops().set_acceptance_code(kind, value);
}
void OpsSetDriverMode(uint8_t mode) {
  if (Ops().set_driver_mode) Ops().set_driver_mode(mode);
}
void OpsBusOn(uint8_t handle) {
  if (Ops().bus_on) Ops().bus_on(handle);
}
void OpsInit() {
  if (Ops().init) Ops().init();
}
int16_t OpsOpenChannel(uint8_t channel) { return Ops().open_channel ? Ops().open_channel(channel) : kCanErrNoDevice; }
void OpsCloseChannel(uint8_t handle) {
  if (Ops().close_channel) Ops().close_channel(handle);
}
void OpsSetOutputControl(uint8_t handle, uint8_t mode) {
  if (Ops().set_output_control) Ops().set_output_control(handle, mode);
}

// Only extended data frames reach the ring; a device that reports more than
// 8 data bytes has its length cut to what the record holds.
bool KeepReceivedFrame(CanFrame& frame) {
  // For example, flags 0x04 pass, while 0x02, 0x05 and 0x06 are refused here and 0 is refused by
  // the next test.
  if (frame.flags & (kCanFlagRemote | kCanFlagError | kCanFlagStandard)) return false;
  if (!(frame.flags & kCanFlagExtended)) return false;
  if (frame.length > kCanMaxDataLength) frame.length = kCanMaxDataLength;
  frame.identifier &= kCanExtendedIdMask;
  frame.flags = 0;
  return true;
}

// Reads frames until one is kept; false when the interface has none.
bool ReadKeptFrame(CanFrame& frame) {
  while (OpsRead(frame)) {
    if (KeepReceivedFrame(frame)) return true;
  }
  return false;
}

bool ValidBitTiming(uint8_t tseg1, uint8_t tseg2, uint8_t sjw, uint8_t samples, uint8_t sync_mode) {
  auto in = [](uint8_t v, uint8_t lo, uint8_t hi) { return v >= lo && v <= hi; };
  return in(tseg1, 1, 8) && in(tseg2, 1, 8) && in(sjw, 1, 8) && in(samples, 1, 4) && (sync_mode == 1 || sync_mode == 3);
}

}  // namespace

// Keeps the pointer and makes no copy, so the table must stay alive while it is installed. A table
// meant to see the whole start-up has to be set before CanInit, which already calls the driver
// mode and init slots.
void CanSetHardwareOps(const CanHardwareOps* ops) { g_ops = ops; }
const CanHardwareOps& CanActiveHardwareOps() { return Ops(); }

void CanInit() {
  if (Initialised()) return;
  SetFlags(kHasDriverHandle | kWritesBlocked);
  g_channel.head.store(0, std::memory_order_relaxed);
  g_channel.tail.store(0, std::memory_order_relaxed);
  OpsSetDriverMode(3);
  g_initialised.store(0xFF, std::memory_order_relaxed);
  OpsInit();
  // The poll may be on the tick long before a channel is open; it returns at once until
  // CanSetBusParams sets kReady.
  TickJobs::Set(TickJob::CanPoll, &CanReceivePoll);
}

int16_t CanOpen(uint8_t channel, uint8_t mode, uint8_t* handle) {
  if (!Initialised()) return kCanErrNotInitialised;
  // Channel 1 is the driver's only block.
  if (channel != 1) return kCanErrChannel;
  // Tested before the mode and the handle pointer, so a second open reports kCanErrAlreadyOpen
  // even when its other arguments are bad.
  if (HasFlag(kOpen)) return kCanErrAlreadyOpen;
  if ((mode != kCanModeStandard && mode != kCanModeExtended) || !handle) return kCanErrArgument;
  int16_t opened = OpsOpenChannel(channel);
  if (opened < 0) return opened;
  *handle = static_cast<uint8_t>(opened);
  // Set only after the interface has opened, so a failed open leaves the channel closed and
  // *handle untouched. The identifier kind is fixed here until CanClose; CanSetAcceptance and
  // CanWrite both go by it.
  SetFlags(mode == kCanModeExtended ? kOpen | kExtendedIds : kOpen);
  return kCanOk;
}

int16_t CanClose(uint8_t channel) {
  if (!Initialised()) return kCanErrNotInitialised;
  if (!IsOpenChannel(channel)) return kCanErrChannel;
  SetFlags(kClosing);
  if (HasFlag(kHasDriverHandle)) {
    OpsCloseChannel(channel);
    // The block outlives the close: after a reopen, CanWrite is refused until CanSetOutputControl
    // is called again with the normal mode.
    SetFlags(kWritesBlocked);
  }
  // An open, ready, extended channel with writes allowed has flags 0x39; closing and blocking make
  // that 0x7B, and the mask leaves 0x60.
  g_channel.flags.fetch_and(kKeptOnClose, std::memory_order_relaxed);
  return kCanOk;
}

int16_t CanSetOutputControl(uint8_t channel, int8_t mode) {
  if (!Initialised()) return kCanErrNotInitialised;
  if (!IsOpenChannel(channel)) return kCanErrChannel;
  if (mode == kCanOutputSilent) {
    if (!HasFlag(kHasDriverHandle)) return kCanErrNoHandle;
    OpsSetOutputControl(channel, kCanOutputSilent);
    // Only CanWrite looks at this flag, so a silent channel goes on receiving.
    SetFlags(kWritesBlocked);
    return kCanOk;
  }
  if (mode == kCanOutputNormal) {
    if (HasFlag(kHasDriverHandle)) {
      OpsSetOutputControl(channel, kCanOutputNormal);
      ClearFlags(kWritesBlocked);
    }
    return kCanOk;
  }
  return kCanErrArgument;
}

int16_t CanSetAcceptance(uint8_t channel, uint32_t value, uint8_t kind) {
  if (!Initialised()) return kCanErrNotInitialised;
  if (!IsOpenChannel(channel)) return kCanErrChannel;
  // The kind must match the mode given to CanOpen: an extended channel takes kinds 5 and 6, a
  // standard one 3 and 4.
  bool extended_channel = HasFlag(kExtendedIds);
  switch (kind) {
    case kCanAcceptStandardCode:
    case kCanAcceptStandardMask:
      if (extended_channel) return kCanErrArgument;
      break;
    case kCanAcceptExtendedCode:
    case kCanAcceptExtendedMask:
      if (!extended_channel) return kCanErrArgument;
      break;
    default:
      return kCanErrArgument;
  }
  // The table numbers the kinds its own way, 0 for extended and 1 for standard. Kind 6 on an
  // extended channel thus becomes a mask call with kind 0.
  uint8_t id_kind = extended_channel ? 0 : 1;
  if (kind == kCanAcceptStandardCode || kind == kCanAcceptExtendedCode) {
    OpsSetAcceptanceCode(id_kind, value);
  } else {
    OpsSetAcceptanceMask(id_kind, value);
  }
  return kCanOk;
}

int16_t CanSetBusParams(uint8_t channel, int32_t bitrate, uint8_t tseg1, uint8_t tseg2, uint8_t sjw, uint8_t samples,
                        uint8_t sync_mode) {
  if (!Initialised()) return kCanErrNotInitialised;
  if (!IsOpenChannel(channel)) return kCanErrChannel;
  // Negative rates are interface codes and need no timing, so -3 with five zeros passes. A
  // positive rate is accepted only with timing in range: 250000 with 5, 2, 1, 1, 1 passes, but the
  // same with sync mode 0 is refused.
  if (bitrate < 0) {
    if (bitrate != kCanBitRate250k) return kCanErrArgument;
  } else if (bitrate == 0 || !ValidBitTiming(tseg1, tseg2, sjw, samples, sync_mode)) {
    return kCanErrArgument;
  }
  // The bus always runs at 250 kbit/s: timing worked out for an explicit
  // rate is not handed on.
  OpsBusOn(channel);
  // This opens the gate for CanWrite, CanRead and the poll, so it comes after the bus-on call.
  SetFlags(kReady);
  return kCanOk;
}

int32_t CanWrite(uint8_t channel, const CanFrame* frame) {
  if (!Initialised()) return kCanErrNotInitialised;
  if (channel != 0 || !HasFlag(kReady) || HasFlag(kWritesBlocked)) return kCanErrChannel;
  if (!frame || (frame->flags & (kCanFlagRemote | kCanFlagError))) return kCanErrArgument;
  // The frame must carry the flag of the channel's identifier kind. A frame from CanRead has flags
  // 0, so the caller has to set kCanFlagExtended before sending it on an extended channel.
  uint8_t needed = HasFlag(kExtendedIds) ? kCanFlagExtended : kCanFlagStandard;
  if (!(frame->flags & needed)) return kCanErrArgument;
  if (frame->length > kCanMaxDataLength) return kCanErrArgument;
  if (frame->length == 0) return kCanOk;
  return OpsWrite(*frame);
}

int32_t CanRead(uint8_t channel, CanFrame* out) {
  if (!Initialised()) return kCanErrNotInitialised;
  if (channel != 0 || !HasFlag(kReady)) return kCanErrChannel;
  if (!out) return kCanErrArgument;
  uint8_t tail = g_channel.tail.load(std::memory_order_relaxed);
  // The acquire pairs with the release store of head in CanReceivePoll, so the record read below
  // is complete.
  if (tail == g_channel.head.load(std::memory_order_acquire)) return kCanErrRingEmpty;
  ++tail;
  *out = g_channel.ring[tail];
  // Stored only after the copy: once tail moves on, the poll may reuse the slot. With tail 255 and
  // head 0, the read takes record 0 and leaves the ring empty.
  g_channel.tail.store(tail, std::memory_order_release);
  return kCanOk;
}

void CanReceivePoll() {
  if (!Initialised() || !HasFlag(kReady)) return;
  for (;;) {
    uint8_t head = g_channel.head.load(std::memory_order_relaxed);
    uint8_t next = static_cast<uint8_t>(head + 1);
    // One slot stays unused so that a full ring differs from an empty one: with tail 5 and head 4,
    // 255 frames wait and next equals tail. Tail is loaded afresh each round, so storing resumes
    // as soon as CanRead frees a slot.
    if (next == g_channel.tail.load(std::memory_order_acquire)) {
      // Full: new frames are taken off the interface and dropped.
      CanFrame scratch;
      if (!OpsRead(scratch)) return;
      continue;
    }
    // Reads straight into the free slot. Refused frames may overwrite it several times, which the
    // reader cannot see because head has not moved yet.
    if (!ReadKeptFrame(g_channel.ring[next])) return;
    g_channel.head.store(next, std::memory_order_release);
  }
}

// CanReceivePoll, CanRead and CanWrite do not test this value themselves; acting on it is up to
// their callers.
uint8_t IsCanEnabled() { return g_enabled.load(std::memory_order_relaxed); }
void SetCanEnabled(uint8_t enabled) { g_enabled.store(enabled, std::memory_order_relaxed); }
