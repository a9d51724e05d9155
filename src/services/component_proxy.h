#pragma once
// The client end of a component: the provider's mailbox found in the
// registry when the proxy is made, and a reply mailbox of its own. Each
// server has a proxy class derived from it with one sender per message.

#include <cstdint>

#include "kernel/mail.h"
#include "kernel/mailbox.h"

class ComponentProxy {
 public:
  static constexpr uint32_t kSendTimeoutMs = 12000;

  explicit ComponentProxy(uint32_t component);
  virtual ~ComponentProxy() = default;
  ComponentProxy(const ComponentProxy&) = delete;
  ComponentProxy& operator=(const ComponentProxy&) = delete;

  uint32_t ComponentId() const { return component_; }
  MailboxAddress ServerAddress() const { return server_; }
  MailboxAddress ReplyAddress() const { return reply_address_; }

  // One-way send of a mail (its component id is set to the proxy's):
  // 0 or the kernel's result code (`KernelErrNoSuchMailbox` when the
  // component had no provider).
  uint32_t Post(RefPtr<Mail> mail) const;

  // A request: `request` goes out with `message` (from `RequestIdBase` up)
  // and the reply comes back in *reply. 0, the kernel's code, or
  // `KernelErrReplyMismatch` for a reply of another component or message.
  uint32_t Call(RefPtr<Mail> request, uint16_t message, RefPtr<Mail>* reply, uint32_t timeout_ms = kSendTimeoutMs);

 private:
  uint32_t component_;
  MailboxAddress server_;
  Mailbox reply_;
  MailboxAddress reply_address_;
};
