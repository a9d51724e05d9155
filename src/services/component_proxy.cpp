/*
 * Sends mail to a component's server on behalf of a client. Post sends and returns, while Call
 * also takes the answer from the proxy's own mailbox and checks that it belongs to the request.
 */
#include "services/component_proxy.h"

#include "kernel/kernel_result.h"
#include "kernel/mailbox_registry.h"
#include "services/component_registry.h"

// The reply mailbox is declared before its address and so exists when the address is read.
ComponentProxy::ComponentProxy(uint32_t component)
    : component_(component), server_(ComponentRegistry::FirstProvider(component)),
      reply_address_(reply_.Address()) {}

uint32_t ComponentProxy::Post(RefPtr<Mail> mail) const {
  if (!mail) return KernelErrNoMail;
  mail->component_id = component_;
  return MailboxRegistry::Send(server_, &mail, kSendTimeoutMs);
}

uint32_t ComponentProxy::Call(RefPtr<Mail> request, uint16_t message, RefPtr<Mail>* reply, uint32_t timeout_ms) {
  // The request must not be null; unlike Post, this does not test it.
  request->component_id = component_;
  request->message_id = message;
  request->reply_to = reply_address_;
  uint32_t result = MailboxRegistry::Send(server_, &request, timeout_ms);
  if (result == 0) result = reply_.Take(reply);
  if (result == 0) {
    const Mail& answer = **reply;
    if (answer.component_id == component_ && answer.message_id == message) return 0;
    result = KernelErrReplyMismatch;
  }
  // A reply that comes after a failure must not reach a later call.
  reply_.Renew();
  // Fetched again after the renewal, since the next request carries this address.
  reply_address_ = reply_.Address();
  return result;
}
