#pragma once
// The registry of live mailboxes: 100 slots handed out round-robin, each with
// a generation, so that an address names one mailbox for its whole life and
// never a later one in the same slot. Sends, receive time-outs and the mail
// limit live here. All state changes under the KernelLock.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "kernel/mail.h"
#include "kernel/mailbox_address.h"

class Mailbox;

class MailboxRegistry {
 public:
  static constexpr int kSlots = 100;
  static constexpr int32_t kMaxMails = 500;

  // 0, or 1 with the trace line "Mailbox registry full!" (the mailbox then
  // keeps `kNoMailbox`).
  static uint32_t Register(Mailbox* mailbox);
  // Empties the slot when the address is the live one; ignores anything else.
  static void Unregister(const MailboxAddress& address);

  // Queues the mail at the mailbox `destination` names (or at its alias)
  // and wakes a task waiting there. Results: 0, `KernelErrNoSuchMailbox`
  // (slot outside 0..99, empty, another generation, or an alias whose target
  // is gone), `KernelErrMailboxFull`. A request (message id from
  // `RequestIdBase`) first checks its `reply_to` (`KernelErrReplyGone`) and,
  // once delivered, waits up to `timeout_ms` for the reply: 0 when it is
  // there to take, `KernelErrTimeout` otherwise. Callable from tasks (without
  // the KernelLock) and inside interrupts; a woken task of higher priority
  // runs at once from a task, at `LeaveInterrupt` from an interrupt.
  static uint32_t Send(const MailboxAddress& destination, RefPtr<Mail>* mail, uint32_t timeout_ms);

  // The server's answer to a request: `reply` (of the request's component
  // and message id) goes one way to the request's reply address, whatever
  // its message id. Results as for `Send`.
  static uint32_t Reply(const Mail& request, RefPtr<Mail>* reply);

  // Mails queued where `address` delivers to; 0 when it delivers nowhere.
  static int32_t CountMails(const MailboxAddress& address);

  // The 100 ms time-out pass (kernel tick, inside the interrupt bracket).
  static void CheckTimeouts();

  static void StartTimeout(uint16_t slot);
  static void CancelTimeout(uint16_t slot);

  // Statistics.
  static uint16_t RegisteredCount();
  static uint16_t PeakRegisteredCount();
  static MailboxAddress LastDestination();

 private:
  friend class Mailbox;
  static uint32_t Post(const MailboxAddress& destination, RefPtr<Mail>* mail, uint32_t timeout_ms, bool request);
  static Mailbox* Resolve(const MailboxAddress& address);
  static Mailbox* Live(const MailboxAddress& address);
};
