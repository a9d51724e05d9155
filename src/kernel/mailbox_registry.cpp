/*
 * Hands out mailbox slots, delivers mails to them and runs their receive time-outs, all on one
 * state under the KernelLock. A send resolves the destination and its alias, cancels the target's
 * time-out, queues the mail and readies the waiter. For a request, the sender then waits at its
 * own reply mailbox. The kernel tick counts down the armed slots and wakes waiters whose time ran
 * out.
 */
#include "kernel/mailbox_registry.h"

#include <algorithm>

#include "foundation/debug_trace.h"
#include "kernel/kernel_lock.h"
#include "kernel/kernel_result.h"
#include "kernel/mailbox.h"
#include "kernel/task.h"

namespace {

constexpr uint16_t kNone = 0xFFFF;

struct Slot {
  Mailbox* mailbox = nullptr;
  uint16_t generation = 0;
};

// Constant-initialised: static mailboxes register before main.
struct Registry {
  uint16_t next_free = 0;
  Slot slots[MailboxRegistry::kSlots];
  uint16_t armed_count = 0;
  uint16_t armed[MailboxRegistry::kSlots] = {};
  // One counter for all slots: the first mailbox gets slot 0, generation 0, the second slot 1,
  // generation 1. Renewing the first then gives slot 2, generation 2, so its old address no longer
  // matches.
  uint16_t generation = 0;
  MailboxAddress last_destination = kNoMailbox;
  uint16_t registered = 0;
  uint16_t peak = 0;
};

constinit Registry g_registry;
// Only the outermost send reschedules and waits for a reply.
constinit uint16_t g_send_nesting = 0;

// Searches upwards from the slot just taken and wraps: after 99 comes 0. The taken slot itself is
// not tried, so kNone means that the registry is now full.
uint16_t NextFreeAfter(uint16_t taken) {
  for (int step = 1; step < MailboxRegistry::kSlots; ++step) {
    uint16_t slot = static_cast<uint16_t>((taken + step) % MailboxRegistry::kSlots);
    if (!g_registry.slots[slot].mailbox) return slot;
  }
  return kNone;
}

}  // namespace

uint32_t MailboxRegistry::Register(Mailbox* mailbox) {
  KernelLockGuard lock;
  Registry& r = g_registry;
  if (r.next_free == kNone) {
    DbgPrintf("Mailbox registry full!");
    return 1;
  }
  uint16_t slot = r.next_free;
  r.slots[slot] = {mailbox, r.generation};
  // A new mailbox is its own alias, so Resolve needs no special case for one without an alias.
  mailbox->address_ = mailbox->alias_ = {slot, r.generation};
  r.next_free = NextFreeAfter(slot);
  ++r.generation;
  ++r.registered;
  r.peak = std::max(r.peak, r.registered);
  return 0;
}

void MailboxRegistry::Unregister(const MailboxAddress& address) {
  KernelLockGuard lock;
  if (!Live(address)) return;
  // Must precede clearing the slot, because the cancel reaches the mailbox through it.
  CancelTimeout(address.slot);
  g_registry.slots[address.slot].mailbox = nullptr;
  --g_registry.registered;
  // Otherwise next_free already names an empty slot, and the freed one waits for the search to
  // come round.
  if (g_registry.next_free == kNone) g_registry.next_free = address.slot;
}

Mailbox* MailboxRegistry::Live(const MailboxAddress& address) {
  if (address.slot >= kSlots) return nullptr;
  const Slot& slot = g_registry.slots[address.slot];
  // An emptied slot keeps its generation but yields null, as its mailbox pointer is cleared.
  return slot.generation == address.generation ? slot.mailbox : nullptr;
}

Mailbox* MailboxRegistry::Resolve(const MailboxAddress& address) {
  // The generation of the address itself is checked too: a stale address
  // must not reach whatever mailbox holds its slot now.
  Mailbox* named = Live(address);
  // Follows one alias step: if A points to B and B to C, mail for A lands at B.
  return named ? Live(named->alias_) : nullptr;
}

uint32_t MailboxRegistry::Send(const MailboxAddress& destination, RefPtr<Mail>* mail, uint32_t timeout_ms) {
  if (!mail || !*mail) return KernelErrNoMail;
  return Post(destination, mail, timeout_ms, (*mail)->message_id >= RequestIdBase);
}

uint32_t MailboxRegistry::Reply(const Mail& request, RefPtr<Mail>* reply) {
  if (!reply || !*reply) return KernelErrNoMail;
  (*reply)->reply_to = kNoMailbox;
  // Sent as no request: the reply carries the request's message id, which Send would take for a
  // new request and wait on.
  return Post(request.reply_to, reply, 0, false);
}

