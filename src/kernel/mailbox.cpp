/*
 * Lets one task wait for mail and take it, under the KernelLock. A wait on an empty queue stores
 * the running task in waiter_ and blocks; a send or an expired time-out in the registry clears
 * waiter_ and readies the task. An expiry queues a StatusMail, which the woken wait removes and
 * turns into its result, while an ordinary mail stays queued for Take.
 */
#include "kernel/mailbox.h"

#include <algorithm>

#include "foundation/debug_trace.h"
#include "kernel/kernel_lock.h"
#include "kernel/kernel_result.h"
#include "kernel/kernel_time.h"
#include "kernel/mailbox_registry.h"
#include "kernel/task.h"

namespace {

// A finite time-out in kernel ticks: at least one tick (a shorter time-out
// expires at the next kernel tick) and below the "none" marker.
uint16_t TimeoutTicks(uint32_t timeout_ms) {
  // 250 ms gives 2 ticks; 40 ms gives 0 and is raised to 1.
  return static_cast<uint16_t>(std::clamp<uint32_t>(MsToKernelTicks(timeout_ms), 1, 0xFFFE));
}

}  // namespace

Mailbox::Mailbox() { MailboxRegistry::Register(this); }

Mailbox::~Mailbox() {
  KernelLockGuard lock;
  // Comes first because it cancels the time-out through the still valid address.
  MailboxRegistry::Unregister(address_);
  queue_.Clear();
}

void Mailbox::SetAlias(const MailboxAddress& target) {
  KernelLockGuard lock;
  if (Registered() && MailboxRegistry::Live(target)) alias_ = target;
}

uint32_t Mailbox::Wait(uint32_t timeout_ms, const MailboxWaitKey& key) {
  KernelLock::Enter();
  return WaitLocked(timeout_ms, key);
}

uint32_t Mailbox::WaitLocked(uint32_t timeout_ms, const MailboxWaitKey& key) {
  uint32_t result = 0;
  if (queue_.Count() == 0) {
    if (!Registered()) {
      KernelLock::Leave();
      return KernelErrNoSuchMailbox;
    }
    if (!Kernel::MayBlock()) {
      DbgPrintf("Mail wait outside a task");
      KernelLock::Leave();
      return KernelErrNoMail;
    }
    key_ = key;
    if (key.key != 0 || timeout_ms != kNoTimeout) {
      if (timeout_ms != kNoTimeout) timeout_ticks_ = TimeoutTicks(timeout_ms);
      MailboxRegistry::StartTimeout(address_.slot);
    }
    waiter_ = Kernel::RunningTask();
    Kernel::BlockRunningTask(WaitReason::Mailbox);
    // Blocking gave the lock up, so it is taken again before the queue is read.
    KernelLock::Enter();
    if (const auto* status = dynamic_cast<const StatusMail*>(queue_.Head())) {
      result = static_cast<uint32_t>(status->status);
      RefPtr<Mail> popped;
      queue_.PopFront(&popped);
    }
  }
  KernelLock::Leave();
  return result;
}

uint32_t Mailbox::Take(RefPtr<Mail>* out) {
  KernelLockGuard lock;
  queue_.PopFront(out);
  return *out ? 0 : KernelErrNoMail;
}

void Mailbox::Renew() {
  KernelLockGuard lock;
  MailboxRegistry::Unregister(address_);
  timeout_ticks_ = 0xFFFF;
  key_ = {};
  queue_.Clear();
  // Cleared first, since a failed Register leaves both addresses as they are.
  address_ = alias_ = kNoMailbox;
  MailboxRegistry::Register(this);
}

int32_t Mailbox::Count() const {
  KernelLockGuard lock;
  return queue_.Count();
}
