#pragma once
// A queue of mails with at most one waiting task, known to every other task
// by its `MailboxAddress` in the registry. A mailbox may be an alias of
// another, so that several message servers share one receiving task.
//
// Receiving pattern of a server: `Wait` with no time-out; on a non-zero
// result wait again; otherwise `Take`, handle, release the mail.

#include <cstdint>

#include "kernel/mail.h"
#include "kernel/mailbox_address.h"

class Task;

// Copied in by a receive; every caller passes zero.
struct MailboxWaitKey {
  uint16_t key = 0;
  uint32_t value = 0;
};

constexpr uint32_t kNoTimeout = 0xFFFFFFFF;

class Mailbox {
 public:
  // Registers the mailbox; when the registry is full it holds `kNoMailbox`
  // and every send to it fails.
  Mailbox();
  ~Mailbox();
  Mailbox(const Mailbox&) = delete;
  Mailbox& operator=(const Mailbox&) = delete;

  MailboxAddress Address() const { return address_; }
  MailboxAddress Alias() const { return alias_; }
  bool Registered() const { return address_.slot != kNoMailbox.slot; }

  // Mail sent to this mailbox is delivered to `target` from now on, when
  // both are registered.
  void SetAlias(const MailboxAddress& target);

  // Blocks the calling task until a mail is queued or `timeout_ms` (counted
  // in 100 ms kernel ticks; `kNoTimeout` for none) expires. 0 when a mail is
  // there to take, `KernelErrTimeout` after the time-out, `KernelErrNoMail`
  // when the caller may not block (not a task, inside an interrupt, or
  // holding the KernelLock) and `KernelErrNoSuchMailbox` for a mailbox that
  // never registered. Must be called without the KernelLock.
  uint32_t Wait(uint32_t timeout_ms = kNoTimeout, const MailboxWaitKey& key = {});

  // Pops the head mail into *out (releasing what *out held): 0, or
  // `KernelErrNoMail` with *out null when the queue is empty.
  uint32_t Take(RefPtr<Mail>* out);

  // A new slot and generation: late replies to the old address no longer
  // arrive. Queued mails and a running time-out are dropped.
  void Renew();

  int32_t Count() const;

 private:
  friend class MailboxRegistry;
  // KernelLock held at depth 1 on entry; leaves it.
  uint32_t WaitLocked(uint32_t timeout_ms, const MailboxWaitKey& key);

  MailboxAddress address_ = kNoMailbox;
  Task* waiter_ = nullptr;
  MailQueue queue_;
  uint16_t timeout_ticks_ = 0xFFFF;  // 100 ms units; 0xFFFF when no time-out runs
  MailboxWaitKey key_;
  MailboxAddress alias_ = kNoMailbox;
};