uint32_t MailboxRegistry::Post(const MailboxAddress& destination, RefPtr<Mail>* mail, uint32_t timeout_ms,
                               bool request) {
  KernelLock::Enter();
  const MailboxAddress reply_to = (*mail)->reply_to;
  // Tested before delivery, so a request that could not be answered is never queued.
  if (request && !Live(reply_to)) {
    KernelLock::Leave();
    return KernelErrReplyGone;
  }
  ++g_send_nesting;
  // Recorded before the lookup, so failed deliveries count too.
  g_registry.last_destination = destination;
  uint32_t result = 0;
  Mailbox* target = Resolve(destination);
  if (!target) {
    result = KernelErrNoSuchMailbox;
  } else if (target->queue_.Count() >= kMaxMails) {
    DbgPrintf("Mailbox full - %i", target->address_.slot);
    result = KernelErrMailboxFull;
  } else {
    // The time-out stops before the mail is queued, so the next tick cannot expire a wait that has
    // been met.
    CancelTimeout(target->address_.slot);
    (*mail)->addressed_slot = destination.slot;
    target->queue_.PushBack(*mail);
    if (Task* waiter = target->waiter_) {
      target->waiter_ = nullptr;
      Kernel::MoveToReady(waiter, Kernel::BlockedList());
    }
  }
  if (--g_send_nesting != 0) {
    KernelLock::Leave();
    return result;
  }
  Kernel::Reschedule();
  if (result != 0 || !request) return result;

  // Reschedule gave the lock up, and the server may have run meanwhile. The reply mailbox is
  // therefore looked up again; if the reply is already queued, WaitLocked returns 0 at once.
  KernelLock::Enter();
  Mailbox* reply_box = Live(reply_to);
  if (!reply_box) {
    KernelLock::Leave();
    return KernelErrReplyGone;
  }
  return reply_box->WaitLocked(timeout_ms, MailboxWaitKey{});
}

int32_t MailboxRegistry::CountMails(const MailboxAddress& address) {
  KernelLockGuard lock;
  Mailbox* target = Resolve(address);
  return target ? target->queue_.Count() : 0;
}

void MailboxRegistry::StartTimeout(uint16_t slot) {
  KernelLockGuard lock;
  Registry& r = g_registry;
  // A slot is listed at most once, so one tick cannot count it down twice.
  if (r.armed_count >= kSlots || std::find(r.armed, r.armed + r.armed_count, slot) != r.armed + r.armed_count) return;
  r.armed[r.armed_count++] = slot;
}

void MailboxRegistry::CancelTimeout(uint16_t slot) {
  KernelLockGuard lock;
  Registry& r = g_registry;
  if (slot >= kSlots) return;
  if (Mailbox* box = r.slots[slot].mailbox) {
    box->timeout_ticks_ = kNone;
    box->key_ = {};
  }
  uint16_t* end = r.armed + r.armed_count;
  uint16_t* at = std::find(r.armed, end, slot);
  if (at == end) return;
  // Closes the gap and keeps the order, which CheckTimeouts relies on when it looks at the same
  // index again.
  std::copy(at + 1, end, at);
  --r.armed_count;
}

void MailboxRegistry::CheckTimeouts() {
  KernelLockGuard lock;
  Registry& r = g_registry;
  // An expired entry leaves the list and the next one moves into its place,
  // so the index only advances past entries that stay.
  for (int i = 0; i < r.armed_count;) {
    uint16_t slot = r.armed[i];
    Mailbox* box = r.slots[slot].mailbox;
    // The marker is tested before the decrement, so a mailbox without a time-out is not counted
    // down. Armed with 2 ticks, a mailbox stays at the first pass (1 left) and expires at the
    // second.
    if (!box || box->timeout_ticks_ == kNone || --box->timeout_ticks_ != 0) {
      ++i;
      continue;
    }
    CancelTimeout(slot);
    DbgPrintf("Timeout waiting for mail %i", slot);
    if (box->queue_.Count() < kMaxMails) {
      if (RefPtr<StatusMail> timeout = MakeRef<StatusMail>(static_cast<int32_t>(KernelErrTimeout))) {
        box->queue_.PushBack(timeout);
      }
    }
    if (Task* waiter = box->waiter_) {
      DbgPrintf("Timeout waiting for mail (%s)", waiter->name);
      box->waiter_ = nullptr;
      Kernel::MoveToReady(waiter, Kernel::BlockedList());
    }
  }
}

uint16_t MailboxRegistry::RegisteredCount() {
  KernelLockGuard lock;
  return g_registry.registered;
}

// The peak stays when mailboxes unregister.
uint16_t MailboxRegistry::PeakRegisteredCount() {
  KernelLockGuard lock;
  return g_registry.peak;
}

MailboxAddress MailboxRegistry::LastDestination() {
  KernelLockGuard lock;
  return g_registry.last_destination;
}
